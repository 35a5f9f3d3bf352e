// SPDX-License-Identifier: GPL-3.0-or-later
// The rename session with no window, on real temporary folders: the refresh that follows edits and
// gives way to a newer one, the item list's changes held back while a batch walks it, the drag that
// moves nothing once the list changed, the count inside listed folders, and a batch with its undo.
#include "session/RenameSession.h"
#include "session/PreviewJob.h"
#include "session/RenameHistory.h"

#include "TempTree.h"
#include "itemlist/Operations.h"
#include "rules/PresetStore.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace qf;
using qf::testing::TempTree;

namespace {

QStringList numbered(int count, const QString& pattern)
{
  QStringList result;
  for (int i = 0; i < count; ++i)
    result << pattern.arg(i, 3, 10, QLatin1Char('0'));
  return result;
}

QList<QUrl> urls(const TempTree& tree, const QStringList& relative)
{
  QList<QUrl> result;
  for (const QString& path : relative)
    result << QUrl::fromLocalFile(tree.abs(path));
  return result;
}

QStringList previewRows(const RenameSession& session)
{
  QStringList rows;
  for (qsizetype row = 0; row < session.preview().rowCount(); ++row)
    rows << session.preview().text(row);
  return rows;
}

QStringList listedNames(const RenameSession& session)
{
  QStringList names;
  for (const ItemRef& item : session.items())
    names << item->name();
  return names;
}

// A session whose refresh waits for the test, as a window's tick would; a tick shows the preview
// it started.
struct Session : RenameSession {
  Session() { setRefreshDelay(std::chrono::hours(24)); }
  void tick()
  {
    refresh();
    waitForPreview();
  }
};

} // namespace

class RenameSessionTest : public QObject {
  Q_OBJECT
private slots:
  void init()
  {
    QVERIFY(qEnvironmentVariable("XDG_STATE_HOME").contains(QLatin1String("xdg-")));
    QDir(qEnvironmentVariable("XDG_STATE_HOME")).removeRecursively();
  }

  // Edits in a row are previewed once, by the refresh the first of them started.
  void editsInARowArePreviewedOnce()
  {
    QCOMPARE(RenameSession().refreshDelay(), std::chrono::milliseconds(1000));
    TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    RenameSession session;
    session.setRefreshDelay(std::chrono::milliseconds(20));
    QSignalSpy published(&session, &RenameSession::previewPublished);
    session.addUrls(urls(tree, {"a.txt", "b.txt"}));
    session.settings().defaultTab = PrefixSuffixTab;
    for (const char* text : {"x", "xy", "xyz"}) {
      session.settings().addBeforePref = QString::fromLatin1(text);
      session.requestPreview();
    }
    QVERIFY(session.isPreviewPending());
    QVERIFY(published.wait(5000));
    QCOMPARE(published.count(), 1);
    QVERIFY(!session.isPreviewPending());
    QCOMPARE(previewRows(session), QStringList({"xyza.txt", "xyzb.txt"}));
  }

  // An edit while the preview is computed abandons it: nothing of the old settings is shown, even
  // when the walk was over before the edit, and the edit's own refresh shows the new ones. A sort
  // abandons it alike.
  void editDuringRefreshAbandonsIt_data()
  {
    QTest::addColumn<bool>("sort");
    QTest::newRow("edit") << false;
    QTest::newRow("sort") << true;
  }
  void editDuringRefreshAbandonsIt()
  {
    QFETCH(bool, sort);
    const QStringList files = numbered(40, QStringLiteral("f%1.txt"));
    TempTree tree(files);
    Session session;
    session.settings().defaultTab = PrefixSuffixTab;
    session.settings().addBeforePref = QStringLiteral("old ");
    session.addUrls(urls(tree, files));
    QSignalSpy published(&session, &RenameSession::previewPublished);
    QSignalSpy finished(&session, &RenameSession::previewFinished);
    session.refresh();
    QVERIFY(session.isRefreshingPreview());
    session.settings().addBeforePref = QStringLiteral("new ");
    if (sort)
      session.sortItems(SortField::Name, true); // starts no second preview while one runs
    else
      session.requestPreview();
    QVERIFY(finished.wait(5000));
    QCOMPARE(published.count(), 0);
    QCOMPARE(session.preview().rowCount(), 0);
    // A sort's own preview starts the moment the old one has stopped; an edit's waits for its tick.
    QCOMPARE(session.isRefreshingPreview(), sort);
    QCOMPARE(session.isPreviewPending(), !sort);
    session.tick();
    QCOMPARE(published.count(), 1);
    QCOMPARE(previewRows(session).front(), sort ? QStringLiteral("new f039.txt") : QStringLiteral("new f000.txt"));
    QCOMPARE(previewRows(session).size(), 40);
  }

