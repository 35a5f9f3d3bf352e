// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog: every control against its record field, the opening order, the
// enabling, focus, digits, case, strip and update-check rules, OK and Cancel.
#include "shell/PreferencesWindow.h"
#include "settings/Preferences.h"
#include "shell/VersionCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <variant>

namespace {

// Record field and the dialog control that shows it.
struct Binding {
  // Name of the field in the settings table, as looked up by findSettingsField.
  const char* field;
  // Object name of the dialog control.
  const char* control;
};

// Each row becomes one data row of controlsShowTheRecord and of okWritesEachControl, named after
// the field.
const Binding bindings[] = {
    {"defaultTab", "defaultTabMenu"},
    {"renameOptionsPref", "folderPopupDefault"},
    {"oldTextPref", "oldTextDefault"},
    {"newTextPref", "newTextDefault"},
    {"replaceOptionPref", "replaceOptionsDefault"},
    {"replaceLeadingPref", "replaceLeadingCkBoxDefault"},
    {"replaceTrailingPref", "replaceTrailingCkBoxDefault"},
    {"addBeforePref", "addBeforeFieldDefault"},
    {"addAfterPref", "addAfterFieldDefault"},
    {"suffixUseExtensionPref", "suffixUseExtensionCkDefault"},
    {"prefixLeadingPref", "prefixLeadingCkBoxDefault"},
    {"prefixTrailingPref", "prefixTrailingCkBoxDefault"},
    {"removeFieldPref", "removeFieldDefault"},
    {"removeOptionPref", "removeOptionsDefault"},
    {"removeLeadingPref", "removeLeadingCkBoxDefault"},
    {"removeTrailingPref", "removeTrailingCkBoxDefault"},
    {"stripFieldPref", "stripFieldDefault"},
    {"stripLengthPref", "stripNumberOfCharsDefault"},
    {"stripStartPref", "stripStartPosnDefault"},
    {"stripKeepExtensionsPref", "stripUseExtensionCkDefault"},
    {"stripLeadingSpacesPref", "stripLeadingCkBoxDefault"},
    {"stripTrailingSpacesPref", "stripTrailingCkBoxDefault"},
    {"nameCasePref", "nameCaseDefault"},
    {"extensionCasePref", "extensionCaseDefault"},
    {"caseLeadingSpacesPref", "caseLeadingSpacesDefault"},
    {"caseTrailingSpacesPref", "caseTrailingSpacesDefault"},
    {"startNumPref", "startNumFieldDefault"},
    {"incrementNumPref", "incrementNumFieldDefault"},
    {"preceedFieldPref", "preceedFieldDefault"},
    {"digitsMenuPref", "digitsMenuDefault"},
    {"placementPref", "placementMenuDefault"},
    {"removeNumbersFirstPref", "removeFirstMenuDefault"},
    {"numberUseExtensionsPref", "numberUseExtensionsCkDefault"},
    {"startOverPref", "startOverCkDefault"},
    {"numberLeadingSpacesPref", "numberLeadingSpacesCkDefault"},
    {"numberTrailingSpacesPref", "numberTrailingSpacesCkDefault"},
    {"useMostRecent", "useRecentCheckbox"},
    {"replaceRegexPref", "replaceRegexCkDefault"},
    {"removeRegexPref", "removeRegexCkDefault"},
};

// First-run defaults with a fixed next-check date, so a test can tell whether the dialog rewrote
// it; elsewhere "0" stands for the check being off.
qf::PreferencesRecord defaultRecord()
{
  qf::PreferencesRecord record;
  record.resetToFirstRunDefaults();
  record.nextVersionCheckTime = QStringLiteral("1/2/25");
  return record;
}

// Compares only the settings block and the two version-check members.
bool sameRecord(const qf::PreferencesRecord& a, const qf::PreferencesRecord& b)
{
  return a.settings == b.settings && a.lastCheckedVersion == b.lastCheckedVersion &&
         a.nextVersionCheckTime == b.nextVersionCheckTime;
}

// A value unlike the first-run default: "7" for texts (digits fit every field), the last row for
// popups, unticked for check boxes.
void setFieldToOddValue(qf::RenameSettings& block, const qf::SettingsField& field, const QComboBox* popup)
{
  // The member type is read through a dereference of the pointer-to-member; integer fields need a
  // non-null popup for the row count, and booleans are flipped rather than cleared, so they differ
  // from any default.
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(block.*member)>;
        if constexpr (std::is_same_v<T, QString>)
          block.*member = QStringLiteral("7");
        else if constexpr (std::is_same_v<T, qint64>)
          block.*member = popup->count() - 1;
        else
          block.*member = !(block.*member);
      },
      field.member);
}

