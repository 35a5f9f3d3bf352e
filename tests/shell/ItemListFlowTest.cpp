// SPDX-License-Identifier: GPL-3.0-or-later
// The lists of the main window driven as a user drives them: real files dropped, the one-second
// tick, the preview and its duplicate warning, renaming, sorting, dragging rows, and what the
// user may do while a pass yields.
#include "WindowHarness.h"

#include "session/PreviewJob.h"
#include "shell/PictureButton.h"
#include "shell/Pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileOpenEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

using namespace qf;
using qf::testing::TempTree;
using qf::testing::WindowHarness;

namespace {

QStringList names(int count, const QString& pattern)
{
  QStringList result;
  for (int i = 0; i < count; ++i)
    result << pattern.arg(i, 2, 10, QLatin1Char('0'));
  return result;
}

QStringList absolute(const TempTree& tree, const QStringList& relative)
{
  QStringList result;
  for (const QString& path : relative)
    result << tree.abs(path);
  return result;
}

} // namespace

class ItemListFlowTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase()
  {
    QVERIFY2(qf::testing::usesPrivateConfigFolder(), "XDG_CONFIG_HOME must be the test's own");
  }
  void init() { qf::testing::resetConfigFolder(); }

  void dropListsItemsAtTheNextTick();
  void dropOntoPreviewAndForeignUrls();
  void openRequestDoesNotMarkThePreview();
  void typingChangesPreviewAtNextTickOnly();
  void replaceRenamesOnDisk();
  void duplicateWarningShowsAndHides();
  void clearEmptiesBothLists();
  void clearFromTheKeyboardLeavesTheFocusOnTheList();
  void sortBySizeUpAndDown();
  void sortArrowsByKeyboard();
  void sortNaturallyFromThePopup();
  void dragRowToTopRenumbers();
  void dragInPreviewMovesItemAtThatIndex();
  void dragAfterListChangedMovesNothing();
  void rebuildKeepsScrollAndCurrentRow();
  void hiddenCharactersShowAndListsScrollTogether();
  void arrowPicturesFollowActivation();
  void refreshWhilePreviewComputedStartsNoSecond();
  void clearWhilePreviewComputed();
  void longListShowsItsFirstRowsUnchecked();
  void userActionsDuringApplyYield();
  void closeDuringApplyLetsItFinish();
};

void ItemListFlowTest::dropListsItemsAtTheNextTick()
{
  TempTree tree({QStringLiteral("b.txt"), QStringLiteral("Folder/"), QStringLiteral("a.txt")});
  WindowHarness h;
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"b.txt", "Folder", "a.txt"}));
  QCOMPARE(h.app->session().items().size(), size_t(3));
  QVERIFY(h.window()->session().isPreviewPending());
  QCOMPARE(h.itemRows(), QStringList()); // not before the tick
  h.tick();
  QCOMPARE(h.itemRows(), QStringList({"b.txt", "Folder", "a.txt"}));
  const QAbstractItemModel* model = h.fileList()->model();
  const auto picture = [model](int row) {
    return model->index(row, 0).data(Qt::DecorationRole).value<QPixmap>().cacheKey();
  };
  QCOMPARE(picture(0), Pictures::docicon().cacheKey());
  QCOMPARE(picture(1), Pictures::foldericonmac().cacheKey());
  QVERIFY(h.control<QPushButton>("clearItemsButton")->isEnabled());
  QVERIFY(h.control<QComboBox>("sortFieldSelection")->isEnabled());
  QCOMPARE(h.control<PictureButton>("sortAscending")->picture(), &Pictures::upArrowEnabled());
  QCOMPARE(h.control<PictureButton>("sortDescending")->picture(), &Pictures::downArrowEnabled());
  // The same file twice is listed twice, appended in the drag's order.
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt", "b.txt"}));
  h.tick();
  QCOMPARE(h.itemRows(), QStringList({"b.txt", "Folder", "a.txt", "a.txt", "b.txt"}));
}

