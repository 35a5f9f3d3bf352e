// SPDX-License-Identifier: GPL-3.0-or-later
// The description of the operations' tabs against what is built from it: every settings field has
// one control, every control stands in both windows on its tab with its caption, rows and names,
// and both windows show a settings block and read it back unchanged.
#include "shell/OperationForms.h"
#include "settings/Preferences.h"
#include "shell/PreferencesWindow.h"
#include "session/RenameSession.h"
#include "shell/RenameWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using namespace qf;

namespace {

using FieldMember = decltype(SettingsField::member);

// True only when the control's variant and the field's variant hold the same pointer-to-member
// type and the same member; a control holding std::monostate matches no field, so controls bound
// to nothing never count.
bool sameMember(const SettingsMember& control, const FieldMember& field)
{
  return std::visit(
      [&field](auto member) {
        using T = decltype(member);
        if constexpr (std::is_same_v<T, std::monostate>) {
          return false;
        } else {
          // get_if gives null when the field holds another alternative, for example a bool member
          // against a QString one, and that case returns false.
          const T* other = std::get_if<T>(&field);
          return other && *other == member;
        }
      },
      control);
}

// Indexes the forms by tab and then by control without bounds checks; the data rows of
// bothWindowsBuildEveryControl_data only produce pairs that exist.
const ControlForm& controlForm(int tab, int index)
{
  return operationForms()[std::size_t(tab)].controls[std::size_t(index)];
}

QStringList popupRows(const QComboBox* popup)
{
  QStringList rows;
  for (int i = 0; i < popup->count(); ++i)
    rows << popup->itemText(i);
  return rows;
}

// The caption of a popup or text field is the text of the label whose buddy it is; with no such
// label the empty string comes back, which fails any comparison with a non-empty caption.
QString buddyCaption(const QWidget& window, const QWidget* control)
{
  for (const QLabel* label : window.findChildren<QLabel*>())
    if (label->buddy() == control)
      return label->text();
  return {};
}

} // namespace

class OperationFormsTest : public QObject {
  Q_OBJECT

private slots:
  // Each field is shown by one control of the tabs, except the three the windows show themselves.
  void everySettingHasOneControl()
  {
    // These three are expected to have no control on any tab; each other field must be matched by
    // exactly one, so a duplicate gives 2 and an unshown field gives 0.
    const QStringList windowsOwn = {"defaultTab", "useMostRecent", "renameOptionsPref"};
    for (const SettingsField& field : settingsFields) {
      int controls = 0;
      for (const OperationForm& form : operationForms())
        for (const ControlForm& c : form.controls)
          controls += sameMember(c.field, field.member) ? 1 : 0;
      // The name is a string_view, so it is copied with its length rather than read as a
      // terminated string.
      const QString name = QString::fromLatin1(field.name.data(), qsizetype(field.name.size()));
      QVERIFY2(controls == (windowsOwn.contains(name) ? 0 : 1), qPrintable(name));
    }
  }

  // The core's table of operations and the forms name the same settings: each form shows its
  // operation's fields in their order, each popup has a row for every row of its field, and each
  // field the table picks out (spaces, occurrence, extension, pattern, in-folders) is one of them.
  void formsAgreeWithTheOperationsTable()
  {
    for (const OperationForm& form : operationForms()) {
      const OperationInfo& operation = form.operation();
      std::vector<std::string_view> shown;
      for (const ControlForm& c : form.controls) {
        // Controls without a field are left out of the list compared with the operation's fields.
        if (!c.isBound())
          continue;
        const auto field =
            std::find_if(settingsFields.begin(), settingsFields.end(),
                         [&c](const SettingsField& f) { return sameMember(c.field, f.member); });
        const auto extra =
            std::find_if(extraSettingsFields.begin(), extraSettingsFields.end(),
                         [&c](const SettingsField& f) { return sameMember(c.field, f.member); });
        // The name comes from the main field table, or else from the extra table.
        const std::string_view name = field != settingsFields.end() ? field->name : extra->name;
        shown.push_back(name);
        if (c.kind == ControlKind::Popup || c.kind == ControlKind::CasePopup) {
          const SettingsPopup* popup = findPopup(name);
          QVERIFY2(popup, c.name);
          // A case popup's field has one word more than the form has rows, because the windows
          // insert a blank separator row; for example 6 words against 5 form rows.
          QCOMPARE(qsizetype(popup->words.size()),
                   c.rows.size() + (c.kind == ControlKind::CasePopup ? 1 : 0));
        }
      }
      // With both ranges given, std::equal also fails when the lengths differ, so a form that
      // omits an operation field or adds one is caught, as well as one that reorders them.
      QVERIFY2(std::equal(shown.begin(), shown.end(), operation.fields.begin(), operation.fields.end()),
               form.pageName);

      // An empty name means the operation does not pick out that field and passes; otherwise the
      // name must be one of the operation's own fields.
      const auto own = [&operation](std::string_view name) {
        return name.empty() ||
               std::find(operation.fields.begin(), operation.fields.end(), name) != operation.fields.end();
      };
      for (const std::string_view name :
           {operation.spaces.leading, operation.spaces.trailing, operation.occurrenceField,
            operation.keepExtensionField, operation.inFoldersField})
        QVERIFY2(own(name) && !operation.spaces.leading.empty(), form.pageName);
      for (const SettingsPopup& popup : operation.popups)
        QVERIFY2(own(popup.field), form.pageName);
      // The pattern field and its check are both set or both unset.
      QCOMPARE(bool(operation.patternField), bool(operation.patternCheck));
      if (operation.patternField)
        QVERIFY2(std::any_of(form.controls.begin(), form.controls.end(),
                             [&operation](const ControlForm& c) {
                               // The pattern field must also be shown by one of the form's
                               // controls.
                               return c.field == SettingsMember(operation.patternField);
                             }),
                 form.pageName);
    }
  }

