// SPDX-License-Identifier: GPL-3.0-or-later
// One way to run a tab's pass, for the preview and for the button: the rows it lists and what the
// batch of its plan does on disk.
#include "itemlist/Operations.h"

#include "TempTree.h"
#include "batch/Batch.h"
#include "rules/RenameRun.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace qf;
using qf::testing::TempTree;

namespace {

// One block in which every operation changes the names "ab.txt" and "cd.txt" differently.
RenameSettings everyOperationSet()
{
  // Each operation's fields are set at once so that every tab in the table would change at least
  // one of "ab.txt" and "cd.txt"; a tab's rows then show that only its own fields were applied.
  // The replace text "a" matches only "ab.txt", and the remove text "d" matches only "cd.txt".
  RenameSettings s;
  s.oldTextPref = QStringLiteral("a");
  s.newTextPref = QStringLiteral("R");
  s.addBeforePref = QStringLiteral("P_");
  s.removeFieldPref = QStringLiteral("d");
  s.stripStartPref = QStringLiteral("1");
  s.stripLengthPref = QStringLiteral("1");
  // The changeCase row expects this value to upper-case the stem alone: "ab.txt" becomes "AB.txt",
  // and the extension stays as it was.
  s.nameCasePref = 3; // ALL UPPER CASE
  s.startNumPref = QStringLiteral("7");
  s.incrementNumPref = QStringLiteral("1");
  s.preceedFieldPref = QStringLiteral("_");
  return s;
}

// stripField overrides stripFieldPref: it is empty to strip by position and "bc" to strip
// characters. rows holds the expected names in the items' order, not sorted.
struct TabCase {
  const char* name;
  qint64 tab;
  QString stripField;
  QStringList rows;
};

// Lets gtest print a case by its label rather than by its bytes.
void PrintTo(const TabCase& c, std::ostream* os)
{
  *os << c.name;
}

class TabPass : public ::testing::TestWithParam<TabCase> {};

// runOperation fills a ListedNames; only its names are compared.
QStringList rowsOf(Renamer& renamer, ItemList& items, qint64 tab)
{
  ListedNames rows;
  runOperation(renamer, items, tab, rows);
  return rows.names;
}

// What the tab's button does: the plan, then the batch.
void apply(Renamer& renamer, ItemList& items, qint64 tab)
{
  // This takes the same route as the tab's button: RenameRun is built for the tab from the
  // renamer's settings, its plan is made for the items, and runBatch carries it out. The batch
  // journals into a temporary folder, which is removed when this function returns.
  batch::Plan plan = RenameRun::ofTab(int(tab), renamer.settings()).plan(items);
  QTemporaryDir journals;
  batch::runBatch(plan, batch::JournalStore(journals.path()), {}, &items);
}

} // namespace

// The preview and the disk must agree: the rows runOperation lists are exactly the names the batch
// leaves on disk.
TEST_P(TabPass, runsTheTabsPassAndTheBatchRenamesToTheRows)
{
  const TabCase& c = GetParam();
  TempTree tree({QStringLiteral("ab.txt"), QStringLiteral("cd.txt")});
  ItemList items = tree.items({QStringLiteral("ab.txt"), QStringLiteral("cd.txt")});
  RenameSettings settings = everyOperationSet();
  settings.stripFieldPref = c.stripField;
  Renamer renamer(settings);

  EXPECT_EQ(rowsOf(renamer, items, c.tab), c.rows);

  apply(renamer, items, c.tab);
  // tree.listing() comes back sorted, while the rows keep the items' order, so the rows are
  // compared as a sorted copy.
  QStringList expected = c.rows;
  expected.sort();
  EXPECT_EQ(tree.listing(), expected);
}

INSTANTIATE_TEST_SUITE_P(Tabs, TabPass,
                         ::testing::Values(TabCase{"replace", ReplaceTab, {}, {"Rb.txt", "cd.txt"}},
                                           TabCase{
                                               "prefixSuffix", PrefixSuffixTab, {}, {"P_ab.txt", "P_cd.txt"}},
                                           TabCase{"remove", RemoveTab, {}, {"ab.txt", "c.txt"}},
                                           TabCase{"stripByPosition", StripTab, {}, {"b.txt", "d.txt"}},
                                           TabCase{"stripCharacters", StripTab, "bc", {"a.txt", "d.txt"}},
                                           TabCase{"changeCase", ChangeCaseTab, {}, {"AB.txt", "CD.txt"}},
                                           TabCase{"number", NumberTab, {}, {"ab_7.txt", "cd_8.txt"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Tabs below zero or past the last one list no rows, and a batch for them leaves the disk as it
// was.
TEST(RunOperation, aTabOutsideTheSixRunsNothing)
{
  TempTree tree({QStringLiteral("ab.txt")});
  ItemList items = tree.items({QStringLiteral("ab.txt")});
  const RenameSettings settings = everyOperationSet();
  Renamer renamer(settings);
  for (qint64 tab : {qint64(-1), qint64(6), qint64(100)}) {
    EXPECT_TRUE(rowsOf(renamer, items, tab).isEmpty());
    apply(renamer, items, tab);
    EXPECT_EQ(tree.listing(), QStringList{QStringLiteral("ab.txt")});
  }
}

// With startOverPref off and a running number of 42, the preview still counts 7, 8 from the start
// field. Both refreshes give the same rows, so listing does not advance any count.
TEST(RunOperation, everyNumberPreviewCountsFromTheStartField)
{
  TempTree tree({QStringLiteral("ab.txt"), QStringLiteral("cd.txt")});
  ItemList items = tree.items({QStringLiteral("ab.txt"), QStringLiteral("cd.txt")});
  RenameSettings settings = everyOperationSet();
  settings.startOverPref = false;
  Renamer renamer(settings);
  renamer.globalNumber = 42;
  for (int refresh = 0; refresh < 2; ++refresh) {
    EXPECT_EQ(rowsOf(renamer, items, NumberTab), (QStringList{"ab_7.txt", "cd_8.txt"}));
  }
}

// A batch with no items leaves globalNumber at 42.
TEST(RunOperation, anEmptyListLeavesTheRunningNumber)
{
  ItemList none;
  const RenameSettings settings = everyOperationSet();
  Renamer renamer(settings);
  renamer.globalNumber = 42;
  apply(renamer, none, NumberTab);
  EXPECT_EQ(renamer.globalNumber, 42);
}

// With renameOptionsPref 1 the pass also reaches into folder F. x.txt takes 1, F takes 2 and its
// child y.txt takes 3, so the count starts from the start field rather than from globalNumber 42
// and runs across folder levels.
TEST(RunOperation, numberStartsFromTheStartFieldAndRunsOnIntoFolders)
{
  TempTree tree({QStringLiteral("x.txt"), QStringLiteral("F/y.txt")});
  ItemList items = tree.items({QStringLiteral("x.txt"), QStringLiteral("F")});
  RenameSettings settings = everyOperationSet();
  settings.startNumPref = QStringLiteral("1");
  settings.startOverPref = false;
  settings.renameOptionsPref = 1;
  Renamer renamer(settings);
  renamer.globalNumber = 42;
  apply(renamer, items, NumberTab);
  EXPECT_EQ(tree.listing(), (QStringList{"F_2/", "F_2/y_3.txt", "x_1.txt"}));
}
