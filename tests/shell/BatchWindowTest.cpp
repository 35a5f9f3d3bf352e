// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of rename batches, on real temporary folders: verdicts in the preview and the
// count line, rows that line up with the item list, the preview after a batch, the report and its
// Undo, Undo and Redo Rename after a restart, a swap, Cancel, the question about an interrupted
// batch, and Ctrl+Z shared with the text fields.
#include "WindowHarness.h"

#include "FlagGuard.h"

#include "batch/Batch.h"
#include "itemlist/Operations.h"
#include "shell/BatchReportDialog.h"
#include "shell/MenuBar.h"
#include "shell/OperationTabs.h"
#include "shell/Pictures.h"
#include "shell/PreviewModel.h"
#include "text/ShownText.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>

#include <csignal>
#include <linux/fs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qf;
using qf::testing::TempTree;
using qf::testing::WindowHarness;

namespace {

QStringList absolute(const TempTree& tree, const QStringList& relative)
{
  QStringList result;
  for (const QString& path : relative)
    result << tree.abs(path);
  return result;
}

QStringList numbered(int count, const QString& pattern)
{
  QStringList result;
  for (int i = 0; i < count; ++i)
    result << pattern.arg(i, 3, 10, QLatin1Char('0'));
  return result;
}

QVariant cell(const WindowHarness& h, int row, int role)
{
  const QAbstractItemModel* model = h.previewList()->model();
  return model->index(row, 0).data(role);
}

PreviewModel::RowKind kind(const WindowHarness& h, int row)
{
  return PreviewModel::RowKind(cell(h, row, PreviewModel::VerdictRole).toInt());
}

QAction* menuItem(const WindowHarness& h, const char* name)
{
  auto* bar = h.window()->findChild<MenuBar*>(QStringLiteral("MenuBar1"));
  QAction* action = bar ? bar->item(QString::fromLatin1(name)) : nullptr;
  if (!action)
    qFatal("no menu item %s", name);
  return action;
}

// The Edit menu brought up to date as it is when the user opens it.
void openEditMenu(const WindowHarness& h)
{
  auto* bar = h.window()->findChild<MenuBar*>(QStringLiteral("MenuBar1"));
  emit bar->findChild<QMenu*>(QStringLiteral("EditMenu"))->aboutToShow();
}

BatchReportDialog* report(const WindowHarness& h)
{
  const QList<BatchReportDialog*> dialogs = h.window()->findChildren<BatchReportDialog*>();
  for (BatchReportDialog* dialog : dialogs)
    if (dialog->isVisible())
      return dialog;
  return nullptr;
}

QString note(const WindowHarness& h)
{
  auto* label = h.control<QLabel>("renameNote");
  return label->isVisible() ? label->text() : QString();
}

QString countLine(const WindowHarness& h)
{
  auto* label = h.control<QLabel>("renameCount");
  return label->isVisible() ? label->text() : QString();
}

// Where each file's content lies now: the trees hold each file's first name as its content.
QMap<QString, QString> placeOfEachContent(const TempTree& tree)
{
  QMap<QString, QString> where;
  for (const QString& path : tree.listing())
    if (!path.endsWith(QLatin1Char('/')))
      where.insert(QString::fromUtf8(tree.read(path)), path);
  return where;
}

} // namespace

class BatchWindowTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase()
  {
    QVERIFY2(qf::testing::usesPrivateConfigFolder(), "XDG_CONFIG_HOME must be the test's own");
    QVERIFY2(qEnvironmentVariable("XDG_STATE_HOME").contains(QLatin1String("xdg-")),
             "XDG_STATE_HOME must be the test's own");
  }
  // The journals live under the configuration folder: each test starts without any.
  void init() { qf::testing::resetConfigFolder(); }

  void refusedRowIsMarkedReportedAndUndone();
  void rowsLineUpWithTheItemList();
  void previewIsRecomputedAfterTheButtonAndAfterUndo();
  void undoAndRedoRenameAfterARestart();
  void swapOfTwoNames();
  void cancelDuringALongApply();
  void interruptedBatchQuestion_data();
  void interruptedBatchQuestion();
  void ctrlZIsTheFieldsInAFieldAndUndoRenameElsewhere();
  void countInsideFoldersWithTheRefresh();
  void patternRefusalIsReported();
  void undoElsewhereIsSeenByTheMenu();
  void undoReportsWhatItSkipped();
  void reportsUndoActsOnTheBatchItReports();
  void permissionVerdictsAreRecomputedAfterEveryBatch();
  void reportShowsHiddenCharactersAndCopiesRealNames();
  void returnOnTheReportClosesItAndUndoesNothing();
};