// Returns the same QVariant types as fieldValue (QString, qint64, bool), so the two compare equal
// only when type and value agree; any control that is not a line edit or combo box is taken to be
// a check box.
QVariant controlValue(QWidget* control)
{
  if (auto* field = qobject_cast<QLineEdit*>(control))
    return field->text();
  if (auto* popup = qobject_cast<QComboBox*>(control))
    return qint64(popup->currentIndex());
  return qobject_cast<QCheckBox*>(control)->isChecked();
}

// The inverse of controlValue; a popup's qint64 is narrowed to an int index.
void setControlValue(QWidget* control, const QVariant& value)
{
  if (auto* field = qobject_cast<QLineEdit*>(control))
    field->setText(value.toString());
  else if (auto* popup = qobject_cast<QComboBox*>(control))
    popup->setCurrentIndex(value.toInt());
  else
    qobject_cast<QCheckBox*>(control)->setChecked(value.toBool());
}

// Wraps the member's value in a QVariant of the member's own type.
QVariant fieldValue(const qf::RenameSettings& block, const qf::SettingsField& field)
{
  return std::visit([&](auto member) { return QVariant::fromValue(block.*member); }, field.member);
}

// A missing control aborts the whole run with qFatal instead of failing one test.
template <typename T> T* child(QWidget& window, const char* name)
{
  T* result = window.findChild<T*>(QString::fromLatin1(name));
  if (!result)
    qFatal("no control %s", name);
  return result;
}

// A click on the box's indicator, where a check box answers the mouse however wide it is laid out.
void clickBox(QCheckBox* box)
{
  // x = 8 lands on the indicator at the left, at half the box's height.
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

} // namespace