void ItemListFlowTest::dropOntoPreviewAndForeignUrls()
{
  TempTree tree({QStringLiteral("x.txt")});
  WindowHarness h;
  h.tick();
  h.window()->session().refresh(); // nothing left to refresh
  // Addresses that are no local files, and files that are not there, add nothing but still mark.
  WindowHarness::dropUrls(h.previewList(), {QUrl(QStringLiteral("https://example.invalid/a.txt")),
                                            QUrl::fromLocalFile(tree.abs(QStringLiteral("missing.txt")))});
  QVERIFY(h.app->session().items().empty());
  QVERIFY(h.window()->session().isPreviewPending());
  WindowHarness::dropFiles(h.previewList(), {tree.abs(QStringLiteral("x.txt"))});
  h.tick();
  QCOMPARE(h.itemRows(), QStringList({"x.txt"}));
}

void ItemListFlowTest::openRequestDoesNotMarkThePreview()
{
  TempTree tree({QStringLiteral("x.txt")});
  WindowHarness h;
  h.window()->showTab(2); // Remove with nothing to remove: a recomputed preview would list x.txt
  h.tick();
  QVERIFY(!h.window()->session().isPreviewPending());
  QSignalSpy previewResets(h.previewList()->model(), &QAbstractItemModel::modelReset);
  QFileOpenEvent open(tree.abs(QStringLiteral("x.txt")));
  QCoreApplication::sendEvent(qApp, &open);
  QCOMPARE(h.app->session().items().size(), size_t(1));
  QVERIFY(!h.window()->session().isPreviewPending());
  h.tabs().removeField->setText(QString()); // unchanged settings: still nothing marked
  h.tick();
  QCOMPARE(h.itemRows(), QStringList({"x.txt"}));
  QCOMPARE(previewResets.count(), 0);
  QCOMPARE(h.previewRows(), QStringList()); // what the empty-list ticks left
}

void ItemListFlowTest::typingChangesPreviewAtNextTickOnly()
{
  TempTree tree({QStringLiteral("Banana.txt"), QStringLiteral("cherry.txt")});
  WindowHarness h;
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"Banana.txt", "cherry.txt"}));
  h.tick();
  QCOMPARE(h.previewRows(), QStringList()); // nothing to replace: the guard leaves it empty
  h.window()->showTab(0);
  QTest::keyClicks(h.tabs().oldText, QStringLiteral("a"));
  QTest::keyClick(h.tabs().replaceOptions, Qt::Key_End); // "Replace All Occurrences"
  QCOMPARE(h.previewRows(), QStringList());
  h.tick();
  QCOMPARE(h.previewRows(), QStringList({"Bnn.txt", "cherry.txt"}));
  QTest::keyClicks(h.tabs().newText, QStringLiteral("o"));
  QCOMPARE(h.previewRows(), QStringList({"Bnn.txt", "cherry.txt"}));
  h.tick();
  QCOMPARE(h.previewRows(), QStringList({"Bonono.txt", "cherry.txt"}));
  QVERIFY(h.control<QWidget>("previewBusy")->isHidden());
}

void ItemListFlowTest::replaceRenamesOnDisk()
{
  TempTree tree(
      {QStringLiteral("report-1.txt"), QStringLiteral("report-2.txt"), QStringLiteral("notes.txt")});
  WindowHarness h;
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"report-1.txt", "report-2.txt", "notes.txt"}));
  OperationTabs& t = h.tabs();
  t.oldText->setText(QStringLiteral("report-"));
  t.newText->setText(QStringLiteral("Q"));
  h.tick();
  QCOMPARE(h.previewRows(), QStringList({"Q1.txt", "Q2.txt", "notes.txt"}));
  QTest::mouseClick(t.replaceButton, Qt::LeftButton);
  QCOMPARE(tree.listing(), QStringList({"Q1.txt", "Q2.txt", "notes.txt"}));
  QVERIFY(t.replaceButton->isEnabled());
  QVERIFY(t.cancelReplaceButton->isEnabled());
  QVERIFY(h.control<QWidget>("renameBusy")->isHidden());
  // The rename marks nothing: at the next tick the item list shows the names the preview showed.
  QVERIFY(!h.window()->session().isPreviewPending());
  h.tick();
  QCOMPARE(h.itemRows(), QStringList({"Q1.txt", "Q2.txt", "notes.txt"}));
  QCOMPARE(h.previewRows(), QStringList({"Q1.txt", "Q2.txt", "notes.txt"}));
}