void BatchWindowTest::refusedRowIsMarkedReportedAndUndone()
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("data 1.txt"),
                 QStringLiteral("data 2.txt"), QStringLiteral("c.txt")});
  WindowHarness h;
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt", "data 1.txt", "c.txt", "data 2.txt"}));
  h.tabs().oldText->setText(QStringLiteral("a"));
  h.tabs().newText->setText(QStringLiteral("b"));
  h.tabs().replaceOptions->setCurrentIndex(2);
  h.tick();

  QCOMPARE(h.previewRows(), QStringList({"b.txt", "dbtb 1.txt", "c.txt", "dbtb 2.txt"}));
  // a.txt wants b.txt, which is taken on disk: the row has the mark, the colour and the reason.
  const QString taken = QStringLiteral("an item named \u201Cb.txt\u201D already exists");
  QCOMPARE(kind(h, 0), PreviewModel::RowKind::Refused);
  QCOMPARE(cell(h, 0, Qt::DecorationRole).value<QPixmap>().cacheKey(), Pictures::refusedMark().cacheKey());
  QCOMPARE(cell(h, 0, Qt::ToolTipRole).toString(), taken);
  QCOMPARE(cell(h, 0, Qt::AccessibleDescriptionRole).toString(), taken);
  QCOMPARE(cell(h, 0, Qt::AccessibleTextRole).toString(), QStringLiteral("b.txt, cannot be renamed"));
  QCOMPARE(cell(h, 0, Qt::ForegroundRole).value<QColor>(),
           Pictures::refusedColour(QGuiApplication::palette().color(QPalette::Base)));
  // c.txt keeps its name: dimmed, no mark.
  QCOMPARE(kind(h, 2), PreviewModel::RowKind::Unchanged);
  QCOMPARE(cell(h, 2, Qt::ForegroundRole).value<QColor>(),
           QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
  QCOMPARE(cell(h, 2, Qt::DecorationRole).value<QPixmap>().cacheKey(), Pictures::noMark().cacheKey());
  QCOMPARE(cell(h, 2, Qt::AccessibleTextRole).toString(), QStringLiteral("c.txt, unchanged"));
  QCOMPARE(kind(h, 1), PreviewModel::RowKind::Rename);
  QVERIFY(!cell(h, 1, Qt::ForegroundRole).isValid());
  QCOMPARE(countLine(h), QStringLiteral("1 item cannot be renamed: point at a marked row to see why."));
  QVERIFY(h.control<QLabel>("duplicatesWarning")->isHidden());

  // A keyboard user on the marked row reads the reason under the lists.
  h.window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(h.window()));
  h.previewList()->setFocus();
  h.previewList()->setCurrentIndex(h.previewList()->model()->index(0, 0));
  QCOMPARE(h.window()->statusBar()->currentMessage(), QStringLiteral("b.txt: ") + taken);

  QTest::mouseClick(h.tabs().replaceButton, Qt::LeftButton);
  QCOMPARE(tree.listing(), QStringList({"a.txt", "b.txt", "c.txt", "dbtb 1.txt", "dbtb 2.txt"}));
  QCOMPARE(tree.read(QStringLiteral("a.txt")), QByteArray("a.txt"));
  QCOMPARE(tree.read(QStringLiteral("b.txt")), QByteArray("b.txt"));
  BatchReportDialog* dialog = report(h);
  QVERIFY(dialog);
  QVERIFY(dialog->isModal());
  const QString listed = dialog->itemsText()->toPlainText();
  QVERIFY2(listed.contains(QStringLiteral("In ") + tree.root()), qPrintable(listed));
  QVERIFY2(listed.contains(QStringLiteral("a.txt \u2192 b.txt: ") + taken), qPrintable(listed));
  QVERIFY(dialog->itemsText()->isReadOnly());
  QVERIFY(dialog->itemsText()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  QVERIFY(!dialog->itemsText()->accessibleName().isEmpty());
  QCOMPARE(dialog->okButton()->text(), QStringLiteral("OK"));
  QVERIFY(dialog->undoButton());
  QCOMPARE(dialog->undoButton()->text(), QStringLiteral("Undo"));
  QCOMPARE(note(h), QStringLiteral("2 items renamed. 1 item was not."));

  QTest::mouseClick(dialog->undoButton(), Qt::LeftButton);
  QCOMPARE(tree.listing(), QStringList({"a.txt", "b.txt", "c.txt", "data 1.txt", "data 2.txt"}));
  QCOMPARE(h.itemRows(), QStringList({"a.txt", "data 1.txt", "c.txt", "data 2.txt"}));
  QCOMPARE(note(h), QStringLiteral("2 items renamed back."));
  QVERIFY(!report(h)); // the undo renamed everything back: no second report
}

