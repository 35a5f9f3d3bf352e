// SPDX-License-Identifier: GPL-3.0-or-later
// The history's promises where things go wrong: redo and finish leave alone an item that is no
// longer the batch's; a batch counts the renames it made; Cancel stops between renames and never
// inside a ring; a partial undo says what it left and never blocks the batches before it; the
// journal is durable before the first rename, and a journal that cannot be written leaves nothing
// behind; undo and redo killed part-way are finished from the disk.
#include "batch/Batch.h"

#include "BatchFixture.h"
#include "TempTree.h"
#include "itemlist/Operations.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qf;
using namespace qf::batch;
using namespace qf::testing;

namespace {

fs::NoReplaceRename systemRename()
{
  const fs::NoReplaceRename previous = fs::setNoReplaceRename(nullptr);
  const fs::NoReplaceRename system = fs::setNoReplaceRename(previous);
  return system;
}

// Puts another file where an item of the tree was, as a copy program or an editor would.
void replaceWithAnother(const TempTree& tree, const QString& name, const QByteArray& contents)
{
  {
    QFile f(tree.abs(name + ".new"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contents);
  }
  ASSERT_TRUE(QFile::remove(tree.abs(name)));
  ASSERT_TRUE(QFile::rename(tree.abs(name + ".new"), tree.abs(name)));
}

// Runs fn in a child process killed with SIGKILL after `after` steps.
template <typename Fn> void killedAfter(qsizetype after, Fn fn)
{
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    RunHooks hooks;
    hooks.afterStep = [after](qsizetype done) {
      if (done == after)
        ::raise(SIGKILL);
    };
    fn(hooks);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(History, redoAndFinishLeaveAloneAnItemThatIsNoLongerTheBatchs)
{
  TempTree tree({"p"});
  Journals journals;
  Plan plan = planOf(tree, {{"p", "q"}});
  runBatch(plan, journals.store);
  undoLatest(journals.store);
  replaceWithAnother(tree, "p", "another p");
  const BatchReport redone = redoLatest(journals.store);
  ASSERT_EQ(redone.refused.size(), 1u);
  EXPECT_EQ(redone.refused[0].result.error, RenameError::Changed);
  EXPECT_EQ(tree.listing(), QStringList{"p"});
  EXPECT_EQ(tree.read("p"), "another p");

  // Finishing a batch cut short: the item not yet renamed was replaced meanwhile.
  TempTree other({"a", "b", "c"});
  Journals second;
  killedAfter(1, [&](const RunHooks& hooks) {
    Plan p = planOf(other, {{"a", "x"}, {"b", "y"}, {"c", "z"}});
    runBatch(p, second.store, hooks);
  });
  replaceWithAnother(other, "c", "another c");
  const BatchReport finished = finishLatest(second.store);
  ASSERT_EQ(finished.refused.size(), 1u);
  EXPECT_EQ(finished.refused[0].from, "c");
  EXPECT_EQ(finished.refused[0].result.error, RenameError::Changed);
  EXPECT_EQ(other.listing(), (QStringList{"c", "x", "y"}));
  EXPECT_EQ(other.read("c"), "another c");
}

// Renames from names starting with "b" fail on the disk.
int failingOnB(int fd, const char* from, const char* to)
{
  if (from[0] == 'b') {
    errno = EACCES;
    return -1;
  }
  return systemRename()(fd, from, to);
}

TEST(History, aBatchCountsTheRenamesItMadeAndOneThatMadeNoneIsPassedOver)
{
  TempTree tree({"a", "b1", "b2", "c"});
  Journals journals;
  const ScopedRename failing(failingOnB);
  Plan first = planOf(tree, {{"a", "a-"}, {"b1", "b1-"}, {"b2", "b2-"}, {"c", "c-"}});
  const BatchReport made = runBatch(first, journals.store);
  EXPECT_EQ(made.renamed, 2);
  Plan second = planOf(tree, {{"b1", "B1"}, {"b2", "B2"}});
  const BatchReport none = runBatch(second, journals.store);
  EXPECT_EQ(none.renamed, 0);
  ASSERT_NE(none.number, 0); // journaled, and listed as such
  const std::vector<HistoryEntry> h = history(journals.store);
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0].items, 0);
  EXPECT_EQ(h[1].items, 2);
  const Pending p = pending(journals.store);
  ASSERT_TRUE(p.undo);
  EXPECT_EQ(p.undo->number, made.number);
  EXPECT_EQ(p.undo->items, 2);
  const BatchReport undone = undoLatest(journals.store);
  EXPECT_EQ(undone.number, made.number);
  EXPECT_EQ(undone.renamed, 2);
  EXPECT_EQ(tree.listing(), (QStringList{"a", "b1", "b2", "c"}));
}

TEST(History, cancelStopsBetweenRenamesAndTheBatchIsCancelledNotInterrupted)
{
  TempTree tree({"1", "2", "3", "4", "5"});
  Journals journals;
  Plan plan = planOf(tree, {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "e"}});
  qsizetype steps = 0;
  RunHooks hooks;
  hooks.afterStep = [&steps](qsizetype done) { steps = done; };
  hooks.cancelRequested = [&steps] { return steps >= 2; };
  const BatchReport report = runBatch(plan, journals.store, hooks);
  EXPECT_TRUE(report.cancelled);
  EXPECT_EQ(report.renamed, 2);
  ASSERT_TRUE(report.entry);
  EXPECT_EQ(report.entry->state, BatchState::Cancelled);
  const Pending p = pending(journals.store);
  EXPECT_FALSE(p.interrupted);
  ASSERT_TRUE(p.undo);
  EXPECT_EQ(p.undo->items, 2);
  EXPECT_EQ(stateName(history(journals.store).front().state), "cancelled");
  EXPECT_EQ(undoLatest(journals.store).renamed, 2);
  EXPECT_EQ(tree.listing(), (QStringList{"1", "2", "3", "4", "5"}));
}

