// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls and lifecycle: captions, rows and initial states, the settings record
// applied at opening and saved at closing, the tab, resize, key and focus rules, tag insertion.
#include "WindowHarness.h"

#include "settings/Preferences.h"
#include "shell/PictureButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabWidget>

using namespace qf;
using qf::testing::WindowHarness;

namespace {

// Gathers every row's text in popup order, so a whole popup compares against one list; an item
// with no text, such as the case popups' separator row, reads as an empty string.
QStringList popupRows(const QComboBox* popup)
{
  QStringList rows;
  for (int i = 0; i < popup->count(); ++i)
    rows << popup->itemText(i);
  return rows;
}

// What a control shows, in one comparable text: a field's text, a popup's row, a box's tick.
QString state(QWidget* control)
{
  // The four kinds are unrelated Qt classes, so the order of the casts does not matter; for
  // example startNumField holding "1" gives "text:1" and preceedField holding one space gives
  // "text: ".
  if (auto* field = qobject_cast<QLineEdit*>(control))
    return QStringLiteral("text:") + field->text();
  // An empty popup has current index -1 and so reads "row:-1".
  if (auto* popup = qobject_cast<QComboBox*>(control))
    return QStringLiteral("row:%1").arg(popup->currentIndex());
  if (auto* box = qobject_cast<QCheckBox*>(control))
    return box->isChecked() ? QStringLiteral("ticked") : QStringLiteral("clear");
  if (auto* tabs = qobject_cast<QTabWidget*>(control))
    return QStringLiteral("tab:%1").arg(tabs->currentIndex());
  // Any other kind of widget gives an empty text, which never equals a non-empty expected state in
  // controlsAsBuilt.
  return {};
}
} // namespace

// A QtTest object: the test framework runs initTestCase once, then init before each test function,
// and each function with a _data partner once per row that partner adds.
class RenameWindowTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase()
  {
    // Every test function here can write, read or delete the preferences file, so the whole run
    // stops here unless the harness reports a config folder of the test's own.
    QVERIFY2(qf::testing::usesPrivateConfigFolder(), "XDG_CONFIG_HOME must be the test's own");
  }
  // Each test starts from an emptied config folder, so no preferences file is left over from an
  // earlier test; firstRunShowsRecordDefaults and the "file does not exist yet" check before the
  // Quit click depend on this.
  void init() { qf::testing::resetConfigFolder(); }

  void controlsAsBuilt_data();
  void controlsAsBuilt();
  void popupRowsAndCaptions();
  void lowerHalfAtStart();
  void firstRunShowsRecordDefaults();
  void everyControlWritesTheLiveSettings();
  void resizeRule_data();
  void resizeRule();
  void quitButtonSavesAndNextWindowOpensAsClosed();
  void everyEndingSavesOnce();
  void storedOutOfRangeRowsSelectFirstRow();
  void tabChangeFocusRule();
  void activeFieldAndInsertTag();
  void stripKeyRule();
  void caseSeparatorNeverStays();
  void folderScopeEnablesStartOverOnNumberTab();
  void automaticDigitsWidth();
  void stripMacCharactersPreset();
  void returnAndEscapeKeys();
  void versionCheckAtOpening();
  void regexBoxesByKeyboard();
  void invalidPattern_data();
  void invalidPattern();
  void patternNeedingTooManySteps();
};

// Each control of the tabs: kind, caption, initial state, as a new window builds it.
void RenameWindowTest::controlsAsBuilt_data()
{
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("initial");
  QTest::addColumn<bool>("enabled");
  // The row tag doubles as the control's object name for findChild; only startOverCk passes
  // enabled = false.
  const auto row = [](const char* tag, const char* caption, const char* initial, bool enabled = true) {
    QTest::newRow(tag) << QString::fromLatin1(tag) << QString::fromLatin1(caption)
                       << QString::fromLatin1(initial) << enabled;
  };
  row("oldText", "Text to replace:", "text:");
  row("newText", "Replacement text:", "text:");
  row("replaceOptions", "", "row:0");
  row("replaceRegexCk", "Regular expression", "clear");
  row("stripLeadingCkBox", "Remove Leading Spaces", "ticked");
  row("stripTrailingCkBox", "Remove Trailing Spaces", "ticked");
  row("addBeforeField", "Text to add before name:", "text:");
  row("addAfterField", "Text to add after name:", "text:");
  row("suffixUseExtensionCk", "Keep extensions", "ticked");
  row("prefixLeadingCkBox", "Remove Leading Spaces", "ticked");
  row("prefixTrailingCkBox", "Remove Trailing Spaces", "ticked");
  row("removeField", "Text to remove:", "text:");
  row("removeOptions", "", "row:0");
  row("removeRegexCk", "Regular expression", "clear");
  row("removeLeadingCkBox", "Remove Leading Spaces", "ticked");
  row("removeTrailingCkBox", "Remove Trailing Spaces", "ticked");
  row("stripField", "Characters to remove:", "text:");
  row("stripNumberOfChars", "Remove", "text:");
  row("stripStartPosn", "characters starting at position", "text:");
  row("stripUseExtensionCk", "Keep extensions", "ticked");
  row("stripLeadingSpaces", "Remove Leading Spaces", "ticked");
  row("stripTrailingSpaces", "Remove Trailing Spaces", "ticked");
  // These are built states, not what a first run shows: row 4 of nameCase is "Title Caps", row 2
  // of extensionCase is "all lower case", whereas firstRunShowsRecordDefaults expects row 0 for
  // both.
  row("nameCase", "Change file name to:", "row:4");
  row("extensionCase", "Change file extension to:", "row:2");
  row("caseLeadingSpaces", "Remove Leading Spaces", "ticked");
  row("caseTrailingSpaces", "Remove Trailing Spaces", "ticked");
  // A bare window has "1" in both number fields; the first-run record leaves them empty.
  row("startNumField", "Number files beginning with:", "text:1");
  row("incrementNumField", "Increment numbering by:", "text:1");
  row("preceedField", "Separate numbers with:", "text: ");
  row("digitsMenu", "Number of digits", "row:0");
  row("placementMenu", "", "row:0");
  row("removeFirstMenu", "", "row:0");
  row("numberUseExtensionsCk", "Keep extensions", "ticked");
  // Built disabled; only a folder-scope change made while the Number tab is shown enables it, as
  // folderScopeEnablesStartOverOnNumberTab checks.
  row("startOverCk", "Start over in Folders", "ticked", false);
  row("numberLeadingSpacesCk", "Remove Leading Spaces", "ticked");
  row("numberTrailingSpacesCk", "Remove Trailing Spaces", "ticked");
  // The tab widget has no caption, so neither the box caption nor the buddy label is checked for
  // it.
  row("functionTab", "", "tab:0");
}