// One preview row for every listed item, as tall as the item list's rows; rows with no new name
// take no part in the duplicate check.
void BatchWindowTest::rowsLineUpWithTheItemList()
{
  TempTree tree({QStringLiteral("x abc.txt"), QStringLiteral(".hidden"), QStringLiteral("abc"),
                 QStringLiteral("y.txt")});
  WindowHarness h;
  h.window()->showTab(2);
  h.tabs().removeField->setText(QStringLiteral("abc"));
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"x abc.txt", ".hidden", "abc", ".hidden", "y.txt"}));
  h.tick();
  QCOMPARE(h.itemRows(), QStringList({"x abc.txt", ".hidden", "abc", ".hidden", "y.txt"}));
  QCOMPARE(h.previewRows(), QStringList({"x .txt", ".hidden", "abc", ".hidden", "y.txt"}));
  QCOMPARE(kind(h, 1), PreviewModel::RowKind::Skipped);
  QCOMPARE(cell(h, 1, Qt::ToolTipRole).toString(),
           QStringLiteral("names starting with a dot are not renamed"));
  QCOMPARE(cell(h, 1, Qt::AccessibleDescriptionRole).toString(),
           QStringLiteral("names starting with a dot are not renamed"));
  QCOMPARE(kind(h, 2), PreviewModel::RowKind::Skipped);
  QCOMPARE(cell(h, 2, Qt::ToolTipRole).toString(), QStringLiteral("the new name would be empty"));
  QCOMPARE(cell(h, 2, Qt::ForegroundRole).value<QColor>(),
           QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text));
  // ".hidden" twice is no duplicate: neither row gets a new name.
  QVERIFY(h.control<QLabel>("duplicatesWarning")->isHidden());
  QCOMPARE(countLine(h), QString());

  QCoreApplication::processEvents();
  for (int row : {0, 4}) {
    const QRect item = h.fileList()->visualRect(h.fileList()->model()->index(row, 0));
    const QRect preview = h.previewList()->visualRect(h.previewList()->model()->index(row, 0));
    QCOMPARE(preview.height(), item.height());
    QCOMPARE(preview.top(), item.top());
  }

  // The guard stops the pass: the preview stays empty as it always did.
  h.window()->showTab(0);
  h.tick();
  QCOMPARE(h.previewRows(), QStringList());
}

void BatchWindowTest::previewIsRecomputedAfterTheButtonAndAfterUndo()
{
  TempTree tree({QStringLiteral("report-1.txt"), QStringLiteral("report-2.txt")});
  WindowHarness h;
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"report-1.txt", "report-2.txt"}));
  h.tabs().oldText->setText(QStringLiteral("report-"));
  h.tabs().newText->setText(QStringLiteral("Q"));
  h.tick();
  QCOMPARE(kind(h, 0), PreviewModel::RowKind::Rename);
  QTest::mouseClick(h.tabs().replaceButton, Qt::LeftButton);
  QCOMPARE(tree.listing(), QStringList({"Q1.txt", "Q2.txt"}));
  // At once, without a tick: the items under their new names, which the settings leave as they are.
  QCOMPARE(h.itemRows(), QStringList({"Q1.txt", "Q2.txt"}));
  QCOMPARE(h.previewRows(), QStringList({"Q1.txt", "Q2.txt"}));
  QCOMPARE(kind(h, 0), PreviewModel::RowKind::Unchanged);
  QVERIFY(!h.window()->session().isPreviewPending());
  QVERIFY(!report(h));
  QCOMPARE(note(h), QStringLiteral("2 items renamed."));
  h.tick();
  QCOMPARE(note(h), QStringLiteral("2 items renamed.")); // stays until the next change

  h.window()->undoRename();
  QCOMPARE(tree.listing(), QStringList({"report-1.txt", "report-2.txt"}));
  QCOMPARE(h.itemRows(), QStringList({"report-1.txt", "report-2.txt"}));
  QCOMPARE(h.previewRows(), QStringList({"Q1.txt", "Q2.txt"}));
  QCOMPARE(kind(h, 0), PreviewModel::RowKind::Rename);
  h.window()->redoRename();
  QCOMPARE(tree.listing(), QStringList({"Q1.txt", "Q2.txt"}));
  QCOMPARE(h.itemRows(), QStringList({"Q1.txt", "Q2.txt"}));
  QCOMPARE(note(h), QStringLiteral("2 items renamed again."));
  h.tabs().newText->setText(QStringLiteral("R"));
  QCOMPARE(note(h), QString());
}

