// SPDX-License-Identifier: GPL-3.0-or-later
// What a window needs of a batch besides its renames: the batch undo, redo and finish act on, told
// from a history it keeps; a Cancel before the first rename, which leaves no journal; and a long
// journal read with pauses for the window's events.
#include "batch/Batch.h"

#include "TempTree.h"
#include "itemlist/PreviewDispatch.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qf;
using namespace qf::batch;
using qf::testing::TempTree;

namespace {

struct TargetCase {
  const char* name;
  std::vector<BatchState> states; // newest first
  std::vector<bool> complete;     // empty: every plan read whole
  int undo;                       // index, -1 for none
  int redo;
  int interrupted;
};

class Targets : public ::testing::TestWithParam<TargetCase> {};

int indexOf(const std::optional<HistoryEntry>& entry)
{
  return entry ? int(entry->number) : -1;
}

TEST_P(Targets, fromTheHistory)
{
  const TargetCase& c = GetParam();
  std::vector<HistoryEntry> history;
  for (size_t i = 0; i < c.states.size(); ++i) {
    HistoryEntry e;
    e.number = qint64(i); // its place, to read the answer by
    e.state = c.states[i];
    e.planComplete = c.complete.empty() || c.complete[i];
    history.push_back(e);
  }
  const Pending p = pending(history);
  EXPECT_EQ(indexOf(p.undo), c.undo);
  EXPECT_EQ(indexOf(p.redo), c.redo);
  EXPECT_EQ(indexOf(p.interrupted), c.interrupted);
}

using S = BatchState;
INSTANTIATE_TEST_SUITE_P(
    Batch, Targets,
    ::testing::Values(TargetCase{"nothing", {}, {}, -1, -1, -1},
                      TargetCase{"twoDone", {S::Done, S::Done}, {}, 0, -1, -1},
                      TargetCase{"newestUndone", {S::Undone, S::Done}, {}, 1, 0, -1},
                      // Redo goes back up the stack: the oldest of the newest undone batches first.
                      TargetCase{"twoUndone", {S::Undone, S::Undone, S::Done}, {}, 2, 1, -1},
                      TargetCase{"interrupted", {S::Interrupted, S::Done}, {}, 0, -1, 0},
                      TargetCase{"undoneBelowInterrupted", {S::Interrupted, S::Undone}, {}, 0, -1, 0},
                      // A plan that cannot be read is passed over by all three.
                      TargetCase{"damagedNewest", {S::Interrupted, S::Undone}, {false, true}, -1, 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The store's own answer is the same as the history's.
TEST(Batch, pendingOfTheStoreIsPendingOfItsHistory)
{
  TempTree tree({"a", "b"});
  QTemporaryDir dir;
  const JournalStore store(dir.path());
  for (const char* name : {"a", "b"}) {
    Plan plan;
    PlanBuilder builder(plan);
    builder.add(tree.item(name), QStringLiteral("x") + name);
    runBatch(plan, store);
  }
  undoLatest(store);
  const Pending fromStore = pending(store);
  const Pending fromHistory = pending(history(store));
  ASSERT_TRUE(fromStore.undo && fromStore.redo);
  EXPECT_EQ(fromStore.undo->number, fromHistory.undo->number);
  EXPECT_EQ(fromStore.redo->number, fromHistory.redo->number);
  EXPECT_EQ(fromStore.interrupted.has_value(), fromHistory.interrupted.has_value());
  EXPECT_TRUE(fromStore.undo->planComplete);
}

TEST(Batch, cancelBeforeTheFirstRenameLeavesNoJournal)
{
  TempTree tree({"a", "b"});
  QTemporaryDir dir;
  const JournalStore store(dir.path());
  ItemList items = tree.items({"a", "b"});
  RenameSettings s;
  s.addBeforePref = QStringLiteral("x");
  Plan plan = collectPlan(s, items, PrefixSuffixTab);
  RunHooks hooks;
  int yields = 0;
  hooks.yield = [&yields] { ++yields; };
  hooks.cancelRequested = [] { return true; };
  const BatchReport report = runBatch(plan, store, hooks);
  EXPECT_TRUE(report.cancelled);
  EXPECT_EQ(report.number, 0);
  EXPECT_EQ(report.renamed, 0);
  EXPECT_EQ(report.planned, 2);
  EXPECT_TRUE(store.list().empty());
  EXPECT_EQ(tree.listing(), (QStringList{"a", "b"}));
  EXPECT_GT(yields, 0); // judging the plan let events run
}

TEST(Batch, longJournalReadWithPausesIsTheSameJournal)
{
  QStringList names;
  for (int i = 0; i < 9000; ++i)
    names << QStringLiteral("%1").arg(i, 4, 10, QChar(u'0'));
  TempTree tree(names);
  QTemporaryDir dir;
  const JournalStore store(dir.path());
  ItemList items = tree.items(names);
  RenameSettings s;
  s.addAfterPref = QStringLiteral("_x");
  Plan plan = collectPlan(s, items, PrefixSuffixTab);
  RunHooks hooks;
  int steps = 0;
  hooks.afterStep = [&steps](qsizetype done) { steps = int(done); };
  hooks.cancelRequested = [&steps] { return steps >= 5000; };
  runBatch(plan, store, hooks);
  ASSERT_EQ(store.list().size(), size_t(1));
  QFile file(store.list().front().path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  int yields = 0;
  const JournalRecord paced = readJournal(text, [&yields] { ++yields; });
  const JournalRecord plain = readJournal(text);
  EXPECT_GE(yields, 3);
  EXPECT_TRUE(paced.planComplete);
  EXPECT_EQ(paced.steps.size(), plain.steps.size());
  EXPECT_EQ(paced.forward, plain.forward);
  EXPECT_EQ(paced.state(), BatchState::Interrupted);
  EXPECT_EQ(std::count(paced.forward.begin(), paced.forward.end(), true), 5000);
}

} // namespace