// Cancel asked for at every step: a ring is never left with an item under its temporary name.
TEST(History, cancelNeverStopsInsideARing)
{
  TempTree tree({"a", "b", "c", "d"});
  Journals journals;
  Plan plan = planOf(tree, {{"a", "b"}, {"b", "a"}, {"c", "d"}, {"d", "c"}});
  RunHooks hooks;
  qsizetype steps = 0;
  hooks.afterStep = [&steps](qsizetype done) { steps = done; };
  hooks.cancelRequested = [&steps] { return steps >= 1; };
  const BatchReport report = runBatch(plan, journals.store, hooks);
  EXPECT_TRUE(report.cancelled);
  EXPECT_EQ(temporaryNames(tree), QStringList());
  EXPECT_EQ(tree.listing(), (QStringList{"a", "b", "c", "d"}));
  EXPECT_EQ(report.renamed, 2); // one ring whole, the other not begun
  EXPECT_EQ(tree.read("a"), "b");
  EXPECT_EQ(tree.read("c"), "c");
}

TEST(History, aPartialUndoListsWhatItLeftAndTheNextUndoMovesOn)
{
  TempTree tree({"a", "b", "z"});
  Journals journals;
  Plan older = planOf(tree, {{"z", "zz"}});
  const qint64 olderNumber = runBatch(older, journals.store).number;
  Plan plan = planOf(tree, {{"a", "x"}, {"b", "y"}});
  const qint64 number = runBatch(plan, journals.store).number;
  tree.add("a", "somebody else's");

  const BatchReport partly = undoLatest(journals.store);
  EXPECT_EQ(partly.number, number);
  EXPECT_EQ(partly.renamed, 1);
  ASSERT_EQ(partly.refused.size(), 1u);
  EXPECT_EQ(partly.refused[0].from, "x");    // the name it has now
  EXPECT_EQ(partly.refused[0].newName, "a"); // the name it was to get back
  EXPECT_EQ(partly.refused[0].result.error, RenameError::Exists);
  ASSERT_TRUE(partly.entry);
  EXPECT_EQ(partly.entry->state, BatchState::PartlyUndone);
  EXPECT_EQ(stateName(BatchState::PartlyUndone), "partly-undone");

  // The batch before is next, and the partly undone one does not stand in its way.
  EXPECT_EQ(undoLatest(journals.store).number, olderNumber);
  EXPECT_EQ(tree.read("z"), "z");
  // Once its old name is free, the rest of it can be undone by its number.
  QFile::remove(tree.abs("a"));
  const BatchReport rest = undoBatch(journals.store, number);
  EXPECT_EQ(rest.renamed, 1);
  EXPECT_TRUE(rest.refused.empty());
  EXPECT_EQ(rest.entry->state, BatchState::Undone);
  EXPECT_EQ(tree.listing(), (QStringList{"a", "b", "z"}));
}