// The journal outlives the window: a new window over the same state folder undoes a batch made
// before, and listed items follow.
void BatchWindowTest::undoAndRedoRenameAfterARestart()
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
  {
    WindowHarness first;
    QVERIFY(!menuItem(first, "EditUndoRename")->isEnabled());
    QCOMPARE(menuItem(first, "EditUndoRename")->text(), QStringLiteral("Undo Rename"));
    first.window()->showTab(1);
    first.tabs().addBeforeField->setText(QStringLiteral("new "));
    WindowHarness::dropFiles(first.fileList(), absolute(tree, {"a.txt", "b.txt"}));
    QTest::mouseClick(first.tabs().addButton, Qt::LeftButton);
    QCOMPARE(tree.listing(), QStringList({"new a.txt", "new b.txt"}));
    QVERIFY(menuItem(first, "EditUndoRename")->isEnabled());
    first.window()->close();
  }
  WindowHarness next;
  QVERIFY(!next.window()->findChild<QMessageBox*>(QStringLiteral("interruptedBatch")));
  WindowHarness::dropFiles(next.fileList(), absolute(tree, {"new b.txt"}));
  next.tick();
  openEditMenu(next);
  QAction* undo = menuItem(next, "EditUndoRename");
  QAction* redo = menuItem(next, "EditRedoRename");
  QVERIFY(undo->isEnabled());
  QCOMPARE(undo->text(), QStringLiteral("Undo Rename of 2 Items"));
  QVERIFY(!redo->isEnabled());
  undo->trigger();
  QCOMPARE(tree.listing(), QStringList({"a.txt", "b.txt"}));
  QCOMPARE(next.itemRows(), QStringList({"b.txt"}));
  QVERIFY(!undo->isEnabled());
  QVERIFY(redo->isEnabled());
  QCOMPARE(redo->text(), QStringLiteral("Redo Rename of 2 Items"));
  redo->trigger();
  QCOMPARE(tree.listing(), QStringList({"new a.txt", "new b.txt"}));
  QCOMPARE(next.itemRows(), QStringList({"new b.txt"}));
}

void BatchWindowTest::swapOfTwoNames()
{
  TempTree tree({QStringLiteral("1.txt"), QStringLiteral("2.txt")});
  WindowHarness h;
  OperationTabs& t = h.tabs();
  h.window()->showTab(5);
  t.startNumField->setText(QStringLiteral("1"));
  t.incrementNumField->setText(QStringLiteral("1"));
  t.removeFirstMenu->setCurrentIndex(2); // the number replaces the name
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"2.txt", "1.txt"}));
  h.tick();
  QCOMPARE(h.previewRows(), QStringList({"1.txt", "2.txt"}));
  QCOMPARE(kind(h, 0), PreviewModel::RowKind::Rename);
  QCOMPARE(kind(h, 1), PreviewModel::RowKind::Rename);
  QCOMPARE(countLine(h), QString());
  QTest::mouseClick(t.numberButton, Qt::LeftButton);
  QCOMPARE(tree.listing(), QStringList({"1.txt", "2.txt"}));
  QCOMPARE(tree.read(QStringLiteral("1.txt")), QByteArray("2.txt"));
  QCOMPARE(tree.read(QStringLiteral("2.txt")), QByteArray("1.txt"));
  QVERIFY(!report(h));
  QCOMPARE(note(h), QStringLiteral("2 items renamed."));
}

// Cancel stops between renames: every file is under its old or its new name, the renamed ones
// form a journaled batch, and Undo puts them all back.
void BatchWindowTest::cancelDuringALongApply()
{
  const QStringList files = numbered(300, QStringLiteral("f%1.txt"));
  TempTree tree(files);
  WindowHarness h;
  h.window()->progressDelay = 0;
  h.window()->showTab(1);
  h.tabs().addBeforeField->setText(QStringLiteral("x_"));
  WindowHarness::dropFiles(h.fileList(), absolute(tree, files));
  h.tick();
  bool cancelled = false;
  QTimer poke;
  QObject::connect(&poke, &QTimer::timeout, h.window(), [&] {
    auto* sheet = h.window()->findChild<QProgressDialog*>(QStringLiteral("renameProgress"));
    if (!sheet || !sheet->isVisible() || sheet->value() < 50 || cancelled)
      return;
    cancelled = true;
    QVERIFY(sheet->isModal());
    QCOMPARE(sheet->maximum(), 300);
    QVERIFY(sheet->labelText().startsWith(QStringLiteral("Renaming ")));
    QTest::mouseClick(sheet->findChild<QPushButton*>(QStringLiteral("cancelRenameButton")), Qt::LeftButton);
  });
  poke.start(0);
  QTest::mouseClick(h.tabs().addButton, Qt::LeftButton);
  poke.stop();
  QVERIFY(cancelled);
  QVERIFY(!h.window()->findChild<QProgressDialog*>(QStringLiteral("renameProgress")));

  const QMap<QString, QString> where = placeOfEachContent(tree);
  QCOMPARE(where.size(), files.size());
  int renamed = 0;
  for (const QString& f : files) {
    QVERIFY2(where.value(f) == f || where.value(f) == QStringLiteral("x_") + f, qPrintable(f));
    renamed += where.value(f) != f;
  }
  QVERIFY(renamed >= 50 && renamed < 300);
  BatchReportDialog* dialog = report(h);
  QVERIFY(dialog);
  QVERIFY2(dialog->findChild<QLabel*>(QStringLiteral("renameReportSummary"))
               ->text()
               .startsWith(QStringLiteral("Cancelled after %1 of 300 items.").arg(renamed)),
           qPrintable(dialog->findChild<QLabel*>(QStringLiteral("renameReportSummary"))->text()));
  QTest::mouseClick(dialog->undoButton(), Qt::LeftButton);
  QCOMPARE(tree.listing(), QStringList(files));
}