class PreferencesWindowTest : public QObject {
  Q_OBJECT

private slots:
  void shape()
  {
    qf::PreferencesRecord record = defaultRecord();
    qf::PreferencesWindow dialog(record);
    // Equal minimum and maximum sizes fix the dialog at 600 by 468.
    QCOMPARE(dialog.objectName(), QStringLiteral("preferencesWindow"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Quillfern Preferences"));
    QCOMPARE(dialog.minimumSize(), QSize(600, 468));
    QCOMPARE(dialog.maximumSize(), QSize(600, 468));
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    // Nothing counts as a version-check change until the user touches the box.
    QVERIFY(!dialog.versionCheckChanged());

    const std::pair<const char*, const char*> captions[] = {
        {"useRecentCheckbox", "Use Most Recent Selections"},
        {"check4UpdatesCheckbox", "Check for Quillfern Updates"},
        {"PrefCancelButton", "Cancel"},
        {"PrefOKButton", "OK"},
        {"replaceLeadingCkBoxDefault", "Remove Leading Spaces"},
        {"suffixUseExtensionCkDefault", "Keep extensions"},
        {"startOverCkDefault", "Start over in Folders"},
        {"numberTrailingSpacesCkDefault", "Remove Trailing Spaces"},
        {"replaceRegexCkDefault", "Regular expression"},
        {"removeRegexCkDefault", "Regular expression"},
    };
    for (const auto& [name, caption] : captions)
      QCOMPARE(child<QAbstractButton>(dialog, name)->text(), QString::fromUtf8(caption));
    QCOMPARE(child<QLabel>(dialog, "defaultLabel")->text(), QStringLiteral("Default tab:"));
    QVERIFY(child<QLabel>(dialog, "StaticText14")
                ->text()
                .endsWith(QStringLiteral("check the \"Use most recent settings\" box.")));
    // As the default button, OK is what Return triggers in updateCheck.
    QVERIFY(child<QPushButton>(dialog, "PrefOKButton")->isDefault());

    // The case popups carry a blank separator at row 1.
    const std::pair<const char*, QStringList> rows[] = {
        {"nameCaseDefault",
         {"No change", "", "all lower case", "ALL UPPER CASE", "Title Caps", "Initial caps"}},
        {"extensionCaseDefault", {"No change", "", "all lower case", "ALL UPPER CASE", "Initial caps"}},
        {"removeFirstMenuDefault", {"Add numbers to name", "Remove numbers first", "Replace name"}},
        {"folderPopupDefault",
         {"Rename listed items only", "Rename items, folders and folder contents",
          "Rename items and contents but not folders"}},
        {"defaultTabMenu",
         {"Replace", "Prefix/Suffix", "Remove", "Strip Characters", "Change Case", "Number"}},
    };
    for (const auto& [name, expected] : rows) {
      auto* popup = child<QComboBox>(dialog, name);
      QStringList actual;
      for (int i = 0; i < popup->count(); ++i)
        actual << popup->itemText(i);
      QCOMPARE(actual, expected);
    }
    // The new boxes start clear and follow their tab's popup in the keyboard order.
    for (const auto& [popup, box] : {std::pair{"replaceOptionsDefault", "replaceRegexCkDefault"},
                                     std::pair{"removeOptionsDefault", "removeRegexCkDefault"}}) {
      QVERIFY(!child<QCheckBox>(dialog, box)->isChecked());
      // In keyboard order, each popup's next widget is its regex box.
      QCOMPARE(child<QWidget>(dialog, popup)->nextInFocusChain(), child<QWidget>(dialog, box));
    }
    auto* tabs = child<QTabWidget>(dialog, "functionTab");
    QCOMPARE(tabs->count(), 6);
    QCOMPARE(tabs->tabText(5), QStringLiteral("Number"));

    // Every field named by a label reaches it through the label.
    for (const char* name :
         {"oldTextDefault", "addBeforeFieldDefault", "stripStartPosnDefault", "nameCaseDefault",
          "startNumFieldDefault", "digitsMenuDefault", "defaultTabMenu"}) {
      QWidget* control = child<QWidget>(dialog, name);
      bool labelled = false;
      for (QLabel* label : dialog.findChildren<QLabel*>())
        labelled = labelled || label->buddy() == control;
      QVERIFY2(labelled, name);
    }
  }

  void controlsShowTheRecord_data()
  {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(std::size(bindings)); ++i)
      QTest::newRow(bindings[i].field) << i;
  }

  // Each field, set apart from its default, shows in its own control; OK then writes it back
  // unchanged and leaves every other field alone.
  void controlsShowTheRecord()
  {
    QFETCH(int, index);
    const Binding& binding = bindings[index];
    const qf::SettingsField* field = qf::findSettingsField(binding.field);
    QVERIFY(field);

    qf::PreferencesRecord record = defaultRecord();
    {
      // A throwaway dialog on a separate record only supplies the popup's row count; it is
      // destroyed before the dialog under test is built, so the record being checked is untouched.
      qf::PreferencesRecord probe = defaultRecord();
      qf::PreferencesWindow dialog(probe);
      setFieldToOddValue(record.settings, *field, dialog.findChild<QComboBox*>(binding.control));
    }
    const qf::PreferencesRecord expected = record;
    qf::PreferencesWindow dialog(record);
    // The dialog must show the odd value as it opens.
    QCOMPARE(controlValue(child<QWidget>(dialog, binding.control)), fieldValue(record.settings, *field));
    child<QPushButton>(dialog, "PrefOKButton")->click();
    // OK writes every control back, so the record must equal its own copy taken before opening.
    QVERIFY(sameRecord(record, expected));
  }

  void okWritesEachControl_data() { controlsShowTheRecord_data(); }

  // The other way round: a control changed in the dialog reaches only its own field, disabled or not.
  void okWritesEachControl()
  {
    QFETCH(int, index);
    const Binding& binding = bindings[index];
    const qf::SettingsField* field = qf::findSettingsField(binding.field);

    qf::PreferencesRecord record = defaultRecord();
    qf::PreferencesRecord expected = record;
    qf::PreferencesWindow dialog(record);
    QWidget* control = child<QWidget>(dialog, binding.control);
    // The expected value is computed with this dialog's popup, and the control is set from it
    // directly; defaultRecord has useMostRecent ticked, so most of these controls are disabled,
    // and OK must write them all the same.
    setFieldToOddValue(expected.settings, *field, qobject_cast<QComboBox*>(control));
    setControlValue(control, fieldValue(expected.settings, *field));
    child<QPushButton>(dialog, "PrefOKButton")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(sameRecord(record, expected));
  }

  void cancelTouchesNothing()
  {
    qf::PreferencesRecord record = defaultRecord();
    record.settings.oldTextPref = QStringLiteral("old");
    record.settings.useMostRecent = false;
    const qf::PreferencesRecord before = record;
    qf::PreferencesWindow dialog(record);
    // Showing the dialog and waiting for exposure lets the typed keys and mouse clicks reach the
    // widgets.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(child<QLineEdit>(dialog, "oldTextDefault"), QStringLiteral("er"));
    // The typing, both clicks and the popup change below must all be discarded by Cancel.
    clickBox(child<QCheckBox>(dialog, "useRecentCheckbox"));
    clickBox(child<QCheckBox>(dialog, "check4UpdatesCheckbox"));
    child<QComboBox>(dialog, "defaultTabMenu")->setCurrentIndex(3);
    QTest::mouseClick(child<QPushButton>(dialog, "PrefCancelButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(sameRecord(record, before));
  }

  void escapeCancels()
  {
    qf::PreferencesRecord record = defaultRecord();
    const qf::PreferencesRecord before = record;
    qf::PreferencesWindow dialog(record);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    child<QCheckBox>(dialog, "replaceLeadingCkBoxDefault")->setChecked(false);
    // Escape on the dialog must reject it just as Cancel does, even after an edit.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(sameRecord(record, before));
  }

  void mostRecentModeDisablesTheDefaults()
  {
    qf::PreferencesRecord record = defaultRecord();
    qf::PreferencesWindow dialog(record);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Widgets that follow the most-recent box, enabled only while it is unticked.
    const char* const governed[] = {"defaultLabel",       "defaultTabMenu", "functionTab",
                                    "folderPopupDefault", "oldTextDefault", "numberTrailingSpacesCkDefault"};
    auto* box = child<QCheckBox>(dialog, "useRecentCheckbox");
    QVERIFY(box->isChecked());
    // The box starts ticked, so the expected states run disabled, then enabled after the first
    // click, then disabled after the second; the update box stays enabled throughout.
    for (const bool editable : {false, true, false}) {
      for (const char* name : governed)
        QVERIFY2(child<QWidget>(dialog, name)->isEnabled() == editable, name);
      QVERIFY(child<QWidget>(dialog, "check4UpdatesCheckbox")->isEnabled());
      clickBox(box);
    }
  }

  // For each default tab, the control that should hold focus once the dialog is active.
  void opensOnTheDefaultTabWithItsFocus_data()
  {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");
    QTest::newRow("replace") << 0 << "oldTextDefault";
    QTest::newRow("prefixSuffix") << 1 << "addBeforeFieldDefault";
    QTest::newRow("remove") << 2 << "removeFieldDefault";
    QTest::newRow("strip") << 3 << "stripFieldDefault";
    QTest::newRow("changeCase") << 4 << "nameCaseDefault";
    QTest::newRow("number") << 5 << "startNumFieldDefault";
  }

  void opensOnTheDefaultTabWithItsFocus()
  {
    QFETCH(int, tab);
    QFETCH(QString, focus);
    qf::PreferencesRecord record = defaultRecord();
    record.settings.useMostRecent = false;
    record.settings.defaultTab = tab;
    // A known start number lets the Number row check that its whole text is selected.
    record.settings.startNumPref = QStringLiteral("42");
    qf::PreferencesWindow dialog(record);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(child<QTabWidget>(dialog, "functionTab")->currentIndex(), tab);
    QCOMPARE(child<QComboBox>(dialog, "defaultTabMenu")->currentIndex(), tab);
    // QTRY is used because the focus may settle only after more events are processed.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    if (tab == 5)
      QCOMPARE(child<QLineEdit>(dialog, "startNumFieldDefault")->selectedText(), QStringLiteral("42"));
  }

  // Changing tab moves the focus to that tab's first field; on the Number tab, the start text is
  // also selected.
  void changingTabMovesTheFocus()
  {
    qf::PreferencesRecord record = defaultRecord();
    record.settings.useMostRecent = false;
    record.settings.startNumPref = QStringLiteral("9");
    qf::PreferencesWindow dialog(record);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* tabs = child<QTabWidget>(dialog, "functionTab");
    tabs->setCurrentIndex(5);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(dialog, "startNumFieldDefault"));
    QCOMPARE(child<QLineEdit>(dialog, "startNumFieldDefault")->selectedText(), QStringLiteral("9"));
    tabs->setCurrentIndex(2);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(dialog, "removeFieldDefault"));
  }

  // Columns: the two number texts in the record, the digits row in the record, the field typed
  // into, the text typed, and the row expected afterwards.
  void digitsRule_data()
  {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("increment");
    QTest::addColumn<int>("digitsRow");
    QTest::addColumn<QString>("typeInto");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expectedRow");
    // Typing makes the edited text longer than the other, so the row rises to its length minus
    // one: "123" has 3 digits, giving row 2. The row never goes down, and nothing happens while
    // the text is no longer than the other field.
    QTest::newRow("start/raisesToThree") << ""
                                         << "1" << 0 << "startNumFieldDefault"
                                         << "123" << 2;
    QTest::newRow("start/neverLowers") << ""
                                       << "1" << 3 << "startNumFieldDefault"
                                       << "12" << 3;
    QTest::newRow("start/notLongerThanIncrement") << ""
                                                  << "100" << 0 << "startNumFieldDefault"
                                                  << "12" << 0;
    QTest::newRow("increment/notLongerThanStart") << "123"
                                                  << "" << 0 << "incrementNumFieldDefault"
                                                  << "12" << 0;
    QTest::newRow("increment/longerRaises") << "1"
                                            << "" << 0 << "incrementNumFieldDefault"
                                            << "1000" << 3;
    // Only four characters are taken: "12345" leaves "1234", which gives row 3.
    QTest::newRow("start/fifthDigitRefused") << ""
                                             << "1" << 0 << "startNumFieldDefault"
                                             << "12345" << 3;
  }

  void digitsRule()
  {
    QFETCH(QString, start);
    QFETCH(QString, increment);
    QFETCH(int, digitsRow);
    QFETCH(QString, typeInto);
    QFETCH(QString, typed);
    QFETCH(int, expectedRow);
    qf::PreferencesRecord record = defaultRecord();
    record.settings.useMostRecent = false;
    record.settings.defaultTab = 5;
    record.settings.startNumPref = start;
    record.settings.incrementNumPref = increment;
    record.settings.digitsMenuPref = digitsRow;
    qf::PreferencesWindow dialog(record);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Opening ends on the record's row, whatever the number texts asked for on the way.
    QCOMPARE(child<QComboBox>(dialog, "digitsMenuDefault")->currentIndex(), digitsRow);
    auto* field = child<QLineEdit>(dialog, typeInto.toLatin1().constData());
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, typed);
    // Typing past four characters is refused, so only the first four typed characters remain.
    QCOMPARE(field->text(), typed.left(4));
    QCOMPARE(child<QComboBox>(dialog, "digitsMenuDefault")->currentIndex(), expectedRow);
  }