void RenameWindowTest::controlsAsBuilt()
{
  QFETCH(QString, name);
  QFETCH(QString, caption);
  QFETCH(QString, initial);
  QFETCH(bool, enabled);
  // A bare session and window, without the harness, so the controls keep their built states, as
  // the data rows give them.
  RenameSession session;
  RenameWindow window(session);
  // The object name is the only link between a data row and its control, so a renamed control
  // fails here rather than later.
  auto* control = window.findChild<QWidget*>(name);
  QVERIFY(control);
  QCOMPARE(state(control), initial);
  QCOMPARE(control->isEnabled(), enabled);
  // A check box carries its caption as its own text; every other captioned control is named by a
  // label. Rows with an empty caption, such as the popups without labels, skip both checks.
  if (auto* box = qobject_cast<QCheckBox*>(control)) {
    QCOMPARE(box->text(), caption);
  } else if (!caption.isEmpty()) {
    // A label names the field: it is the field's buddy, for the keyboard and for screen readers.
    const QList<QLabel*> labels = window.findChildren<QLabel*>();
    // Only the first label whose buddy is this control is compared.
    const auto it =
        std::find_if(labels.begin(), labels.end(), [control](QLabel* l) { return l->buddy() == control; });
    QVERIFY2(it != labels.end(), "no label has the control as its buddy");
    QCOMPARE((*it)->text(), caption);
  }
  // The live settings mirror the controls from the start.
  QVERIFY(window.liveSettings() == window.controlsState());
}

void RenameWindowTest::popupRowsAndCaptions()
{
  RenameSession session;
  RenameWindow window(session);
  // tabs() gives the tab widget with direct pointers to each control, so no lookup by name is
  // needed here.
  const OperationTabs& t = *window.tabs();
  QCOMPARE(popupRows(t.replaceOptions),
           QStringList({"Replace First Occurrence", "Replace Last Occurrence", "Replace All Occurrences"}));
  QCOMPARE(popupRows(t.removeOptions),
           QStringList({"Remove First Occurrence", "Remove Last Occurrence", "Remove All Occurrences"}));
  // Row 1 of the case popups is a separator.
  QCOMPARE(popupRows(t.nameCase),
           QStringList({"No change", "", "all lower case", "ALL UPPER CASE", "Title Caps", "Initial caps"}));
  // The extension popup has no "Title Caps" row, so its "Initial caps" is row 4, not row 5 as in
  // nameCase.
  QCOMPARE(popupRows(t.extensionCase),
           QStringList({"No change", "", "all lower case", "ALL UPPER CASE", "Initial caps"}));
  QCOMPARE(popupRows(t.digitsMenu), QStringList({"1", "2", "3", "4"}));
  QCOMPARE(popupRows(t.placementMenu), QStringList({"After file name", "Before file name"}));
  QCOMPARE(popupRows(t.removeFirstMenu),
           QStringList({"Add numbers to name", "Remove numbers first", "Replace entire name"}));
  QStringList tabTexts;
  for (int i = 0; i < t.count(); ++i)
    tabTexts << t.tabText(i);
  QCOMPARE(tabTexts,
           QStringList({"Replace", "Prefix/Suffix", "Remove", "Strip Characters", "Change Case", "Number"}));
  // Indexed by tab; the Remove and Strip Characters tabs both use the caption "Remove".
  const QStringList actions = {"Replace", "Add", "Remove", "Remove", "Change", "Number"};
  // Each of the six tabs has its own action and Quit buttons. The action button is the default
  // button, which is what lets Return reach it in returnAndEscapeKeys.
  for (int tab = 0; tab < 6; ++tab) {
    QCOMPARE(t.actionButton(tab)->text(), actions[tab]);
    QVERIFY(t.actionButton(tab)->isDefault());
    QCOMPARE(t.quitButton(tab)->text(), QStringLiteral("Quit"));
  }
  // This is the caption as built; tabChangeFocusRule and the Quit test show it changing with the
  // Number tab's popups.
  QCOMPARE(t.textLabel->text(), QStringLiteral("Separate numbers with:"));
  // Digit masks: the strip fields take three digits, the number fields five.
  QLineEdit* count = t.stripNumberOfChars;
  // keyClicks types one key at a time: '1' and '2' are taken, 'a' is refused by the digit mask,
  // '3' fills the third place, and '4' and '5' find the field full, so "123" remains.
  QTest::keyClicks(count, QStringLiteral("12a345"));
  QCOMPARE(count->text(), QStringLiteral("123"));
  QLineEdit* start = t.startNumField;
  // A bare window's start field holds its built "1"; without clearing it first, the typing would
  // give "19876".
  start->clear();
  // '9' is taken, 'x' is refused, then 8, 7, 6 and 5 fill the five places and '4' and '3' are
  // refused, so "98765" remains.
  QTest::keyClicks(start, QStringLiteral("9x876543"));
  QCOMPARE(start->text(), QStringLiteral("98765"));
}

