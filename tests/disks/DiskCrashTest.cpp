// SPDX-License-Identifier: GPL-3.0-or-later
// A batch on a FAT card cut short at a chosen rename, just before or just after the plain rename
// onto a reserved name, then finished or undone: no reservation is left, every content is under its
// old or its new name, and an empty item of the batch's own is never taken for a reservation.
#include "MountedDisk.h"
#include "batch/Batch.h"
#include "platform/FileSystem.h"
#include "platform/FolderItem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

using namespace qf;
using qf::testing::MountedDisk;

namespace {

// Exit status the child uses when the hook cuts the batch short; the parent asserts it, so a batch
// that runs to its end (exit 0) fails the test.
constexpr int killedStatus = 0x55;
// Plain renames still let through before the cut; the child sets it to killAt - 1, so with killAt
// 2 the first rename passes and the second is cut.
int renamesLeft = 0;
// When true, the cut rename is carried out before the exit, so the crash falls just after it
// rather than just before.
bool killAfterRename = false;
// The rename in place before the hook was installed, as returned by fs::setPlainRename; the hook
// forwards every call to it.
fs::PlainRename systemPlainRename = nullptr;

// Counts renames down and, once the count drops below zero, ends the process with _exit, which
// skips destructors, atexit handlers and stdio flushing, so whatever the batch had written stays
// as it was at that rename.
int killingPlainRename(int fd, const char* from, const char* to)
{
  if (--renamesLeft < 0) {
    if (killAfterRename)
      systemPlainRename(fd, from, to);
    ::_exit(killedStatus);
  }
  return systemPlainRename(fd, from, to);
}

struct CrashCase {
  const char* name;
  int killAt; // the plain rename cut short, from 1
  bool after;
  bool finish; // else undo
};

void PrintTo(const CrashCase& c, std::ostream* os)
{
  *os << c.name;
}

// Only "empty.txt" is created with no bytes; each other file holds "content of " followed by its
// own name.
const char* const names[] = {"empty.txt", "a.txt", "b.txt"};

// Maps each entry of the folder, hidden ones included, to its bytes; an entry that cannot be
// opened for reading is recorded as "(folder)", so any leftover entry makes the map differ from
// the expected one.
std::map<std::string, QByteArray> readFolder(const QString& folder)
{
  std::map<std::string, QByteArray> all;
  const QDir dir(folder);
  for (const QString& name : dir.entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
    QFile file(dir.filePath(name));
    all[name.toStdString()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(folder)");
  }
  return all;
}

class DiskCrash : public ::testing::TestWithParam<CrashCase> {};

TEST_P(DiskCrash, finishOrUndoLeavesNoReservation)
{
  const CrashCase& c = GetParam();
  if (MountedDisk::skippingAllowed() && !MountedDisk::skipReason(MountedDisk::Kind::Fat).isEmpty())
    GTEST_SKIP() << MountedDisk::skipReason(MountedDisk::Kind::Fat).toStdString();
  MountedDisk disk(MountedDisk::Kind::Fat);
  ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
  const QDir root(disk.root());
  for (const char* name : names) {
    QFile file(root.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    if (QByteArray(name) != "empty.txt")
      file.write(QByteArray("content of ") + name);
  }
  // The journal lives in a temporary folder off the card, so the crash cannot disturb it and
  // finishLatest or undoLatest can read it afterwards.
  QTemporaryDir state;
  const batch::JournalStore store(state.path());

  // The batch runs in a forked child so the _exit in the hook ends only the child; the parent then
  // finishes or undoes from the journal left in store.
  const pid_t child = ::fork();
  if (child == 0) {
    renamesLeft = c.killAt - 1;
    killAfterRename = c.after;
    systemPlainRename = fs::setPlainRename(killingPlainRename);
    batch::Plan plan;
    {
      batch::PlanBuilder builder(plan);
      for (const char* name : names)
        builder.add(FolderItem::fromPath(root.filePath(QString::fromUtf8(name))),
                    QStringLiteral("x ") + QString::fromUtf8(name));
    }
    // Reaching this point means no rename was cut, and the exit status 0 fails the assertion
    // below.
    batch::runBatch(plan, store);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == killedStatus) << "the batch was not cut short";

  const batch::BatchReport report = c.finish ? batch::finishLatest(store) : batch::undoLatest(store);
  EXPECT_TRUE(report.error.isEmpty()) << report.error.toStdString();
  EXPECT_TRUE(report.refused.empty());

  // Finishing puts every name under "x ", undoing keeps the old names; for example "a.txt" ends as
  // "x a.txt" or "a.txt" with "content of a.txt", and "empty.txt" stays empty either way.
  std::map<std::string, QByteArray> expected;
  for (const char* name : names) {
    const QByteArray content = QByteArray(name) == "empty.txt" ? QByteArray() : QByteArray("content of ") + name;
    expected[(c.finish ? std::string("x ") : std::string()) + name] = content;
  }
  EXPECT_EQ(readFolder(disk.root()), expected);
  // check() unmounts the card before running its checker.
  const MountedDisk::CheckResult checked = disk.check();
  EXPECT_TRUE(checked.clean) << checked.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Fat, DiskCrash,
    ::testing::Values(CrashCase{"emptyItemReservedThenFinished", 1, false, true},
                      CrashCase{"emptyItemRenamedThenUndone", 1, true, false},
                      CrashCase{"emptyItemRenamedThenFinished", 1, true, true},
                      CrashCase{"fileReservedThenUndone", 2, false, false}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return std::string(info.param.name); });

} // namespace
