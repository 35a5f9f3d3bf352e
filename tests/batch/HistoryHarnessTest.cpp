// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of apply, cancel, undo, redo and finish over a small folder, each command run in
// a child process that may be killed after its k-th rename, checked after every command against a
// model of what the disk and the history must be: every file's content exactly once, no temporary
// name once a command has ended, the names each command must leave, and the batches undo and redo
// act on next.
//
// QUILLFERN_HISTORY_SEQUENCES sets how many sequences run (default a few seconds' worth);
// QUILLFERN_HISTORY_SEED replays one: a failure prints the seed of its sequence.
#include "batch/Batch.h"

#include "BatchFixture.h"
#include "TempTree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using namespace qf;
using namespace qf::batch;
using namespace qf::testing;

namespace {

using Disk = std::map<QString, QByteArray>; // name -> content

constexpr int killedStatus = 0x55;
int renamesLeft = 0;
fs::NoReplaceRename systemRename = nullptr;

int killingRename(int fd, const char* from, const char* to)
{
  if (--renamesLeft < 0)
    ::_exit(killedStatus);
  return systemRename(fd, from, to);
}

// A disk without the atomic rename, without links, whose item numbers say nothing and which keeps no
// time through a rename: every rename reserves its new name and is then a plain rename onto it.
bool withoutFlag = false;
bool killAfterPlainRename = false; // cut short just after the plain rename, else just before it
fs::PlainRename systemPlainRename = nullptr;

int flagRefused(int, const char*, const char*)
{
  errno = EINVAL;
  return -1;
}

int noLinks(int, const char*, const char*)
{
  errno = EPERM;
  return -1;
}

fs::DiskKind diskLikeACard(int)
{
  fs::DiskKind kind;
  kind.noReplaceKnown = false;
  kind.stableIds = false;
  kind.keepsTimes = false;
  return kind;
}

int killingPlainRename(int fd, const char* from, const char* to)
{
  if (--renamesLeft < 0) {
    if (killAfterPlainRename)
      systemPlainRename(fd, from, to);
    ::_exit(killedStatus);
  }
  return systemPlainRename(fd, from, to);
}

Disk readDisk(const TempTree& tree)
{
  Disk disk;
  const QDir dir(tree.root());
  for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
    disk[name] = tree.read(name);
  return disk;
}

bool isTemporary(const QString& name)
{
  return name.startsWith(QStringLiteral(".quillfern-"));
}

std::string show(const Disk& disk)
{
  std::ostringstream out;
  for (const auto& [name, content] : disk)
    out << name.toStdString() << '=' << content.toStdString() << ' ';
  return out.str();
}

struct ModelBatch {
  qint64 number = 0;
  Disk before;
  Disk after;
  bool afterKnown = false; // false while a cut-short apply may still be finished or undone
  Disk killed;             // the disk when it was last cut short
  std::vector<std::pair<QString, QString>> moves; // the renames it set out to make
  std::vector<std::vector<QString>> rings;        // those of them that go round, by old name
  BatchState state = BatchState::Done;
  bool forward = true; // the way an interrupted batch was going
  bool counts = false; // made a rename
  int created = 0;     // the command that made it
  int undoneAt = 0;    // the command that last undid it
};

class Sequence {
public:
  Sequence(unsigned seed, const TempTree& tree, const JournalStore& store, bool verbose)
      : m_random(seed), m_tree(tree), m_store(store), m_verbose(verbose)
  {
  }

  void step(int command)
  {
    m_command = command;
    ModelBatch* interrupted = findInterrupted();
    const int choice = pick(interrupted ? 2 : 5);
    const bool kill = pick(2) == 0;
    const int killAfter = 1 + pick(6);
    if (m_verbose)
      std::fprintf(stderr, "command %d: %s%s, disk %s\n", command,
                   interrupted ? (choice == 0 ? "finish" : "undo")
                               : std::array{"apply", "apply", "cancel", "undo", "redo"}[size_t(choice)],
                   kill ? (" killed at rename " + std::to_string(killAfter)).c_str() : "",
                   show(readDisk(m_tree)).c_str());
    if (interrupted)
      choice == 0 ? finish(*interrupted, kill, killAfter) : undo(kill, killAfter);
    else if (choice <= 1)
      apply(kill, killAfter, false);
    else if (choice == 2)
      apply(kill, killAfter, true);
    else if (choice == 3)
      undo(kill, killAfter);
    else
      redo(kill, killAfter);
    checkHistory();
  }

private:
  int pick(int n) { return int(m_random() % unsigned(n)); }