void ItemListFlowTest::duplicateWarningShowsAndHides()
{
  TempTree tree(
      {QStringLiteral("one/Report.txt"), QStringLiteral("two/report.TXT"), QStringLiteral("x.txt")});
  WindowHarness h;
  auto* warning = h.control<QLabel>("duplicatesWarning");
  h.window()->showTab(2); // Remove with nothing to remove lists every name
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"one/Report.txt", "x.txt"}));
  h.tick();
  QVERIFY(warning->isHidden());
  // Names that differ in case only, in different folders, would clash.
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"two/report.TXT"}));
  h.tick();
  QVERIFY(!warning->isHidden());
  h.tabs().removeField->setText(QStringLiteral("report"));
  h.tick();
  QCOMPARE(h.previewRows(), QStringList({".txt", "x.txt", ".TXT"}));
  QVERIFY(!warning->isHidden());
  // Numbering tells them apart again.
  h.tabs().startNumField->setText(QStringLiteral("1"));
  h.tabs().incrementNumField->setText(QStringLiteral("1"));
  h.tabs().preceedField->setText(QStringLiteral("-"));
  h.window()->showTab(5);
  h.tick();
  QCOMPARE(h.previewRows(), QStringList({"Report-1.txt", "x-2.txt", "report-3.TXT"}));
  QVERIFY(warning->isHidden());
}

void ItemListFlowTest::clearEmptiesBothLists()
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
  WindowHarness h;
  h.window()->showTab(2);
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt", "a.txt"}));
  h.tick();
  QVERIFY(!h.control<QLabel>("duplicatesWarning")->isHidden());
  QTest::mouseClick(h.control<QPushButton>("clearItemsButton"), Qt::LeftButton);
  QVERIFY(h.app->session().items().empty());
  h.tick();
  QCOMPARE(h.itemRows(), QStringList());
  QCOMPARE(h.previewRows(), QStringList());
  QVERIFY(h.control<QLabel>("duplicatesWarning")->isHidden());
  QVERIFY(!h.control<QPushButton>("clearItemsButton")->isEnabled());
  QVERIFY(!h.control<QComboBox>("sortFieldSelection")->isEnabled());
  QCOMPARE(h.control<PictureButton>("sortAscending")->picture(), &Pictures::upArrowDisabled());
}

// Space on "Clear" disables it: the focus goes to the list it emptied, never on to a button that
// renames.
void ItemListFlowTest::clearFromTheKeyboardLeavesTheFocusOnTheList()
{
  TempTree tree({QStringLiteral("a.txt")});
  WindowHarness h;
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt"}));
  h.tick();
  auto* clear = h.control<QPushButton>("clearItemsButton");
  QVERIFY(clear->isEnabled());
  clear->setFocus();
  QTest::keyClick(clear, Qt::Key_Space);
  h.tick();
  QVERIFY(!clear->isEnabled());
  QCOMPARE(h.window()->focusWidget(), static_cast<QWidget*>(h.fileList()));
}

