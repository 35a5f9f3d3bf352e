// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one pass over real temporary files and tells what it produced: the rows a preview lists, or
// what the batch made of its plan does on disk.
#pragma once

#include "TempTree.h"
#include "batch/Batch.h"
#include "itemlist/Operations.h"
#include "rename/Renamer.h"
#include "rules/RenameRun.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <ostream>
#include <string>

// Readable names in failure messages.
inline void PrintTo(const QString& text, std::ostream* out)
{
  *out << '"' << text.toStdString() << '"';
}

namespace qf::testing {

using Pass = std::function<void(Renamer&, ItemList&, NameSink& sink)>;

inline Pass replacePass()
{
  return [](Renamer& r, ItemList& i, NameSink& sink) { r.doReplace(i, sink); };
}
inline Pass removePass()
{
  return [](Renamer& r, ItemList& i, NameSink& sink) { r.doRemove(i, sink); };
}
inline Pass prefixSuffixPass()
{
  return [](Renamer& r, ItemList& i, NameSink& sink) { r.doPrefixSuffix(i, sink); };
}
inline Pass stripPass()
{
  return [](Renamer& r, ItemList& i, NameSink& sink) { r.stripCharacterSet(i, sink); };
}
inline Pass stripCharsPass()
{
  return [](Renamer& r, ItemList& i, NameSink& sink) { r.stripByPosition(i, sink); };
}
inline Pass changeCasePass()
{
  return [](Renamer& r, ItemList& i, NameSink& sink) { r.doChangeCase(i, sink); };
}
// As the Number button and the preview refresh call it: from the start field, with the tab's settings.
inline Pass numberPass()
{
  return [](Renamer& r, ItemList& i, NameSink& sink) {
    r.resetGlobalNumber();
    r.doNumber(i, r.settings().startOverPref, r.settings().removeNumbersFirstPref, sink);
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
  ListedNames rows;
  pass(renamer, items, rows);
  return rows.names;
}

// What the action button does: the pass's plan, carried out as a batch (journaled in a folder of
// its own, gone with the call).
inline batch::BatchReport applyPass(Renamer& renamer, const Pass& pass, ItemList& items)
{
  batch::Plan plan;
  {
    batch::PlanBuilder builder(plan);
    pass(renamer, items, builder);
  }
  QTemporaryDir journals;
  return batch::runBatch(plan, batch::JournalStore(journals.path()), {}, &items);
}

// The tree's listing after the button's batch over the listed paths.
inline QStringList applyListing(const RenameSettings& settings, const Pass& pass, const QStringList& tree,
                                const QStringList& listed)
{
  TempTree t(tree);
  ItemList items = t.items(listed);
  Renamer renamer(settings);
  applyPass(renamer, pass, items);
  return t.listing();
}

// The tree's listing after the tab's button (its plan, then the batch) over the listed paths.
inline QStringList buttonListing(const RenameSettings& settings, qint64 tab, const QStringList& tree,
                                 const QStringList& listed)
{
  TempTree t(tree);
  ItemList items = t.items(listed);
  batch::Plan plan = RenameRun::ofTab(int(tab), settings).plan(items);
  QTemporaryDir journals;
  batch::runBatch(plan, batch::JournalStore(journals.path()), {}, &items);
  return t.listing();
}

// What a walk gives, as text with paths relative to the tree: "F1/a1 -> a2" for a new name
// ("inside: " before an item inside a listed folder), "x: reason" for an item that gets none.
class WalkRecord final : public NameSink {
public:
  explicit WalkRecord(const TempTree& tree) : m_root(tree.root() + u'/') {}
  void named(const ItemRef& item, const QString& newName, ItemPlace place) override
  {
    entries << prefix(place) + relative(item) + QStringLiteral(" -> ") + newName;
  }
  void skipped(const ItemRef& item, RenameError why, const QString& refusal, ItemPlace place) override
  {
    entries << prefix(place) + relative(item) + QStringLiteral(": ") +
                   (refusal.isEmpty() ? reasonText(renameFailure(why)) : refusal);
  }
  QStringList entries;

private:
  static QString prefix(ItemPlace place)
  {
    return place == ItemPlace::Inside ? QStringLiteral("inside: ") : QString();
  }
  QString relative(const ItemRef& item) const
  {
    return item ? item->path().mid(m_root.size()) : QStringLiteral("(gone)");
  }
  QString m_root;
};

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