  ModelBatch* findInterrupted()
  {
    for (ModelBatch& b : m_batches)
      if (b.state == BatchState::Interrupted)
        return &b;
    return nullptr;
  }

  bool stands(const ModelBatch& b) const
  {
    return (b.counts || b.state == BatchState::Interrupted) &&
           (b.state == BatchState::Done || b.state == BatchState::Cancelled ||
            b.state == BatchState::Interrupted);
  }

  ModelBatch* undoTarget()
  {
    for (auto it = m_batches.rbegin(); it != m_batches.rend(); ++it)
      if (stands(*it))
        return &*it;
    return nullptr;
  }

  ModelBatch* redoTarget()
  {
    while (!m_redo.empty()) {
      for (ModelBatch& b : m_batches)
        if (b.number == m_redo.back())
          return &b;
      m_redo.pop_back();
    }
    return nullptr;
  }

  // A batch that has made a rename ends the redo chain of the batches undone before it was made.
  void nowCounts(ModelBatch& b)
  {
    if (b.counts)
      return;
    b.counts = true;
    std::erase_if(m_redo, [this, &b](qint64 number) {
      const auto other = std::find_if(m_batches.begin(), m_batches.end(),
                                      [number](const ModelBatch& m) { return m.number == number; });
      return other->undoneAt < b.created;
    });
  }

