// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlist/Operations.h"

#include "rename/ChangeCase.h"

#include <QCoreApplication>

namespace qf {

namespace {

void runStrip(Renamer& renamer, ItemList& items, NameSink& sink)
{
  // An empty character field means the positional strip.
  if (renamer.settings().stripFieldPref.isEmpty())
    renamer.doStripChars(items, sink);
  else
    renamer.doStrip(items, sink);
}

void runNumber(Renamer& renamer, ItemList& items, NameSink& sink)
{
  // Every top-level run counts from the start field, however often the preview is refreshed.
  const RenameSettings& s = renamer.settings();
  renamer.resetGlobalNumber();
  renamer.doNumber(items, s.startOverPref, s.removeNumbersFirstPref, sink);
}

} // namespace

constexpr std::array<OperationInfo, operationCount> operations = {{
    {ReplaceTab, QT_TRANSLATE_NOOP("qf::Operations", "Replace"), "replace",
     [](Renamer& r, ItemList& items, NameSink& sink) { r.doReplace(items, sink); }},
    {PrefixSuffixTab, QT_TRANSLATE_NOOP("qf::Operations", "Prefix/Suffix"), "prefix-suffix",
     [](Renamer& r, ItemList& items, NameSink& sink) { r.doPrefixSuffix(items, sink); }},
    {RemoveTab, QT_TRANSLATE_NOOP("qf::Operations", "Remove"), "remove",
     [](Renamer& r, ItemList& items, NameSink& sink) { r.doRemove(items, sink); }},
    {StripTab, QT_TRANSLATE_NOOP("qf::Operations", "Strip Characters"), "strip", runStrip},
    {ChangeCaseTab, QT_TRANSLATE_NOOP("qf::Operations", "Change Case"), "case",
     [](Renamer& r, ItemList& items, NameSink& sink) { r.doChangeCase(items, sink); }},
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

bool buttonRenames(qint64 tab, const RenameSettings& settings)
{
  return tab != ChangeCaseTab || !isNoCaseChange(settings.nameCasePref, settings.extensionCasePref);
}

void runOperation(Renamer& renamer, ItemList& items, qint64 tab, NameSink& sink)
{
  // An empty list leaves the running number where it was.
  if (items.empty())
    return;
  if (const OperationInfo* operation = findOperation(tab))
    operation->run(renamer, items, sink);
}

} // namespace qf