  // The popups outside the tabs have the rows of their fields in the table, in both windows.
  void folderAndTabPopupsHaveTheTablesRows()
  {
    RenameSession session;
    RenameWindow window(session);
    PreferencesRecord record;
    record.resetToFirstRunDefaults();
    PreferencesWindow dialog(record);
    // Each entry holds the window that owns the popup, its object name and the table popup whose
    // word count it must match.
    const std::tuple<QWidget*, const char*, const SettingsPopup*> popups[] = {
        {&window, "folderPopup", &folderScopePopup},
        {&dialog, "folderPopupDefault", &folderScopePopup},
        {&dialog, "defaultTabMenu", &defaultTabPopup},
    };
    for (const auto& [owner, name, popup] : popups) {
      auto* menu = owner->findChild<QComboBox*>(QLatin1String(name));
      QVERIFY2(menu, name);
      // Both counts are widened to qint64 because the table's size is unsigned.
      QCOMPARE(qint64(menu->count()), qint64(popup->words.size()));
    }
  }

  // One row per control of every form, named page/control, carrying the tab and the control's
  // index on it.
  void bothWindowsBuildEveryControl_data()
  {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("index");
    for (const OperationForm& form : operationForms())
      for (std::size_t i = 0; i < form.controls.size(); ++i)
        QTest::addRow("%s/%s", form.pageName, form.controls[i].name) << int(form.tab) << int(i);
  }

  void bothWindowsBuildEveryControl()
  {
    QFETCH(int, tab);
    QFETCH(int, index);
    const ControlForm& c = controlForm(tab, index);
    RenameSession session;
    RenameWindow window(session);
    PreferencesRecord record;
    record.resetToFirstRunDefaults();
    PreferencesWindow dialog(record);

    // The same form control is looked up under its name in the rename window and under its
    // defaults name in the preferences dialog.
    const std::pair<QWidget*, const char*> built[] = {{&window, c.name}, {&dialog, c.defaultsName}};
    for (const auto& [owner, name] : built) {
      auto* control = owner->findChild<QWidget*>(QLatin1String(name));
      QVERIFY2(control, name);
      auto* tabs = owner->findChild<QTabWidget*>(QStringLiteral("functionTab"));
      QCOMPARE(tabs->tabText(tab), operations[std::size_t(tab)].captionText());
      // The control must sit on the page of its own tab, and not merely somewhere in the window.
      QVERIFY2(tabs->widget(tab)->isAncestorOf(control), name);
      QCOMPARE(control->accessibleName(), c.accessibleName);
      QCOMPARE(control->toolTip(), c.toolTip);
      switch (c.kind) {
      case ControlKind::CheckBox:
        QCOMPARE(qobject_cast<QCheckBox*>(control)->text(), c.caption);
        break;
      case ControlKind::Note:
        QCOMPARE(qobject_cast<QLabel*>(control)->text(), c.caption);
        break;
      case ControlKind::Popup:
      case ControlKind::CasePopup: {
        // The dialog uses its own rows when the form gives any, and otherwise the window's rows.
        QStringList rows = owner == &dialog && !c.defaultsRows.isEmpty() ? c.defaultsRows : c.rows;
        if (c.kind == ControlKind::CasePopup)
          rows.insert(1, QString());
        QCOMPARE(popupRows(qobject_cast<QComboBox*>(control)), rows);
        QCOMPARE(buddyCaption(*owner, control), c.caption);
        break;
      }
      case ControlKind::Text:
      case ControlKind::Digits:
        QVERIFY(qobject_cast<QLineEdit*>(control));
        QCOMPARE(buddyCaption(*owner, control), c.caption);
        break;
      }
    }
  }

  void showThenTakeGivesTheBlockBack_data()
  {
    QTest::addColumn<int>("use");
    QTest::newRow("window") << int(FormUse::Window);
    QTest::newRow("defaults") << int(FormUse::Defaults);
  }

  // Values unlike the built ones, shown in the order of the settings: the rules between controls
  // (the digits popup following the numbers) must not change what the block says.
  void showThenTakeGivesTheBlockBack()
  {
    QFETCH(int, use);
    QTabWidget tabs;
    // The pages are built straight into a bare tab widget, one tab per operation, with no window
    // around them.
    const OperationPages pages(&tabs, FormUse(use));
    QCOMPARE(tabs.count(), operationCount);

    RenameSettings block;
    for (const OperationPage& page : pages.pages()) {
      for (std::size_t i = 0; i < page.controls().size(); ++i) {
        const ControlForm& c = page.form().controls[i];
        std::visit(
            [&](auto member) {
              using T = decltype(member);
              // Texts become "7", numbers become the last row of the control's popup, and check
              // boxes are unticked, so each value differs from the built state; the qint64 case
              // assumes the control is a combo box.
              if constexpr (std::is_same_v<T, QString RenameSettings::*>)
                block.*member = QStringLiteral("7");
              else if constexpr (std::is_same_v<T, qint64 RenameSettings::*>)
                block.*member = qobject_cast<QComboBox*>(page.controls()[i])->count() - 1;
              else if constexpr (std::is_same_v<T, bool RenameSettings::*>)
                block.*member = false;
            },
            c.field);
      }
    }
    // Every value is shown at once and then read back; rules between controls, such as the digits
    // row following the number texts, must leave the block as it was.
    pages.show(block);
    RenameSettings taken;
    pages.take(taken);
    // Members with no control stay default-constructed in both blocks, so the whole-block
    // comparison only reflects the bound fields.
    QVERIFY(taken == block);
  }
};

QTEST_MAIN(OperationFormsTest)
#include "OperationFormsTest.moc"
