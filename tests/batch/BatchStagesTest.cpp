// SPDX-License-Identifier: GPL-3.0-or-later
// What a window needs of a batch besides its renames: the batch undo, redo and finish act on, told
// from a history it keeps; a Cancel before the first rename, which leaves no journal; and a long
// journal read with pauses for the window's events.
#include "batch/Batch.h"

#include "TempTree.h"
#include "itemlist/Operations.h"
#include "rules/RenameRun.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qf;
using namespace qf::batch;
using qf::testing::TempTree;

namespace {

// One batch of a history, newest first: its state, the renames it made and, for an undone one,
// the newest batch when it was undone (0: the journal does not say).
struct Past {
  BatchState state;
  qsizetype items = 1;
  qint64 undoneAfter = 0;
  bool complete = true;
};

struct TargetCase {
  const char* name;
  std::vector<Past> history; // newest first; numbered from the oldest, 1
  int undo;                  // index into history, -1 for none
  int redo;
  int interrupted;
};

class Targets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(Targets, fromTheHistory)
{
  const TargetCase& c = GetParam();
  std::vector<HistoryEntry> history;
  for (size_t i = 0; i < c.history.size(); ++i) {
    const Past& past = c.history[i];
    HistoryEntry e;
    e.number = qint64(c.history.size() - i);
    e.state = past.state;
    e.items = past.items;
    e.planComplete = past.complete;
    if (past.undoneAfter > 0)
      e.undoneAfter = past.undoneAfter;
    history.push_back(e);
  }
  const auto indexOf = [&c](const std::optional<HistoryEntry>& entry) {
    return entry ? int(qint64(c.history.size()) - entry->number) : -1;
  };
  const Pending p = pending(history);
  EXPECT_EQ(indexOf(p.undo), c.undo);
  EXPECT_EQ(indexOf(p.redo), c.redo);
  EXPECT_EQ(indexOf(p.interrupted), c.interrupted);
}

using S = BatchState;
INSTANTIATE_TEST_SUITE_P(
    Batch, Targets,
    ::testing::Values(TargetCase{"nothing", {}, -1, -1, -1},
                      TargetCase{"twoDone", {{S::Done}, {S::Done}}, 0, -1, -1},
                      TargetCase{"newestUndone", {{S::Undone, 1, 2}, {S::Done}}, 1, 0, -1},
                      // Undone newest first, so redone oldest first.
                      TargetCase{"twoUndone", {{S::Undone, 1, 3}, {S::Undone, 1, 3}, {S::Done}}, 2, 1, -1},
                      // A applied and undone, then B applied: B ended A's chance of a redo.
                      TargetCase{"newBatchEndsTheRedoChain", {{S::Done}, {S::Undone, 1, 1}}, 0, -1, -1},
                      TargetCase{"eachUndoneInItsTurn", {{S::Undone, 1, 2}, {S::Undone, 1, 1}}, -1, 0, -1},
                      TargetCase{"partlyUndoneNeverBlocks", {{S::PartlyUndone, 1, 2}, {S::Done}}, 1, 0, -1},
                      // A batch that renamed nothing is passed over, and ends no redo chain.
                      TargetCase{"madeNothing", {{S::Done, 0}, {S::Undone, 1, 2}, {S::Done}}, 2, 1, -1},
                      TargetCase{"cancelledStands", {{S::Cancelled}, {S::Done}}, 0, -1, -1},
                      TargetCase{"interrupted", {{S::Interrupted}, {S::Done}}, 0, -1, 0},
                      // Cut short before its first progress line: it may still have renamed.
                      TargetCase{"interruptedWithNothingLogged", {{S::Interrupted, 0}}, 0, -1, 0},
                      TargetCase{"undoneBelowInterrupted", {{S::Interrupted}, {S::Undone, 1, 1}}, 0, -1, 0},
                      // The undo of an older batch cut short: finish goes on with it.
                      TargetCase{"interruptedBelowUndone", {{S::Undone, 1, 2}, {S::Interrupted}}, 1, 0, 1},
                      // Journals that do not say when they were undone: the old rule.
                      TargetCase{"undoneWithoutRecord", {{S::Undone}, {S::Undone}, {S::Done}}, 2, 1, -1},
                      // A plan that cannot be read is passed over by all three.
                      TargetCase{
                          "damagedNewest", {{S::Interrupted, 1, 0, false}, {S::Undone, 1, 2}}, -1, 1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Before each command the store names a batch, and the command then acts on that very batch: the
// Edit menu names the batch that its items act on.
TEST(Batch, theBatchNamedBeforehandIsTheOneActedOn)
{
  TempTree tree({"a", "b", "c"});
  QTemporaryDir dir;
  const JournalStore store(dir.path());
  const auto apply = [&](const char* from, const char* to) {
    Plan plan;
    PlanBuilder builder(plan);
    builder.add(tree.item(from), QString::fromLatin1(to));
    return runBatch(plan, store).number;
  };
  const qint64 first = apply("a", "A");
  const auto undo = [&store] {
    const Pending p = pending(store);
    const BatchReport r = undoLatest(store);
    EXPECT_EQ(p.undo ? p.undo->number : 0, r.nothingToDo ? 0 : r.number);
    return r;
  };
  const auto redo = [&store] {
    const Pending p = pending(store);
    const BatchReport r = redoLatest(store);
    EXPECT_EQ(p.redo ? p.redo->number : 0, r.nothingToDo ? 0 : r.number);
    return r;
  };
  EXPECT_EQ(undo().number, first);
  const qint64 second = apply("b", "B");
  EXPECT_EQ(undo().number, second);
  // The redo chain of the first batch ended when the second was made.
  EXPECT_EQ(redo().number, second);
  EXPECT_TRUE(redo().nothingToDo);
  EXPECT_EQ(tree.listing(), (QStringList{"B", "a", "c"}));
  const qint64 third = apply("c", "C");
  EXPECT_EQ(undo().number, third);
  EXPECT_EQ(undo().number, second);
  EXPECT_EQ(redo().number, second);
  EXPECT_EQ(redo().number, third);
  EXPECT_EQ(tree.listing(), (QStringList{"B", "C", "a"}));
  const std::vector<HistoryEntry> h = history(store);
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[2].state, BatchState::Undone);
}

TEST(Batch, cancelBeforeTheFirstRenameLeavesNoJournal)
{
  TempTree tree({"a", "b"});
  QTemporaryDir dir;
  const JournalStore store(dir.path());
  ItemList items = tree.items({"a", "b"});
  RenameSettings s;
  s.addBeforePref = QStringLiteral("x");
  Plan plan = RenameRun::ofTab(int(PrefixSuffixTab), s).plan(items);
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
  Plan plan = RenameRun::ofTab(int(PrefixSuffixTab), s).plan(items);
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
  EXPECT_EQ(paced.state(), BatchState::Cancelled);
  EXPECT_EQ(std::count(paced.forward.begin(), paced.forward.end(), true), 5000);
}

} // namespace

// A walk's listing of a folder is judged as it is, not copied; where the listing could not say
// whether an entry is a folder (a disk that leaves the kind out), each such entry is looked at, so
// a folder is known as a folder and a file as a file.
TEST(BatchStages, aWalkedListingWithoutKindsIsLookedAt)
{
  TempTree tree({"F/", "F/sub/", "F/file"});
  ItemList items = tree.items({"F/sub", "F/file"});
  Plan plan;
  {
    PlanBuilder builder(plan);
    builder.add(items[0], QStringLiteral("sub2"));
    builder.add(items[1], QStringLiteral("file2"));
  }
  ASSERT_EQ(plan.folders.size(), size_t(1));
  // The listing a disk without kinds gives.
  auto walked = std::make_shared<fs::FolderEntries>();
  const int fd = fs::openFolder(plan.folders[0].path);
  ASSERT_GE(fd, 0);
  walked->folder = *fs::folderId(fd);
  fs::forEachEntry(fd, [&](const fs::EntryView& e) {
    walked->add(e.name, e.inode, false, false);
  });
  fs::closeFolder(fd);
  plan.folders[0].walked = walked;
  judge(plan);
  ASSERT_EQ(plan.renames.size(), size_t(2));
  EXPECT_TRUE(plan.renames[0].isFolder);
  EXPECT_FALSE(plan.renames[1].isFolder);
  EXPECT_EQ(plan.count(Verdict::Rename), 2);
  EXPECT_EQ(plan.folders[0].listing->size(), 2);
}
