// SPDX-License-Identifier: GPL-3.0-or-later
// Each operation's tab, described once: its controls with their objectNames, captions, masks and
// the settings fields they show, its action button and its "Quit" button. The main window's tabs,
// the preferences dialog's tabs, the Task menu and both windows' bindings of controls to settings
// are built from this table; each window adds what is its own (the main window its buttons and its
// live settings, the dialog the record's defaults).
//
// Adding a seventh operation touches:
//   src/settings/RenameSettings.h, .cpp  its settings fields (and where the file keeps them)
//   src/rename/Renamer.h and a new src/rename/<Operation>.cpp  its pass
//   src/itemlist/Operations.h, .cpp  its OperationTab value, caption, --tab name, the pass it runs,
//     its fields, its popups with their command-line words, its "Remove ... Spaces" fields and any
//     extension, occurrence, pattern or in-folders field (--keep-spaces, --no-extension, --first,
//     the pattern checks, the range errors and the completion follow from these)
//   src/shell/OperationForms.cpp  its form: controls, their fields, its buttons, its Task menu item
//   tests/rename/<Operation>Test.cpp, and rows in the tables of the window, preferences, menu,
//   dispatch and command-line tests
//   what the command line says of its tabs: --help (src/cli/CliHelp.cpp), docs/cli.md; a shorthand
//   of its own is a row of src/cli/ShortOptions.cpp, with its expander and its check
#pragma once

#include "itemlist/Operations.h"
#include "settings/RenameSettings.h"

#include <QStringList>

#include <array>
#include <functional>
#include <string_view>
#include <variant>
#include <vector>

class QGridLayout;
class QObject;
class QTabWidget;
class QWidget;

namespace qf {

enum class ControlKind {
  Text,      // free text, which may hold file-attribute tags
  Digits,    // a short field of decimal digits
  Popup,     // a popup menu; its row is the setting
  CasePopup, // a popup whose row 1 is a separator that is never kept
  CheckBox,  // its tick is the setting; it carries its caption and is built ticked
  Note,      // a caption standing alone, bound to nothing
};

// Where a field's or popup's caption stands: in the page's first column, or on its line just before
// it. A label in either place has the control as its buddy.
enum class CaptionAt { None, LabelColumn, Before };

using SettingsMember =
    std::variant<std::monostate, QString RenameSettings::*, qint64 RenameSettings::*, bool RenameSettings::*>;

struct ControlForm {
  ControlKind kind = ControlKind::Text;
  const char* name = nullptr;         // objectName in the main window
  const char* defaultsName = nullptr; // objectName in the preferences dialog
  QString caption{};
  CaptionAt captionAt = CaptionAt::None;
  SettingsMember field{}; // the setting the control shows; none for a note
  // The page is a grid of lines, from 0 at the top. A line starts in the field column when its first
  // control has its caption in the label column or has no caption of its own (a popup, a note);
  // lines of check boxes and lines that carry their own captions run from the left edge.
  int line = 0;
  bool right = false;         // at the right-hand end of its line
  QStringList rows{};         // a popup's rows; a case popup's without its separator
  QStringList defaultsRows{}; // the dialog's rows, where they differ
  int digits = 0;             // a digits field: how many digits the main window takes
  int defaultsDigits = 0;     // and the dialog, which shows a longer text from the record as it is
  int width = 0;              // a fixed width; 0 takes the room there is
  QString builtText{};        // a field's text as built
  int builtRow = 0;           // a popup's row as built, the separator counted
  QString accessibleName{};
  QString toolTip{};
  const char* labelName = nullptr; // the main window's label, where it is not name + "Label"
  bool selectedWhenShown = false;  // its whole text is selected when its tab is shown
  bool builtUnticked = false;      // a check box that starts off (the others start ticked)

  bool isBound() const { return !std::holds_alternative<std::monostate>(field); }
};

class OperationPage;

struct OperationForm {
  OperationTab tab = ReplaceTab;
  const char* pageName = nullptr;   // the main window's page; the dialog's adds "Default"
  const char* taskItem = nullptr;   // its item in the Task menu, whose shortcut is Ctrl+1 + tab
  const char* actionName = nullptr; // its action button in the main window
  QString actionCaption{};
  const char* quitName = nullptr;      // its "Quit" button in the main window
  std::vector<ControlForm> controls{}; // in the order of the settings they show
  // Rules between the tab's own controls, the same in both windows.
  std::function<void(const OperationPage& page)> rules{};

  const OperationInfo& operation() const { return operations[std::size_t(tab)]; }
  QString caption() const { return operation().captionText(); }
};

// The forms in the order of the tabs.
const std::array<OperationForm, operationCount>& operationForms();

// The folder scope popup's rows (renameOptionsPref), in both windows that show it.
QStringList folderScopeCaptions();

// A control's setting in block shown by the control: a text, a popup's row (one that names no row
// shows the first), a tick. Nothing for a note.
void showSetting(const ControlForm& form, QWidget* control, const RenameSettings& block);
// The control's value written into its setting in block.
void takeSetting(const ControlForm& form, const QWidget* control, RenameSettings& block);

// Which window a page is built for: the objectNames, the digit masks and the rows follow from it.
enum class FormUse { Window, Defaults };

// One tab page as built, its controls in the order of its form's.
class OperationPage {
public:
  OperationPage(const OperationForm& form, FormUse use);

  const OperationForm& form() const { return *m_form; }
  QWidget* page() const { return m_page; }
  QGridLayout* grid() const { return m_grid; }
  const std::vector<QWidget*>& controls() const { return m_controls; }
  // The control the form names `name` (its main-window name), whichever window it was built for.
  QWidget* control(const char* name) const;
  template <typename T> T* control(const char* name) const { return qobject_cast<T*>(control(name)); }
  // The control that shows a setting, by the setting's name (as --set names it) or its member.
  QWidget* controlShowing(std::string_view field) const;
  QWidget* controlShowing(const SettingsMember& field) const;
  QWidget* firstControl() const;

  // The main window's buttons stand in the column to the right of the first lines; in the dialog
  // those lines run to the right edge.
  static constexpr int sideColumn = 2;
  static constexpr int sideColumnLines = 2;

private:
  const OperationForm* m_form;
  QWidget* m_page = nullptr;
  QGridLayout* m_grid = nullptr;
  std::vector<QWidget*> m_controls;
};

// Every operation's page, added to a tab panel in the order of the tabs.
class OperationPages {
public:
  OperationPages(QTabWidget* tabs, FormUse use);

  int count() const { return int(m_pages.size()); }
  const OperationPage& operator[](int tab) const { return m_pages[std::size_t(tab)]; }
  const std::vector<OperationPage>& pages() const { return m_pages; }

  // Sets every bound control from block, tab by tab in the order of the settings; the controls'
  // change handlers run as for a user's change.
  void show(const RenameSettings& block) const;
  // Copies every bound control into block: texts as typed, popups as rows, boxes as ticks.
  void take(RenameSettings& block) const;
  // Calls changed after every change of a bound control, by the user or by the code, once the
  // control's own rules have run.
  void onChange(QObject* context, const std::function<void(const ControlForm&, QWidget*)>& changed) const;
  // Gives the tab's first control the keyboard focus.
  void focusFirstControl(int tab, Qt::FocusReason reason) const;

private:
  std::vector<OperationPage> m_pages;
};

} // namespace qf