TEST(History, anUndoByNumberWaitsForANewerBatchThatStands)
{
  TempTree tree({"a", "b"});
  Journals journals;
  Plan first = planOf(tree, {{"a", "x"}});
  const qint64 number = runBatch(first, journals.store).number;
  Plan second = planOf(tree, {{"b", "y"}});
  const qint64 newer = runBatch(second, journals.store).number;
  const BatchReport refused = undoBatch(journals.store, number);
  EXPECT_EQ(refused.newerBatch, newer);
  EXPECT_EQ(refused.renamed, 0);
  EXPECT_EQ(tree.listing(), (QStringList{"x", "y"}));
  EXPECT_EQ(undoBatch(journals.store, newer).renamed, 1);
  EXPECT_EQ(undoBatch(journals.store, number).renamed, 1);
  EXPECT_TRUE(undoBatch(journals.store, number).nothingToDo);
  EXPECT_EQ(tree.listing(), (QStringList{"a", "b"}));
}

// A swap undone while its first item's old name is taken by a newcomer: the ring stays as the
// batch left it, and the report names no temporary name.
TEST(History, aRingThatCannotGoBackStaysWhole)
{
  TempTree tree({"a", "b"});
  Journals journals;
  Plan plan = planOf(tree, {{"a", "b"}, {"b", "a"}});
  runBatch(plan, journals.store);
  ASSERT_EQ(tree.read("b"), "a");
  // The item now at "a" is moved away, and a newcomer takes the name.
  QFile::rename(tree.abs("a"), tree.abs("elsewhere"));
  tree.add("a", "newcomer");
  const BatchReport undone = undoLatest(journals.store);
  EXPECT_EQ(temporaryNames(tree), QStringList());
  for (const Outcome& o : undone.refused) {
    EXPECT_FALSE(o.from.startsWith(".quillfern-")) << o.from.constData();
    EXPECT_FALSE(o.newName.startsWith(QStringLiteral(".quillfern-"))) << o.newName.toStdString();
  }
  EXPECT_EQ(tree.read("a"), "newcomer");
  EXPECT_EQ(tree.read("b"), "a");
  EXPECT_EQ(tree.read("elsewhere"), "b");
}

// The temporary name of a ring appears on the disk before the ring's first item gets there.
int intrudingOnTheTemporaryName(int fd, const char* from, const char* to)
{
  static bool intruded = false;
  if (!intruded && std::string(to).starts_with(".quillfern-")) {
    intruded = true;
    const int made = ::openat(fd, to, O_CREAT | O_WRONLY, 0644);
    ::write(made, "intruder", 8);
    ::close(made);
  }
  return systemRename()(fd, from, to);
}

TEST(History, aRingChoosesAnotherTemporaryNameWhenItsOwnIsTaken)
{
  TempTree tree({"a", "b"});
  Journals journals;
  {
    const ScopedRename intruding(intrudingOnTheTemporaryName);
    Plan plan = planOf(tree, {{"a", "b"}, {"b", "a"}});
    const BatchReport report = runBatch(plan, journals.store);
    EXPECT_TRUE(report.refused.empty());
  }
  EXPECT_EQ(tree.read("a"), "b");
  EXPECT_EQ(tree.read("b"), "a");
  const QStringList intruders = temporaryNames(tree);
  ASSERT_EQ(intruders.size(), 1);
  EXPECT_EQ(tree.read(intruders[0]), "intruder");
  QFile journal(journals.store.list().front().path);
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  EXPECT_TRUE(journal.readAll().contains("\ntemp "));
  EXPECT_EQ(undoLatest(journals.store).renamed, 2);
  EXPECT_EQ(tree.read("a"), "a");
  EXPECT_EQ(temporaryNames(tree), intruders);
}

