// SPDX-License-Identifier: GPL-3.0-or-later
// The application's menu bar, MenuBar1: File, Edit, View, Task, Presets and Insert File Attribute.
// Its commands act on the main window; every item's objectName is its name (FileQuit, EditUndo,
// TaskNumber …). Every menu has an access key (Alt+F, Alt+E, Alt+V, Alt+T, Alt+P, Alt+I).
//
// Ctrl+Z is shared: in a text field it undoes typing (the field takes the key before any menu item
// sees it, and "Undo" is enabled only there); anywhere else it is "Undo Rename". Ctrl+Shift+Z, the
// same way, redoes typing in a field and is "Redo Rename" elsewhere.
#pragma once

#include "shell/ItemChooser.h"
#include "shell/UrlOpener.h"

#include <QMenuBar>

#include <vector>

class QAction;
class QMenu;

namespace qf {

class RenameWindow;

class MenuBar : public QMenuBar {
  Q_OBJECT

public:
  explicit MenuBar(RenameWindow& window, UrlOpener openUrl = systemUrlOpener(),
                   ItemChooser chooseItems = systemItemChooser());

  QAction* item(const QString& name) const;

  // The command handlers.
  void addFiles();
  void addFolders();
  void showPreferences();
  void showAbout();

private:
  QAction* addItem(QMenu* menu, const QString& name, const QString& text, const QKeySequence& shortcut = {});
  QAction* addSeparator(QMenu* menu, const QString& name);
  void buildFileMenu();
  void buildEditMenu();
  void buildViewMenu();
  void buildTaskMenu();
  void buildPresetsMenu();
  // The presets' items follow the presets folder each time the menu opens.
  void fillPresetsMenu();
  void updateRulesItems();
  void buildFileAttributesMenu();
  // Edit items are enabled when the focused text field can carry them out; they follow the
  // field's text and selection while it has the focus.
  void followFocusedField();
  void updateEditItems();
  // The "Insert File Attribute" menu is enabled once a tag field has had the keyboard focus.
  void updateFileAttributesMenu();
  // "Undo Rename" and "Redo Rename" name the batch the journal would act on, and are enabled when
  // there is one and no batch is running.
  void updateRenameItems();

  RenameWindow& m_window;
  UrlOpener m_openUrl;
  ItemChooser m_chooseItems;
  QMenu* m_editMenu = nullptr;
  QMenu* m_fileAttributesMenu = nullptr;
  QAction* m_undoRename = nullptr;
  QAction* m_redoRename = nullptr;
  QAction* m_showRules = nullptr;
  QAction* m_savePreset = nullptr;
  QMenu* m_presetsMenu = nullptr;
  QMenu* m_appendPresetMenu = nullptr;
  QAction* m_presetsListStart = nullptr;
  QAction* m_presetsListEnd = nullptr;
  std::vector<QMetaObject::Connection> m_fieldConnections;
};

// Gives the main window its menu bar.
void installMenuBar(RenameWindow& window);

} // namespace qf