  // A five-digit number from the record asks for a row the popup lacks: it takes the last row.
  void digitsRuleBeyondTheLastRow()
  {
    // A five-digit start number from the record is shown whole, and the row stays at the record's
    // 1. Setting "123456" (6 digits, longer than 5) asks for row 5, which the popup lacks, so the
    // last row, 3, is taken; no show() is needed for the rule to run.
    qf::PreferencesRecord record = defaultRecord();
    record.settings.useMostRecent = false;
    record.settings.startNumPref = QStringLiteral("12345");
    record.settings.incrementNumPref = QStringLiteral("1");
    record.settings.digitsMenuPref = 1;
    qf::PreferencesWindow dialog(record);
    auto* digits = child<QComboBox>(dialog, "digitsMenuDefault");
    QCOMPARE(digits->currentIndex(), 1);
    QCOMPARE(child<QLineEdit>(dialog, "startNumFieldDefault")->text(), QStringLiteral("12345"));
    child<QLineEdit>(dialog, "incrementNumFieldDefault")->setText(QStringLiteral("123456"));
    QCOMPARE(digits->currentIndex(), 3);
  }

  void caseSeparatorFallsBackToNoChange_data()
  {
    QTest::addColumn<QString>("popup");
    QTest::newRow("name") << "nameCaseDefault";
    QTest::newRow("extension") << "extensionCaseDefault";
  }