void BatchWindowTest::interruptedBatchQuestion_data()
{
  QTest::addColumn<QString>("answer");
  QTest::addColumn<int>("renamedAfter");
  QTest::newRow("undoWhatWasDone") << "interruptedUndo" << 0;
  QTest::newRow("finishRenaming") << "interruptedFinish" << 5;
  QTest::newRow("notNow") << "interruptedNotNow" << 2;
}

void BatchWindowTest::interruptedBatchQuestion()
{
  QFETCH(QString, answer);
  QFETCH(int, renamedAfter);
  const QStringList files = {"a", "b", "c", "d", "e"};
  TempTree tree(files);
  // A batch killed after two renames, in a process of its own.
  const pid_t child = ::fork();
  QVERIFY(child >= 0);
  if (child == 0) {
    ItemList items = tree.items(files);
    RenameSettings s;
    s.addBeforePref = QStringLiteral("x_");
    batch::Plan plan = RenameRun::ofTab(int(PrefixSuffixTab), s).plan(items);
    batch::RunHooks hooks;
    hooks.afterStep = [](qsizetype done) {
      if (done == 2)
        ::raise(SIGKILL);
    };
    batch::runBatch(plan, batch::JournalStore(), hooks);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  QVERIFY(WIFSIGNALED(status));
  WindowHarness h;
  auto* question = h.window()->findChild<QMessageBox*>(QStringLiteral("interruptedBatch"));
  QVERIFY(question);
  QVERIFY(question->isVisible());
  QCOMPARE(question->windowModality(), Qt::WindowModal);
  QCOMPARE(question->text(), QStringLiteral("A rename of 5 items was interrupted."));
  QStringList buttons;
  for (QAbstractButton* b : question->buttons())
    buttons << b->text();
  buttons.sort();
  QCOMPARE(buttons, QStringList({"Finish Renaming", "Not Now", "Undo What Was Done"}));
  QCOMPARE(question->defaultButton()->objectName(), QStringLiteral("interruptedNotNow"));
  QCOMPARE(tree.listing().filter(QStringLiteral("x_")).size(), 2); // nothing touched before the answer

  QTest::mouseClick(question->findChild<QPushButton*>(answer), Qt::LeftButton);
  QVERIFY(!question->isVisible());
  QCOMPARE(tree.listing().filter(QStringLiteral("x_")).size(), renamedAfter);
  QCOMPARE(tree.listing().size(), 5);
  openEditMenu(h);
  // Undone: redo offered; finished or left: the batch can be undone from the menu.
  QCOMPARE(menuItem(h, "EditUndoRename")->isEnabled(), renamedAfter > 0);
  QCOMPARE(menuItem(h, "EditRedoRename")->isEnabled(), renamedAfter == 0);
}

// Ctrl+Z in a text field undoes typing; with the focus elsewhere it undoes the rename.
void BatchWindowTest::ctrlZIsTheFieldsInAFieldAndUndoRenameElsewhere()
{
  TempTree tree({QStringLiteral("a.txt")});
  WindowHarness h;
  h.window()->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(h.window()));
  h.window()->showTab(1);
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt"}));
  QLineEdit* field = h.tabs().addBeforeField;
  field->setText(QStringLiteral("z"));
  QTest::keyClick(h.tabs().addButton, Qt::Key_Space);
  QCOMPARE(tree.listing(), QStringList({"za.txt"}));
  QVERIFY(menuItem(h, "EditUndoRename")->isEnabled());

  field->setFocus();
  QTest::keyClicks(field, QStringLiteral("q"));
  QCOMPARE(field->text(), QStringLiteral("zq"));
  QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(field->text(), QStringLiteral("z"));
  QCOMPARE(tree.listing(), QStringList({"za.txt"}));

  h.fileList()->setFocus();
  QTest::keyClick(h.fileList(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(tree.listing(), QStringList({"a.txt"}));
  QCOMPARE(field->text(), QStringLiteral("z"));
  QTest::keyClick(h.fileList(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(tree.listing(), QStringList({"za.txt"}));
}

// Under folder scopes 1 and 2 the line counts what the button renames inside the listed folders,
// from the plan it would run: the preview's own walk, so the count comes with the refresh.
void BatchWindowTest::countInsideFoldersWithTheRefresh()
{
  TempTree tree({QStringLiteral("F/"), QStringLiteral("F/a.txt"), QStringLiteral("F/ab.txt"),
                 QStringLiteral("F/cb.txt"), QStringLiteral("F/db.txt")});
  WindowHarness h;
  h.control<QComboBox>("folderPopup")->setCurrentIndex(2);
  h.tabs().oldText->setText(QStringLiteral("b")); // F/ab.txt wants a.txt, which is taken
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"F"}));
  h.tick();
  QCOMPARE(h.previewRows(), QStringList({"F"}));
  QCOMPARE(kind(h, 0), PreviewModel::RowKind::Skipped);
  QCOMPARE(cell(h, 0, Qt::ToolTipRole).toString(),
           QStringLiteral("the folder keeps its name: only its contents are renamed"));
  QCOMPARE(countLine(h),
           QStringLiteral("Inside the listed folders: 2 items will be renamed, 1 item cannot be renamed."));
  // The contents are renamed as the line said; nothing was renamed before the button.
  QCOMPARE(tree.listing(), QStringList({"F/", "F/a.txt", "F/ab.txt", "F/cb.txt", "F/db.txt"}));
  h.tabs().oldText->setText(QStringLiteral("."));
  h.tabs().newText->setText(QStringLiteral("_new."));
  h.tick();
  QCoreApplication::processEvents();
  QCOMPARE(countLine(h), QStringLiteral("Inside the listed folders: 4 items will be renamed."));
  // That the button then does what the line said: the session's tests.
}

// A name the pattern could not be applied to gets no new name: the report says which and why.
void BatchWindowTest::patternRefusalIsReported()
{
  const QString pathological = QString(60, u'a') + u'!';
  TempTree tree({pathological, QStringLiteral("aaa")});
  WindowHarness h;
  h.app->openDocument(tree.item(pathological));
  h.app->openDocument(tree.item(QStringLiteral("aaa")));
  h.tabs().replaceRegexCk->setChecked(true);
  h.tabs().oldText->setText(QStringLiteral("(a+)+$"));
  h.tabs().newText->setText(QStringLiteral("x"));
  h.tick();
  QCOMPARE(kind(h, 0), PreviewModel::RowKind::Skipped);
  QTest::mouseClick(h.tabs().replaceButton, Qt::LeftButton);
  QCOMPARE(tree.listing(), QStringList({pathological, "x"}));
  BatchReportDialog* dialog = report(h);
  QVERIFY(dialog);
  QVERIFY(dialog->itemsText()->toPlainText().contains(
      pathological + QStringLiteral(": the regular expression needs too many steps")));
  QCOMPARE(note(h), QStringLiteral("1 item renamed. 1 item was not."));
}

// The journal is shared with quillfern-cli: a batch it undoes is no longer offered for undo.
void BatchWindowTest::undoElsewhereIsSeenByTheMenu()
{
  TempTree tree({QStringLiteral("a.txt")});
  WindowHarness h;
  h.window()->showTab(1);
  h.tabs().addBeforeField->setText(QStringLiteral("x"));
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt"}));
  QTest::mouseClick(h.tabs().addButton, Qt::LeftButton);
  QVERIFY(menuItem(h, "EditUndoRename")->isEnabled());
  // What `quillfern-cli --undo` runs, over the same state folder.
  const batch::BatchReport undone = batch::undoLatest(batch::JournalStore());
  QCOMPARE(undone.renamed, 1);
  QCOMPARE(tree.listing(), QStringList({"a.txt"}));
  openEditMenu(h);
  QVERIFY(!menuItem(h, "EditUndoRename")->isEnabled());
  QCOMPARE(menuItem(h, "EditRedoRename")->text(), QStringLiteral("Redo Rename of 1 Item"));
  menuItem(h, "EditRedoRename")->trigger();
  QCOMPARE(tree.listing(), QStringList({"xa.txt"}));
  QCOMPARE(h.itemRows(), QStringList({"xa.txt"})); // under its name on disk again
}

// An item renamed by somebody else since the batch is not renamed back: the report says so.
void BatchWindowTest::undoReportsWhatItSkipped()
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
  WindowHarness h;
  h.window()->showTab(1);
  h.tabs().addBeforeField->setText(QStringLiteral("x"));
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt", "b.txt"}));
  QTest::mouseClick(h.tabs().addButton, Qt::LeftButton);
  QVERIFY(QFile::rename(tree.abs(QStringLiteral("xb.txt")), tree.abs(QStringLiteral("moved.txt"))));
  menuItem(h, "EditUndoRename")->trigger();
  QCOMPARE(tree.listing(), QStringList({"a.txt", "moved.txt"}));
  BatchReportDialog* dialog = report(h);
  QVERIFY(dialog);
  QVERIFY(!dialog->undoButton()); // the report of an undo offers no second undo
  const QString summary = dialog->findChild<QLabel*>(QStringLiteral("renameReportSummary"))->text();
  QCOMPARE(summary,
           QStringLiteral("1 item renamed back.\n1 item could not be renamed back and keeps its new name:"));
  QVERIFY2(dialog->itemsText()->toPlainText().contains(
               QStringLiteral("xb.txt \u2192 b.txt: the item was renamed, moved or deleted since")),
           qPrintable(dialog->itemsText()->toPlainText()));
  QCOMPARE(note(h), QStringLiteral("1 item renamed back. 1 item was not."));
}

