// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar on the real main window: menus and items as laid out, the tab shortcuts, the strip
// preset, tag insertion and its menu's enabling, the editing commands, and the two dialogs.
#include "TempTree.h"
#include "WindowHarness.h"

#include "rename/Tags.h"
#include "settings/Preferences.h"
#include "shell/AboutWindow.h"
#include "shell/MenuBar.h"
#include "shell/OperationTabs.h"
#include "shell/PreferencesWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

using qf::testing::WindowHarness;

namespace {

// Name, text and shortcut of one item; a separator is named with the text "-".
struct Item {
  const char* name;
  const char* text;
  QKeySequence shortcut;
};

QKeySequence cmd(int key)
{
  return QKeySequence(Qt::CTRL | key);
}

const std::pair<const char*, std::vector<Item>> layout[] = {
    {"&File",
     {{"FileAddFiles", "Add Files…", cmd(Qt::Key_O)},
      {"FileAddFolders", "Add Folders…", {}},
      {"FileSeparator", "-", {}},
      {"FileQuit", "Quit", cmd(Qt::Key_Q)}}},
    {"&Edit",
     {{"EditUndo", "&Undo", cmd(Qt::Key_Z)},
      {"EditUndoRename", "Undo Rename", cmd(Qt::Key_Z)},
      {"EditRedoRename", "Redo Rename", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
      {"UntitledMenu0", "-", {}},
      {"EditCut", "Cu&t", cmd(Qt::Key_X)},
      {"EditCopy", "&Copy", cmd(Qt::Key_C)},
      {"EditPaste", "&Paste", cmd(Qt::Key_V)},
      {"EditClear", "Clear", {}},
      {"EditSelectAll", "Select All", cmd(Qt::Key_A)},
      {"UntitledSeparator", "-", {}},
      {"EditPreferences", "Preferences...", cmd(Qt::Key_Comma)},
      {"AppleAboutQuillfern", "About Quillfern...", {}}}},
    {"&View", {{"ViewShowRules", "Show Rules", {}}}},
    {"&Task",
     {{"TaskReplace", "Replace", cmd(Qt::Key_1)},
      {"TaskPrefixSuffix", "Prefix/Suffix", cmd(Qt::Key_2)},
      {"TaskRemove", "Remove", cmd(Qt::Key_3)},
      {"TaskStripCharacters", "Strip Characters", cmd(Qt::Key_4)},
      {"TaskChangeCase", "Change Case", cmd(Qt::Key_5)},
      {"TaskNumber", "Number", cmd(Qt::Key_6)},
      {"UntitledSeparator0", "-", {}},
      {"TaskStripMacCharacters", "Strip Macintosh-Only Characters", {}},
      {"TaskEditNames", "Edit Names as Text…", cmd(Qt::Key_E)},
      {"TaskRulesSeparator", "-", {}},
      {"TaskAddToRules", "Add to Rules", {}}}},
    // With no presets saved yet.
    {"&Presets",
     {{"PresetsSaveAs", "Save Preset As…", {}},
      {"PresetsSeparator0", "-", {}},
      {"PresetsNone", "No Presets", {}},
      {"PresetsSeparator1", "-", {}},
      {"PresetsAppend", "Append Preset", {}},
      {"PresetsSeparator2", "-", {}},
      {"PresetsRename", "Rename Preset…", {}},
      {"PresetsDelete", "Delete Preset…", {}},
      {"PresetsSeparator3", "-", {}},
      {"PresetsShowFolder", "Show Presets Folder", {}}}},
    {"&Insert File Attribute",
     {{"FileAttributesFileSizebytes", "File Size (bytes)", {}},
      {"FileAttributesFileSizekilobytes", "File Size (kilobytes)", {}},
      {"FileAttributesFileSizemegabytes", "File Size (megabytes)", {}},
      {"FileAttributesFileSizegigabytes", "File Size (gigabytes)", {}},
      {"UntitledSeparator2", "-", {}},
      {"FileAttributesCreationDatelong", "Creation Date-Long", {}},
      {"InsertFileAttributeCreationDateYear", "Creation Date-Year", {}},
      {"InsertFileAttributeCreationDateMonth", "Creation Date-Month", {}},
      {"InsertFileAttributeCreationDateDay", "Creation Date-Day", {}},
      {"UntitledSeparator3", "-", {}},
      {"InsertFileAttributeCreateTimeHour", "Create Time-Hour", {}},
      {"InsertFileAttributeCreateTimeMinutes", "Create Time-Minute", {}},
      {"InsertFileAttributeCreateTimeSeconds", "Create Time-Second", {}},
      {"UntitledSeparator1", "-", {}},
      {"FileAttributesModificationDatelong", "Modification Date-Long", {}},
      {"InsertFileAttributeModificationDateYear", "Modification Date-Year", {}},
      {"InsertFileAttributeModificationDateMonth", "Modification Date-Month", {}},
      {"InsertFileAttributeModificationDateDay", "Modification Date-Day", {}},
      {"UntitledSeparator4", "-", {}},
      {"InsertFileAttributeModificationTimeHour", "Modification Time-Hour", {}},
      {"InsertFileAttributeModificationTimeMinute", "Modification Time-Minute", {}},
      {"InsertFileAttributeModificationTimeSecond", "Modification Time-Second", {}},
      {"UntitledSeparator5", "-", {}},
      {"FileAttributesCaptureDatelong", "Capture Date-Long", {}},
      {"InsertFileAttributeCaptureDateYear", "Capture Date-Year", {}},
      {"InsertFileAttributeCaptureDateMonth", "Capture Date-Month", {}},
      {"InsertFileAttributeCaptureDateDay", "Capture Date-Day", {}},
      {"UntitledSeparator6", "-", {}},
      {"InsertFileAttributeCaptureTimeHour", "Capture Time-Hour", {}},
      {"InsertFileAttributeCaptureTimeMinute", "Capture Time-Minute", {}},
      {"InsertFileAttributeCaptureTimeSecond", "Capture Time-Second", {}},
      {"FileAttributesSubmenusSeparator", "-", {}},
      {"FileAttributesPhotoMenuItem", "Photo", {}},
      {"FileAttributesVideoMenuItem", "Video", {}},
      {"FileAttributesMusicMenuItem", "Music", {}},
      {"FileAttributesFileMenuItem", "File", {}}}},
};

// A preferences file that opens the window on a given tab, in most-recent or defaults mode.
void writeRecord(const std::function<void(qf::PreferencesRecord&)>& edit)
{
  qf::PreferencesRecord record;
  record.resetToFirstRunDefaults();
  edit(record);
  QVERIFY(record.save(record.settings));
}

QStringList preferencesFileLines()
{
  QFile file(qf::testing::preferencesPath());
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

// Runs `answer` on the dialog of type T once it is up and modal; meanwhile the caller may be
// inside the dialog's own loop.
template <typename T> void whenModal(QObject* context, std::function<void(T*)> answer)
{
  auto* poll = new QTimer(context);
  poll->setInterval(10);
  QObject::connect(poll, &QTimer::timeout, context, [poll, answer] {
    if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
      poll->stop();
      poll->deleteLater();
      answer(dialog);
    }
  });
  poll->start();
}

} // namespace

class MenuBarTest : public QObject {
  Q_OBJECT