// Syncs and renames in the order they reach the disk: "file", "folder" or "rename".
std::vector<std::string> diskCalls;

int recordingSync(int fd)
{
  struct stat sb {};
  ::fstat(fd, &sb);
  diskCalls.push_back(S_ISDIR(sb.st_mode) ? "folder" : "file");
  return ::fsync(fd);
}

int recordingRename(int fd, const char* from, const char* to)
{
  diskCalls.push_back("rename");
  return systemRename()(fd, from, to);
}

TEST(History, theJournalIsDurableBeforeTheFirstRename)
{
  TempTree tree({"a", "b"});
  Journals journals;
  diskCalls.clear();
  const fs::Sync previous = fs::setSync(recordingSync);
  {
    const ScopedRename recording(recordingRename);
    Plan plan = planOf(tree, {{"a", "x"}, {"b", "y"}});
    runBatch(plan, journals.store);
  }
  fs::setSync(previous);
  const auto firstRename = std::find(diskCalls.begin(), diskCalls.end(), "rename");
  ASSERT_NE(firstRename, diskCalls.end());
  const std::vector<std::string> before(diskCalls.begin(), firstRename);
  EXPECT_NE(std::find(before.begin(), before.end(), "file"), before.end()) << "the journal itself";
  EXPECT_NE(std::find(before.begin(), before.end(), "folder"), before.end()) << "the journal's name";
  EXPECT_EQ(diskCalls.back(), "file"); // the end of the batch is on record too
}

// A journal write that fails with ENOSPC once `writesLeft` writes have been made.
int writesLeft = 0;

long fullDiskAfter(int fd, const char* data, unsigned long size)
{
  if (writesLeft-- <= 0) {
    errno = ENOSPC;
    return -1;
  }
  return long(::write(fd, data, size));
}

class FullDisk {
public:
  explicit FullDisk(int writes) : m_previous(setJournalWrite(fullDiskAfter)) { writesLeft = writes; }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() { setJournalWrite(m_previous); }

private:
  JournalWrite m_previous;
};

TEST(History, aJournalThatCannotBeWrittenLeavesNothingBehind)
{
  TempTree tree({"a", "b"});
  Journals journals;
  {
    const FullDisk full(0);
    for (int attempt = 0; attempt < 3; ++attempt) {
      Plan plan = planOf(tree, {{"a", "x"}});
      const BatchReport report = runBatch(plan, journals.store);
      EXPECT_TRUE(report.error.contains("No space left on device")) << report.error.toStdString();
      EXPECT_EQ(report.renamed, 0);
    }
  }
  EXPECT_TRUE(journals.store.list().empty());
  EXPECT_TRUE(history(journals.store).empty());
  EXPECT_EQ(tree.listing(), (QStringList{"a", "b"}));
}

// The disk fills up half-way: the batch stops before its next rename, and what it did can be
// undone once there is room again.
TEST(History, aJournalThatFillsTheDiskStopsTheBatch)
{
  QStringList names;
  std::vector<std::pair<QString, QString>> renames;
  for (int i = 0; i < 700; ++i) {
    names << QStringLiteral("%1").arg(i, 3, 10, QChar(u'0'));
    renames.emplace_back(names.last(), names.last() + "-x");
  }
  TempTree tree(names);
  Journals journals;
  BatchReport report;
  {
    const FullDisk full(2); // the plan and the begin line are written, then the disk is full
    Plan plan = planOf(tree, renames);
    report = runBatch(plan, journals.store);
  }
  EXPECT_FALSE(report.error.isEmpty());
  EXPECT_GT(report.renamed, 0);
  EXPECT_LT(report.renamed, 700);
  EXPECT_EQ(history(journals.store).front().state, BatchState::Interrupted);
  const BatchReport undone = undoLatest(journals.store);
  EXPECT_TRUE(undone.refused.empty());
  EXPECT_EQ(tree.listing(), names);
}