// A batch of quillfern-cli made while the report of the window's batch is open: the report's Undo
// touches neither batch and says why, since renames are undone newest first.
void BatchWindowTest::reportsUndoActsOnTheBatchItReports()
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("data 1.txt"),
                 QStringLiteral("z.txt")});
  WindowHarness h;
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt", "data 1.txt"}));
  h.tabs().oldText->setText(QStringLiteral("a"));
  h.tabs().newText->setText(QStringLiteral("b"));
  h.tabs().replaceOptions->setCurrentIndex(2);
  h.tick();
  QTest::mouseClick(h.tabs().replaceButton, Qt::LeftButton);
  BatchReportDialog* dialog = report(h);
  QVERIFY(dialog && dialog->undoButton());
  {
    batch::Plan plan;
    batch::PlanBuilder builder(plan);
    builder.add(FolderItem::fromNativePath(QFile::encodeName(tree.abs(QStringLiteral("z.txt")))),
                QStringLiteral("y.txt"));
    QCOMPARE(batch::runBatch(plan, batch::JournalStore()).renamed, 1);
  }
  QTest::mouseClick(dialog->undoButton(), Qt::LeftButton);
  QCOMPARE(tree.listing(), QStringList({"a.txt", "b.txt", "dbtb 1.txt", "y.txt"}));
  QVERIFY2(note(h).startsWith(QStringLiteral("Nothing was undone: a newer rename still stands")),
           qPrintable(note(h)));
  // Once the newer batch is undone, the window's own is next.
  QCOMPARE(batch::undoLatest(batch::JournalStore()).renamed, 1);
  openEditMenu(h);
  QCOMPARE(menuItem(h, "EditUndoRename")->text(), QStringLiteral("Undo Rename of 1 Item"));
  menuItem(h, "EditUndoRename")->trigger();
  QCOMPARE(tree.listing(), QStringList({"a.txt", "b.txt", "data 1.txt", "z.txt"}));
}