  // Row 1 is the blank separator: a record row of 1 opens as row 0, and choosing row 1 from code
  // falls back to 0 rather than to the row chosen before it.
  void caseSeparatorFallsBackToNoChange()
  {
    QFETCH(QString, popup);
    qf::PreferencesRecord record = defaultRecord();
    record.settings.nameCasePref = 1;
    record.settings.extensionCasePref = 1;
    qf::PreferencesWindow dialog(record);
    auto* menu = child<QComboBox>(dialog, popup.toLatin1().constData());
    QCOMPARE(menu->currentIndex(), 0);
    menu->setCurrentIndex(3);
    menu->setCurrentIndex(1);
    QCOMPARE(menu->currentIndex(), 0);
  }

  // Any text key in the characters field empties both number fields; a digit in a number field
  // empties the characters field. Tab, Backtab and Shift alone empty nothing. A letter refused by
  // the position field still empties the characters field.
  void stripWaysExcludeEachOther_data()
  {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("setEmptied");       // "Characters to remove" emptied
    QTest::addColumn<bool>("positionsEmptied"); // both number fields emptied
    QTest::newRow("set/letter") << "stripFieldDefault" << int(Qt::Key_A) << false << true;
    QTest::newRow("set/tab") << "stripFieldDefault" << int(Qt::Key_Tab) << false << true;
    QTest::newRow("set/shiftAlone") << "stripFieldDefault" << int(Qt::Key_Shift) << false << false;
    QTest::newRow("count/digit") << "stripNumberOfCharsDefault" << int(Qt::Key_3) << true << false;
    QTest::newRow("count/tab") << "stripNumberOfCharsDefault" << int(Qt::Key_Tab) << false << false;
    QTest::newRow("count/backtab") << "stripNumberOfCharsDefault" << int(Qt::Key_Backtab) << false << false;
    QTest::newRow("position/letterRefusedStillEmpties")
        << "stripStartPosnDefault" << int(Qt::Key_X) << true << false;
  }