// count batches of one rename each: f to f1, f1 to f2, and so on. Returns the file's name now.
QString renameOneByOne(const TempTree& tree, const Journals& journals, int count)
{
  QString name = "f";
  for (int i = 1; i <= count; ++i) {
    Plan plan = planOf(tree, {{name, QStringLiteral("f%1").arg(i)}});
    name = QStringLiteral("f%1").arg(i);
    runBatch(plan, journals.store);
  }
  return name;
}

TEST(History, theStoreKeepsFiftyJournalsAndDropsTheDamagedOnesFirst)
{
  TempTree tree({"f"});
  Journals journals;
  const QString name = renameOneByOne(tree, journals, 49);
  // Left behind by something else: an empty journal, a cut plan and one never begun.
  for (const auto& [number, text] : std::vector<std::pair<int, QByteArray>>{
           {50, ""},
           {51, "Quillfern batch journal 1\ncreated 2026-01-01T00:00:00Z\nitems 1\n"},
           {52, "Quillfern batch journal 1\ncreated 2026-01-01T00:00:00Z\nitems 0\nplan end\n"}}) {
    QFile f(journals.dir.filePath(QStringLiteral("batch-%1.journal").arg(number, 6, 10, QChar(u'0'))));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  Plan plan = planOf(tree, {{name, "last"}});
  runBatch(plan, journals.store);
  const std::vector<HistoryEntry> h = history(journals.store);
  ASSERT_EQ(h.size(), 50u);
  for (const HistoryEntry& e : h) {
    EXPECT_TRUE(e.planComplete) << e.number;
    EXPECT_EQ(e.items, 1) << e.number;
  }
  EXPECT_EQ(h.back().number, 1);
  // Past fifty, the oldest go.
  Plan more = planOf(tree, {{"last", "later"}});
  runBatch(more, journals.store);
  EXPECT_EQ(history(journals.store).back().number, 2);
}

// The tree of a shift or a ring of 600 names: "000.n" to "599.n", each file holding its own first
// name, each renamed to the next ("599.n" to "600.n" in a shift, to "000.n" in a ring).
std::vector<std::pair<QString, QString>> shiftOrRing(TempTree& tree, bool ring)
{
  std::vector<std::pair<QString, QString>> renames;
  for (int i = 0; i < 600; ++i) {
    const QString name = QStringLiteral("%1.n").arg(i, 3, 10, QChar(u'0'));
    tree.add(name, name.toUtf8());
    renames.emplace_back(name, QStringLiteral("%1.n").arg(ring ? (i + 1) % 600 : i + 1, 3, 10, QChar(u'0')));
  }
  return renames;
}

// The files at the new name the batch gave them.
qsizetype atTheirNewNames(const TempTree& tree, const std::vector<std::pair<QString, QString>>& renames)
{
  const QMap<QByteArray, QString> where = contentsByPlace(tree);
  qsizetype n = 0;
  for (const auto& [from, to] : renames)
    n += where.value(from.toUtf8()) == to;
  return n;
}

// A batch killed part-way shows the renames it made, though its journal records its progress only
// every so many renames: before the first record, past one, and inside a ring.
TEST(History, aBatchKilledPartWayCountsTheRenamesItMade)
{
  const struct {
    bool ring;
    qsizetype killAt;
  } cases[] = {{false, 1}, {false, 300}, {true, 2}, {true, 300}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.ring ? "ring" : "shift") << " killed after step " << c.killAt);
    TempTree tree;
    const auto renames = shiftOrRing(tree, c.ring);
    Journals journals;
    killedAfter(c.killAt, [&](const RunHooks& hooks) {
      Plan plan = planOf(tree, renames);
      runBatch(plan, journals.store, hooks);
    });
    const qsizetype made = atTheirNewNames(tree, renames);
    EXPECT_GT(made, 0);
    const HistoryEntry e = history(journals.store).front();
    EXPECT_EQ(e.state, BatchState::Interrupted);
    EXPECT_EQ(e.items, made);
    EXPECT_EQ(pending(journals.store).interrupted->items, made);
  }
}

