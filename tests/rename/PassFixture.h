// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one pass over real temporary files, in preview or apply mode, and tells what it produced.
#pragma once

#include "TempTree.h"
#include "rename/Renamer.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <ostream>
#include <string>

// Readable names in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
  *out << '"' << text.toStdString() << '"';
}

namespace qf::testing {

using Pass = std::function<void(Renamer&, ItemList&, bool preview, RowSink* list)>;

inline Pass replacePass()
{
  return [](Renamer& r, ItemList& i, bool p, RowSink* l) { r.doReplace(i, p, l); };
}
inline Pass removePass()
{
  return [](Renamer& r, ItemList& i, bool p, RowSink* l) { r.doRemove(i, p, l); };
}
inline Pass prefixSuffixPass()
{
  return [](Renamer& r, ItemList& i, bool p, RowSink* l) { r.doPrefixSuffix(i, p, l); };
}
inline Pass stripPass()
{
  return [](Renamer& r, ItemList& i, bool p, RowSink* l) { r.doStrip(i, p, l); };
}
inline Pass stripCharsPass()
{
  return [](Renamer& r, ItemList& i, bool p, RowSink* l) { r.doStripChars(i, p, l); };
}
inline Pass changeCasePass()
{
  return [](Renamer& r, ItemList& i, bool p, RowSink* l) { r.doChangeCase(i, p, l); };
}
// As the Number button and the preview refresh call it: from the start field, with the tab's settings.
inline Pass numberPass()
{
  return [](Renamer& r, ItemList& i, bool p, RowSink* l) {
    r.resetGlobalNumber();
    r.doNumber(i, r.settings().startOverPref, r.settings().removeNumbersFirstPref, p, l);
  };
}

// The rows a preview lists for the given names (made as files, or folders when they end in "/").
inline QStringList previewRows(const RenameSettings& settings, const Pass& pass, const QStringList& names)
{
  TempTree tree(names);
  QStringList paths = names;
  for (QString& path : paths)
    if (path.endsWith(u'/'))
      path.chop(1);
  ItemList items = tree.items(paths);
  Renamer renamer(settings);
  StringRows rows;
  rows.addRow(QStringLiteral("left over from an earlier preview"));
  pass(renamer, items, true, &rows);
  return rows.rows;
}

// The tree's listing after an apply run over the listed paths.
inline QStringList applyListing(const RenameSettings& settings, const Pass& pass, const QStringList& tree,
                                const QStringList& listed)
{
  TempTree t(tree);
  ItemList items = t.items(listed);
  Renamer renamer(settings);
  StringRows untouched;
  pass(renamer, items, false, &untouched);
  return t.listing();
}

// One row of a table of preview cases: settings changed from the defaults, the names listed, the
// rows expected.
struct PreviewCase {
  const char* label; // the test's name: letters, digits and underscores
  std::function<void(RenameSettings&)> set;
  QStringList names;
  QStringList rows;
};

inline std::ostream& operator<<(std::ostream& out, const PreviewCase& c)
{
  return out << c.label;
}
inline std::string caseName(const ::testing::TestParamInfo<PreviewCase>& info)
{
  return info.param.label;
}

} // namespace qf::testing
