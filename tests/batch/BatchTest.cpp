// SPDX-License-Identifier: GPL-3.0-or-later
// Batches on real temporary folders: verdicts, chains and rings, the journal, undo, redo, finish.
#include "batch/Batch.h"

#include "BatchFixture.h"
#include "TempTree.h"
#include "itemlist/Operations.h"
#include "platform/FileSystem.h"
#include "rules/RenameRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

#include <csignal>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

using namespace qf;
using namespace qf::batch;
using namespace qf::testing;

namespace {

struct VerdictCase {
  const char* name;
  QStringList files;
  std::vector<std::pair<QString, QString>> renames;
  std::vector<Verdict> verdicts;
  QStringList after;
  std::map<QString, QString> contents = {}; // where it matters: the file at each name, by its first name
};

void PrintTo(const VerdictCase& c, std::ostream* os)
{
  *os << c.name;
}

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, judgedThenCarriedOut)
{
  const VerdictCase& c = GetParam();
  TempTree tree(c.files);
  Journals journals;
  Plan plan = planOf(tree, c.renames);
  const BatchReport report = runBatch(plan, journals.store);
  ASSERT_EQ(plan.renames.size(), c.verdicts.size());
  for (size_t i = 0; i < c.verdicts.size(); ++i)
    EXPECT_EQ(plan.renames[i].verdict, c.verdicts[i])
        << "rename " << i << ": " << plan.refusalOf(plan.renames[i]).reason.toStdString();
  EXPECT_EQ(tree.listing(), c.after);
  // Refused renames left every file where it was and intact.
  for (const QString& path : tree.listing()) {
    if (!path.endsWith('/')) {
      EXPECT_TRUE(c.files.contains(QString::fromUtf8(tree.read(path)))) << path.toStdString();
    }
  }
  for (const auto& [place, first] : c.contents)
    EXPECT_EQ(QString::fromUtf8(tree.read(place)), first) << place.toStdString();
  EXPECT_EQ(qsizetype(report.refused.size()), plan.count(Verdict::Refused));
}