  static qf::MenuBar* menuBar(const WindowHarness& harness)
  {
    return harness.window()->findChild<qf::MenuBar*>(QStringLiteral("MenuBar1"));
  }

  static QAction* item(const WindowHarness& harness, const char* name)
  {
    QAction* action = menuBar(harness)->item(QString::fromLatin1(name));
    if (!action)
      qFatal("no menu item %s", name);
    return action;
  }

  static bool showActive(const WindowHarness& harness)
  {
    harness.window()->activateWindow();
    return QTest::qWaitForWindowActive(harness.window());
  }

  // The child of parent in the accessibility tree that a screen reader names so (mnemonics aside).
  static QAccessibleInterface* child(QAccessibleInterface* parent, const QString& name)
  {
    for (int i = 0; parent && i < parent->childCount(); ++i) {
      QAccessibleInterface* c = parent->child(i);
      if (c && c->text(QAccessible::Name).remove(u'&') == name)
        return c;
    }
    return nullptr;
  }
  // A menu item that opens a menu has that menu as its one child.
  static QAccessibleInterface* menuOf(QAccessibleInterface* item)
  {
    return item && item->childCount() == 1 ? item->child(0) : nullptr;
  }

private slots:
  void initTestCase()
  {
    QVERIFY2(qf::testing::usesPrivateConfigFolder(), "XDG_CONFIG_HOME must be the test's own");
  }
  void init() { qf::testing::resetConfigFolder(); }