void ItemListFlowTest::sortBySizeUpAndDown()
{
  TempTree tree;
  tree.add(QStringLiteral("ten.txt"), QByteArray(10, 'x'));
  tree.add(QStringLiteral("nine.txt"), QByteArray(9, 'x'));
  tree.add(QStringLiteral("hundred.txt"), QByteArray(100, 'x'));
  WindowHarness h;
  h.window()->showTab(2);
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"ten.txt", "hundred.txt", "nine.txt"}));
  h.tick();
  h.control<QComboBox>("sortFieldSelection")->setCurrentIndex(3);
  QCOMPARE(h.control<QComboBox>("sortFieldSelection")->currentText(), QStringLiteral("Size"));
  // A press sorts at once and refreshes both lists, without waiting for a tick.
  QTest::mousePress(h.control<PictureButton>("sortAscending"), Qt::LeftButton);
  QCOMPARE(h.itemRows(), QStringList({"nine.txt", "ten.txt", "hundred.txt"}));
  QCOMPARE(h.previewRows(), QStringList({"nine.txt", "ten.txt", "hundred.txt"}));
  QTest::mousePress(h.control<PictureButton>("sortDescending"), Qt::LeftButton);
  QCOMPARE(h.itemRows(), QStringList({"hundred.txt", "ten.txt", "nine.txt"}));
  QCOMPARE(h.previewRows(), QStringList({"hundred.txt", "ten.txt", "nine.txt"}));
  // Disabled pictures (application in the background) do not stop a press from sorting.
  h.app->deactivate();
  QTest::mousePress(h.control<PictureButton>("sortAscending"), Qt::LeftButton);
  QCOMPARE(h.itemRows(), QStringList({"nine.txt", "ten.txt", "hundred.txt"}));
}

void ItemListFlowTest::sortArrowsByKeyboard()
{
  TempTree tree({QStringLiteral("b.txt"), QStringLiteral("a.txt"), QStringLiteral("c.txt")});
  WindowHarness h;
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"b.txt", "a.txt", "c.txt"}));
  h.tick();
  auto* down = h.control<PictureButton>("sortDescending");
  QTest::keyClick(down, Qt::Key_Space);
  QCOMPARE(h.itemRows(), QStringList({"c.txt", "b.txt", "a.txt"}));
  QTest::keyClick(h.control<PictureButton>("sortAscending"), Qt::Key_Return);
  QCOMPARE(h.itemRows(), QStringList({"a.txt", "b.txt", "c.txt"}));
}

// The popup's last row, "Name (natural)": numbers in names as numbers, from the Number tab's view.
void ItemListFlowTest::sortNaturallyFromThePopup()
{
  TempTree tree({QStringLiteral("IMG_10.jpg"), QStringLiteral("IMG_9.jpg"), QStringLiteral("img_100.jpg")});
  WindowHarness h;
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"IMG_10.jpg", "img_100.jpg", "IMG_9.jpg"}));
  h.tick();
  auto* popup = h.control<QComboBox>("sortFieldSelection");
  popup->setCurrentIndex(5);
  QCOMPARE(popup->currentText(), QStringLiteral("Name (natural)"));
  QTest::mousePress(h.control<PictureButton>("sortAscending"), Qt::LeftButton);
  QCOMPARE(h.itemRows(), QStringList({"IMG_9.jpg", "IMG_10.jpg", "img_100.jpg"}));
  QTest::mousePress(h.control<PictureButton>("sortDescending"), Qt::LeftButton);
  QCOMPARE(h.itemRows(), QStringList({"img_100.jpg", "IMG_10.jpg", "IMG_9.jpg"}));
}