// A journal whose progress cannot be read past some line: the batch cannot be finished, and its
// undo puts back the renames the history counts for it, after which the journal reads whole.
TEST(History, aDamagedJournalIsUndoneNotFinishedAndTheCountsAgree)
{
  TempTree tree;
  const auto renames = shiftOrRing(tree, false);
  Journals journals;
  killedAfter(300, [&](const RunHooks& hooks) {
    Plan plan = planOf(tree, renames);
    runBatch(plan, journals.store, hooks);
  });
  const JournalStore::Entry journal = journals.store.list().front();
  {
    QFile f(journal.path);
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write("done x\ndone 1\n");
  }
  const QMap<QByteArray, QString> killed = contentsByPlace(tree);
  const HistoryEntry e = history(journals.store).front();
  EXPECT_EQ(e.state, BatchState::Interrupted);
  EXPECT_TRUE(e.progressDamaged);
  EXPECT_FALSE(e.damage.isEmpty());
  EXPECT_EQ(e.items, 300);
  EXPECT_FALSE(pending(journals.store).interrupted);

  const BatchReport finish = finishLatest(journals.store);
  EXPECT_TRUE(finish.nothingToDo);
  ASSERT_TRUE(finish.damagedBatch);
  EXPECT_EQ(finish.damagedBatch->number, e.number);
  EXPECT_EQ(finish.damagedBatch->items, 300);
  EXPECT_EQ(contentsByPlace(tree), killed);

  const BatchReport undo = undoBatch(journals.store, e.number);
  EXPECT_EQ(undo.renamed, 300);
  EXPECT_TRUE(undo.refused.empty());
  EXPECT_EQ(atTheirNewNames(tree, renames), 0);
  EXPECT_EQ(tree.listing().size(), 600);
  const HistoryEntry after = history(journals.store).front();
  EXPECT_EQ(after.state, BatchState::Undone);
  EXPECT_TRUE(after.damage.isEmpty()) << after.damage.toStdString();
}

// Pruning the store never takes a batch killed before it recorded a rename for one nothing can act
// on: the oldest batch goes, and the killed one is still there to finish.
TEST(History, aBatchKilledBeforeItsFirstRecordOutlivesPruning)
{
  TempTree tree({"f"});
  for (int i = 0; i < 5; ++i)
    tree.add(QStringLiteral("k%1").arg(i), QByteArray("k"));
  Journals journals;
  const QString name = renameOneByOne(tree, journals, 49);
  killedAfter(1, [&](const RunHooks& hooks) {
    Plan plan = planOf(tree, {{"k0", "m0"}, {"k1", "m1"}, {"k2", "m2"}, {"k3", "m3"}, {"k4", "m4"}});
    runBatch(plan, journals.store, hooks);
  });
  const qint64 killed = journals.store.list().front().number;
  Plan more = planOf(tree, {{name, "later"}});
  runBatch(more, journals.store);
  const std::vector<HistoryEntry> h = history(journals.store);
  ASSERT_EQ(h.size(), 50u);
  EXPECT_EQ(h.back().number, 2);
  ASSERT_EQ(h[1].number, killed);
  EXPECT_EQ(h[1].state, BatchState::Interrupted);
  EXPECT_EQ(h[1].items, 1);
  EXPECT_EQ(undoLatest(journals.store).renamed, 1); // the batch after it
  const BatchReport finished = finishLatest(journals.store);
  EXPECT_EQ(finished.number, killed);
  EXPECT_EQ(finished.renamed, 4);
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(tree.exists(QStringLiteral("m%1").arg(i))) << i;
}