void RenameWindowTest::lowerHalfAtStart()
{
  // The harness gives a window as the program opens it; tests here that need a bare window build a
  // RenameSession and RenameWindow by hand instead.
  WindowHarness h;
  RenameWindow* w = h.window();
  QCOMPARE(w->windowTitle(), QStringLiteral("Quillfern"));
  // The window opens with a 600 by 500 central area and cannot shrink below 600 by 430, which
  // resizeRule also checks.
  QCOMPARE(w->centralWidget()->size(), QSize(600, 500));
  QCOMPARE(w->centralWidget()->minimumSize(), QSize(600, 430));

  struct Frame {
    const char* name;
    QRect rect;
  };
  // Geometries are in central-widget coordinates at the opening size: the two lists are 197 high
  // because 500 - 303 = 197, the same rule resizeRule checks at other heights.
  const Frame frames[] = {
      {"functionTab", {20, 14, 560, 199}},   {"clearItemsButton", {20, 235, 60, 20}},
      {"previewText1", {145, 220, 55, 16}},  {"sortFieldSelection", {92, 235, 108, 20}},
      {"sortAscending", {207, 235, 23, 20}}, {"sortDescending", {230, 235, 23, 20}},
      {"folderPopup", {270, 235, 310, 20}},  {"StaticText6", {20, 258, 143, 20}},
      {"renameBusy", {274, 262, 16, 16}},    {"previewText", {310, 260, 143, 20}},
      {"previewBusy", {564, 262, 16, 16}},   {"fileList", {20, 283, 270, 197}},
      {"previewList", {310, 283, 270, 197}}, {"duplicatesWarning", {20, 479, 560, 20}},
  };
  // The control's name is the failure message, so a mismatch names the control that moved.
  for (const Frame& f : frames)
    QVERIFY2(h.control<QWidget>(f.name)->geometry() == f.rect, f.name);

  auto* clear = h.control<QPushButton>("clearItemsButton");
  QCOMPARE(clear->text(), QStringLiteral("Clear"));
  QCOMPARE(clear->toolTip(), QStringLiteral("Remove all files from the list below."));
  // The Clear button and the sort popup both start disabled.
  QVERIFY(!clear->isEnabled());
  auto* sortField = h.control<QComboBox>("sortFieldSelection");
  QCOMPARE(popupRows(sortField),
           QStringList({"Name", "Created", "Modified", "Size", "Type", "Name (natural)"}));
  QVERIFY(!sortField->isEnabled());
  QCOMPARE(popupRows(h.control<QComboBox>("folderPopup")),
           QStringList({"Rename listed items only", "Rename items, folders and folder contents",
                        "Rename items and contents but not folders"}));
  QCOMPARE(h.control<QLabel>("previewText1")->text(), QStringLiteral("Sort"));
  // Each label's buddy carries keyboard access and the accessible name to its control.
  QCOMPARE(h.control<QLabel>("previewText1")->buddy(), sortField);
  QCOMPARE(h.control<QLabel>("StaticText6")->buddy(), h.fileList());
  QCOMPARE(h.control<QLabel>("previewText")->buddy(), h.previewList());
  QCOMPARE(h.fileList()->accessibleName(), QStringLiteral("Items to be renamed:"));
  QCOMPARE(h.previewList()->accessibleName(), QStringLiteral("Preview:"));
  auto* up = h.control<PictureButton>("sortAscending");
  auto* down = h.control<PictureButton>("sortDescending");
  QCOMPARE(up->accessibleName(), QStringLiteral("Sort ascending"));
  QCOMPARE(down->accessibleName(), QStringLiteral("Sort descending"));
  // StrongFocus lets the picture button take focus both by Tab and by click.
  QCOMPARE(up->focusPolicy(), Qt::StrongFocus);
  auto* warning = h.control<QLabel>("duplicatesWarning");
  QCOMPARE(
      warning->text(),
      QStringLiteral("These settings will result in duplicate file names. Some files will not be renamed."));
  QVERIFY(warning->isHidden());
  // The warning's red is checked as an exact colour taken from the label's own palette.
  QCOMPARE(warning->palette().color(QPalette::WindowText), QColor(0xd0, 0x00, 0x00));
  // Both busy indicators start hidden.
  QVERIFY(h.control<QWidget>("renameBusy")->isHidden());
  QVERIFY(h.control<QWidget>("previewBusy")->isHidden());
}

// A first run without a preferences file: the record's defaults, not the controls' own, are shown.
void RenameWindowTest::firstRunShowsRecordDefaults()
{
  // These differ from the built states in controlsAsBuilt: empty number fields instead of "1", and
  // row 0 of both case popups instead of rows 4 and 2.
  WindowHarness h;
  const OperationTabs& t = h.tabs();
  QCOMPARE(t.startNumField->text(), QString());
  QCOMPARE(t.incrementNumField->text(), QString());
  QCOMPARE(t.preceedField->text(), QString());
  QCOMPARE(t.nameCase->currentIndex(), 0);
  QCOMPARE(t.extensionCase->currentIndex(), 0);
  QCOMPARE(t.currentIndex(), 0);
  // The record read at opening, here filled with first-run defaults because init left no file;
  // both the live settings and the controls must equal it.
  RenameSettings expected = h.app->preferences().settings;
  QVERIFY(h.window()->liveSettings() == expected);
  QVERIFY(h.window()->controlsState() == expected);
  // Opening on the Replace tab puts the focus, and so the insertion target, in its first field.
  QCOMPARE(h.window()->activeField(), t.oldText);
  // Opening schedules a preview even before anything changes.
  QVERIFY(h.window()->session().isPreviewPending());
}

