// SPDX-License-Identifier: GPL-3.0-or-later
// The preview's plan on real temporary folders: one row for every listed item with its verdict or
// the reason it gets no new name, the same verdicts as an apply's plan, and the count inside folders.
#include "batch/PreviewPlan.h"

#include "TempTree.h"
#include "batch/ListingCache.h"
#include "itemlist/Operations.h"
#include "rules/RenameRun.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QThread>

#include <map>

using namespace qf;
using namespace qf::batch;
using qf::testing::TempTree;

namespace {

// A row as one comparable text: "text", "text|dimmed" (keeps its name), "text|refused" or "text|why".
QStringList describe(const PreviewPlan& preview)
{
  QStringList rows;
  for (qsizetype row = 0; row < preview.rowCount(); ++row) {
    QString text = preview.text(row);
    if (const PlannedRename* r = preview.rename(row)) {
      if (r->verdict == Verdict::Unchanged)
        text += QStringLiteral("|dimmed");
      else if (r->verdict == Verdict::Refused)
        text += QStringLiteral("|refused");
    } else {
      text += QLatin1Char('|') + preview.reason(row);
    }
    rows << text;
  }
  return rows;
}

PreviewPlan& judgedPreview(PreviewPlan& preview, const RenameSettings& s, ItemList& items, qint64 tab)
{
  Renamer renamer(s);
  runOperation(renamer, items, tab, preview);
  preview.judge();
  return preview;
}

struct RowCase {
  const char* name;
  QStringList files;
  QStringList listed;
  qint64 tab;
  qint64 scope;
  QString find; // Remove tab: the text removed; Replace tab: the text replaced by "b"
  QStringList rows;
  QStringList newNames; // what the duplicate check compares
};

class PreviewRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(PreviewRows, oneRowForEveryListedItem)
{
  const RowCase& c = GetParam();
  TempTree tree(c.files);
  ItemList items = tree.items(c.listed);
  RenameSettings s;
  s.renameOptionsPref = c.scope;
  s.removeFieldPref = c.find;
  s.oldTextPref = c.find;
  s.newTextPref = QStringLiteral("b");
  s.replaceOptionPref = 2;
  PreviewPlan preview;
  judgedPreview(preview, s, items, c.tab);
  EXPECT_EQ(describe(preview), c.rows);
  EXPECT_EQ(preview.newNames(), c.newNames);
}

INSTANTIATE_TEST_SUITE_P(
    Batch, PreviewRows,
    ::testing::Values(
        RowCase{"dotFileBetweenTwoItems",
                {"a1.txt", ".hidden", "a2.txt"},
                {"a1.txt", ".hidden", "a2.txt"},
                RemoveTab,
                0,
                "a",
                {"1.txt", ".hidden|names starting with a dot are not renamed", "2.txt"},
                {"1.txt", "2.txt"}},
        RowCase{"emptyNewName",
                {"x.txt", "abc", "y.txt"},
                {"x.txt", "abc", "y.txt"},
                RemoveTab,
                0,
                "abc",
                {"x.txt|dimmed", "abc|the new name would be empty", "y.txt|dimmed"},
                {"x.txt", "y.txt"}},
        RowCase{
            "takenOnDisk", {"a.txt", "b.txt"}, {"a.txt"}, ReplaceTab, 0, "a", {"b.txt|refused"}, {"b.txt"}},
        RowCase{"guardStopsThePass", {"a", "b"}, {"a", "b"}, ReplaceTab, 0, "", {}, {}}, // nothing to
                                                                                         // replace: no rows
        RowCase{"folderUnderScope2",
                {"F/", "F/in.txt", "f.txt"},
                {"F", "f.txt"},
                RemoveTab,
                2,
                "f",
                {"F|the folder keeps its name: only its contents are renamed", ".txt"},
                {".txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Under folder scope 0 the preview's plan is the plan the button runs: same renames, same verdicts.
TEST(PreviewPlan, agreesWithTheApplyPlanOnEveryTab)
{
  TempTree tree({"2.txt", "3.txt", "b c.txt", "B C.txt", "x-1.txt", ".dot", "taken 1.txt"});
  const QStringList listed = {"2.txt", "3.txt", "b c.txt", ".dot", "x-1.txt", "B C.txt"};
  RenameSettings s;
  s.oldTextPref = QStringLiteral("x-");
  s.newTextPref = QStringLiteral("taken ");
  s.addAfterPref = QStringLiteral(" c");
  s.removeFieldPref = QStringLiteral(" c");
  s.stripFieldPref = QStringLiteral(" ");
  s.nameCasePref = 3;
  s.startNumPref = QStringLiteral("3");
  s.incrementNumPref = QStringLiteral("1");
  s.removeNumbersFirstPref = 2;
  for (qint64 tab = ReplaceTab; tab <= NumberTab; ++tab) {
    ItemList items = tree.items(listed);
    PreviewPlan preview;
    judgedPreview(preview, s, items, tab);
    Plan plan = RenameRun::ofTab(int(tab), s).plan(items);
    judge(plan);
    ASSERT_EQ(preview.plan().renames.size(), plan.renames.size()) << "tab " << tab;
    for (size_t i = 0; i < plan.renames.size(); ++i) {
      const PlannedRename& shown = preview.plan().renames[i];
      EXPECT_EQ(shown.oldName, plan.renames[i].oldName) << "tab " << tab;
      EXPECT_EQ(Plan::newNameOf(shown), Plan::newNameOf(plan.renames[i])) << "tab " << tab;
      EXPECT_EQ(shown.verdict, plan.renames[i].verdict)
          << "tab " << tab << " " << Plan::newNameOf(shown).toStdString();
    }
    EXPECT_EQ(preview.rowCount(), qsizetype(listed.size())) << "tab " << tab;
  }
}

TEST(PreviewPlan, judgingYieldsAndGivesTheSameVerdicts)
{
  QStringList names;
  for (int i = 0; i < 3000; ++i)
    names << QStringLiteral("%1.txt").arg(i, 4, 10, QChar(u'0'));
  TempTree tree(names);
  ItemList items = tree.items(names);
  RenameSettings s;
  s.startNumPref = QStringLiteral("1");
  s.incrementNumPref = QStringLiteral("1");
  s.digitsMenuPref = 3;
  s.removeNumbersFirstPref = 2; // a chain: every name but the last is taken by the next item
  const RenameRun run = RenameRun::ofTab(int(NumberTab), s);
  Plan quiet = run.plan(items);
  judge(quiet);
  Plan yielding = run.plan(items);
  int yields = 0;
  judge(yielding, [&yields] { ++yields; });
  EXPECT_GT(yields, 3);
  ASSERT_EQ(yielding.renames.size(), quiet.renames.size());
  for (size_t i = 0; i < quiet.renames.size(); ++i) {
    EXPECT_EQ(Plan::newNameOf(yielding.renames[i]), Plan::newNameOf(quiet.renames[i]));
    EXPECT_EQ(yielding.renames[i].verdict, quiet.renames[i].verdict);
  }
  EXPECT_EQ(yielding.count(Verdict::Rename), 3000);
}

TEST(PreviewPlan, countsInsideTheListedFolders)
{
  TempTree tree({"F/", "F/a.txt", "F/b.txt", "F/x a.txt", "F/G/", "F/G/c.txt", "top.txt"});
  ItemList items = tree.items({"F", "top.txt"});
  RenameSettings s;
  s.addBeforePref = QStringLiteral("x ");
  s.suffixUseExtensionPref = true;
  for (const qint64 scope : {1, 2}) {
    s.renameOptionsPref = scope;
    PreviewPlan preview;
    judgedPreview(preview, s, items, PrefixSuffixTab);
    EXPECT_TRUE(preview.listsFolders());
    Plan plan = RenameRun::ofTab(int(PrefixSuffixTab), s).plan(items);
    judge(plan);
    const InsideCount inside = countInside(plan);
    // F/a.txt wants "x a.txt", which stays where it is (it becomes "x x a.txt" only after).
    EXPECT_EQ(inside.refused, 0) << scope;
    EXPECT_EQ(inside.renamed, scope == 1 ? 5 : 4) << scope;
    // The preview's one walk counts the same.
    EXPECT_EQ(preview.insideCount().renamed, inside.renamed) << scope;
    EXPECT_EQ(preview.insideCount().refused, inside.refused) << scope;
  }
  s.renameOptionsPref = 0;
  PreviewPlan preview;
  judgedPreview(preview, s, items, PrefixSuffixTab);
  EXPECT_TRUE(preview.listsFolders()); // known from the listing once judged
}

TEST(PreviewPlan, refusalInsideAFolderIsCounted)
{
  TempTree tree({"F/", "F/a.txt", "F/x a.txt", "F/b.txt"});
  ItemList items = tree.items({"F"});
  RenameSettings s;
  s.renameOptionsPref = 2;
  s.oldTextPref = QStringLiteral("b");
  s.newTextPref = QStringLiteral("a");
  Plan plan = RenameRun::ofTab(int(ReplaceTab), s).plan(items);
  judge(plan);
  const InsideCount inside = countInside(plan);
  EXPECT_EQ(inside.refused, 1); // b.txt -> a.txt, which is taken
  EXPECT_EQ(inside.renamed, 0);
  PreviewPlan preview;
  judgedPreview(preview, s, items, ReplaceTab);
  EXPECT_EQ(preview.refusedRows(), 0) << "a refusal inside is no refused row";
  EXPECT_EQ(preview.insideCount().refused, 1);
}

// The verdicts take what the walk read of a listed folder only for the very folder the walk read:
// one put in its place meanwhile is listed again.
TEST(PreviewPlan, walksListingServesOnlyTheFolderItRead)
{
  TempTree tree({"F/", "F/a.txt", "F/b.txt"});
  ItemList items = tree.items({"F"});
  RenameSettings s;
  s.renameOptionsPref = 2;
  s.addBeforePref = QStringLiteral("x");
  Plan plan = RenameRun::ofTab(int(PrefixSuffixTab), s).plan(items);
  ASSERT_EQ(plan.renames.size(), 2u);
  ASSERT_TRUE(QDir(tree.root()).rename(QStringLiteral("F"), QStringLiteral("F.old")));
  tree.add("F/a.txt", "new a");
  tree.add("F/xa.txt", "taken");
  judge(plan);
  std::map<QByteArray, Verdict> verdicts;
  for (const PlannedRename& r : plan.renames)
    verdicts[r.oldName] = r.verdict;
  EXPECT_EQ(verdicts["a.txt"], Verdict::Refused); // its new name is taken in the new folder
  EXPECT_EQ(verdicts["b.txt"], Verdict::Refused); // the new folder has none
}

} // namespace

namespace {

// A preview of "a" renamed to "c", judged with the listings kept between previews.
QString verdictOfAToC(const TempTree& tree, ListingCache& listings)
{
  ItemList items = tree.items({"a"});
  RenameSettings s;
  s.oldTextPref = QStringLiteral("a");
  s.newTextPref = QStringLiteral("c");
  PreviewPlan preview;
  Renamer renamer(s);
  runOperation(renamer, items, ReplaceTab, preview);
  preview.judge(&listings);
  return describe(preview).join(u',');
}

// A folder is listed again when it changed since its listing, and whenever its change time is too
// close to the listing to tell a change in the same clock tick.
TEST(PreviewListings, keptWhileTheFolderIsUnchangedAndListedAgainWhenItChanges)
{
  TempTree tree({"a", "b"});
  // A clock five seconds ahead: the folder looks settled when listed.
  ListingCache listings([] { return (QDateTime::currentMSecsSinceEpoch() + 5000) * 1'000'000; });
  EXPECT_EQ(verdictOfAToC(tree, listings), QStringLiteral("c"));
  EXPECT_EQ(listings.reused(), 0);
  EXPECT_EQ(verdictOfAToC(tree, listings), QStringLiteral("c"));
  EXPECT_EQ(listings.reused(), 1);
  // Only the folders of the last preview are kept.
  const TempTree other({"a"});
  EXPECT_EQ(verdictOfAToC(other, listings), QStringLiteral("c"));
  EXPECT_EQ(verdictOfAToC(tree, listings), QStringLiteral("c"));
  EXPECT_EQ(listings.reused(), 1);
  EXPECT_EQ(verdictOfAToC(tree, listings), QStringLiteral("c"));
  EXPECT_EQ(listings.reused(), 2);

  // The next clock tick: a change made now moves the folder's change time.
  QThread::msleep(50);
  tree.add(QStringLiteral("c"));
  EXPECT_EQ(verdictOfAToC(tree, listings), QStringLiteral("c|refused"));
  EXPECT_EQ(listings.reused(), 2);

  ListingCache recent; // the real clock: the folder changed within the last second
  EXPECT_EQ(verdictOfAToC(tree, recent), QStringLiteral("c|refused"));
  EXPECT_EQ(verdictOfAToC(tree, recent), QStringLiteral("c|refused"));
  EXPECT_EQ(recent.reused(), 0);
}

} // namespace