  void menusAsLaidOut()
  {
    WindowHarness harness;
    qf::MenuBar* bar = menuBar(harness);
    QVERIFY(bar);
    QCOMPARE(harness.window()->menuBar(), bar);
    const QList<QAction*> menus = bar->actions();
    QCOMPARE(menus.size(), qsizetype(std::size(layout)));
    const char* const menuNames[] = {"FileMenu", "EditMenu",    "ViewMenu",
                                     "TaskMenu", "PresetsMenu", "FileAttributesMenu"};
    for (qsizetype m = 0; m < menus.size(); ++m) {
      QCOMPARE(menus[m]->text(), QString::fromUtf8(layout[m].first));
      QMenu* menu = menus[m]->menu();
      QCOMPARE(menu->objectName(), QString::fromLatin1(menuNames[m]));
      const QList<QAction*> items = menu->actions();
      const std::vector<Item>& expected = layout[m].second;
      QCOMPARE(items.size(), qsizetype(expected.size()));
      for (qsizetype i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), QString::fromLatin1(expected[i].name));
        if (QByteArray(expected[i].text) == "-") {
          QVERIFY(items[i]->isSeparator());
        } else {
          QCOMPARE(items[i]->text(), QString::fromUtf8(expected[i].text));
          QCOMPARE(items[i]->shortcut(), expected[i].shortcut);
        }
      }
    }
    QCOMPARE(item(harness, "FileQuit")->menuRole(), QAction::QuitRole);
    QCOMPARE(item(harness, "EditPreferences")->menuRole(), QAction::PreferencesRole);
    QCOMPARE(item(harness, "AppleAboutQuillfern")->menuRole(), QAction::AboutRole);
    QCOMPARE(item(harness, "TaskNumber")->menuRole(), QAction::NoRole);