// Every control writes its setting the moment it changes, and marks the preview.
void RenameWindowTest::everyControlWritesTheLiveSettings()
{
  WindowHarness h;
  RenameWindow* w = h.window();
  // findChildren also returns controls nested inside other widgets; those without an object name
  // are skipped for fields and popups, so only the window's own named controls are counted.
  const QList<QWidget*> controls = w->findChildren<QWidget*>();
  int changed = 0;
  for (QWidget* control : controls) {
    if (control->objectName() == QLatin1String("sortFieldSelection"))
      continue;             // choosing a sort row is not a setting
    // Settling the pending preview first makes each isPreviewPending check below reflect this
    // control's change alone.
    h.tick(); // nothing left to refresh
    if (auto* field = qobject_cast<QLineEdit*>(control); field && !field->objectName().isEmpty()) {
      // Appending a digit always changes the text, even when the field is empty, and is a
      // character the number fields' digit masks take too.
      field->setText(field->text() + QLatin1String("7"));
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
      box->setChecked(!box->isChecked());
    } else if (auto* popup = qobject_cast<QComboBox*>(control); popup && !popup->objectName().isEmpty()) {
      // The last row differs from the first-run row 0 of every counted popup, so each call is a
      // real change; for the case popups the last row is a case row, not the separator.
      popup->setCurrentIndex(popup->count() - 1);
    } else {
      continue;
    }
    ++changed;
    QVERIFY2(w->session().isPreviewPending(), qPrintable(control->objectName()));
    QVERIFY2(w->liveSettings() == w->controlsState(), qPrintable(control->objectName()));
  }
  QCOMPARE(changed, 37); // 9 text fields + 2 number fields + 18 boxes + 8 popups
  // The tab widget is not among the 37 counted controls, but changing its tab still writes
  // defaultTab.
  h.tabs().setCurrentIndex(2);
  QCOMPARE(w->liveSettings().defaultTab, 2);
}

void RenameWindowTest::resizeRule_data()
{
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("listWidth");
  QTest::addColumn<int>("previewLeft");
  // The list width is (width - 60) / 2 with integer division and the preview's left edge is the
  // list width + 40: at 600 that is 270 and 310; at 601, 541 / 2 drops the odd pixel to 270; at
  // 1001, 941 / 2 gives 470 and 510.
  QTest::newRow("minimum/600") << 600 << 270 << 310;
  QTest::newRow("odd/601") << 601 << 270 << 310;
  QTest::newRow("wide/1001") << 1001 << 470 << 510;
}

void RenameWindowTest::resizeRule()
{
  QFETCH(int, width);
  QFETCH(int, listWidth);
  QFETCH(int, previewLeft);
  WindowHarness h;
  RenameWindow* w = h.window();
  // Chrome is whatever the window adds above and below its central widget, so that adding it makes
  // the central area exactly 640 high.
  const int chrome = w->height() - w->centralWidget()->height();
  w->resize(width, 640 + chrome);
  // The resize posts its layout events; delivering them now makes the new geometries readable.
  QCoreApplication::sendPostedEvents();
  QCOMPARE(w->centralWidget()->size(), QSize(width, 640));
  // The lists stay 20 pixels above the bottom edge: 640 - 303 = 337 high from a top of 283, and
  // the warning sits at 640 - 21 = 619.
  QCOMPARE(h.fileList()->geometry(), QRect(20, 283, listWidth, 640 - 303));
  QCOMPARE(h.previewList()->geometry(), QRect(previewLeft, 283, listWidth, 640 - 303));
  QCOMPARE(h.control<QWidget>("previewText")->geometry().left(), previewLeft);
  // The tabs keep 20-pixel margins at both sides, hence width - 40; the folder popup starts at 270
  // and also stops 20 short of the right edge, hence width - 290.
  QCOMPARE(h.control<QWidget>("functionTab")->geometry(), QRect(20, 14, width - 40, 199));
  QCOMPARE(h.control<QWidget>("folderPopup")->geometry(), QRect(270, 235, width - 290, 20));
  QCOMPARE(h.control<QWidget>("duplicatesWarning")->geometry(), QRect(20, 640 - 21, width - 40, 20));
  // Not below the minimum.
  w->resize(300, 200);
  QCoreApplication::sendPostedEvents();
  QVERIFY(w->centralWidget()->width() >= 600);
  QVERIFY(w->centralWidget()->height() >= 430);
}

void RenameWindowTest::quitButtonSavesAndNextWindowOpensAsClosed()
{
  {
    // This harness is destroyed at the end of the block, before the next window opens from the
    // saved file.
    WindowHarness h;
    OperationTabs& t = h.tabs();
    t.oldText->setText(QStringLiteral("draft "));
    t.newText->setText(QStringLiteral(" "));
    h.control<QComboBox>("folderPopup")->setCurrentIndex(2);
    t.stripTrailingSpaces->setChecked(false);
    t.nameCase->setCurrentIndex(3);
    t.startNumField->setText(QStringLiteral("7"));
    t.removeFirstMenu->setCurrentIndex(2);
    t.removeRegexCk->setChecked(true);
    t.setCurrentIndex(5);
    // Changing controls does not write the file; only the closing does.
    QVERIFY(!QFile::exists(qf::testing::preferencesPath()));
    // cancelNumberButton is the Number tab's Quit button; clicking it hides the window and writes
    // the preferences file.
    QTest::mouseClick(t.cancelNumberButton, Qt::LeftButton);
    QVERIFY(!h.window()->isVisible());
    QVERIFY(QFile::exists(qf::testing::preferencesPath()));
  }
  // A second harness opens from the file the first one wrote.
  WindowHarness next;
  const OperationTabs& t = next.tabs();
  QCOMPARE(t.oldText->text(), QStringLiteral("draft "));
  QCOMPARE(t.newText->text(), QStringLiteral(" "));
  QCOMPARE(next.control<QComboBox>("folderPopup")->currentIndex(), 2);
  QVERIFY(!t.stripTrailingSpaces->isChecked());
  QCOMPARE(t.nameCase->currentIndex(), 3);
  QCOMPARE(t.removeFirstMenu->currentIndex(), 2);
  QVERIFY(t.removeRegexCk->isChecked());
  // A box left untouched stays clear after reloading, so only the settings that were saved change
  // the controls.
  QVERIFY(!t.replaceRegexCk->isChecked());
  // Opens on the Number tab with the start number selected and the caption updated.
  QCOMPARE(t.currentIndex(), 5);
  // The start number is selected on opening, so typing replaces it.
  QCOMPARE(t.startNumField->selectedText(), QStringLiteral("7"));
  // With removeFirstMenu at row 2, "Replace entire name", the caption speaks of replacing the
  // name; tabChangeFocusRule shows the caption for placement row 1 instead.
  QCOMPARE(t.textLabel->text(), QStringLiteral("Text to replace name with:"));
  // The folder scope was applied before the tab was shown: the box keeps its built state.
  QVERIFY(!t.startOverCk->isEnabled());
}