TEST(History, aLockThatCannotBeTakenSaysWhy)
{
  TempTree tree({"a", "journals/lock/"});
  const JournalStore store(tree.abs("journals"));
  Plan plan = planOf(tree, {{"a", "x"}});
  const BatchReport report = runBatch(plan, store);
  EXPECT_TRUE(report.error.contains("cannot be locked")) << report.error.toStdString();
  EXPECT_TRUE(report.error.contains("Is a directory")) << report.error.toStdString();
  EXPECT_TRUE(tree.exists("a"));

  // Held by another process: this one waits, then says so and renames nothing.
  TempTree other({"b"});
  Journals journals;
  QDir().mkpath(journals.store.folder());
  const int fd =
      ::open(QFile::encodeName(journals.store.folder() + "/lock").constData(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    ::flock(fd, LOCK_EX);
    ::sleep(30);
    ::_exit(0);
  }
  ::usleep(200000);
  Plan held = planOf(other, {{"b", "y"}});
  const BatchReport waited = runBatch(held, journals.store);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  ::close(fd);
  EXPECT_EQ(waited.error, "another rename batch is running");
  EXPECT_TRUE(other.exists("b"));
}

// A power loss in the middle of a journal's line: the next operation's lines never run on from it.
TEST(History, aLineCutShortIsDroppedBeforeTheNextOperation)
{
  TempTree tree({"a", "b"});
  Journals journals;
  Plan plan = planOf(tree, {{"a", "x"}, {"b", "y"}});
  runBatch(plan, journals.store);
  {
    QFile journal(journals.store.list().front().path);
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write("begin undo 2026-01-01T00:00:00Z\nbac");
  }
  const BatchReport undone = undoLatest(journals.store);
  EXPECT_EQ(undone.renamed, 2);
  EXPECT_EQ(tree.listing(), (QStringList{"a", "b"}));
  const std::vector<HistoryEntry> h = history(journals.store);
  EXPECT_TRUE(h.front().damage.isEmpty()) << h.front().damage.toStdString();
  EXPECT_EQ(h.front().state, BatchState::Undone);
}

// An undo or a redo killed part-way is finished from the disk: finish goes on the way it went.
TEST(History, anUndoOrRedoKilledPartWayIsFinished)
{
  for (const bool redo : {false, true}) {
    for (const qsizetype killAt : {1, 300, 599}) {
      QStringList names;
      std::vector<std::pair<QString, QString>> renames;
      TempTree tree;
      for (int i = 0; i < 600; ++i) {
        names << QStringLiteral("%1.n").arg(i, 3, 10, QChar(u'0'));
        tree.add(names.last(), names.last().toUtf8());
        renames.emplace_back(names.last(), QStringLiteral("%1.n").arg(i + 1, 3, 10, QChar(u'0')));
      }
      Journals journals;
      Plan plan = planOf(tree, renames);
      runBatch(plan, journals.store);
      const QMap<QByteArray, QString> applied = contentsByPlace(tree);
      if (redo)
        undoLatest(journals.store);
      const QMap<QByteArray, QString> started = contentsByPlace(tree);
      killedAfter(killAt, [&](const RunHooks& hooks) {
        redo ? redoLatest(journals.store, hooks) : undoLatest(journals.store, hooks);
      });
      EXPECT_EQ(history(journals.store).front().state, BatchState::Interrupted);
      const BatchReport finished = finishLatest(journals.store);
      EXPECT_TRUE(finished.refused.empty()) << killAt;
      const QMap<QByteArray, QString> expected = redo ? applied : [&] {
        QMap<QByteArray, QString> original;
        for (const QString& n : names)
          original.insert(n.toUtf8(), n);
        return original;
      }();
      EXPECT_EQ(contentsByPlace(tree), expected) << (redo ? "redo" : "undo") << " killed after " << killAt;
      EXPECT_NE(started, expected);
      EXPECT_EQ(history(journals.store).front().state, redo ? BatchState::Done : BatchState::Undone);
    }
  }
}

} // namespace