// A folder locked after the preview was shown (nothing in the window changed): the batch refuses its
// item, and the preview computed after it, after the undo and after the redo shows each time what
// the disk will do, never the stale "going ahead".
void BatchWindowTest::permissionVerdictsAreRecomputedAfterEveryBatch()
{
  TempTree tree({QStringLiteral("free/a.txt"), QStringLiteral("locked/b.txt"), QStringLiteral("free/c.txt")});
  WindowHarness h;
  h.window()->showTab(1);
  h.tabs().addBeforeField->setText(QStringLiteral("x_"));
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"free/a.txt", "locked/b.txt", "free/c.txt"}));
  h.tick();
  QCOMPARE(kind(h, 1), PreviewModel::RowKind::Rename);
  qf::testing::FlagGuard lock(tree.abs(QStringLiteral("locked")), FS_IMMUTABLE_FL);
  // A locked file in an ordinary folder is found by the rename itself, and shown from then on.
  const qf::testing::FlagGuard lockedFile(tree.abs(QStringLiteral("free/c.txt")), FS_IMMUTABLE_FL);
  if (!lock.isSet() || !lockedFile.isSet())
    QSKIP("this file system or user cannot mark items immutable");
  const QString lockedReason = QStringLiteral("permission denied: the item is locked against changes");
  const QString denied = QStringLiteral("permission denied: the folder \u201C%1\u201D cannot be changed")
                             .arg(tree.abs(QStringLiteral("locked")));

  QTest::mouseClick(h.tabs().addButton, Qt::LeftButton);
  QCOMPARE(tree.listing(), QStringList({"free/", "free/c.txt", "free/x_a.txt", "locked/", "locked/b.txt"}));
  QCOMPARE(h.previewRows(), QStringList({"x_x_a.txt", "x_b.txt", "x_c.txt"}));
  QCOMPARE(kind(h, 0), PreviewModel::RowKind::Rename);
  QCOMPARE(kind(h, 1), PreviewModel::RowKind::Refused);
  QCOMPARE(cell(h, 1, Qt::ToolTipRole).toString(), denied);
  QCOMPARE(kind(h, 2), PreviewModel::RowKind::Refused);
  QCOMPARE(cell(h, 2, Qt::ToolTipRole).toString(), lockedReason);
  BatchReportDialog* dialog = report(h);
  QVERIFY(dialog);
  QVERIFY2(dialog->itemsText()->toPlainText().contains(denied),
           qPrintable(dialog->itemsText()->toPlainText()));
  dialog->close();

  h.window()->undoRename();
  QCOMPARE(tree.listing(), QStringList({"free/", "free/a.txt", "free/c.txt", "locked/", "locked/b.txt"}));
  QCOMPARE(h.previewRows(), QStringList({"x_a.txt", "x_b.txt", "x_c.txt"}));
  QCOMPARE(kind(h, 0), PreviewModel::RowKind::Rename);
  QCOMPARE(kind(h, 1), PreviewModel::RowKind::Refused);
  QCOMPARE(kind(h, 2), PreviewModel::RowKind::Refused);

  // Unlocked behind the window's back: the refresh after the redo looks at the disk again.
  lock.clear();
  h.window()->redoRename();
  QCOMPARE(tree.listing(), QStringList({"free/", "free/c.txt", "free/x_a.txt", "locked/", "locked/b.txt"}));
  QCOMPARE(h.previewRows(), QStringList({"x_x_a.txt", "x_b.txt", "x_c.txt"}));
  QCOMPARE(kind(h, 1), PreviewModel::RowKind::Rename);
  QCOMPARE(kind(h, 2), PreviewModel::RowKind::Refused);
}