void RenameWindowTest::everyEndingSavesOnce()
{
  WindowHarness h;
  const QString path = qf::testing::preferencesPath();
  h.window()->close();
  QVERIFY(QFile::exists(path));
  // The file is removed so that any later write would make it exist again.
  QVERIFY(QFile::remove(path));
  // A later quit command, or a second close, does not write the file again.
  h.app->quit();
  h.window()->close();
  QVERIFY(!QFile::exists(path));
}

void RenameWindowTest::storedOutOfRangeRowsSelectFirstRow()
{
  // Every popup row and the tab index are set out of range: 7 of three replace rows, -2, tab 9 of
  // six, row 1 which is the case separator, 5 of five extension rows, and 3 of three folder rows.
  PreferencesRecord record;
  record.resetToFirstRunDefaults();
  record.settings.replaceOptionPref = 7;
  record.settings.digitsMenuPref = -2;
  record.settings.defaultTab = 9;
  record.settings.nameCasePref = 1;
  record.settings.extensionCasePref = 5;
  record.settings.renameOptionsPref = 3;
  // As versionCheckAtOpening shows, this value keeps the opening from running a version check.
  record.nextVersionCheckTime = QStringLiteral("0");
  QVERIFY(record.save(record.settings));
  {
    WindowHarness h;
    QCOMPARE(h.tabs().replaceOptions->currentIndex(), 0);
    QCOMPARE(h.tabs().digitsMenu->currentIndex(), 0);
    QCOMPARE(h.tabs().currentIndex(), 0);
    QCOMPARE(h.tabs().nameCase->currentIndex(), 0);
    QCOMPARE(h.tabs().extensionCase->currentIndex(), 0);
    QCOMPARE(h.control<QComboBox>("folderPopup")->currentIndex(), 0);
    QVERIFY(h.window()->liveSettings() == h.window()->controlsState());
    h.window()->close();
  }
  // The file then holds the rows the window showed, as the command line reads the first file.
  PreferencesRecord reread;
  QVERIFY(reread.load());
  // readPopupsAsShown turns the stored rows into the rows a window shows, for example
  // replaceOptionPref 7 into 0 and nameCasePref 1 into 0; the file the window saved must match
  // that corrected record.
  RenameSettings shown = record.settings;
  readPopupsAsShown(shown);
  QCOMPARE(shown.replaceOptionPref, 0);
  QCOMPARE(shown.nameCasePref, 0);
  QVERIFY(reread.settings == shown);
}

void RenameWindowTest::tabChangeFocusRule()
{
  WindowHarness h;
  RenameWindow* w = h.window();
  OperationTabs& t = h.tabs();
  // Row 1, "Before file name", decides which caption the Number tab shows when it opens below.
  t.placementMenu->setCurrentIndex(1);
  // A start number is needed so that the selection check on the Number tab has text to select.
  t.startNumField->setText(QStringLiteral("12"));
  struct Case {
    int tab;
    QWidget* focus;
  };
  // The harness opens on tab 0, so each step from 1 to 5 and the final return to 0 is a real
  // change; on the Change Case tab the focus goes to the nameCase popup, not to a field.
  const Case cases[] = {{1, t.addBeforeField}, {2, t.removeField},   {3, t.stripField},
                        {4, t.nameCase},       {5, t.startNumField}, {0, t.oldText}};
  for (const Case& c : cases) {
    // Settling the preview first makes isPreviewPending show this tab change alone.
    h.tick(); // nothing left to refresh
    w->showTab(c.tab);
    QCOMPARE(t.currentIndex(), c.tab);
    QCOMPARE(t.currentWidget()->focusWidget(), c.focus);
    QVERIFY(w->session().isPreviewPending());
    // defaultTab is compared as qint64, the type the settings record holds.
    QCOMPARE(w->liveSettings().defaultTab, qint64(c.tab));
    if (c.tab == 5) {
      QCOMPARE(t.startNumField->selectedText(), QStringLiteral("12"));
      QCOMPARE(t.textLabel->text(), QStringLiteral("Text to insert after number:"));
    }
  }
  // Showing the tab already on show is no change.
  w->session().refresh(); // nothing left to refresh
  // Tab 0 is already on show after the loop, so nothing is marked for preview.
  w->showTab(0);
  QVERIFY(!w->session().isPreviewPending());
}