  // A long list's first rows are shown, before their verdicts, while the rest is computed; then
  // the whole preview, judged. So are the first rows of a list whose names read the files' own
  // data. A short list's preview comes once.
  void longListShowsItsFirstRowsFirst()
  {
    TempTree tree({QStringLiteral("a.txt")});
    const std::tuple<qsizetype, QString, qsizetype> cases[] = {
        {3, QStringLiteral("x"), 0},
        {PreviewJob::longList + 1, QStringLiteral("x"), PreviewJob::firstRowCount},
        {PreviewJob::firstRowsReadingFiles + 1, QStringLiteral("x"), 0},
        {PreviewJob::firstRowsReadingFiles, QStringLiteral("x&sha256-8;"), 0},
        {PreviewJob::firstRowsReadingFiles + 1, QStringLiteral("x&sha256-8;"), PreviewJob::firstRowsReadingFiles},
    };
    for (const auto& [count, prefix, firstRows] : cases) {
      Session session;
      session.settings().defaultTab = PrefixSuffixTab;
      session.settings().addBeforePref = prefix;
      const ItemRef item = tree.item(QStringLiteral("a.txt"));
      for (qsizetype i = 0; i < count; ++i)
        session.appendItem(item);
      std::vector<std::pair<qsizetype, bool>> shown;
      connect(&session, &RenameSession::previewPublished, this,
              [&] { shown.emplace_back(session.preview().rowCount(), session.preview().judged()); });
      QSignalSpy finished(&session, &RenameSession::previewFinished);
      session.requestPreview();
      session.refresh();
      QVERIFY(finished.wait(20000));
      std::vector<std::pair<qsizetype, bool>> expected;
      if (firstRows > 0)
        expected.emplace_back(firstRows, false);
      expected.emplace_back(count, true);
      QCOMPARE(shown, expected);
      QVERIFY(session.preview().text(0).startsWith(u'x'));
    }
  }

  // A session that goes while its preview is computed stops the job and waits for it; what the job
  // would have handed over is never delivered to the session that is gone.
  void destroyedWhileComputing()
  {
    TempTree tree({QStringLiteral("a.txt")});
    const ItemRef item = tree.item(QStringLiteral("a.txt"));
    QObject receiver;
    int published = 0;
    {
      Session session;
      session.settings().defaultTab = PrefixSuffixTab;
      session.settings().addBeforePref = QStringLiteral("x");
      for (qsizetype i = 0; i <= PreviewJob::longList * 3; ++i)
        session.appendItem(item);
      connect(&session, &RenameSession::previewPublished, &receiver, [&published] { ++published; });
      session.requestPreview();
      session.refresh();
      QVERIFY(session.isRefreshingPreview());
    }
    QTest::qWait(50); // anything the job posted is handled, or dropped with the session
    QCOMPARE(published, 0);
  }

  // While a batch renames the listed items, the list keeps its order and length: a clear, a sort
  // and a move asked for meanwhile happen once it is done. Appending is allowed.
  void listChangesWaitForTheBatch()
  {
    const QStringList files = numbered(30, QStringLiteral("f%1.txt"));
    TempTree tree(files + QStringList({QStringLiteral("late.txt")}));
    Session session;
    session.settings().defaultTab = PrefixSuffixTab;
    session.settings().addBeforePref = QStringLiteral("x");
    session.addUrls(urls(tree, files));
    session.tick();
    int yields = 0;
    QStringList duringBatch;
    QTimer poke;
    connect(&poke, &QTimer::timeout, &session, [&] {
      if (++yields != 1)
        return;
      QVERIFY(session.isApplying());
      const quint64 generation = session.itemListGeneration();
      session.sortItems(SortField::Name, true);
      session.moveItem(0, 2, generation);
      session.clearItems();
      session.apply(PrefixSuffixTab); // no second batch over the same list
      session.addUrls(urls(tree, {"late.txt"}));
      duringBatch = listedNames(session);
    });
    poke.start(0);
    session.apply(PrefixSuffixTab);
    poke.stop();
    QVERIFY(yields > 0);
    QCOMPARE(duringBatch.size(), 31);
    QCOMPARE(duringBatch.front(), QStringLiteral("f000.txt"));
    QVERIFY(!session.isApplying());
    QVERIFY(session.items().empty());
    // Every listed item renamed once, the late one as well, and nothing twice.
    QStringList expected;
    for (const QString& file : files)
      expected << QStringLiteral("x") + file;
    expected << QStringLiteral("xlate.txt");
    expected.sort();
    QCOMPARE(tree.listing(), expected);
  }