void ItemListFlowTest::dragRowToTopRenumbers()
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
  WindowHarness h;
  OperationTabs& t = h.tabs();
  h.window()->showTab(5);
  t.startNumField->setText(QStringLiteral("1"));
  t.incrementNumField->setText(QStringLiteral("1"));
  t.preceedField->setText(QStringLiteral("_"));
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt", "b.txt", "c.txt"}));
  h.tick();
  QCOMPARE(h.previewRows(), QStringList({"a_1.txt", "b_2.txt", "c_3.txt"}));
  WindowHarness::dragRow(h.fileList(), 2, 0);
  QCOMPARE(h.window()->draggedFrom(), 2);
  QCOMPARE(h.window()->droppedAt(), 0);
  QVERIFY(h.window()->session().isPreviewPending());
  h.tick();
  QCOMPARE(h.itemRows(), QStringList({"c.txt", "a.txt", "b.txt"}));
  QCOMPARE(h.previewRows(), QStringList({"c_1.txt", "a_2.txt", "b_3.txt"}));
  // First row to the last place: dropped below the last row.
  WindowHarness::dragRow(h.fileList(), 0, 2, false);
  QCOMPARE(h.window()->droppedAt(), 2);
  h.tick();
  QCOMPARE(h.itemRows(), QStringList({"a.txt", "b.txt", "c.txt"}));
  // Dropped where it was: no change, still marked.
  h.window()->session().refresh(); // nothing left to refresh
  WindowHarness::dragRow(h.fileList(), 1, 1);
  QVERIFY(h.window()->session().isPreviewPending());
  h.tick();
  QCOMPARE(h.itemRows(), QStringList({"a.txt", "b.txt", "c.txt"}));
}

// Every listed item has a preview row (a hidden one its own name, dimmed), so a preview row stands
// for the item of the same index.
void ItemListFlowTest::dragInPreviewMovesItemAtThatIndex()
{
  TempTree tree({QStringLiteral(".hidden"), QStringLiteral("a.txt"), QStringLiteral("b.txt")});
  WindowHarness h;
  h.window()->showTab(2);
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {".hidden", "a.txt", "b.txt"}));
  h.tick();
  QCOMPARE(h.previewRows(), QStringList({".hidden", "a.txt", "b.txt"}));
  WindowHarness::dragRow(h.previewList(), 0, 1, false);
  h.tick();
  QCOMPARE(h.itemRows(), QStringList({"a.txt", ".hidden", "b.txt"}));
}

void ItemListFlowTest::dragAfterListChangedMovesNothing()
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
  WindowHarness h;
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt", "b.txt", "c.txt"}));
  h.tick();
  ItemListView* list = h.fileList();
  const QRect source = list->visualRect(list->model()->index(2, 0));
  QTest::mousePress(list->viewport(), Qt::LeftButton, {}, source.center());
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, source.center());
  // The list is sorted between the press and the drop: the pressed place holds another item now.
  QTest::mousePress(h.control<PictureButton>("sortDescending"), Qt::LeftButton);
  const QRect target = list->visualRect(list->model()->index(0, 0));
  std::unique_ptr<QMimeData> data(list->rowDragData(2));
  QVERIFY(WindowHarness::deliverDrop(list, data.get(), target.topLeft() + QPoint(4, 2)));
  h.tick();
  QCOMPARE(h.itemRows(), QStringList({"c.txt", "b.txt", "a.txt"}));
  // A row dragged from the other list is not a reorder of this one.
  std::unique_ptr<QMimeData> foreign(h.previewList()->rowDragData(0));
  QVERIFY(!WindowHarness::deliverDrop(list, foreign.get(), target.topLeft() + QPoint(4, 2)));
}