void RenameWindowTest::activeFieldAndInsertTag()
{
  // Built but not yet shown, so nothing has focus and the window has no insertion target.
  RenameSession session;
  RenameWindow w(session);
  // The spy counts each change of insertion target.
  QSignalSpy changed(&w, &RenameWindow::activeFieldChanged);
  OperationTabs& t = *w.tabs();
  QCOMPARE(w.activeField(), nullptr);
  w.insertTag(QStringLiteral("&filesize;")); // no target: nothing happens
  w.show();
  // Focus only follows setFocus in an active window, so the test waits for activation first.
  QVERIFY(QTest::qWaitForWindowActive(&w));
  t.oldText->setFocus();
  QCOMPARE(w.activeField(), t.oldText);
  // Exactly one signal for the first target.
  QCOMPARE(changed.count(), 1);
  // Number fields are not tag fields: the target stays where it was, also on another tab.
  w.showTab(3);
  // Showing the Strip Characters tab puts the focus on stripField, a tag field, so it becomes the
  // target.
  QCOMPARE(w.activeField(), t.stripField);
  t.stripNumberOfChars->setFocus();
  QCOMPARE(w.activeField(), t.stripField);
  t.oldText->setFocus();

  // Typing and focus changes alone do not move the target when the focus lands on a number field
  // or a popup.
  t.oldText->setText(QStringLiteral("photo"));
  // The cursor stands between "pho" and "to".
  t.oldText->setCursorPosition(3);
  // The Change Case tab focuses a popup, so the target stays on oldText in another tab.
  w.showTab(4);
  QCOMPARE(w.activeField(), t.oldText);
  w.session().refresh(); // nothing left to refresh
  // The tag goes in at the cursor: "pho" + "&filesize;" (10 characters) + "to", with the cursor
  // left after the tag at 3 + 10 = 13; the shown tab does not change.
  w.insertTag(QStringLiteral("&filesize;"));
  QCOMPARE(t.oldText->text(), QStringLiteral("pho&filesize;to"));
  QCOMPARE(t.oldText->cursorPosition(), 13);
  QVERIFY(!t.oldText->hasSelectedText());
  QVERIFY(w.session().isPreviewPending());
  QCOMPARE(w.liveSettings().oldTextPref, QStringLiteral("pho&filesize;to"));
  QCOMPARE(t.currentIndex(), 4);

  t.oldText->setText(QStringLiteral("photo"));
  // Selects "to", 2 characters from position 3, so the insertion replaces it.
  t.oldText->setSelection(3, 2);
  w.insertTag(QStringLiteral("&moddate-year;"));
  // "pho" plus the 14-character tag gives 17 characters, and the cursor ends at 17.
  QCOMPARE(t.oldText->text(), QStringLiteral("pho&moddate-year;"));
  QCOMPARE(t.oldText->cursorPosition(), 17);
}

void RenameWindowTest::stripKeyRule()
{
  WindowHarness h;
  OperationTabs& t = h.tabs();
  h.window()->showTab(3);
  t.stripField->setText(QStringLiteral("-_"));
  // The tab key in a number field leaves the character set alone; any other key empties it.
  QTest::keyClick(t.stripNumberOfChars, Qt::Key_Tab);
  QCOMPARE(t.stripField->text(), QStringLiteral("-_"));
  // Typing a digit in a number field empties the character set.
  QTest::keyClicks(t.stripNumberOfChars, QStringLiteral("3"));
  QCOMPARE(t.stripField->text(), QString());
  QCOMPARE(t.stripNumberOfChars->text(), QStringLiteral("3"));
  QTest::keyClicks(t.stripStartPosn, QStringLiteral("2"));
  QCOMPARE(h.window()->liveSettings().stripStartPref, QStringLiteral("2"));
  // Any key in the character field, the tab key included, empties both number fields.
  QTest::keyClick(t.stripField, Qt::Key_Tab);
  QCOMPARE(t.stripNumberOfChars->text(), QString());
  QCOMPARE(t.stripStartPosn->text(), QString());
  QCOMPARE(h.window()->liveSettings().stripLengthPref, QString());
}

void RenameWindowTest::caseSeparatorNeverStays()
{
  WindowHarness h;
  OperationTabs& t = h.tabs();
  for (QComboBox* popup : {t.nameCase, t.extensionCase}) {
    // Row 3 first makes the move to row 1 a real change; the separator is then refused and the
    // popup lands on row 0, "No change", not back on row 3.
    popup->setCurrentIndex(3);
    popup->setCurrentIndex(1);
    QCOMPARE(popup->currentIndex(), 0);
  }
  QCOMPARE(h.window()->liveSettings().nameCasePref, 0);
  QCOMPARE(h.window()->liveSettings().extensionCasePref, 0);
}

void RenameWindowTest::folderScopeEnablesStartOverOnNumberTab()
{
  WindowHarness h;
  OperationTabs& t = h.tabs();
  auto* scope = h.control<QComboBox>("folderPopup");
  // The scope changes while tab 0 is shown, so the box is not touched.
  scope->setCurrentIndex(1); // on another tab: no effect on the box
  QVERIFY(!t.startOverCk->isEnabled());
  // Showing the Number tab does not re-read the scope; the box follows only scope changes made
  // while that tab is shown.
  h.window()->showTab(5); // showing the tab does not change it either
  QVERIFY(!t.startOverCk->isEnabled());
  // While on the Number tab, rows 2 and 1 enable the box and row 0 disables it.
  scope->setCurrentIndex(2);
  QVERIFY(t.startOverCk->isEnabled());
  scope->setCurrentIndex(0);
  QVERIFY(!t.startOverCk->isEnabled());
  scope->setCurrentIndex(1);
  QVERIFY(t.startOverCk->isEnabled());
  h.window()->showTab(0);
  h.window()->session().refresh(); // nothing left to refresh
  // Back on tab 0, row 0 no longer disables the box, but the scope change still marks the preview.
  scope->setCurrentIndex(0);
  QVERIFY(t.startOverCk->isEnabled());
  QVERIFY(h.window()->session().isPreviewPending());
}

void RenameWindowTest::automaticDigitsWidth()
{
  WindowHarness h;
  OperationTabs& t = h.tabs();
  h.window()->showTab(5);
  // A one-digit increment leaves the start number alone to decide the width.
  t.incrementNumField->setText(QStringLiteral("1"));
  t.startNumField->clear();
  // Typing "250", a three-digit start, selects row 2, the "3" row, and writes it to the settings.
  QTest::keyClicks(t.startNumField, QStringLiteral("250"));
  QCOMPARE(t.digitsMenu->currentIndex(), 2);
  QCOMPARE(h.window()->liveSettings().digitsMenuPref, 2);
  // A five-digit step asks for more digits than the popup offers: it takes its widest row.
  QTest::keyClicks(t.incrementNumField, QStringLiteral("0000"));
  QCOMPARE(t.digitsMenu->currentIndex(), 3);
}