  void stripWaysExcludeEachOther()
  {
    QFETCH(QString, field);
    QFETCH(int, key);
    QFETCH(bool, setEmptied);
    QFETCH(bool, positionsEmptied);
    qf::PreferencesRecord record = defaultRecord();
    record.settings.useMostRecent = false;
    // Tab 3 is the strip tab, so its fields are on the page that opens.
    record.settings.defaultTab = 3;
    record.settings.stripFieldPref = QStringLiteral("xyz");
    record.settings.stripLengthPref = QStringLiteral("2");
    record.settings.stripStartPref = QStringLiteral("5");
    qf::PreferencesWindow dialog(record);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* target = child<QLineEdit>(dialog, field.toLatin1().constData());
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(child<QLineEdit>(dialog, "stripFieldDefault")->text().isEmpty(), setEmptied);
    QCOMPARE(child<QLineEdit>(dialog, "stripNumberOfCharsDefault")->text().isEmpty(), positionsEmptied);
    QCOMPARE(child<QLineEdit>(dialog, "stripStartPosnDefault")->text().isEmpty(), positionsEmptied);
  }

  // Start-over is disabled only when the folder scope changes to row 0 while the Number tab is
  // current, and it comes back for any other row.
  void folderScopeGovernsStartOverOnTheNumberTab()
  {
    qf::PreferencesRecord record = defaultRecord();
    record.settings.useMostRecent = false;
    qf::PreferencesWindow dialog(record);
    auto* folders = child<QComboBox>(dialog, "folderPopupDefault");
    auto* startOver = child<QCheckBox>(dialog, "startOverCkDefault");
    auto* tabs = child<QTabWidget>(dialog, "functionTab");
    QVERIFY(startOver->isEnabled());
    folders->setCurrentIndex(1);
    // Scope changes on another tab leave the box as it was.
    folders->setCurrentIndex(0); // on the Replace tab: nothing happens
    QVERIFY(startOver->isEnabled());
    tabs->setCurrentIndex(5);
    folders->setCurrentIndex(2);
    QVERIFY(startOver->isEnabled());
    folders->setCurrentIndex(0);
    QVERIFY(!startOver->isEnabled());
    folders->setCurrentIndex(1);
    QVERIFY(startOver->isEnabled());
  }