  // The place a drag started from names an item only while the list is unchanged.
  void moveAfterListChangedMovesNothing_data()
  {
    QTest::addColumn<bool>("listChanged");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("unchanged/moves") << false << QStringList({"b.txt", "c.txt", "a.txt"});
    QTest::newRow("appended/stays") << true << QStringList({"a.txt", "b.txt", "c.txt", "a.txt"});
  }
  void moveAfterListChangedMovesNothing()
  {
    QFETCH(bool, listChanged);
    QFETCH(QStringList, after);
    TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
    Session session;
    session.addUrls(urls(tree, {"a.txt", "b.txt", "c.txt"}));
    session.tick();
    const quint64 pressed = session.itemListGeneration();
    if (listChanged)
      session.appendItem(tree.item(QStringLiteral("a.txt")));
    session.moveItem(0, 2, pressed);
    QCOMPARE(listedNames(session), after);
    QVERIFY(session.isPreviewPending());
  }

  // Under folder scope 2 the listed folder keeps its name, and what happens inside it is counted
  // by the preview's own walk: the count is what the button then does.
  void countInsideFoldersThenApplyAndUndo()
  {
    TempTree tree({QStringLiteral("F/"), QStringLiteral("F/a.txt"), QStringLiteral("F/ab.txt"),
                   QStringLiteral("F/cb.txt"), QStringLiteral("F/db.txt")});
    Session session;
    session.settings().defaultTab = ReplaceTab;
    session.settings().renameOptionsPref = 2;
    session.settings().oldTextPref = QStringLiteral("b"); // F/ab.txt wants a.txt, which is taken
    session.addUrls(urls(tree, {"F"}));
    session.tick();
    QCOMPARE(previewRows(session), QStringList({"F"}));
    QVERIFY(session.insideMatters());
    QVERIFY(session.insideCount());
    QCOMPARE(session.insideCount()->renamed, 2);
    QCOMPARE(session.insideCount()->refused, 1);
    QCOMPARE(session.countLine(),
             QStringLiteral("Inside the listed folders: 2 items will be renamed, 1 item cannot be renamed."));
    QCOMPARE(tree.listing(), QStringList({"F/", "F/a.txt", "F/ab.txt", "F/cb.txt", "F/db.txt"}));

    std::vector<std::pair<batch::BatchKind, batch::BatchReport>> finished;
    connect(&session, &RenameSession::batchFinished, this,
            [&finished](batch::BatchKind kind, const batch::BatchReport& report) {
              finished.emplace_back(kind, report);
            });
    QSignalSpy published(&session, &RenameSession::previewPublished);
    session.apply(ReplaceTab);
    QCOMPARE(tree.listing(), QStringList({"F/", "F/a.txt", "F/ab.txt", "F/c.txt", "F/d.txt"}));
    QCOMPARE(finished.size(), size_t(1));
    QVERIFY(finished.front().first == batch::BatchKind::Apply);
    const batch::BatchReport& report = finished.front().second;
    QCOMPARE(report.renamed, 2);
    QCOMPARE(report.refused.size(), size_t(1));
    // The preview follows the batch at once, without a refresh asked for.
    QVERIFY(session.isRefreshingPreview());
    session.waitForPreview();
    QCOMPARE(published.count(), 1);
    QVERIFY(!session.isPreviewPending());
    QVERIFY(session.history().pending().undo);

    session.undo();
    QCOMPARE(tree.listing(), QStringList({"F/", "F/a.txt", "F/ab.txt", "F/cb.txt", "F/db.txt"}));
    QCOMPARE(finished.size(), size_t(2));
    QVERIFY(finished.back().first == batch::BatchKind::Undo);
    QVERIFY(session.history().pending().redo);
  }