using V = Verdict;
INSTANTIATE_TEST_SUITE_P(
    Batch, Verdicts,
    ::testing::Values(
        VerdictCase{"swap",
                    {"a", "b"},
                    {{"a", "b"}, {"b", "a"}},
                    {V::Rename, V::Rename},
                    {"a", "b"},
                    {{"a", "b"}, {"b", "a"}}},
        VerdictCase{"ring",
                    {"a", "b", "c"},
                    {{"a", "b"}, {"b", "c"}, {"c", "a"}},
                    {V::Rename, V::Rename, V::Rename},
                    {"a", "b", "c"},
                    {{"a", "c"}, {"b", "a"}, {"c", "b"}}},
        VerdictCase{"shiftUp",
                    {"2.txt", "3.txt"},
                    {{"2.txt", "3.txt"}, {"3.txt", "4.txt"}},
                    {V::Rename, V::Rename},
                    {"3.txt", "4.txt"},
                    {{"3.txt", "2.txt"}, {"4.txt", "3.txt"}}},
        // c is taken by a file outside the batch: b stays, so a cannot have b either.
        VerdictCase{"chainAcrossARefusal",
                    {"a", "b", "c"},
                    {{"a", "b"}, {"b", "c"}},
                    {V::Refused, V::Refused},
                    {"a", "b", "c"}},
        VerdictCase{"chainBesideAKeptName",
                    {"1", "2", "x", "y"},
                    {{"1", "2"}, {"2", "3"}, {"x", "y"}},
                    {V::Rename, V::Rename, V::Refused},
                    {"2", "3", "x", "y"}},
        VerdictCase{
            "keptNameIsTaken", {"a", "b"}, {{"a", "b"}, {"b", "b"}}, {V::Refused, V::Unchanged}, {"a", "b"}},
        VerdictCase{"firstWins", {"a", "b"}, {{"a", "c"}, {"b", "c"}}, {V::Rename, V::Refused}, {"b", "c"}},
        VerdictCase{"tooLong", {"a"}, {{"a", QString(256, u'x')}}, {V::Refused}, {"a"}},
        VerdictCase{"invalidNames",
                    {"a", "b", "c"},
                    {{"a", ""}, {"b", ".."}, {"c", "x/y"}},
                    {V::Refused, V::Refused, V::Refused},
                    {"a", "b", "c"}},
        VerdictCase{"caseOnly",
                    {"a.txt", "B.TXT"},
                    {{"a.txt", "A.TXT"}, {"B.TXT", "b.txt"}},
                    {V::Rename, V::Rename},
                    {"A.TXT", "b.txt"}},
        VerdictCase{"listedTwice", {"a"}, {{"a", "b"}, {"a", "c"}}, {V::Rename, V::Refused}, {"b"}},
        // Under folder scope 0 with the folder listed first, its file is still renamed before it.
        VerdictCase{"folderBeforeItsFile",
                    {"D/", "D/in.txt"},
                    {{"D", "E"}, {"D/in.txt", "out.txt"}},
                    {V::Rename, V::Rename},
                    {"E/", "E/out.txt"}},
        VerdictCase{"fileBeforeItsFolder",
                    {"D/", "D/in.txt"},
                    {{"D/in.txt", "out.txt"}, {"D", "E"}},
                    {V::Rename, V::Rename},
                    {"E/", "E/out.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Batch, listedItemsFollowTheirRenamesAndTheirFolders)
{
  TempTree tree({"D/", "D/in.txt"});
  Journals journals;
  ItemList listed = tree.items({"D", "D/in.txt"});
  Plan plan;
  PlanBuilder builder(plan);
  builder.add(listed[0], "E");
  builder.add(listed[1], "out.txt");
  runBatch(plan, journals.store, {}, &listed);
  EXPECT_EQ(QFile::decodeName(listed[0]->nativePath()), tree.abs("E"));
  EXPECT_EQ(QFile::decodeName(listed[1]->nativePath()), tree.abs("E/out.txt"));
}

// A numbered sequence shifted by one, both ways, through the Number pass itself.
TEST(Batch, shiftOfAThousandNumberedFilesBothWays)
{
  for (const int shift : {1, -1}) {
    TempTree tree;
    QStringList names;
    for (int i = 1; i <= 1000; ++i) {
      names << QStringLiteral("%1.txt").arg(i, 4, 10, QChar(u'0'));
      tree.add(names.last(), names.last().toUtf8());
    }
    ItemList items = tree.items(names);
    RenameSettings s;
    s.startNumPref = QString::number(1 + shift);
    s.incrementNumPref = "1";
    s.digitsMenuPref = 3;
    s.removeNumbersFirstPref = 2; // the number replaces the name
    s.numberUseExtensionsPref = true;
    Journals journals;
    Plan plan = RenameRun::ofTab(int(NumberTab), s).plan(items);
    const BatchReport report = runBatch(plan, journals.store);
    EXPECT_TRUE(report.refused.empty()) << report.refused.front().result.reason.toStdString();
    EXPECT_EQ(report.renamed, 1000);
    for (int i = 1; i <= 1000; ++i)
      ASSERT_EQ(tree.read(QStringLiteral("%1.txt").arg(i + shift, 4, 10, QChar(u'0'))),
                QStringLiteral("%1.txt").arg(i, 4, 10, QChar(u'0')).toUtf8())
          << "shift " << shift << " file " << i;

    const BatchReport undone = undoLatest(journals.store);
    EXPECT_EQ(undone.renamed, 1000);
    EXPECT_TRUE(undone.refused.empty());
    for (const QString& name : names)
      ASSERT_EQ(tree.read(name), name.toUtf8());
  }
}

TEST(Batch, undoRedoAndASecondUndoOfTheBatchBefore)
{
  TempTree tree({"a", "b", "c"});
  Journals journals;
  Plan first = planOf(tree, {{"a", "b"}, {"b", "a"}});
  runBatch(first, journals.store);
  Plan second = planOf(tree, {{"c", "d"}});
  runBatch(second, journals.store);
  EXPECT_EQ(tree.listing(), (QStringList{"a", "b", "d"}));

  EXPECT_EQ(undoLatest(journals.store).renamed, 1);
  EXPECT_EQ(tree.listing(), (QStringList{"a", "b", "c"}));
  EXPECT_EQ(undoLatest(journals.store).renamed, 2);
  EXPECT_EQ(tree.read("a"), "a");
  EXPECT_TRUE(undoLatest(journals.store).nothingToDo);

  const std::vector<HistoryEntry> h = history(journals.store);
  ASSERT_EQ(h.size(), 2u);
  EXPECT_EQ(h[0].state, BatchState::Undone);
  EXPECT_EQ(h[1].items, 2);

  // Redo goes back up the way undo came down: the batch undone last first.
  EXPECT_EQ(redoLatest(journals.store).renamed, 2);
  EXPECT_EQ(tree.read("a"), "b");
  EXPECT_EQ(redoLatest(journals.store).renamed, 1);
  EXPECT_EQ(tree.listing(), (QStringList{"a", "b", "d"}));
  EXPECT_TRUE(redoLatest(journals.store).nothingToDo);
  EXPECT_EQ(history(journals.store)[0].state, BatchState::Done);
}

TEST(Batch, undoSkipsWhatChangedSinceAndSaysSo)
{
  TempTree tree({"a", "b"});
  Journals journals;
  Plan plan = planOf(tree, {{"a", "x"}, {"b", "y"}});
  runBatch(plan, journals.store);
  tree.add("a", "somebody else's"); // the old name is taken meanwhile
  const BatchReport undone = undoLatest(journals.store);
  EXPECT_EQ(undone.renamed, 1);
  ASSERT_EQ(undone.refused.size(), 1u);
  EXPECT_EQ(undone.refused[0].result.error, RenameError::Exists);
  EXPECT_EQ(tree.read("x"), "a");
  EXPECT_EQ(tree.read("a"), "somebody else's");
  EXPECT_EQ(tree.read("b"), "b");

  // An item replaced by another of the same name is not the batch's: it is left alone.
  TempTree other({"p"});
  Plan second = planOf(other, {{"p", "q"}});
  runBatch(second, journals.store);
  // Made before the old one goes, so that it cannot be given the old one's inode.
  other.add("q.new", "new q");
  QFile::remove(other.abs("q"));
  QFile::rename(other.abs("q.new"), other.abs("q"));
  const BatchReport skipped = undoLatest(journals.store);
  ASSERT_EQ(skipped.refused.size(), 1u);
  EXPECT_EQ(skipped.refused[0].result.error, RenameError::Changed);
  EXPECT_EQ(other.listing(), QStringList{"q"});
}

TEST(Batch, journalKeepsNamesThatAreNotUtf8)
{
  TempTree tree;
  const QByteArray odd = QFile::encodeName(tree.root()) + "/caf\xE9 \n%.txt";
  {
    QFile f(QString::fromUtf8(QFile::encodeName(tree.root()) + "/seed"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  ASSERT_EQ(::rename(QFile::encodeName(tree.abs("seed")).constData(), odd.constData()), 0);
  Journals journals;
  // The file itself cannot be renamed (its name would be mangled), so it is renamed back to itself
  // by the undo of a rename onto the odd name: the journal must hold its bytes exactly.
  TempTree other({"plain"});
  Plan plan;
  PlanBuilder builder(plan);
  builder.add(FolderItem::fromNativePath(odd), QStringLiteral("readable.txt"));
  const BatchReport report = runBatch(plan, journals.store);
  ASSERT_EQ(report.refused.size(), 1u);
  EXPECT_EQ(report.refused[0].result.error, RenameError::UndecodableName);

  // Journal text round trip of such a name.
  Step step;
  step.folder = 0;
  step.from = "caf\xE9 \n%";
  step.to = "x";
  const QString path = journals.dir.filePath("probe.journal");
  {
    JournalWriter w;
    ASSERT_TRUE(w.create(path, {QByteArray("/tmp/d\xFF ir")}, {step}, 1));
  }
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const JournalRecord r = readJournal(f.readAll());
  ASSERT_TRUE(r.planComplete) << r.damage.toStdString();
  ASSERT_EQ(r.steps.size(), 1u);
  EXPECT_EQ(r.steps[0].from, step.from);
  EXPECT_EQ(r.folders[0], QByteArray("/tmp/d\xFF ir"));
}

// The journal's reader decodes names in place of QByteArray::fromPercentEncoding, which journals on
// disk were read with: every field of up to four bytes from the characters that matter must decode
// to the same bytes, stray and short escapes included.
TEST(Batch, journalNamesDecodeAsTheyAlwaysDid)
{
  const QByteArray alphabet("%41gGaF0 \xff", 10);
  QList<QByteArray> fields{QByteArray()};
  for (int length = 1; length <= 4; ++length)
    for (qsizetype i = 0, n = fields.size(); i < n; ++i)
      if (fields[i].size() == length - 1)
        for (const char c : alphabet)
          fields.append(fields[i] + c);
  for (const QByteArray& field : fields) {
    QByteArray decoded(field.size(), '\0');
    decoded.resize(decodePercent(field, decoded.data()));
    ASSERT_EQ(decoded, QByteArray::fromPercentEncoding(field)) << field.toHex().toStdString();
  }
  // And a whole journal's names come out as written, each its own string to the caller.
  const QByteArray text =
      "Quillfern batch journal 1\ncreated 2026-01-01T00:00:00Z\nitems 2\nfolder 0 /nowhere\n"
      "step 0 rename 0 1 2 a%20b c%25d item\nstep 1 rename 0 1 3 e f%00 item\nplan end\n";
  EXPECT_NE(readJournal(text).damage, QString()); // a name with a NUL is damage
  const QByteArray good = QByteArray(text).replace("f%00", "f");
  JournalRecord r = readJournal(good);
  ASSERT_TRUE(r.planComplete) << r.damage.toStdString();
  EXPECT_EQ(r.steps[0].from, "a b");
  EXPECT_EQ(r.steps[0].to, "c%d");
  EXPECT_EQ(std::strlen(r.steps[0].from.constData()), 3u); // ends where a system call looks
  QByteArray kept = r.steps[1].to;
  r = JournalRecord();
  kept.append("g"); // outlives the record, and grows without touching anything else
  EXPECT_EQ(kept, "fg");
}

TEST(Batch, damagedJournalsAreReportedAndNeverActedOnBeyondWhatTheySay)
{
  const QByteArray applied =
      "Quillfern batch journal 1\ncreated 2026-01-01T00:00:00Z\nitems 1\nfolder 0 /nowhere\n"
      "step 0 rename 0 1 2 a b item\nplan end\nbegin apply 2026-01-01T00:00:00Z\ndone 0\n"
      "end 2026-01-01T00:00:01Z\n";
  const QByteArray whole =
      applied + "begin undo 2026-01-01T00:00:02Z\nafter 1\nback 0\nend 2026-01-01T00:00:03Z\n";
  EXPECT_TRUE(readJournal(whole).damage.isEmpty());
  EXPECT_EQ(readJournal(applied).state(), BatchState::Done);
  EXPECT_EQ(readJournal(whole).state(), BatchState::Undone);
  // A journal cut anywhere reads as no more than it says: done only once the apply's end is whole,
  // undone only once the undo's end is, and cut short in between.
  const qsizetype undoBegun = whole.indexOf('\n', applied.size()) + 1;
  for (qsizetype cut = 0; cut < whole.size(); ++cut) {
    const JournalRecord r = readJournal(whole.first(cut));
    if (!r.planComplete) {
      EXPECT_TRUE(r.steps.empty());
      continue;
    }
    const BatchState expected =
        cut >= applied.size() && cut < undoBegun ? BatchState::Done : BatchState::Interrupted;
    EXPECT_EQ(r.state(), expected) << "cut at " << cut;
    EXPECT_EQ(r.made(), cut >= whole.indexOf("done 0\n") + 7 ? 1 : 0) << "cut at " << cut;
  }
  QByteArray edited = applied;
  edited.replace("done 0", "done 7");
  const JournalRecord r = readJournal(edited);
  EXPECT_FALSE(r.damage.isEmpty());
  EXPECT_FALSE(r.forward[0]);
  EXPECT_EQ(r.state(), BatchState::Interrupted);
}

TEST(Batch, aJournalThatCannotBeWrittenStopsTheBatchFirst)
{
  TempTree tree({"a", "blocker"});
  Plan plan = planOf(tree, {{"a", "b"}});
  const BatchReport report = runBatch(plan, JournalStore(tree.abs("blocker") + "/journals"));
  EXPECT_FALSE(report.error.isEmpty());
  EXPECT_EQ(tree.listing(), (QStringList{"a", "blocker"}));
}

// A batch of 1,200 files (a shift, so chains, and three rings) killed with SIGKILL after n renames,
// then undone or finished: every file's content is found exactly once, at its old or its new name,
// and no temporary name is left.
TEST(Batch, killedAtAnyPointThenUndoneOrFinished)
{
  for (const int killAfter : {1, 350, 1199}) {
    for (const bool finish : {false, true}) {
      TempTree tree;
      std::vector<std::pair<QString, QString>> renames;
      for (int i = 0; i < 1194; ++i) {
        const QString name = QStringLiteral("%1.dat").arg(i, 4, 10, QChar(u'0'));
        tree.add(name, name.toUtf8());
        renames.emplace_back(name, QStringLiteral("%1.dat").arg(i + 1, 4, 10, QChar(u'0')));
      }
      for (const char* ring : {"r1", "r2", "r3"}) {
        for (int k = 0; k < 2; ++k)
          tree.add(QStringLiteral("%1-%2").arg(ring).arg(k),
                   QStringLiteral("%1-%2").arg(ring).arg(k).toUtf8());
        renames.emplace_back(QStringLiteral("%1-0").arg(ring), QStringLiteral("%1-1").arg(ring));
        renames.emplace_back(QStringLiteral("%1-1").arg(ring), QStringLiteral("%1-0").arg(ring));
      }
      Journals journals;
      const QMap<QByteArray, QString> before = contentsByPlace(tree);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        Plan plan = planOf(tree, renames);
        RunHooks hooks;
        hooks.afterStep = [killAfter](qsizetype done) {
          if (done == killAfter)
            ::raise(SIGKILL);
        };
        runBatch(plan, journals.store, hooks);
        ::_exit(0);
      }
      int status = 0;
      ::waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
      ASSERT_EQ(history(journals.store).front().state, BatchState::Interrupted);

      const BatchReport r = finish ? finishLatest(journals.store) : undoLatest(journals.store);
      EXPECT_TRUE(r.refused.empty()) << killAfter << ' ' << r.refused.front().result.reason.toStdString();
      const QMap<QByteArray, QString> after = contentsByPlace(tree);
      EXPECT_EQ(after.size(), before.size()) << "after " << killAfter;
      EXPECT_EQ(temporaryNames(tree), QStringList()) << killAfter << (finish ? " finished" : " undone");
      for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QString expected = finish ? [&] {
          for (const auto& [from, to] : renames)
            if (from == it.value())
              return to;
          return it.value();
        }()
                                        : it.value();
        EXPECT_EQ(after.value(it.key()), expected)
            << "after " << killAfter << (finish ? " finished" : " undone");
      }
      if (!finish) {
        EXPECT_EQ(history(journals.store).front().state, BatchState::Undone);
        continue;
      }
      // What the finish found done on the disk is undone with the rest.
      const BatchReport undone = undoLatest(journals.store);
      EXPECT_TRUE(undone.refused.empty()) << killAfter;
      EXPECT_EQ(undone.renamed, qsizetype(renames.size())) << killAfter;
      EXPECT_EQ(contentsByPlace(tree), before) << "finished, then undone, after " << killAfter;
      EXPECT_EQ(history(journals.store).front().state, BatchState::Undone);
      EXPECT_EQ(history(journals.store).front().items, qsizetype(renames.size()));
    }
  }
}

} // namespace