// The view is rebuilt every second: the user's place in a long list must survive it.
void ItemListFlowTest::rebuildKeepsScrollAndCurrentRow()
{
  const QStringList files = names(80, QStringLiteral("f%1.txt"));
  TempTree tree(files);
  WindowHarness h;
  h.window()->showTab(PrefixSuffixTab);
  h.tabs().addBeforeField->setText(QStringLiteral("x_"));
  WindowHarness::dropFiles(h.fileList(), absolute(tree, files));
  h.tick();
  QCoreApplication::processEvents();
  QCOMPARE(h.previewRows().size(), 80);
  ItemListView* list = h.fileList();
  list->setCurrentIndex(list->model()->index(70, 0));
  list->scrollTo(list->currentIndex());
  QCoreApplication::processEvents();
  const int scrolled = list->verticalScrollBar()->value();
  QVERIFY(scrolled > 0);
  // An unchanged list is shown afresh in place: neither model is reset.
  QSignalSpy itemResets(list->model(), &QAbstractItemModel::modelReset);
  QSignalSpy previewResets(h.previewList()->model(), &QAbstractItemModel::modelReset);
  QSignalSpy previewChanges(h.previewList()->model(), &QAbstractItemModel::dataChanged);
  h.window()->session().requestPreview();
  h.tick();
  QCoreApplication::processEvents();
  QCOMPARE(itemResets.count(), 0);
  QCOMPARE(previewResets.count(), 0);
  QCOMPARE(previewChanges.count(), 1);
  QCOMPARE(list->verticalScrollBar()->value(), scrolled);
  QCOMPARE(list->currentIndex().row(), 70);
  QVERIFY(list->selectionModel()->isSelected(list->currentIndex()));
}

// A name with a line feed or a right-to-left override shows whole, with stand-ins, in both lists
// and their tooltips; scrolling either list scrolls the other, row against row.
void ItemListFlowTest::hiddenCharactersShowAndListsScrollTogether()
{
  QStringList files = names(80, QStringLiteral("f%1.txt"));
  files.prepend(QStringLiteral("a\nb.txt"));
  files.prepend(QStringLiteral("\u202Egpj.exe"));
  TempTree tree(files);
  WindowHarness h;
  WindowHarness::dropFiles(h.fileList(), absolute(tree, files));
  h.tabs().oldText->setText(QStringLiteral(".txt"));
  h.tabs().newText->setText(QStringLiteral(".text"));
  h.tick();
  QCoreApplication::processEvents();
  // The control picture where the window's font has it, else a plain escape: a picture the font
  // lacks would show as the same box for every control character.
  const QFontMetrics font(QApplication::font());
  const QString lineFeedShown = font.inFontUcs4(0x240A) ? QStringLiteral("\u240A") : QStringLiteral("\\n");
  const QString bidiShown = font.inFontUcs4(0x27E8) && font.inFontUcs4(0x27E9) ? QStringLiteral("\u27E8U+202E\u27E9")
                                                                               : QStringLiteral("<U+202E>");
  const QString shownBidi = bidiShown + QStringLiteral("gpj.exe");
  const QString shownLineFeed = QStringLiteral("a") + lineFeedShown + QStringLiteral("b.txt");
  for (ItemListView* list : {h.fileList(), h.previewList()}) {
    const QAbstractItemModel* model = list->model();
    QCOMPARE(model->index(0, 0).data().toString(), shownBidi);
    const QString lineFeed =
        list == h.fileList() ? shownLineFeed : QStringLiteral("a") + lineFeedShown + QStringLiteral("b.text");
    QCOMPARE(model->index(1, 0).data().toString(), lineFeed);
    QVERIFY2(model->index(1, 0).data(Qt::ToolTipRole).toString().endsWith(lineFeed),
             qPrintable(model->index(1, 0).data(Qt::ToolTipRole).toString()));
  }

  QScrollBar* items = h.fileList()->verticalScrollBar();
  QScrollBar* preview = h.previewList()->verticalScrollBar();
  QVERIFY(items->maximum() > 20);
  QCOMPARE(preview->maximum(), items->maximum());
  items->setValue(20);
  QCOMPARE(preview->value(), 20);
  preview->setValue(preview->maximum());
  QCOMPARE(items->value(), items->maximum());
  h.previewList()->scrollToTop();
  QCOMPARE(items->value(), 0);
}