  // With rules, the preview and the button run the chain: a name on the way that is taken (a.txt)
  // is never judged, both items are renamed in one batch, and one undo puts both back.
  void chainRenamesThroughATakenNameInOneBatch()
  {
    TempTree tree({QStringLiteral("a (draft).txt"), QStringLiteral("a.txt")});
    Session session;
    session.addUrls(urls(tree, {"a (draft).txt", "a.txt"}));
    session.settings().removeFieldPref = QStringLiteral(" (draft)");
    session.rules().addRule(session.ruleFromSettings(RemoveTab));
    session.settings().startNumPref = QStringLiteral("1");
    session.settings().incrementNumPref = QStringLiteral("1");
    session.settings().preceedFieldPref = QStringLiteral("_");
    session.rules().addRule(session.ruleFromSettings(NumberTab));
    // The live settings are the tabs' own again: the rules keep what they took.
    session.settings().removeFieldPref.clear();
    session.settings().defaultTab = ReplaceTab;
    session.tick();
    QCOMPARE(previewRows(session), QStringList({"a_1.txt", "a_2.txt"}));
    QCOMPARE(session.itemSteps(session.items().front().get()),
             QStringList({"a (draft).txt", "a.txt", "a_1.txt"}));
    QVERIFY(session.chainRunnable());
    session.apply(ReplaceTab);
    QCOMPARE(tree.listing(), QStringList({"a_1.txt", "a_2.txt"}));
    QCOMPARE(session.history().pending().undo->planned, 2);
    session.undo();
    QCOMPARE(tree.listing(), QStringList({"a (draft).txt", "a.txt"}));
    QVERIFY(!session.history().pending().undo);
  }

  // A working chain that cannot be written is said, once, with the reason; the next write that
  // works says it is kept again.
  void workingChainNotWrittenIsSaid()
  {
    // The state folder's place taken by a file: nothing can be written beneath it.
    const QString state = qEnvironmentVariable("XDG_STATE_HOME");
    QFile blocker(state);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Session session;
    QStringList said;
    connect(&session.rules(), &RuleChainEdit::saveErrorChanged, this,
            [&said](const QString& error) { said << error; });
    session.rules().addRule(session.ruleFromSettings(ReplaceTab));
    session.rules().addRule(session.ruleFromSettings(NumberTab));
    QCOMPARE(said.size(), 1);
    QVERIFY(!said.front().isEmpty());
    QCOMPARE(session.rules().saveError(), said.front());
    QVERIFY(QFile::remove(state));
    session.rules().removeRule(1);
    QCOMPARE(said, QStringList({said.front(), QString()}));
    QVERIFY(QFile::exists(workingChainPath()));
  }

  // Every change of the rules can be undone, a field's typing at once; the selection follows its
  // rule; the working chain is written beside the journals and read back by the next session.
  void ruleEditsUndoneAndKept()
  {
    Session session;
    session.rules().addRule(session.ruleFromSettings(ReplaceTab));
    session.rules().addRule(session.ruleFromSettings(NumberTab));
    session.rules().selectRule(0);
    session.rules().addRule(session.ruleFromSettings(ChangeCaseTab)); // after the selected one
    const auto operationsOf = [&session] {
      QList<int> result;
      for (const Rule& rule : session.rules().chain())
        result << int(rule.operation);
      return result;
    };
    QCOMPARE(operationsOf(), QList<int>({ReplaceTab, ChangeCaseTab, NumberTab}));
    QCOMPARE(session.rules().selectedRule(), 1);
    session.rules().moveRule(1, 2);
    QCOMPARE(session.rules().selectedRule(), 2);
    session.rules().setRuleEnabled(0, false);
    Rule edited = session.rules().chain()[2];
    for (const char* row : {"2", "3"}) {
      edited.set("nameCasePref", QString::fromLatin1(row));
      session.rules().editRule(2, edited, QStringLiteral("nameCase"));
    }
    const Chain before = session.rules().chain();
    QVERIFY(QFile::exists(workingChainPath()));
    const auto kept = [] {
      Session next;
      next.rules().restore();
      return next.rules().chain();
    };
    // A field's typing is written once it settles, not at every key.
    QVERIFY(session.rules().savePending());
    QVERIFY(kept() != before);
    QTRY_VERIFY(!session.rules().savePending());
    QCOMPARE(kept(), before);
    // Back through: the two edits of one field, the switch, the move, the three additions.
    QVERIFY(session.rules().undo());
    QCOMPARE(session.rules().chain()[2].value("nameCasePref"),
             session.ruleFromSettings(ChangeCaseTab).value("nameCasePref"));
    QVERIFY(session.rules().undo());
    QVERIFY(session.rules().chain()[0].enabled);
    QVERIFY(session.rules().undo());
    QCOMPARE(operationsOf(), QList<int>({ReplaceTab, ChangeCaseTab, NumberTab}));
    QCOMPARE(session.rules().selectedRule(), 1);
    for (int i = 0; i < 3; ++i)
      QVERIFY(session.rules().undo());
    QVERIFY(!session.rules().hasRules());
    QVERIFY(!session.rules().undo());
  }
};

QTEST_GUILESS_MAIN(RenameSessionTest)
#include "RenameSessionTest.moc"