    // The capture items say where their value comes from, and what a file without it gives.
    const QString help = item(harness, "InsertFileAttributeCaptureDateYear")->toolTip();
    QVERIFY2(help.contains(QLatin1String("Exif")) && help.contains(QLatin1String("creation date")),
             qPrintable(help));
    QCOMPARE(item(harness, "InsertFileAttributeCaptureTimeSecond")->statusTip(), help);
    QCOMPARE(item(harness, "InsertFileAttributeCreationDateYear")->statusTip(), QString());
  }

  void tabShortcuts_data()
  {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("focus");
    QTest::newRow("cmd1/replace") << 0 << "oldText";
    QTest::newRow("cmd2/prefixSuffix") << 1 << "addBeforeField";
    QTest::newRow("cmd3/remove") << 2 << "removeField";
    QTest::newRow("cmd4/strip") << 3 << "stripField";
    QTest::newRow("cmd5/changeCase") << 4 << "nameCase";
    QTest::newRow("cmd6/number") << 5 << "startNumField";
  }

  void tabShortcuts()
  {
    QFETCH(int, tab);
    QFETCH(QString, focus);
    // Start on another tab, so the shortcut changes it.
    writeRecord([tab](qf::PreferencesRecord& record) {
      record.settings.defaultTab = tab == 2 ? 1 : 2;
      record.settings.startNumPref = QStringLiteral("17");
    });
    WindowHarness harness;
    QVERIFY(showActive(harness));
    auto* tabs = harness.window()->tabs();
    harness.window()->session().refresh(); // nothing left to refresh

    QTest::keyClick(harness.window(), Qt::Key(Qt::Key_1 + tab), Qt::ControlModifier);

    QCOMPARE(tabs->currentIndex(), tab);
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
    QVERIFY(harness.window()->session().isPreviewPending());
    if (tab == 5)
      QCOMPARE(harness.tabs().startNumField->selectedText(), QStringLiteral("17"));
    if (tab == 3)
      QCOMPARE(harness.window()->activeField(), harness.tabs().stripField);
  }

  void stripPresetPreviewsAndRenamesNothing()
  {
    qf::testing::TempTree tree({QStringLiteral("Report: Q3, final?.doc")});
    WindowHarness harness;
    harness.tabs().stripNumberOfChars->setText(QStringLiteral("3"));
    WindowHarness::dropFiles(harness.fileList(), {tree.abs(QStringLiteral("Report: Q3, final?.doc"))});
    harness.tick();

    item(harness, "TaskStripMacCharacters")->trigger();
    harness.tick();

    QCOMPARE(harness.window()->tabs()->currentIndex(), 3);
    QCOMPARE(harness.tabs().stripNumberOfChars->text(), QString());
    QCOMPARE(harness.previewRows(), QStringList{QStringLiteral("Report Q3 final.doc")});
    QCOMPARE(tree.listing(), QStringList{QStringLiteral("Report: Q3, final?.doc")});
  }

  void insertTag_data()
  {
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("result");
    QTest::newRow("caret/afterPho") << 3 << 0 << "pho&filesize;to";
    QTest::newRow("selection/to") << 3 << 2 << "pho&filesize;";
  }

  void insertTag()
  {
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, result);
    WindowHarness harness;
    QVERIFY(showActive(harness));
    QLineEdit* field = harness.tabs().oldText;
    field->setFocus();
    field->setText(QStringLiteral("photo"));
    if (selectionLength > 0)
      field->setSelection(selectionStart, selectionLength);
    else
      field->setCursorPosition(selectionStart);
    harness.window()->session().refresh(); // nothing left to refresh

    item(harness, "FileAttributesFileSizebytes")->trigger();

    QCOMPARE(field->text(), result);
    QCOMPARE(field->cursorPosition(), 3 + 10);
    QVERIFY(!field->hasSelectedText());
    QVERIFY(harness.window()->session().isPreviewPending());
  }

  void everyInsertItemInsertsItsTag()
  {
    WindowHarness harness;
    harness.window()->showTab(1);
    QLineEdit* field = harness.tabs().addBeforeField;
    QCOMPARE(harness.window()->activeField(), field);
    QMenu* menu = menuBar(harness)->findChild<QMenu*>(QStringLiteral("FileAttributesMenu"));
    // Each tag once at least: in the menu itself, or in each submenu that holds it.
    QList<QAction*> actions = menu->actions();
    for (QAction* action : menu->actions())
      if (action->menu())
        actions += action->menu()->actions();
    for (const qf::TagInfo& info : qf::tagVocabulary) {
      const QString text = QString::fromUtf8(info.menuText.data(), qsizetype(info.menuText.size()));
      const auto action =
          std::find_if(actions.begin(), actions.end(), [&](QAction* a) { return a->text() == text; });
      QVERIFY2(action != actions.end(), qPrintable(text));
      field->clear();
      (*action)->trigger();
      QCOMPARE(field->text(), QString::fromUtf8(info.tag.data(), qsizetype(info.tag.size())));
    }
  }

  // What a screen reader reaches: the menu bar's accessible tree down to Insert File Attribute,
  // Music, Artist; pressing it puts the tag in the field, and the preview shows the song's artist.
  void musicSubmenuThroughTheAccessibilityTree()
  {
    qf::testing::TempTree files;
    QFile song(QStringLiteral(QUILLFERN_MEDIA_DIR "/tags.flac"));
    QVERIFY(song.open(QIODevice::ReadOnly));
    files.add(QStringLiteral("song.flac"), song.readAll());
    WindowHarness harness;
    harness.window()->showTab(1);
    harness.app->openDocument(files.item(QStringLiteral("song.flac")));
    QLineEdit* field = harness.tabs().addBeforeField;
    QCOMPARE(harness.window()->activeField(), field);

    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(menuBar(harness));
    QVERIFY(bar);
    QAccessibleInterface* music = child(menuOf(child(bar, QStringLiteral("Insert File Attribute"))), QStringLiteral("Music"));
    QVERIFY(music);
    QAccessibleInterface* artist = child(menuOf(music), QStringLiteral("Artist"));
    QVERIFY(artist);
    QVERIFY(artist->actionInterface());
    QVERIFY(artist->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    artist->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QCOMPARE(field->text(), QStringLiteral("&artist;"));
    field->insert(QStringLiteral(" - "));
    harness.tick();
    QCOMPARE(harness.previewRows(), QStringList{QStringLiteral("The Quiet Ferns - song.flac")});
  }

  // Names typed as text, reached as a screen reader reaches them: Task > Edit Names as Text, two
  // lines changed in the text, the preview following; Rename renames the two as one batch, and one
  // undo puts both back. Escape leaves the text without quitting.
  void editNamesAsTextThroughTheAccessibilityTree()
  {
    qf::testing::TempTree files({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
    WindowHarness harness;
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
      harness.app->openDocument(files.item(QString::fromLatin1(name)));
    harness.tick();

    const auto press = [](QAccessibleInterface* control) {
      QVERIFY(control && control->actionInterface());
      control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    };
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(menuBar(harness));
    press(child(menuOf(child(bar, QStringLiteral("Task"))), QStringLiteral("Edit Names as Text…")));

    // The window's own tree holds the text, its buttons and the lists.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(harness.window());
    std::function<QAccessibleInterface*(QAccessibleInterface*, const QString&)> find =
        [&find](QAccessibleInterface* at, const QString& name) -> QAccessibleInterface* {
      for (int i = 0; at && i < at->childCount(); ++i) {
        QAccessibleInterface* c = at->child(i);
        if (!c || c->state().invisible)
          continue;
        if (c->text(QAccessible::Name) == name)
          return c;
        if (QAccessibleInterface* deeper = find(c, name))
          return deeper;
      }
      return nullptr;
    };
    QAccessibleInterface* text = find(window, QStringLiteral("New names, one per line"));
    QVERIFY(text && text->editableTextInterface() && text->textInterface());
    QCOMPARE(text->textInterface()->text(0, text->textInterface()->characterCount()),
             QStringLiteral("a.txt\nb.txt\nc.txt"));
    // "a.txt" becomes "alpha.txt", "c.txt" becomes "gamma.txt".
    text->editableTextInterface()->replaceText(12, 17, QStringLiteral("gamma.txt"));
    text->editableTextInterface()->replaceText(0, 5, QStringLiteral("alpha.txt"));
    harness.tick();
    QCOMPARE(harness.previewRows(), (QStringList{"alpha.txt", "b.txt", "gamma.txt"}));

    // A line too many: the button waits, and the window says why.
    text->editableTextInterface()->insertText(text->textInterface()->characterCount(), QStringLiteral("\nd.txt"));
    harness.tick();
    auto* note = harness.control<QLabel>("namesNote");
    QVERIFY2(note->text().contains(QStringLiteral("4 lines for 3 items")), qPrintable(note->text()));
    QVERIFY(!harness.control<QPushButton>("namesRenameButton")->isEnabled());
    text->editableTextInterface()->deleteText(text->textInterface()->characterCount() - 6,
                                              text->textInterface()->characterCount());
    harness.tick();

    // A button pressed this way clicks a moment later, as a click it shows.
    press(find(window, QStringLiteral("Rename")));
    QTRY_COMPARE(files.listing(), (QStringList{"alpha.txt", "b.txt", "gamma.txt"}));
    QVERIFY(!harness.control<QPlainTextEdit>("namesText")->isVisible());

    // The undo item names the batch it undoes.
    QAccessibleInterface* edit = menuOf(child(bar, QStringLiteral("Edit")));
    QAccessibleInterface* undo = nullptr;
    for (int i = 0; edit && i < edit->childCount(); ++i)
      if (edit->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("Undo Rename")))
        undo = edit->child(i);
    press(undo);
    QCOMPARE(files.listing(), (QStringList{"a.txt", "b.txt", "c.txt"}));

    // Escape leaves the text, and only the text.
    harness.window()->editNamesAsText();
    QTest::keyClick(harness.control<QPlainTextEdit>("namesText"), Qt::Key_Escape);
    QVERIFY(!harness.control<QPlainTextEdit>("namesText")->isVisible());
    QVERIFY(!harness.window()->session().editingNames());
    QVERIFY(harness.window()->isVisible());
  }

  void insertMenuEnabledOnceATagFieldHadFocus()
  {
    // Opening on Change Case gives the focus to a popup: no tag field has had it yet.
    writeRecord([](qf::PreferencesRecord& record) { record.settings.defaultTab = 4; });
    WindowHarness harness;
    QVERIFY(showActive(harness));
    QMenu* menu = menuBar(harness)->findChild<QMenu*>(QStringLiteral("FileAttributesMenu"));
    QVERIFY(!harness.window()->activeField());
    QVERIFY(!menu->menuAction()->isEnabled());
    QVERIFY(!item(harness, "FileAttributesFileSizebytes")->isEnabled());

    QTest::keyClick(harness.window(), Qt::Key_1, Qt::ControlModifier);
    QVERIFY(menu->menuAction()->isEnabled());
    QTest::keyClick(harness.window(), Qt::Key_5, Qt::ControlModifier);
    QCOMPARE(harness.window()->tabs()->currentIndex(), 4);
    QVERIFY(menu->menuAction()->isEnabled());
    QVERIFY(item(harness, "InsertFileAttributeModificationTimeSecond")->isEnabled());

    // The target is the Replace tab's field, out of sight on another tab.
    harness.tabs().oldText->clear();
    item(harness, "InsertFileAttributeCreationDateYear")->trigger();
    QCOMPARE(harness.tabs().oldText->text(), QStringLiteral("&createdate-year;"));
    QCOMPARE(harness.window()->tabs()->currentIndex(), 4);
  }

  void editCommandsActOnTheFocusedField()
  {
    WindowHarness harness;
    QVERIFY(showActive(harness));
    QLineEdit* field = harness.tabs().oldText;
    field->setFocus();
    field->setText(QStringLiteral("hello"));
    QApplication::clipboard()->clear();

    item(harness, "EditSelectAll")->trigger();
    QCOMPARE(field->selectedText(), QStringLiteral("hello"));
    item(harness, "EditCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hello"));
    item(harness, "EditCut")->trigger();
    QCOMPARE(field->text(), QString());
    item(harness, "EditUndo")->trigger();
    QCOMPARE(field->text(), QStringLiteral("hello"));
    field->setSelection(1, 3);
    item(harness, "EditClear")->trigger();
    QCOMPARE(field->text(), QStringLiteral("ho"));
    field->setCursorPosition(1);
    item(harness, "EditPaste")->trigger();
    QCOMPARE(field->text(), QStringLiteral("hhelloo"));
  }

  void editItemsFollowTheFocusedField()
  {
    WindowHarness harness;
    QVERIFY(showActive(harness));
    QLineEdit* field = harness.tabs().oldText;
    field->setFocus();
    field->clear();
    QMenu* edit = menuBar(harness)->findChild<QMenu*>(QStringLiteral("EditMenu"));
    emit edit->aboutToShow();
    QVERIFY(!item(harness, "EditCopy")->isEnabled());
    QVERIFY(item(harness, "EditPaste")->isEnabled());
    field->setText(QStringLiteral("abc"));
    field->selectAll();
    emit edit->aboutToShow();
    QVERIFY(item(harness, "EditCopy")->isEnabled());
    QVERIFY(item(harness, "EditCut")->isEnabled());
    harness.window()->tabs()->setCurrentIndex(4); // the focus goes to a popup
    QVERIFY(!item(harness, "EditPaste")->isEnabled());
    QVERIFY(!item(harness, "EditSelectAll")->isEnabled());
    QVERIFY(item(harness, "EditPreferences")->isEnabled());
  }

  void preferencesSheetReachesTheFileOnlyInDefaultsMode_data()
  {
    QTest::addColumn<bool>("switchToDefaults");
    QTest::addColumn<QString>("savedOldText");
    QTest::newRow("mostRecent/windowWins") << false << "fromWindow";
    QTest::newRow("defaults/dialogWins") << true << "fromDialog";
  }

  void preferencesSheetReachesTheFileOnlyInDefaultsMode()
  {
    QFETCH(bool, switchToDefaults);
    QFETCH(QString, savedOldText);
    WindowHarness harness;
    QVERIFY(showActive(harness));
    harness.tabs().oldText->setText(QStringLiteral("fromWindow"));

    bool sheetSeen = false;
    whenModal<qf::PreferencesWindow>(this, [&](qf::PreferencesWindow* dialog) {
      sheetSeen = dialog->windowModality() == Qt::WindowModal && dialog->parentWidget() == harness.window();
      if (switchToDefaults)
        dialog->findChild<QCheckBox*>(QStringLiteral("useRecentCheckbox"))->click();
      dialog->findChild<QLineEdit*>(QStringLiteral("oldTextDefault"))->setText(QStringLiteral("fromDialog"));
      dialog->findChild<QPushButton*>(QStringLiteral("PrefOKButton"))->click();
    });
    QTest::keyClick(harness.window(), Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(sheetSeen);
    QVERIFY(!QApplication::activeModalWidget());
    // The main window's controls are untouched by the dialog.
    QCOMPARE(harness.tabs().oldText->text(), QStringLiteral("fromWindow"));
    QCOMPARE(harness.app->preferences().settings.oldTextPref, QStringLiteral("fromDialog"));
    QVERIFY(!QFile::exists(qf::testing::preferencesPath()));

    harness.window()->close();
    const QStringList lines = preferencesFileLines();
    QVERIFY(lines.size() >= 40);
    QCOMPARE(lines[2], switchToDefaults ? QStringLiteral("false") : QStringLiteral("true")); // useMostRecent
    QCOMPARE(lines[4], savedOldText);                                                        // oldTextPref
  }

  void aboutIsASheetThatDoesNotWait()
  {
    WindowHarness harness;
    QVERIFY(showActive(harness));
    item(harness, "AppleAboutQuillfern")->trigger();
    // The command has returned with the box still open.
    auto* about = harness.window()->findChild<qf::AboutWindow*>();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QCOMPARE(about->windowModality(), Qt::WindowModal);
    QPointer<qf::AboutWindow> closing(about);
    about->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
    QTRY_VERIFY(closing.isNull()); // deleted once closed
  }

  void quitSavesTheSettings()
  {
    WindowHarness harness;
    QVERIFY(showActive(harness));
    harness.tabs().newText->setText(QStringLiteral("bye"));
    item(harness, "FileQuit")->trigger();
    QVERIFY(!harness.window()->isVisible());
    QCOMPARE(preferencesFileLines().value(5), QStringLiteral("bye"));
  }
};

QTEST_MAIN(MenuBarTest)
#include "MenuBarTest.moc"