void ItemListFlowTest::arrowPicturesFollowActivation()
{
  TempTree tree({QStringLiteral("a.txt")});
  WindowHarness h;
  auto* up = h.control<PictureButton>("sortAscending");
  auto* down = h.control<PictureButton>("sortDescending");
  h.app->deactivate();
  h.app->activate(); // an empty list keeps the disabled pictures
  QCOMPARE(up->picture(), &Pictures::upArrowDisabled());
  WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt"}));
  h.tick();
  QCOMPARE(up->picture(), &Pictures::upArrowEnabled());
  h.app->deactivate();
  QCOMPARE(up->picture(), &Pictures::upArrowDisabled());
  QCOMPARE(down->picture(), &Pictures::downArrowDisabled());
  h.tick();
  QCOMPARE(up->picture(), &Pictures::upArrowDisabled());
  h.app->activate();
  QCOMPARE(up->picture(), &Pictures::upArrowEnabled());
  QCOMPARE(down->picture(), &Pictures::downArrowEnabled());
}

// A refresh that falls due while a preview is computed starts no second one: one preview, one
// rebuild of each list. A sort pressed meanwhile sorts at once; the preview of the old order is
// never shown, the sorted one follows.
void ItemListFlowTest::refreshWhilePreviewComputedStartsNoSecond()
{
  TempTree tree(names(40, QStringLiteral("f%1.txt")));
  WindowHarness h;
  RenameSession& session = h.app->session();
  h.window()->showTab(2);
  WindowHarness::dropFiles(h.fileList(), absolute(tree, names(40, QStringLiteral("f%1.txt"))));
  QSignalSpy itemResets(h.fileList()->model(), &QAbstractItemModel::modelReset);
  QSignalSpy previewInserts(h.previewList()->model(), &QAbstractItemModel::rowsInserted);
  QSignalSpy started(&session, &RenameSession::previewStarted);
  session.refresh();
  QVERIFY(session.isRefreshingPreview());
  session.refresh();
  session.refresh();
  session.waitForPreview();
  QCOMPARE(started.count(), 1);
  QCOMPARE(itemResets.count(), 1);
  QCOMPARE(previewInserts.count(), 1);
  QCOMPARE(h.previewRows().size(), 40);

  h.window()->previewUpdateRequired();
  session.refresh();
  QVERIFY(session.isRefreshingPreview());
  QSignalSpy published(&session, &RenameSession::previewPublished);
  QTest::mousePress(h.control<PictureButton>("sortDescending"), Qt::LeftButton);
  QCOMPARE(session.items().front()->name(), QStringLiteral("f39.txt"));
  QCOMPARE(h.previewRows().front(), QStringLiteral("f39.txt"));
  QCOMPARE(published.count(), 1);
}

// Clear pressed while a preview is computed: the preview shows nothing of the cleared list.
void ItemListFlowTest::clearWhilePreviewComputed()
{
  TempTree tree(names(40, QStringLiteral("f%1.txt")));
  WindowHarness h;
  h.window()->showTab(2);
  WindowHarness::dropFiles(h.fileList(), absolute(tree, names(40, QStringLiteral("f%1.txt"))));
  h.tick();
  h.window()->previewUpdateRequired();
  h.app->session().refresh();
  QVERIFY(!h.control<QWidget>("previewBusy")->isHidden()); // shown while the preview is computed
  h.control<QPushButton>("clearItemsButton")->click();
  QVERIFY(h.app->session().items().empty());
  QVERIFY(h.window()->session().isPreviewPending());
  h.tick();
  QCOMPARE(h.itemRows(), QStringList());
  QCOMPARE(h.previewRows(), QStringList());
  QVERIFY(h.control<QWidget>("previewBusy")->isHidden());
}