void RenameWindowTest::stripMacCharactersPreset()
{
  WindowHarness h;
  OperationTabs& t = h.tabs();
  // Values differing from the preset's are set first, so that every reset below is visible.
  t.stripNumberOfChars->setText(QStringLiteral("3"));
  t.stripStartPosn->setText(QStringLiteral("1"));
  t.stripUseExtensionCk->setChecked(false);
  t.stripLeadingSpaces->setChecked(false);
  h.window()->session().refresh(); // nothing left to refresh
  // The preset switches to the Strip Characters tab, makes stripField the target, fills in the
  // character set, empties both number fields and ticks all three boxes.
  h.window()->stripMacCharacters();
  QCOMPARE(t.currentIndex(), 3);
  QCOMPARE(h.window()->activeField(), t.stripField);
  QCOMPARE(t.stripField->text(), QStringLiteral("?[]/\\=+<>:;\",*|"));
  QCOMPARE(t.stripNumberOfChars->text(), QString());
  QCOMPARE(t.stripStartPosn->text(), QString());
  QVERIFY(t.stripUseExtensionCk->isChecked() && t.stripLeadingSpaces->isChecked() &&
          t.stripTrailingSpaces->isChecked());
  QVERIFY(h.window()->session().isPreviewPending());
  QVERIFY(h.window()->liveSettings() == h.window()->controlsState());
}

// Return is the tab's action button wherever the focus is; Escape its "Quit" button.
void RenameWindowTest::returnAndEscapeKeys()
{
  // A temporary folder holding one file to rename.
  qf::testing::TempTree files({QStringLiteral("a-1.txt")});
  WindowHarness h;
  OperationTabs& t = h.tabs();
  // Opening the file lists it in the window.
  h.app->openDocument(files.item(QStringLiteral("a-1.txt")));
  t.oldText->setText(QStringLiteral("-"));
  t.newText->setText(QStringLiteral("_"));
  // Return in the replacement field runs the Replace tab's action: replacing the first "-" with
  // "_" renames a-1.txt to a_1.txt.
  QTest::keyClick(t.newText, Qt::Key_Return);
  QVERIFY(files.exists(QStringLiteral("a_1.txt")));
  // Escape in a popup acts as that tab's Quit button: the window hides and the preferences are
  // saved.
  QTest::keyClick(t.replaceOptions, Qt::Key_Escape);
  QVERIFY(!h.window()->isVisible());
  QVERIFY(QFile::exists(qf::testing::preferencesPath()));
}

void RenameWindowTest::versionCheckAtOpening()
{
  {
    // On a first run the opening runs one version check, and the program starts.
    WindowHarness firstRun;
    QCOMPARE(firstRun.versionChecks, 1);
    QVERIFY(firstRun.started);
  }
  {
    PreferencesRecord record;
    record.resetToFirstRunDefaults();
    // With this value stored, the opening runs no version check.
    record.nextVersionCheckTime = QStringLiteral("0");
    record.settings.oldTextPref = QStringLiteral("kept");
    QVERIFY(record.save(record.settings));
    WindowHarness off;
    QCOMPARE(off.versionChecks, 0);
  }
  {
    // "Download Now": the program ends, and the settings it opened with are kept.
    PreferencesRecord record;
    record.resetToFirstRunDefaults();
    record.settings.oldTextPref = QStringLiteral("kept");
    QVERIFY(record.save(record.settings));
    // Here the version check ends the program: there is one check, the program does not start, the
    // window is hidden and the application is told to quit.
    WindowHarness leaving(true);
    QCOMPARE(leaving.versionChecks, 1);
    QVERIFY(!leaving.started);
    QVERIFY(!leaving.window()->isVisible());
    QVERIFY(leaving.app->quitApplication);
  }
  // The file read last still holds "kept", so the ending through the version check did not replace
  // the settings the program opened with.
  PreferencesRecord reread;
  reread.resetToFirstRunDefaults();
  QVERIFY(reread.load());
  QCOMPARE(reread.settings.oldTextPref, QStringLiteral("kept"));
}

// Each "Regular expression" box follows its tab's occurrence popup when tabbing, and Space ticks it.
void RenameWindowTest::regexBoxesByKeyboard()
{
  WindowHarness h;
  OperationTabs& t = h.tabs();
  // Keyboard focus needs an active window, so the test waits for it first.
  QVERIFY(QTest::qWaitForWindowActive(h.window()));
  const std::pair<int, std::pair<QComboBox*, QCheckBox*>> tabs[] = {{0, {t.replaceOptions, t.replaceRegexCk}},
                                                                    {2, {t.removeOptions, t.removeRegexCk}}};
  for (const auto& [tab, controls] : tabs) {
    h.window()->showTab(tab);
    controls.first->setFocus();
    // Tab from the occurrence popup must land on that tab's box.
    QTest::keyClick(controls.first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), controls.second);
    // The box accepts focus by Tab; Space then ticks it.
    QVERIFY(controls.second->focusPolicy() & Qt::TabFocus);
    QTest::keyClick(controls.second, Qt::Key_Space);
    QVERIFY(controls.second->isChecked());
  }
  // Ticking by keyboard writes both settings like a click does.
  QVERIFY(h.window()->liveSettings().replaceRegexPref && h.window()->liveSettings().removeRegexPref);
}