  // A "0" date means the check is off. A user toggle writes today's short date when ticking and
  // "0" when unticking, even when it ends where it began: a double click rewrites today over
  // "1/2/25". The untouched rows keep the record's value.
  void updateCheck_data()
  {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("mouseClicks");
    QTest::addColumn<int>("spacePresses");
    QTest::addColumn<QString>("after"); // "today" for today's short date
    QTest::newRow("untouched/keepsRemindDate") << "1/2/25" << 0 << 0 << "1/2/25";
    QTest::newRow("untouched/keepsOff") << "0" << 0 << 0 << "0";
    QTest::newRow("mouse/off") << "1/2/25" << 1 << 0 << "0";
    QTest::newRow("mouse/on") << "0" << 1 << 0 << "today";
    QTest::newRow("mouse/twiceRewritesToday") << "1/2/25" << 2 << 0 << "today";
    QTest::newRow("mouse/twiceRewritesOff") << "0" << 2 << 0 << "0";
    // The box works from the keyboard as well.
    QTest::newRow("keyboard/off") << "1/2/25" << 0 << 1 << "0";
    QTest::newRow("keyboard/on") << "0" << 0 << 1 << "today";
  }

  void updateCheck()
  {
    QFETCH(QString, before);
    QFETCH(int, mouseClicks);
    QFETCH(int, spacePresses);
    QFETCH(QString, after);
    qf::PreferencesRecord record = defaultRecord();
    record.nextVersionCheckTime = before;
    qf::PreferencesWindow dialog(record);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* box = child<QCheckBox>(dialog, "check4UpdatesCheckbox");
    QCOMPARE(box->isChecked(), before != QLatin1String("0"));
    for (int i = 0; i < mouseClicks; ++i)
      clickBox(box);
    // Focus goes to the box so that Space toggles it.
    box->setFocus();
    for (int i = 0; i < spacePresses; ++i)
      QTest::keyClick(box, Qt::Key_Space);
    // Any user toggle counts as a change, even one that is undone.
    QCOMPARE(dialog.versionCheckChanged(), mouseClicks + spacePresses > 0);
    // Today is read before and after Return, so a run that crosses midnight still matches one of
    // the two.
    const QString todayBefore = qf::shortDateText(QDate::currentDate());
    QTest::keyClick(&dialog, Qt::Key_Return);
    const QString todayAfter = qf::shortDateText(QDate::currentDate());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    if (after == QLatin1String("today"))
      QVERIFY2(record.nextVersionCheckTime == todayBefore || record.nextVersionCheckTime == todayAfter,
               qPrintable(record.nextVersionCheckTime));
    else
      QCOMPARE(record.nextVersionCheckTime, after);
  }

  void setTheBoxFromCodeIsNoChange()
  {
    qf::PreferencesRecord record = defaultRecord();
    qf::PreferencesWindow dialog(record);
    // Setting the box from code is not a user change, so OK keeps the record's date.
    child<QCheckBox>(dialog, "check4UpdatesCheckbox")->setChecked(false);
    child<QPushButton>(dialog, "PrefOKButton")->click();
    QCOMPARE(record.nextVersionCheckTime, QStringLiteral("1/2/25"));
  }

  // A build without the check (as distributions make it): the box stays, unticked and disabled,
  // says why, and no click or key changes the record's check date.
  void checkLeftOutOfTheBuild()
  {
    const bool built = qf::versionCheckBuilt();
    // The built flag is shared by the whole process, so its old value is saved here and put back
    // after the key presses.
    qf::setVersionCheckBuilt(false);
    qf::PreferencesRecord record = defaultRecord();
    qf::PreferencesWindow dialog(record);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto* box = child<QCheckBox>(dialog, "check4UpdatesCheckbox");
    QCOMPARE(box->text(), QStringLiteral("Check for Quillfern Updates"));
    QVERIFY(!box->isEnabled());
    // The box is unticked even though the record's date would otherwise tick it.
    QVERIFY(!box->isChecked());
    QCOMPARE(box->toolTip(), QStringLiteral("Updates come with your system's packages."));
    clickBox(box);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    // Return still accepts the dialog.
    QTest::keyClick(&dialog, Qt::Key_Return);
    qf::setVersionCheckBuilt(built);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(record.nextVersionCheckTime, QStringLiteral("1/2/25"));
  }
};

QTEST_MAIN(PreferencesWindowTest)
#include "PreferencesWindowTest.moc"