// The report shows a line feed or a zero-width space in a name as a stand-in, one line per item,
// and a copy of the selection gives the real names.
void BatchWindowTest::reportShowsHiddenCharactersAndCopiesRealNames()
{
  batch::BatchReport report;
  report.number = 3;
  RenameResult exists;
  exists.error = RenameError::Exists;
  exists.reason = QStringLiteral("an item of that name exists");
  report.refused.push_back(
      {QByteArray("/tmp/two\nlines"), QByteArray("a\nb.txt"), QStringLiteral("c\u200Bd.txt"), exists});
  // A font with every control picture; one without them is tried below.
  text::setGlyphCheck({});
  BatchReportDialog dialog(batch::BatchKind::Apply, report, false, nullptr);
  QPlainTextEdit* items = dialog.itemsText();
  QCOMPARE(items->toPlainText(), QStringLiteral("In /tmp/two\u240Alines:\n    a\u240Ab.txt \u2192 "
                                                "c\u27E8U+200B\u27E9d.txt: an item of that name exists"));
  QCOMPARE(items->document()->blockCount(), 2);
  items->selectAll();
  items->copy();
  QCOMPARE(
      QGuiApplication::clipboard()->text(),
      QStringLiteral("In /tmp/two\nlines:\n    a\nb.txt \u2192 c\u200Bd.txt: an item of that name exists"));

  // Where the font has no control pictures, plain escapes stand in, and a copy still gives the names.
  text::setGlyphCheck([](char32_t c) { return c < 0x2400 || c > 0x2421; });
  BatchReportDialog plain(batch::BatchKind::Apply, report, false, nullptr);
  QCOMPARE(plain.itemsText()->toPlainText(), QStringLiteral("In /tmp/two\\nlines:\n    a\\nb.txt \u2192 "
                                                            "c\u27E8U+200B\u27E9d.txt: an item of that name exists"));
  plain.itemsText()->selectAll();
  plain.itemsText()->copy();
  QCOMPARE(
      QGuiApplication::clipboard()->text(),
      QStringLiteral("In /tmp/two\nlines:\n    a\nb.txt \u2192 c\u200Bd.txt: an item of that name exists"));
}

// Return on the report closes it, wherever the focus is in it, even on "Undo": only Space or a click
// on "Undo" itself puts names back.
void BatchWindowTest::returnOnTheReportClosesItAndUndoesNothing()
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("x_b.txt")});
  WindowHarness h;
  h.window()->showTab(1);
  h.tabs().addBeforeField->setText(QStringLiteral("x_"));
  const QStringList renamed({"b.txt", "x_a.txt", "x_b.txt"});
  for (const char* focus : {"", "renameReportUndo"}) {
    if (tree.exists(QStringLiteral("x_a.txt")))
      QVERIFY(QFile::rename(tree.abs(QStringLiteral("x_a.txt")), tree.abs(QStringLiteral("a.txt"))));
    h.window()->session().clearItems();
    WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt", "b.txt"}));
    h.tick();
    QTest::mouseClick(h.tabs().addButton, Qt::LeftButton);
    BatchReportDialog* dialog = report(h);
    QVERIFY(dialog && dialog->undoButton());
    if (*focus)
      dialog->findChild<QPushButton*>(QLatin1String(focus))->setFocus();
    QWidget* focused = dialog->focusWidget();
    QVERIFY2(focused, focus);
    QVERIFY2(focused == dialog->findChild<QPushButton*>(QStringLiteral("renameReportOk")) || *focus, focus);
    QTest::keyClick(focused, Qt::Key_Return);
    QVERIFY2(!dialog->isVisible(), focus);
    QCOMPARE(tree.listing(), renamed);
  }
}

QTEST_MAIN(BatchWindowTest)
#include "BatchWindowTest.moc"
#include "rules/RenameRun.h"
