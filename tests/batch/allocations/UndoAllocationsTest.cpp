// SPDX-License-Identifier: GPL-3.0-or-later
// An undo, a redo and the reading of a journal make no allocation per item: a batch of 100,000
// items asks the allocator for as many blocks as one of 10,000, within a constant. Names live in
// blocks, steps in one array, and identities are checked by one listing per folder.
#include "CountingMalloc.h"

#include "batch/Batch.h"
#include "batch/JournalStore.h"
#include "rules/RenameRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

using namespace qf;

namespace {

struct Counts {
  unsigned long long undo = 0;
  unsigned long long redo = 0;
};

// A folder of count empty files, all prefixed in one batch; the blocks undo and then redo ask for.
Counts countsFor(int count)
{
  QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("files"));
  QDir().mkpath(folder);
  for (int i = 0; i < count; ++i) {
    const QByteArray path = QFile::encodeName(folder + QStringLiteral("/photo %1.jpg").arg(i, 6, 10, QLatin1Char('0')));
    const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    EXPECT_GE(fd, 0);
    ::close(fd);
  }
  const batch::JournalStore store(dir.filePath(QStringLiteral("journals")));
  RenameSettings s;
  s.addBeforePref = QStringLiteral("x_");
  s.renameOptionsPref = ScopeContentsOnly;
  ItemList items{FolderItem::fromPath(folder)};
  batch::Plan plan = RenameRun::ofTab(int(PrefixSuffixTab), s).plan(items);
  const batch::BatchReport applied = RenameRun::apply(plan, store, {}).report;
  EXPECT_EQ(applied.renamed, count);
  plan = {};
  items = {};

  Counts counts;
  const unsigned long long beforeUndo = qf::testing::allocationsSoFar();
  const batch::BatchReport undone = RenameRun::act(batch::BatchKind::Undo, 0, store, {});
  counts.undo = qf::testing::allocationsSoFar() - beforeUndo;
  EXPECT_EQ(undone.renamed, count);
  const unsigned long long beforeRedo = qf::testing::allocationsSoFar();
  const batch::BatchReport redone = RenameRun::act(batch::BatchKind::Redo, 0, store, {});
  counts.redo = qf::testing::allocationsSoFar() - beforeRedo;
  EXPECT_EQ(redone.renamed, count);
  EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/x_photo 000000.jpg")));
  return counts;
}

} // namespace

TEST(UndoAllocations, noAllocationPerItem)
{
  const Counts small = countsFor(10000);
  const Counts large = countsFor(100000);
  // The constant: blocks that grow with the batch (a block of names per 256 KiB, the arrays
  // doubling). Today's figures: about 180 and 215.
  constexpr unsigned long long constant = 500;
  EXPECT_LT(large.undo, small.undo + constant);
  EXPECT_LT(large.redo, small.redo + constant);
}