  // Runs a command in a child process, killed at its killAfter-th rename when kill is set.
  // Returns whether it was killed.
  template <typename Fn> bool inChild(bool kill, int killAfter, Fn fn)
  {
    const pid_t child = ::fork();
    if (child == 0) {
      if (kill) {
        renamesLeft = killAfter - 1;
        if (withoutFlag) {
          killAfterPlainRename = pick(2) == 0;
          fs::setPlainRename(killingPlainRename);
        } else {
          fs::setNoReplaceRename(killingRename);
        }
      }
      fn();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the command crashed";
    return WIFEXITED(status) && WEXITSTATUS(status) == killedStatus;
  }

  void expectDisk(const Disk& expected, const char* what)
  {
    EXPECT_EQ(show(readDisk(m_tree)), show(expected)) << what;
  }

  // Every content once; a temporary name only while a command is cut short.
  void checkContents(bool cutShort)
  {
    const Disk disk = readDisk(m_tree);
    std::map<QByteArray, int> seen;
    for (const auto& [name, content] : disk) {
      // A reservation (every file's content is some text) may stand while a command is cut short.
      if (cutShort && withoutFlag && content.isEmpty())
        continue;
      ++seen[content];
      if (!cutShort) {
        EXPECT_FALSE(isTemporary(name)) << name.toStdString() << " left after a command ended";
      }
    }
    EXPECT_EQ(seen.size(), size_t(files)) << show(disk);
    for (const auto& [content, n] : seen)
      EXPECT_EQ(n, 1) << content.toStdString();
  }

  void apply(bool kill, int killAfter, bool cancel)
  {
    const Disk before = readDisk(m_tree);
    // Each of a few of the files gets a name from a small pool: chains, rings and refusals.
    std::vector<std::pair<QString, QString>> renames;
    std::vector<QString> names;
    for (const auto& [name, content] : before)
      names.push_back(name);
    std::shuffle(names.begin(), names.end(), m_random);
    const int count = 1 + pick(int(names.size()));
    for (int i = 0; i < count; ++i)
      renames.emplace_back(names[size_t(i)], QStringLiteral("f%1").arg(pick(pool)));
    Plan judged = planOf(m_tree, renames);
    judge(judged);
    Disk full = before;
    for (const PlannedRename& r : judged.renames)
      if (r.verdict == Verdict::Rename)
        full.erase(QString::fromUtf8(r.oldName));
    for (const PlannedRename& r : judged.renames)
      if (r.verdict == Verdict::Rename)
        full[Plan::newNameOf(r)] = before.at(QString::fromUtf8(r.oldName));
    const qsizetype planned = judged.count(Verdict::Rename);
    const int cancelAfter = 1 + pick(3);

    const bool killed = inChild(kill, killAfter, [&] {
      Plan plan = planOf(m_tree, renames);
      RunHooks hooks;
      qsizetype steps = 0;
      hooks.afterStep = [&steps](qsizetype done) { steps = done; };
      if (cancel)
        hooks.cancelRequested = [&steps, cancelAfter] { return steps >= cancelAfter; };
      runBatch(plan, m_store, hooks);
    });
    if (planned == 0) {
      checkContents(false);
      expectDisk(before, "a batch with nothing to rename");
      return;
    }
    ModelBatch b;
    b.number = ++m_number;
    b.before = before;
    b.created = m_command;
    std::map<QString, QString> next;
    for (const PlannedRename& r : judged.renames)
      if (r.verdict == Verdict::Rename) {
        b.moves.emplace_back(QString::fromUtf8(r.oldName), Plan::newNameOf(r));
        next[QString::fromUtf8(r.oldName)] = Plan::newNameOf(r);
      }
    std::set<QString> seen;
    for (const auto& [from, to] : b.moves) {
      std::vector<QString> path{from};
      for (auto it = next.find(to); it != next.end() && path.size() <= next.size();
           it = next.find(it->second)) {
        if (it->first == from) {
          if (!seen.count(from))
            b.rings.push_back(path);
          seen.insert(path.begin(), path.end());
          break;
        }
        path.push_back(it->first);
      }
    }
    checkContents(killed);
    const Disk disk = readDisk(m_tree);
    if (killed) {
      b.state = BatchState::Interrupted;
      b.killed = disk;
      b.after = full;
    } else if (cancel && disk != full) {
      b.state = BatchState::Cancelled;
      b.after = disk;
      b.afterKnown = true;
      for (const auto& [name, content] : disk) {
        const bool atOld = before.count(name) && before.at(name) == content;
        const bool atNew = full.count(name) && full.at(name) == content;
        EXPECT_TRUE(atOld || atNew) << name.toStdString() << " after a cancel";
      }
    } else {
      b.after = full;
      b.afterKnown = true;
      expectDisk(full, "an apply");
    }
    m_batches.push_back(b);
    if (b.after != b.before && b.afterKnown)
      nowCounts(m_batches.back());
  }

  // The disk of a cut-short apply as an undo then a redo leave it: an item that waited under its
  // temporary name went back to its old one.
  // A ring counts only when it was made whole.
  static Disk madeSoFar(const ModelBatch& b)
  {
    std::map<QString, bool> made; // by old name
    for (const auto& [from, to] : b.moves)
      made[from] = b.killed.count(to) && b.killed.at(to) == b.before.at(from);
    for (const std::vector<QString>& ring : b.rings) {
      const bool whole = std::all_of(ring.begin(), ring.end(), [&made](const QString& n) { return made[n]; });
      for (const QString& n : ring)
        made[n] = whole;
    }
    Disk disk = b.before;
    for (const auto& [from, to] : b.moves)
      if (made[from])
        disk.erase(from);
    for (const auto& [from, to] : b.moves)
      if (made[from])
        disk[to] = b.before.at(from);
    return disk;
  }

  void undo(bool kill, int killAfter)
  {
    ModelBatch* target = undoTarget();
    const bool killed = inChild(kill, killAfter, [&] { undoLatest(m_store); });
    checkContents(killed);
    if (!target) {
      EXPECT_FALSE(killed);
      return;
    }
    if (killed) {
      // The disk of a cut-short apply stays what it made: the undo settles from it.
      target->state = BatchState::Interrupted;
      target->forward = false;
      return;
    }
    expectDisk(target->before, "an undo");
    undone(*target);
  }

  void undone(ModelBatch& target)
  {
    if (!target.afterKnown) {
      target.after = madeSoFar(target);
      target.afterKnown = true;
    }
    target.state = BatchState::Undone;
    target.undoneAt = m_command;
    if (target.after != target.before) {
      nowCounts(target);
      std::erase(m_redo, target.number);
      m_redo.push_back(target.number);
    }
  }

  void redo(bool kill, int killAfter)
  {
    ModelBatch* target = redoTarget();
    const bool killed = inChild(kill, killAfter, [&] { redoLatest(m_store); });
    checkContents(killed);
    if (!target) {
      EXPECT_FALSE(killed);
      return;
    }
    m_redo.pop_back();
    if (killed) {
      target->state = BatchState::Interrupted;
      target->forward = true;
      return;
    }
    expectDisk(target->after, "a redo");
    target->state = BatchState::Done;
  }

  void finish(ModelBatch& target, bool kill, int killAfter)
  {
    const bool killed = inChild(kill, killAfter, [&] { finishLatest(m_store); });
    checkContents(killed);
    if (killed) {
      if (target.forward && !target.afterKnown)
        target.killed = readDisk(m_tree);
      return;
    }
    if (!target.forward) {
      expectDisk(target.before, "a finished undo");
      undone(target);
      return;
    }
    expectDisk(target.after, "a finish");
    target.afterKnown = true;
    target.state = BatchState::Done;
    if (target.after != target.before)
      nowCounts(target);
  }

  void checkHistory()
  {
    const std::vector<HistoryEntry> h = history(m_store);
    if (m_verbose)
      for (size_t i = 0; i < h.size(); ++i)
        std::fprintf(stderr, "  batch %lld: %s, %lld made; the model: %s\n", qlonglong(h[i].number),
                     qPrintable(stateName(h[i].state)), qlonglong(h[i].items),
                     i < m_batches.size() ? qPrintable(stateName(m_batches[m_batches.size() - 1 - i].state))
                                          : "-");
    ASSERT_EQ(h.size(), m_batches.size());
    for (size_t i = 0; i < h.size(); ++i) {
      const ModelBatch& b = m_batches[m_batches.size() - 1 - i];
      EXPECT_EQ(h[i].number, b.number);
      // A batch that made nothing reads as undone or done alike: neither is acted on.
      if (b.counts || b.state == BatchState::Interrupted) {
        EXPECT_EQ(stateName(h[i].state), stateName(b.state)) << "batch " << b.number;
      }
    }
    const Pending p = pending(h);
    ModelBatch* undo = undoTarget();
    EXPECT_EQ(p.undo ? p.undo->number : 0, undo ? undo->number : 0) << "the batch undo acts on";
    if (!findInterrupted()) {
      ModelBatch* redo = redoTarget();
      EXPECT_EQ(p.redo ? p.redo->number : 0, redo ? redo->number : 0) << "the batch redo acts on";
    }
  }

public:
  static constexpr int files = 5;
  static constexpr int pool = 7;

private:
  std::mt19937 m_random;
  const TempTree& m_tree;
  const JournalStore& m_store;
  bool m_verbose = false;            // each command on standard error, for a replay
  std::vector<ModelBatch> m_batches; // oldest first
  std::vector<qint64> m_redo;        // undone batches, the one undone last at the back
  qint64 m_number = 0;
  int m_command = 0;
};

int fromEnvironment(const char* name, int fallback)
{
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok ? value : fallback;
}

void runSequences(int sequences)
{
  const int onlySeed = fromEnvironment("QUILLFERN_HISTORY_SEED", -1);
  for (int n = 0; n < sequences; ++n) {
    const unsigned seed = onlySeed >= 0 ? unsigned(onlySeed) : 1000u + unsigned(n);
    SCOPED_TRACE(::testing::Message() << "replay with QUILLFERN_HISTORY_SEED=" << seed);
    TempTree tree;
    // Contents of different sizes: where item numbers say nothing, the size tells items apart.
    for (int i = 0; i < Sequence::files; ++i)
      tree.add(QStringLiteral("f%1").arg(i), QStringLiteral("content %1%2").arg(i).arg(QString(i, '+')).toUtf8());
    Journals journals;
    Sequence sequence(seed, tree, journals.store, onlySeed >= 0);
    for (int command = 1; command <= 14 && !::testing::Test::HasFailure(); ++command)
      sequence.step(command);
    if (::testing::Test::HasFailure() || onlySeed >= 0)
      break;
  }
}

TEST(HistoryHarness, randomCommandsCutShortAtRandomRenames)
{
  systemRename = fs::setNoReplaceRename(nullptr);
  runSequences(fromEnvironment("QUILLFERN_HISTORY_SEQUENCES", 25));
}

// The same on a disk without the atomic rename and without links, cut short just before or just
// after the plain rename onto a reserved name.
TEST(HistoryHarness, randomCommandsWithReservationsCutShort)
{
  systemRename = fs::setNoReplaceRename(flagRefused);
  const fs::LinkCall links = fs::setLink(noLinks);
  const fs::DiskKindCall kinds = fs::setDiskKindOf(diskLikeACard);
  systemPlainRename = fs::setPlainRename(nullptr);
  withoutFlag = true;
  runSequences(fromEnvironment("QUILLFERN_HISTORY_SEQUENCES", 25));
  withoutFlag = false;
  fs::setDiskKindOf(kinds);
  fs::setLink(links);
  fs::setNoReplaceRename(systemRename);
}

} // namespace