// A long list's first rows are on show, dimmed and said to be not checked yet, before the rest of
// its preview is computed; then every row, checked.
void ItemListFlowTest::longListShowsItsFirstRowsUnchecked()
{
  TempTree tree({QStringLiteral("a.txt")});
  WindowHarness h;
  h.window()->showTab(1);
  h.tabs().addBeforeField->setText(QStringLiteral("x"));
  RenameSession& session = h.app->session();
  const ItemRef item = tree.item(QStringLiteral("a.txt"));
  for (qsizetype i = 0; i <= PreviewJob::longList; ++i)
    session.appendItem(item);
  QAbstractItemModel* preview = h.previewList()->model();
  QStringList shown;
  QObject::connect(&session, &RenameSession::previewPublished, h.window(), [&] {
    shown << QStringLiteral("%1 %2").arg(preview->rowCount()).arg(
                 preview->index(0, 0).data(Qt::AccessibleTextRole).toString());
  });
  QSignalSpy finished(&session, &RenameSession::previewFinished);
  session.requestPreview();
  session.refresh();
  QVERIFY(finished.wait(20000));
  QCOMPARE(shown, QStringList({QStringLiteral("%1 xa.txt, not checked yet").arg(PreviewJob::firstRowCount),
                               QStringLiteral("%1 xa.txt").arg(PreviewJob::longList + 1)}));
}

// While items are renamed the buttons wait, and what the user asked for meanwhile through the
// window happens when the pass is done (what the list then holds and what was renamed: the
// session's tests).
void ItemListFlowTest::userActionsDuringApplyYield()
{
  const QStringList files = names(30, QStringLiteral("f%1.txt"));
  TempTree tree(files + QStringList({QStringLiteral("late.txt")}));
  WindowHarness h;
  OperationTabs& t = h.tabs();
  h.window()->showTab(1);
  t.addBeforeField->setText(QStringLiteral("x"));
  WindowHarness::dropFiles(h.fileList(), absolute(tree, files));
  h.tick();
  int yields = 0;
  QTimer poke;
  QObject::connect(&poke, &QTimer::timeout, h.window(), [&] {
    ++yields;
    if (yields == 1) {
      QVERIFY(h.window()->isApplying());
      QVERIFY(!t.addButton->isEnabled() && !t.cancelAddButton->isEnabled());
      QVERIFY(!t.replaceButton->isEnabled()); // no second pass over the same list
      QVERIFY(t.cancelReplaceButton->isEnabled());
      QVERIFY(!h.control<QWidget>("renameBusy")->isHidden());
      h.control<QPushButton>("clearItemsButton")->click();
      QTest::mousePress(h.control<PictureButton>("sortDescending"), Qt::LeftButton);
      WindowHarness::dragRow(h.fileList(), 0, 2, false);
      t.replaceButton->click();
      WindowHarness::dropFiles(h.previewList(), {tree.abs(QStringLiteral("late.txt"))});
      h.tick(); // the preview waits for the pass; the item view may refresh
    }
  });
  poke.start(0);
  QTest::mouseClick(t.addButton, Qt::LeftButton);
  poke.stop();
  QVERIFY(yields >= 1);
  QCOMPARE(tree.listing().filter(QStringLiteral("x")).size(), 31);
  // The deferred Clear ran after the pass.
  QVERIFY(h.app->session().items().empty());
  h.tick();
  QCOMPARE(h.itemRows(), QStringList());
  QVERIFY(t.addButton->isEnabled() && t.replaceButton->isEnabled() && t.cancelAddButton->isEnabled());
  QVERIFY(h.control<QWidget>("renameBusy")->isHidden());
}

void ItemListFlowTest::closeDuringApplyLetsItFinish()
{
  const QStringList files = names(25, QStringLiteral("f%1.txt"));
  TempTree tree(files);
  WindowHarness h;
  h.window()->showTab(1);
  h.tabs().addAfterField->setText(QStringLiteral("_z"));
  WindowHarness::dropFiles(h.fileList(), absolute(tree, files));
  QTimer::singleShot(0, h.window(), [&] { h.window()->close(); });
  QTest::mouseClick(h.tabs().addButton, Qt::LeftButton);
  QVERIFY(!h.window()->isVisible());
  QVERIFY(QFile::exists(qf::testing::preferencesPath()));
  QCOMPARE(tree.listing().filter(QStringLiteral("_z.txt")).size(), 25);
}

QTEST_MAIN(ItemListFlowTest)
#include "ItemListFlowTest.moc"
