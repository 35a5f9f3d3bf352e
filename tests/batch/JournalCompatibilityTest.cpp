// SPDX-License-Identifier: GPL-3.0-or-later
// Journals that reserve names, read by today's reader and by the reader of before reservations: the
// older one must never act on them (it stops before the plan is whole), and must still read every
// journal that reserves nothing.
#include "BatchFixture.h"
#include "LegacyReader.h"
#include "batch/Journal.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qf;
using namespace qf::batch;
using namespace qf::testing;

namespace {

Steps twoSteps()
{
  Steps steps(2);
  steps[0].from = "1.txt";
  steps[0].to = "x 1.txt";
  steps[0].folder = 0;
  steps[0].id = {41, 7};
  steps[1].from = "Dir";
  steps[1].to = "x Dir";
  steps[1].folder = 0;
  steps[1].id = {41, 8};
  steps[1].isFolder = true;
  return steps;
}

// A batch cut short just after step 1's reservation was put on record; step 0 done.
QByteArray journal(bool mayReserve)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("batch-000001.journal"));
  {
    std::vector<JournalRecord::Shape> shapes;
    if (mayReserve)
      shapes = {{true, 4, 1797271806000}, {true, 0, std::nullopt}};
    JournalWriter writer;
    EXPECT_TRUE(writer.create(path, {"/media/card"}, twoSteps(), 2, mayReserve, shapes));
    writer.begin(Operation::Apply);
    if (mayReserve) {
      EXPECT_TRUE(writer.reserve(0, "1.txt", "x 1.txt"));
    }
    writer.done(0);
    if (mayReserve) {
      EXPECT_TRUE(writer.reserve(1, "Dir", "x Dir"));
    }
    EXPECT_TRUE(writer.sync());
  }
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return file.readAll();
}

TEST(JournalCompatibility, theReaderBeforeReservationsNeverActsOnABatchThatReserves)
{
  const QByteArray text = journal(true);
  const LegacyReading old = readWithReaderBeforeReservations(text);
  EXPECT_FALSE(old.planComplete);
  EXPECT_EQ(old.steps, 0);
  EXPECT_EQ(old.damage, QStringLiteral("line 4: unreadable plan line"));

  const JournalRecord now = readJournal(text);
  EXPECT_TRUE(now.planComplete) << now.damage.toStdString();
  EXPECT_TRUE(now.damage.isEmpty()) << now.damage.toStdString();
  EXPECT_TRUE(now.mayReserve);
  ASSERT_EQ(now.steps.size(), 2u);
  ASSERT_EQ(now.shapes.size(), 2u);
  EXPECT_EQ(now.shapes[0].size, 4);
  EXPECT_EQ(now.shapes[0].modifiedMs, 1797271806000);
  EXPECT_EQ(now.shapes[1].modifiedMs, std::nullopt);
  // Step 0's reservation was settled by its "done"; step 1's may still stand on the disk.
  ASSERT_EQ(now.reservations.size(), 1u);
  EXPECT_EQ(now.reservations[0].step, 1);
  EXPECT_EQ(now.reservations[0].from, "Dir");
  EXPECT_EQ(now.reservations[0].name, "x Dir");
  EXPECT_EQ(now.state(), BatchState::Interrupted);
}

TEST(JournalCompatibility, aBatchThatReservesNothingStaysReadableToTheOlderReader)
{
  const QByteArray text = journal(false);
  EXPECT_FALSE(text.contains("reserv"));
  EXPECT_FALSE(text.contains("shape"));
  const LegacyReading old = readWithReaderBeforeReservations(text);
  EXPECT_TRUE(old.planComplete);
  EXPECT_EQ(old.steps, 2);
  EXPECT_EQ(old.made, 1);
  EXPECT_TRUE(old.damage.isEmpty()) << old.damage.toStdString();
}

TEST(JournalCompatibility, aReservationOutsideABatchThatReservesIsDamage)
{
  QByteArray text = journal(false);
  text += "reserve 1 Dir x%20Dir\n";
  const JournalRecord r = readJournal(text);
  EXPECT_TRUE(r.planComplete);
  EXPECT_TRUE(r.damage.contains(QStringLiteral("bad reservation"))) << r.damage.toStdString();
  EXPECT_TRUE(r.reservations.empty());
}

int noLinks(int, const char*, const char*)
{
  errno = EPERM;
  return -1;
}

// The rename's first call: another program takes the name just before, with an empty file.
QString takenByAnother;

int flagRefusedOnceTaken(int, const char*, const char*)
{
  if (!takenByAnother.isEmpty()) {
    QFile other(takenByAnother);
    other.open(QIODevice::WriteOnly);
    takenByAnother.clear(); // once
  }
  errno = EINVAL;
  return -1;
}

fs::DiskKind aCard(int)
{
  fs::DiskKind kind;
  kind.stableIds = false;
  return kind;
}

// A name another program takes between the verdicts and the rename is never reserved by the batch,
// and the journal says so: an undo or finish after a crash must not take the empty file standing
// there for a leftover reservation.
TEST(JournalCompatibility, aNameTakenBeforeItsReservationIsLeftAlone)
{
  TempTree tree({"a.txt"});
  Journals journals;
  takenByAnother = tree.abs("b.txt");
  const ScopedRename flag(flagRefusedOnceTaken);
  const fs::LinkCall links = fs::setLink(noLinks);
  const fs::DiskKindCall kinds = fs::setDiskKindOf(aCard);
  Plan plan = planOf(tree, {{"a.txt", "b.txt"}});
  const BatchReport report = runBatch(plan, journals.store);
  fs::setDiskKindOf(kinds);
  fs::setLink(links);
  ASSERT_EQ(report.refused.size(), 1u);
  EXPECT_EQ(report.refused[0].result.error, RenameError::Exists);

  // The batch as a crash just after the refusal would have left it: nothing after the reservation's
  // own records made durable.
  ASSERT_EQ(journals.store.list().size(), 1u);
  const QString path = journals.store.list().front().path;
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray text = file.readAll();
  file.close();
  EXPECT_TRUE(text.contains("\nreserve 0 a.txt b.txt\nunreserved 0 b.txt\n")) << text.toStdString();
  text.truncate(text.indexOf("failed 0"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(text);
  file.close();
  EXPECT_TRUE(readJournal(text).reservations.empty());

  finishLatest(journals.store);
  EXPECT_EQ(tree.listing(), QStringList({"a.txt", "b.txt"}));
}

} // namespace