void RenameWindowTest::invalidPattern_data()
{
  QTest::addColumn<int>("tab");
  QTest::addColumn<QString>("pattern");
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("fixed");
  QTest::addColumn<QStringList>("rows");
  // Once fixed, "(\d)" replaced by "#" turns a1.txt into a#.txt, while b.txt has no digit and
  // stays as it is.
  QTest::newRow("replace/openParenthesis") << 0 << "(\\d"
                                           << "missing closing parenthesis at position 4"
                                           << "(\\d)" << QStringList({"a#.txt", "b.txt"});
  // Once fixed, "[ab]" removes the first a or b: a1.txt becomes 1.txt and b.txt becomes .txt.
  QTest::newRow("remove/openClass") << 2 << "[ab"
                                    << "missing terminating ] for character class at position 4"
                                    << "[ab]" << QStringList({"1.txt", ".txt"});
}

// A pattern that does not compile: its message beside the field, as the field's tooltip and
// accessible description; no preview rows; the tab's button disabled, also after another tab's
// pass and for the Return key. Fixed, everything comes back.
void RenameWindowTest::invalidPattern()
{
  QFETCH(int, tab);
  QFETCH(QString, pattern);
  QFETCH(QString, message);
  QFETCH(QString, fixed);
  QFETCH(QStringList, rows);
  qf::testing::TempTree files({QStringLiteral("a1.txt"), QStringLiteral("b.txt")});
  WindowHarness h;
  OperationTabs& t = h.tabs();
  for (const QString& name : {QStringLiteral("a1.txt"), QStringLiteral("b.txt")})
    h.app->openDocument(files.item(name));
  // The field, box, message label and button all belong to the tab under test.
  QLineEdit* field = tab == 0 ? t.oldText : t.removeField;
  QCheckBox* box = tab == 0 ? t.replaceRegexCk : t.removeRegexCk;
  QLabel* shown = tab == 0 ? t.replacePatternError : t.removePatternError;
  QPushButton* button = t.actionButton(tab);
  h.window()->showTab(tab);
  // The replacement "#" only affects the Replace tab.
  t.newText->setText(QStringLiteral("#"));
  field->setText(pattern);
  // The box is still clear, so the pattern counts as plain text and raises no error.
  QVERIFY(shown->isHidden()); // plain text until the box is ticked
  QVERIFY(button->isEnabled());

  box->setChecked(true);
  // tick runs the preview pass that compiles the pattern.
  h.tick();
  QCOMPARE(h.previewRows(), QStringList());
  QVERIFY(!shown->isHidden());
  QCOMPARE(shown->text(), message);
  QCOMPARE(field->toolTip(), message);
  QCOMPARE(field->accessibleDescription(), message);
  QVERIFY(!button->isEnabled());
  // Return cannot run the disabled action, so the listing is unchanged.
  QTest::keyClick(field, Qt::Key_Return);
  QCOMPARE(files.listing(), QStringList({"a1.txt", "b.txt"}));

  // Another tab's pass enables the buttons it disabled, but not this one.
  h.window()->showTab(4);
  // Running the Change Case tab's pass enables that tab's own button again.
  t.actionButton(4)->click();
  QVERIFY(!button->isEnabled());
  QVERIFY(t.actionButton(4)->isEnabled());
  h.window()->showTab(tab);

  // A compiling pattern hides the message, clears the tooltip and accessible description, enables
  // the button and gives the preview rows from the data.
  field->setText(fixed);
  h.tick();
  QVERIFY(shown->isHidden());
  QCOMPARE(field->toolTip(), QString());
  QCOMPARE(field->accessibleDescription(), QString());
  QVERIFY(button->isEnabled());
  QCOMPARE(h.previewRows(), rows);
}

// A pattern that backtracks without end on one name: that name gets no row and the message says
// so; the others are previewed and the button stays usable.
void RenameWindowTest::patternNeedingTooManySteps()
{
  // Sixty a's followed by "!" make "(a+)+$" fail only after trying a number of splits that grows
  // with each added a, while "aaa" matches at once.
  const QString pathological = QString(60, u'a') + u'!';
  qf::testing::TempTree files({pathological, QStringLiteral("aaa")});
  WindowHarness h;
  OperationTabs& t = h.tabs();
  h.app->openDocument(files.item(pathological));
  h.app->openDocument(files.item(QStringLiteral("aaa")));
  t.replaceRegexCk->setChecked(true);
  t.oldText->setText(QStringLiteral("(a+)+$"));
  t.newText->setText(QStringLiteral("x"));
  // After the pass, "aaa" is replaced whole by "x"; the long name is refused.
  h.tick();
  // The refused name keeps its row, dimmed, with the reason.
  QCOMPARE(h.previewRows(), QStringList({pathological, "x"}));
  QCOMPARE(h.previewList()->model()->index(0, 0).data(Qt::ToolTipRole).toString(),
           QStringLiteral("the regular expression needs too many steps"));
  QVERIFY(!t.replacePatternError->isHidden());
  QCOMPARE(t.replacePatternError->text(),
           QStringLiteral("One name is left as it is: the regular expression needs too many steps."));
  // Unlike a pattern that does not compile, a refused name leaves the button enabled and puts
  // nothing in the field's tooltip.
  QVERIFY(t.replaceButton->isEnabled());
  QCOMPARE(t.oldText->toolTip(), QString());

  // The same file listed again makes two refused names; previewUpdateRequired marks the preview so
  // the next tick counts them.
  h.app->openDocument(files.item(pathological)); // listed twice
  h.window()->previewUpdateRequired();
  h.tick();
  // With two names the message switches to its plural form.
  QCOMPARE(t.replacePatternError->text(),
           QStringLiteral("2 names are left as they are: the regular expression needs too many steps."));

  // The button renames only "aaa"; the refused name keeps its file name.
  t.replaceButton->click();
  QCOMPARE(files.listing(), QStringList({pathological, "x"}));
  // The pattern "a" needs few steps, so the message goes away.
  t.oldText->setText(QStringLiteral("a"));
  h.tick();
  QVERIFY(t.replacePatternError->isHidden());
}

// QTEST_MAIN builds the application and runs this class; the included moc file is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(RenameWindowTest)
#include "RenameWindowTest.moc"
