// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlist/Operations.h"

#include <QCoreApplication>

namespace qf {

namespace {

void runStrip(Renamer& renamer, ItemList& items, bool preview, RowSink* list)
{
  // An empty character field means the positional strip.
  if (renamer.settings().stripFieldPref.isEmpty())
    renamer.doStripChars(items, preview, list);
  else
    renamer.doStrip(items, preview, list);
}

void runNumber(Renamer& renamer, ItemList& items, bool preview, RowSink* list)
{
  // Every top-level run counts from the start field, however often the preview is refreshed.
  const RenameSettings& s = renamer.settings();
  renamer.resetGlobalNumber();
  renamer.doNumber(items, s.startOverPref, s.removeNumbersFirstPref, preview, list);
}

} // namespace

constexpr std::array<OperationInfo, operationCount> operations = {{
    {ReplaceTab, QT_TRANSLATE_NOOP("qf::Operations", "Replace"), "replace",
     [](Renamer& r, ItemList& items, bool preview, RowSink* list) { r.doReplace(items, preview, list); }},
    {PrefixSuffixTab, QT_TRANSLATE_NOOP("qf::Operations", "Prefix/Suffix"), "prefix-suffix",
     [](Renamer& r, ItemList& items, bool preview, RowSink* list) {
       r.doPrefixSuffix(items, preview, list);
     }},
    {RemoveTab, QT_TRANSLATE_NOOP("qf::Operations", "Remove"), "remove",
     [](Renamer& r, ItemList& items, bool preview, RowSink* list) { r.doRemove(items, preview, list); }},
    {StripTab, QT_TRANSLATE_NOOP("qf::Operations", "Strip Characters"), "strip", runStrip},
    {ChangeCaseTab, QT_TRANSLATE_NOOP("qf::Operations", "Change Case"), "case",
     [](Renamer& r, ItemList& items, bool preview, RowSink* list) { r.doChangeCase(items, preview, list); }},
    {NumberTab, QT_TRANSLATE_NOOP("qf::Operations", "Number"), "number", runNumber},
}};

// Whether a row's pass is set cannot be asked at compile time in every build (the sanitizers make a
// lambda's address a run-time value); a row left out shows as a tab out of order.
static_assert(
    [] {
      for (int t = 0; t < operationCount; ++t)
        if (operations[t].tab != t)
          return false;
      return true;
    }(),
    "every tab has its operation, in the order of the tabs");

QString OperationInfo::captionText() const
{
  return QCoreApplication::translate("qf::Operations", caption.data());
}

const OperationInfo* findOperation(qint64 tab)
{
  return tab >= 0 && tab < operationCount ? &operations[std::size_t(tab)] : nullptr;
}

} // namespace qf
