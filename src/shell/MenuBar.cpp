// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/MenuBar.h"

#include "rename/Tags.h"
#include "rules/PresetStore.h"
#include "session/BatchTexts.h"
#include "session/RenameHistory.h"
#include "shell/AboutWindow.h"
#include "shell/OperationForms.h"
#include "shell/PreferencesWindow.h"
#include "shell/RenameWindow.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>

namespace qf {

namespace {

// Combines the platform's primary modifier with a bare key, so command(Qt::Key_O) gives the "Add
// Files…" shortcut on every system from one call.
QKeySequence command(int key)
{
  // Ctrl here is the Command key on macOS.
  return QKeySequence(Qt::CTRL | key);
}

// Returns null when nothing has the focus or the focused widget is not a QLineEdit. Every Edit
// item goes through this, so a focused list or popup leaves those items disabled and their
// handlers do nothing.
QLineEdit* focusedTextField()
{
  return qobject_cast<QLineEdit*>(QApplication::focusWidget());
}

} // namespace

// The order of the build calls is the order of the menus in the bar. The update calls at the end
// set each item's starting state, because the connected signals only fire on later changes.
MenuBar::MenuBar(RenameWindow& window, UrlOpener openUrl, ItemChooser chooseItems)
    : QMenuBar(&window), m_window(window), m_openUrl(std::move(openUrl)),
      m_chooseItems(std::move(chooseItems))
{
  setObjectName(QStringLiteral("MenuBar1"));
  buildFileMenu();
  buildEditMenu();
  buildViewMenu();
  buildTaskMenu();
  buildPresetsMenu();
  buildFileAttributesMenu();

  connect(m_editMenu, &QMenu::aboutToShow, this, &MenuBar::updateEditItems);
  // Each focus change moves the Edit items' tracking to the newly focused field, or drops it when
  // the focus leaves text fields.
  connect(qApp, &QApplication::focusChanged, this, &MenuBar::followFocusedField);
  connect(&m_window, &RenameWindow::activeFieldChanged, this, &MenuBar::updateFileAttributesMenu);
  connect(&m_window.renameHistory(), &RenameHistory::changed, this, &MenuBar::updateRenameItems);
  connect(&m_window, &RenameWindow::batchRunningChanged, this, &MenuBar::updateRenameItems);
  // The journal is shared with quillfern-cli: it is asked again before the menu opens.
  connect(m_editMenu, &QMenu::aboutToShow, &m_window.renameHistory(), &RenameHistory::refresh);
  connect(&m_window, &RenameWindow::rulesChanged, this, &MenuBar::updateRulesItems);
  // Runs once by hand for whatever field already has the focus when the bar is built.
  followFocusedField();
  updateFileAttributesMenu();
  updateRulesItems();
  // The journal is read before updateRenameItems so that the first texts and enabled states match
  // it.
  m_window.renameHistory().refresh();
  updateRenameItems();
}

// findChild searches all descendants, so it finds items inside submenus too. Names used by several
// items, such as PresetsLoad, return only one of them.
QAction* MenuBar::item(const QString& name) const
{
  return findChild<QAction*>(name);
}

// An empty shortcut, the default, leaves the item without one.
QAction* MenuBar::addItem(QMenu* menu, const QString& name, const QString& text, const QKeySequence& shortcut)
{
  QAction* action = menu->addAction(text);
  action->setObjectName(name);
  action->setShortcut(shortcut);
  // Ordinary items stay where they are: no guessing from their texts on macOS.
  action->setMenuRole(QAction::NoRole);
  return action;
}

// Separators are named so they can be found by name. fillPresetsMenu depends on two of them to
// bound the preset list.
QAction* MenuBar::addSeparator(QMenu* menu, const QString& name)
{
  QAction* separator = menu->addSeparator();
  separator->setObjectName(name);
  return separator;
}

void MenuBar::buildFileMenu()
{
  QMenu* menu = addMenu(tr("&File"));
  menu->setObjectName(QStringLiteral("FileMenu"));
  connect(addItem(menu, QStringLiteral("FileAddFiles"), tr("Add Files…"), command(Qt::Key_O)),
          &QAction::triggered, this, &MenuBar::addFiles);
  connect(addItem(menu, QStringLiteral("FileAddFolders"), tr("Add Folders…")), &QAction::triggered, this,
          &MenuBar::addFolders);
  addSeparator(menu, QStringLiteral("FileSeparator"));
  // QuitRole lets macOS move the item into the application menu. The item does not quit by itself;
  // it hands the request to the window's quitRequested.
  QAction* quit = addItem(menu, QStringLiteral("FileQuit"), tr("Quit"), command(Qt::Key_Q));
  quit->setMenuRole(QAction::QuitRole);
  connect(quit, &QAction::triggered, &m_window, &RenameWindow::quitRequested);
}

void MenuBar::buildEditMenu()
{
  m_editMenu = addMenu(tr("&Edit"));
  m_editMenu->setObjectName(QStringLiteral("EditMenu"));
  QMenu* menu = m_editMenu;

  // Takes a QLineEdit member function and returns a handler that looks up the focused field when
  // the item is triggered, not when the menu is built. Triggering "Copy" therefore copies from
  // whichever field has the focus at that moment.
  const auto onFocusedField = [](auto edit) {
    return [edit] {
      if (QLineEdit* field = focusedTextField())
        (field->*edit)();
    };
  };
  // "Undo" and "Undo Rename" share Ctrl+Z. updateEditItems and updateRenameItems decide which of
  // them is enabled.
  connect(addItem(menu, QStringLiteral("EditUndo"), tr("&Undo"), command(Qt::Key_Z)), &QAction::triggered,
          this, onFocusedField(&QLineEdit::undo));
  // Enabled only where "Undo" is not (no text field has the focus), so the shortcuts never clash.
  m_undoRename =
      addItem(menu, QStringLiteral("EditUndoRename"), texts::undoRenameItem({}), command(Qt::Key_Z));
  m_undoRename->setStatusTip(tr("Puts back the names the most recent rename changed"));
  connect(m_undoRename, &QAction::triggered, &m_window, &RenameWindow::undoRename);
  // Ctrl+Shift+Z for redoing a rename. No "Redo" item for text fields is built in this menu.
  m_redoRename = addItem(menu, QStringLiteral("EditRedoRename"), texts::redoRenameItem({}),
                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  m_redoRename->setStatusTip(tr("Makes the most recently undone rename again"));
  connect(m_redoRename, &QAction::triggered, &m_window, &RenameWindow::redoRename);
  addSeparator(menu, QStringLiteral("UntitledMenu0"));
  connect(addItem(menu, QStringLiteral("EditCut"), tr("Cu&t"), command(Qt::Key_X)), &QAction::triggered, this,
          onFocusedField(&QLineEdit::cut));
  connect(addItem(menu, QStringLiteral("EditCopy"), tr("&Copy"), command(Qt::Key_C)), &QAction::triggered,
          this, onFocusedField(&QLineEdit::copy));
  connect(addItem(menu, QStringLiteral("EditPaste"), tr("&Paste"), command(Qt::Key_V)), &QAction::triggered,
          this, onFocusedField(&QLineEdit::paste));
  connect(addItem(menu, QStringLiteral("EditClear"), tr("Clear")), &QAction::triggered, this,
          onFocusedField(&QLineEdit::del));
  connect(addItem(menu, QStringLiteral("EditSelectAll"), tr("Select All"), command(Qt::Key_A)),
          &QAction::triggered, this, onFocusedField(&QLineEdit::selectAll));
  addSeparator(menu, QStringLiteral("UntitledSeparator"));

  // The Preferences and About roles let macOS move these two items into the application menu.
  // Elsewhere they stay at the end of Edit.
  QAction* preferences =
      addItem(menu, QStringLiteral("EditPreferences"), tr("Preferences..."), command(Qt::Key_Comma));
  preferences->setMenuRole(QAction::PreferencesRole);
  connect(preferences, &QAction::triggered, this, &MenuBar::showPreferences);
  QAction* about = addItem(menu, QStringLiteral("AppleAboutQuillfern"), tr("About Quillfern..."));
  about->setMenuRole(QAction::AboutRole);
  connect(about, &QAction::triggered, this, &MenuBar::showAbout);
}

// One item per form, in the order operationForms() lists them. The shortcut digit follows the
// form's tab number, so a form whose tab is 2 gets Ctrl+3.
void MenuBar::buildTaskMenu()
{
  QMenu* menu = addMenu(tr("&Task"));
  menu->setObjectName(QStringLiteral("TaskMenu"));
  for (const OperationForm& form : operationForms()) {
    const int tab = int(form.tab);
    QAction* action =
        addItem(menu, QString::fromLatin1(form.taskItem), form.caption(), command(Qt::Key_1 + tab));
    // The tab is captured by value, so each item keeps its own tab after the loop moves on.
    connect(action, &QAction::triggered, this, [this, tab] { m_window.showTab(tab); });
  }
  addSeparator(menu, QStringLiteral("UntitledSeparator0"));
  connect(addItem(menu, QStringLiteral("TaskStripMacCharacters"), tr("Strip Macintosh-Only Characters")),
          &QAction::triggered, this, [this] { m_window.stripMacCharacters(); });
  QAction* names = addItem(menu, QStringLiteral("TaskEditNames"), tr("Edit Names as Text…"), command(Qt::Key_E));
  names->setStatusTip(tr("The items' names as text, one per line, to type the new names in"));
  connect(names, &QAction::triggered, this, [this] { m_window.editNamesAsText(); });
  addSeparator(menu, QStringLiteral("TaskRulesSeparator"));
  QAction* add = addItem(menu, QStringLiteral("TaskAddToRules"), tr("Add to Rules"));
  add->setStatusTip(tr("The tab on show becomes a new rule after the selected one"));
  connect(add, &QAction::triggered, this, [this] { m_window.addToRules(); });
}

void MenuBar::buildViewMenu()
{
  QMenu* menu = addMenu(tr("&View"));
  menu->setObjectName(QStringLiteral("ViewMenu"));
  m_showRules = addItem(menu, QStringLiteral("ViewShowRules"), tr("Show Rules"));
  m_showRules->setCheckable(true);
  m_showRules->setStatusTip(tr("The rules beside the tabs; they stay while there are rules"));
  // After asking the window, the check mark is read back from the window. If the window keeps the
  // panel shown, the mark returns to checked.
  connect(m_showRules, &QAction::toggled, this, [this](bool shown) {
    m_window.setRulesShown(shown);
    updateRulesItems();
  });
}

// The menu is laid out as Save, a separator, the preset list, a separator, the Append submenu,
// Rename and Delete, and Show Presets Folder. Only the part between the first two separators and
// the Append submenu change when the menu is refilled.
void MenuBar::buildPresetsMenu()
{
  m_presetsMenu = addMenu(tr("&Presets"));
  m_presetsMenu->setObjectName(QStringLiteral("PresetsMenu"));
  QMenu* menu = m_presetsMenu;
  QAction* save = addItem(menu, QStringLiteral("PresetsSaveAs"), tr("Save Preset As…"));
  m_savePreset = save;
  save->setStatusTip(tr("Saves the rules by name; the sort and the folder scope are not part of a preset"));
  connect(save, &QAction::triggered, this, [this] { m_window.savePresetAs(); });
  // These two separators bound the loaded presets. Every refill deletes what lies between them and
  // inserts the new list before the second one.
  m_presetsListStart = addSeparator(menu, QStringLiteral("PresetsSeparator0"));
  m_presetsListEnd = addSeparator(menu, QStringLiteral("PresetsSeparator1"));
  m_appendPresetMenu = new QMenu(tr("Append Preset"), menu);
  m_appendPresetMenu->setObjectName(QStringLiteral("PresetsAppendMenu"));
  QAction* append = menu->addMenu(m_appendPresetMenu);
  append->setObjectName(QStringLiteral("PresetsAppend"));
  addSeparator(menu, QStringLiteral("PresetsSeparator2"));
  connect(addItem(menu, QStringLiteral("PresetsRename"), tr("Rename Preset…")), &QAction::triggered, this,
          [this] { m_window.renamePreset(); });
  connect(addItem(menu, QStringLiteral("PresetsDelete"), tr("Delete Preset…")), &QAction::triggered, this,
          [this] { m_window.deletePreset(); });
  addSeparator(menu, QStringLiteral("PresetsSeparator3"));
  connect(addItem(menu, QStringLiteral("PresetsShowFolder"), tr("Show Presets Folder")), &QAction::triggered,
          this, [this] { m_openUrl(QUrl::fromLocalFile(m_window.presetsFolder())); });
  // The list is rebuilt each time the menu opens and once now, so presets added or removed on disk
  // appear without restarting.
  connect(menu, &QMenu::aboutToShow, this, &MenuBar::fillPresetsMenu);
  fillPresetsMenu();
}

void MenuBar::fillPresetsMenu()
{
  // A copy of the action list is taken before anything is deleted, so the indexes stay valid while
  // the loop runs. With the start separator at index 1 and the end at index 4, the loop deletes
  // the actions at 2 and 3.
  const QList<QAction*> actions = m_presetsMenu->actions();
  const qsizetype start = actions.indexOf(m_presetsListStart);
  const qsizetype end = actions.indexOf(m_presetsListEnd);
  for (qsizetype i = start + 1; i < end; ++i)
    delete actions[i];
  m_appendPresetMenu->clear();
  // The store is read anew on each call. Inserting each preset before the end separator keeps them
  // in the order list() returns.
  const std::vector<PresetStore::Preset> presets = PresetStore().list();
  for (const PresetStore::Preset& preset : presets) {
    QAction* load = new QAction(preset.name, m_presetsMenu);
    load->setObjectName(QStringLiteral("PresetsLoad"));
    load->setStatusTip(tr("Puts the preset's rules in place of the rules"));
    m_presetsMenu->insertAction(m_presetsListEnd, load);
    // The name is copied into the handler, so the item loads the preset it was built for even
    // after the list is refilled.
    connect(load, &QAction::triggered, this,
            [this, name = preset.name] { m_window.loadPreset(name, false); });
    QAction* append = m_appendPresetMenu->addAction(preset.name);
    append->setObjectName(QStringLiteral("PresetsAppendItem"));
    append->setStatusTip(tr("Adds the preset's rules after the rules"));
    connect(append, &QAction::triggered, this,
            [this, name = preset.name] { m_window.loadPreset(name, true); });
  }
  // An empty store shows one disabled placeholder instead of an empty gap, and the Append submenu
  // is disabled as well.
  if (presets.empty()) {
    QAction* none = new QAction(tr("No Presets"), m_presetsMenu);
    none->setObjectName(QStringLiteral("PresetsNone"));
    none->setEnabled(false);
    m_presetsMenu->insertAction(m_presetsListEnd, none);
  }
  m_appendPresetMenu->menuAction()->setEnabled(!presets.empty());
  // Renaming and deleting take the user's own presets only.
  const bool ownPresets = std::any_of(presets.begin(), presets.end(),
                                      [](const PresetStore::Preset& preset) { return !preset.readOnly; });
  for (const char* name : {"PresetsRename", "PresetsDelete"})
    if (QAction* action = item(QLatin1String(name)))
      action->setEnabled(ownPresets);
}

void MenuBar::updateRulesItems()
{
  // The blocker stops setChecked from emitting toggled. Without it, syncing the mark would call
  // setRulesShown and this function again.
  const QSignalBlocker blocker(m_showRules);
  // The item is disabled only while the panel is shown and has rules. Hidden, or shown with no
  // rules, it can be toggled.
  m_showRules->setChecked(m_window.rulesShown());
  // The panel stays while there are rules: hiding it would hide what the preview runs.
  m_showRules->setEnabled(!m_window.rulesShown() || !m_window.session().rules().hasRules());
  // A preset of no rules would load as nothing.
  m_savePreset->setEnabled(m_window.session().rules().hasRules());
}

void MenuBar::buildFileAttributesMenu()
{
  m_fileAttributesMenu = addMenu(tr("&Insert File Attribute"));
  m_fileAttributesMenu->setObjectName(QStringLiteral("FileAttributesMenu"));

  // One item per tag, as the vocabulary lists them, with the separators it names.
  const auto text = [](std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); };
  // The vocabulary's texts are literals, so their data ends in a NUL as translate() wants.
  const auto addTag = [this](QMenu* menu, const TagInfo& info, const QString& itemName) {
    // The inserted tag is kept as Latin-1 text. The menu and help texts are translated in the
    // "qf::Tags" context.
    const QString tag = QString::fromLatin1(info.tag.data(), qsizetype(info.tag.size()));
    QAction* action = addItem(menu, itemName, QCoreApplication::translate("qf::Tags", info.menuText.data()));
    if (!info.helpText.empty()) {
      const QString help = QCoreApplication::translate("qf::Tags", info.helpText.data());
      action->setToolTip(help);
      action->setStatusTip(help);
    }
    connect(action, &QAction::triggered, this, [this, tag] { m_window.insertTag(tag); });
  };
  // This is an equality test, not a bit test. An entry whose menus value also names a submenu does
  // not appear at the top level.
  for (const TagInfo& info : tagVocabulary) {
    if (info.menus != TopMenu)
      continue;
    addTag(m_fileAttributesMenu, info, text(info.menuItem));
    if (!info.separatorAfter.empty())
      addSeparator(m_fileAttributesMenu, text(info.separatorAfter));
  }
  // The tags read from inside the files, one submenu per kind of file.
  addSeparator(m_fileAttributesMenu, QStringLiteral("FileAttributesSubmenusSeparator"));
  // Each submenu takes every entry whose menus bits include its own, so one tag can be listed in
  // several submenus under the names tagMenuItemName gives it.
  for (const TagSubmenu& submenu : tagSubmenus) {
    QMenu* menu = m_fileAttributesMenu->addMenu(QCoreApplication::translate("qf::Tags", submenu.caption.data()));
    menu->setObjectName(text(submenu.menuName));
    // The submenu's action in the parent menu gets the submenu's name plus "Item", so it can be
    // found apart from the submenu itself.
    menu->menuAction()->setObjectName(text(submenu.menuName) + QStringLiteral("Item"));
    for (const TagInfo& info : tagVocabulary)
      if (info.menus & submenu.menu)
        addTag(menu, info, tagMenuItemName(submenu, info));
  }
  // Only the items given a help text have a tooltip of their own.
  m_fileAttributesMenu->setToolTipsVisible(true);
}

// The old field's connections are cut first. Otherwise edits in a field that has lost the focus
// would keep updating the items.
void MenuBar::followFocusedField()
{
  for (const QMetaObject::Connection& connection : m_fieldConnections)
    disconnect(connection);
  m_fieldConnections.clear();
  if (QLineEdit* field = focusedTextField()) {
    m_fieldConnections = {
        connect(field, &QLineEdit::textChanged, this, &MenuBar::updateEditItems),
        connect(field, &QLineEdit::selectionChanged, this, &MenuBar::updateEditItems),
    };
  }
  updateEditItems();
}

// A null field makes every item disabled. The hasSelection and editable tests come first, so the
// field is only used once it is known to exist. For example, a password field with a selection
// leaves Copy and Cut disabled (its echo mode is not Normal) but Clear enabled if it is editable.
// A read-only field with a selection enables only Copy and Select All.
void MenuBar::updateEditItems()
{
  const QLineEdit* field = focusedTextField();
  const bool hasSelection = field && field->hasSelectedText();
  const bool editable = field && !field->isReadOnly();
  item(QStringLiteral("EditUndo"))->setEnabled(editable && field->isUndoAvailable());
  item(QStringLiteral("EditCut"))
      ->setEnabled(editable && hasSelection && field->echoMode() == QLineEdit::Normal);
  item(QStringLiteral("EditCopy"))->setEnabled(hasSelection && field->echoMode() == QLineEdit::Normal);
  item(QStringLiteral("EditPaste"))->setEnabled(editable);
  item(QStringLiteral("EditClear"))->setEnabled(editable && hasSelection);
  item(QStringLiteral("EditSelectAll"))->setEnabled(field && !field->text().isEmpty());
}

// The texts receive the optional batch, so an empty one gives the plain item text. Both items stay
// disabled while the window is applying a batch, even when the journal has one to offer.
void MenuBar::updateRenameItems()
{
  const batch::Pending& pending = m_window.renameHistory().pending();
  const bool idle = !m_window.isApplying();
  m_undoRename->setText(texts::undoRenameItem(pending.undo));
  m_undoRename->setEnabled(idle && pending.undo.has_value());
  m_redoRename->setText(texts::redoRenameItem(pending.redo));
  m_redoRename->setEnabled(idle && pending.redo.has_value());
}

// Both the submenu's own action and every item inside it follow whether the window has an active
// field.
void MenuBar::updateFileAttributesMenu()
{
  const bool enabled = m_window.activeField() != nullptr;
  m_fileAttributesMenu->menuAction()->setEnabled(enabled);
  for (QAction* action : m_fileAttributesMenu->actions())
    action->setEnabled(enabled);
}

// An empty list, as when the chooser is cancelled, adds nothing.
void MenuBar::addFiles()
{
  if (const QList<QUrl> urls = m_chooseItems(&m_window, ChooseItems::Files); !urls.isEmpty())
    m_window.addItems(urls);
}

void MenuBar::addFolders()
{
  if (const QList<QUrl> urls = m_chooseItems(&m_window, ChooseItems::Folders); !urls.isEmpty())
    m_window.addItems(urls);
}

// exec() blocks until the dialog closes. The dialog lives on the stack and is destroyed when this
// returns.
void MenuBar::showPreferences()
{
  // A sheet of the main window: the window takes no input until the dialog is closed.
  PreferencesWindow dialog(m_window.preferences(), &m_window);
  dialog.exec();
}

void MenuBar::showAbout()
{
  // It is created on the heap and deleted when closed, because open() returns before the window is
  // dismissed.
  auto* about = new AboutWindow(m_openUrl, &m_window);
  about->setAttribute(Qt::WA_DeleteOnClose);
  // open() shows it window-modal and returns at once.
  about->open();
}

// Uses the default URL opener and item chooser. The bar is already a child of the window through
// its constructor.
void installMenuBar(RenameWindow& window)
{
  window.setMenuBar(new MenuBar(window));
}

} // namespace qf
