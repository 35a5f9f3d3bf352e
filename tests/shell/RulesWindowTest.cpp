// SPDX-License-Identifier: GPL-3.0-or-later
// The rules in the real window, on real files: rules added from the tabs, reordered, switched off
// and edited through the panel; a chain renamed as one batch that one undo puts back; Ctrl+Z in
// the rules undoing rule edits only; presets saved, refused and loaded; the working chain kept
// beside the journals while the preferences file stays as it was.
#include "WindowHarness.h"

#include "itemlist/Operations.h"
#include "rules/PresetStore.h"
#include "session/RenameHistory.h"
#include "shell/ControlNames.h"
#include "shell/MenuBar.h"
#include "shell/RulesPanel.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <functional>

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

QAction* menuItem(const WindowHarness& h, const char* name)
{
  auto* bar = h.window()->findChild<MenuBar*>(QStringLiteral("MenuBar1"));
  QAction* action = bar ? bar->item(QString::fromLatin1(name)) : nullptr;
  if (!action)
    qFatal("no menu item %s", name);
  return action;
}

QListWidget* rulesList(const WindowHarness& h)
{
  return h.control<QListWidget>(controlName::rulesList);
}

QPushButton* panelButton(const WindowHarness& h, const char* name)
{
  return h.control<QPushButton>(name);
}

QStringList ruleRows(const WindowHarness& h)
{
  QStringList rows;
  for (int row = 0; row < rulesList(h)->count(); ++row) {
    const QListWidgetItem* item = rulesList(h)->item(row);
    rows << (item->checkState() == Qt::Checked ? QStringLiteral("[x] ") : QStringLiteral("[ ] ")) +
                item->text();
  }
  return rows;
}

// The shown tab's fields as a new rule: from the Task menu while the panel is hidden, else its button.
void addToRules(const WindowHarness& h)
{
  if (h.window()->rulesShown())
    QTest::mouseClick(panelButton(h, controlName::addRuleButton), Qt::LeftButton);
  else
    menuItem(h, "TaskAddToRules")->trigger();
}

// Two rules: "x_" before the name, then the name in upper case.
void addPrefixThenUpperCase(const WindowHarness& h)
{
  OperationTabs& t = h.tabs();
  h.window()->showTab(PrefixSuffixTab);
  t.addBeforeField->setText(QStringLiteral("x_"));
  addToRules(h);
  h.window()->showTab(ChangeCaseTab);
  t.nameCase->setCurrentIndex(3);
  addToRules(h);
}

// Remove " (draft)", lower-case extensions, then "_" and a three-digit number after the name.
void addPhotoRules(const WindowHarness& h)
{
  OperationTabs& t = h.tabs();
  h.window()->showTab(RemoveTab);
  t.removeField->setText(QStringLiteral(" (draft)"));
  addToRules(h);
  h.window()->showTab(ChangeCaseTab);
  t.extensionCase->setCurrentIndex(2);
  addToRules(h);
  h.window()->showTab(NumberTab);
  t.startNumField->setText(QStringLiteral("1"));
  t.incrementNumField->setText(QStringLiteral("1"));
  t.preceedField->setText(QStringLiteral("_"));
  t.digitsMenu->setCurrentIndex(2);
  addToRules(h);
}

// Runs `answer` on the dialog of type T once it is up and modal.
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

void answerPresetName(QObject* context, const QString& name, QString* label = nullptr)
{
  whenModal<QInputDialog>(context, [name, label](QInputDialog* dialog) {
    if (label)
      *label = dialog->labelText();
    dialog->setTextValue(name);
    dialog->accept();
  });
}

QByteArray fileBytes(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class RulesWindowTest : public QObject {
  Q_OBJECT
private slots:
  void initTestCase() { QVERIFY(qf::testing::usesPrivateConfigFolder()); }
  void init() { qf::testing::resetConfigFolder(); }

  // The three rules preview the final names, each item's way shows under the lists, Return renames
  // all three in one batch, and one undo puts every name back.
  void chainRenamesAsOneBatchWithOneUndo()
  {
    TempTree tree({QStringLiteral("a (draft).JPG"), QStringLiteral("b.JPG"), QStringLiteral("c.JPG")});
    WindowHarness h;
    RenameWindow* w = h.window();
    QVERIFY(!w->rulesShown());
    QCOMPARE(w->centralWidget()->width(), 600);
    WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a (draft).JPG", "b.JPG", "c.JPG"}));
    addPhotoRules(h);
    QVERIFY(w->rulesShown());
    QCOMPARE(w->centralWidget()->width(), 840);
    QVERIFY(w->rulesPanel()->geometry().left() >= h.tabs().geometry().right());
    QCOMPARE(ruleRows(h),
             QStringList({QStringLiteral("[x] 1. Remove: “ (draft)”"),
                          QStringLiteral("[x] 2. Change Case: Change file extension to: all lower case"),
                          QStringLiteral("[x] 3. Number: “_”, Number of digits 3")}));
    h.tick();
    // b is numbered though the first rule left it as it was.
    QCOMPARE(h.previewRows(), QStringList({"a_001.jpg", "b_002.jpg", "c_003.jpg"}));
    h.fileList()->setCurrentIndex(h.fileList()->model()->index(0, 0));
    QCOMPARE(h.control<QLabel>(controlName::ruleSteps)->text(),
             QStringLiteral("a (draft).JPG → a.JPG → a.jpg → a_001.jpg"));
    // The tabs' own buttons wait while there are rules; the chain's "Rename" is the one.
    QVERIFY(!h.tabs().numberButton->isEnabled());
    QVERIFY(panelButton(h, controlName::renameChainButton)->isEnabled());

    // Return with the focus in the rules list presses "Rename".
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    rulesList(h)->setFocus();
    QTest::keyClick(rulesList(h), Qt::Key_Return);
    QCOMPARE(tree.listing(), QStringList({"a_001.jpg", "b_002.jpg", "c_003.jpg"}));
    w->renameHistory().refresh();
    QCOMPARE(menuItem(h, "EditUndoRename")->text(), QStringLiteral("Undo Rename of 3 Items"));
    w->undoRename();
    QCOMPARE(tree.listing(), QStringList({"a (draft).JPG", "b.JPG", "c.JPG"}));
    w->renameHistory().refresh();
    QVERIFY(!menuItem(h, "EditUndoRename")->isEnabled());
  }

  // Selecting a rule shows its tab with its fields, and edits change the rule; another tab shows
  // its own fields again. Move Up, the check box and a drag change what runs first or at all.
  void selectReorderSwitchAndDrag()
  {
    TempTree tree({QStringLiteral("a.txt")});
    WindowHarness h;
    OperationTabs& t = h.tabs();
    WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt"}));
    addPrefixThenUpperCase(h);
    h.tick();
    QCOMPARE(h.previewRows(), QStringList({"X_A.txt"}));

    QListWidget* list = rulesList(h);
    QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    list->setFocus();
    list->setCurrentRow(0);
    QCOMPARE(t.currentIndex(), int(PrefixSuffixTab));
    QVERIFY(list->hasFocus());
    t.addBeforeField->setText(QStringLiteral("y_"));
    QCOMPARE(h.window()->session().rules().chain()[0].value("addBeforePref"), QStringLiteral("y_"));
    QCOMPARE(h.window()->liveSettings().addBeforePref, QStringLiteral("x_"));
    h.window()->showTab(ReplaceTab);
    QCOMPARE(list->currentRow(), -1);
    h.window()->showTab(PrefixSuffixTab);
    QCOMPARE(t.addBeforeField->text(), QStringLiteral("x_"));

    // The case rule first: the prefix stays lower case.
    list->setCurrentRow(1);
    QTest::keyClick(panelButton(h, controlName::moveRuleUpButton), Qt::Key_Space);
    QCOMPARE(list->currentRow(), 0);
    h.tick();
    QCOMPARE(h.previewRows(), QStringList({"y_A.txt"}));
    // Space switches the current rule off.
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(ruleRows(h).first().left(4), QStringLiteral("[ ] "));
    h.tick();
    QCOMPARE(h.previewRows(), QStringList({"y_a.txt"}));
    // A drag within the list moves the rule in the chain.
    list->model()->moveRow(QModelIndex(), 1, QModelIndex(), 0);
    QCOMPARE(h.window()->session().rules().chain()[0].operation, PrefixSuffixTab);
    QCOMPARE(ruleRows(h),
             QStringList({QStringLiteral("[x] 1. Prefix/Suffix: “y_”"),
                          QStringLiteral("[ ] 2. Change Case: Change file name to: ALL UPPER CASE")}));
    list->setCurrentRow(1);
    QTest::keyClick(panelButton(h, controlName::removeRuleButton), Qt::Key_Space);
    QCOMPARE(list->count(), 1);

    // The panel stays while there are rules; without them View > Show Rules puts today's window back.
    QAction* show = menuItem(h, "ViewShowRules");
    QVERIFY(show->isChecked() && !show->isEnabled());
    h.window()->session().rules().removeRule(0);
    QVERIFY(show->isEnabled());
    show->trigger();
    QVERIFY(!h.window()->rulesShown());
    QCOMPARE(h.window()->centralWidget()->size(), QSize(600, 500));
    QCOMPARE(t.geometry(), QRect(20, 14, 560, 199));
    QCOMPARE(h.previewList()->geometry().bottom(), 500 - 20 - 1);
    QVERIFY(t.addButton->isEnabled());
  }

  // Alt+Up and Alt+Down move the selected rule and Delete removes it, as the buttons' tooltips say,
  // and Ctrl+Z undoes them. Space held on "Move Down" until it disables leaves the focus on the list:
  // the next Space never presses "Rename".
  void keysMoveAndRemoveRulesAndNeverRename()
  {
    TempTree tree({QStringLiteral("a.txt")});
    WindowHarness h;
    OperationTabs& t = h.tabs();
    WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt"}));
    addPrefixThenUpperCase(h);
    h.window()->showTab(RemoveTab);
    t.removeField->setText(QStringLiteral("q"));
    addToRules(h);
    h.tick();
    const auto operations = [&h] {
      QList<int> tabs;
      for (const Rule& rule : h.window()->session().rules().chain())
        tabs << int(rule.operation);
      return tabs;
    };
    QCOMPARE(operations(), QList<int>({PrefixSuffixTab, ChangeCaseTab, RemoveTab}));

    const struct {
      const char* button;
      const char* key;
    } tips[] = {{controlName::moveRuleUpButton, "Alt+Up"},
                {controlName::moveRuleDownButton, "Alt+Down"},
                {controlName::removeRuleButton, "Del"}};
    for (const auto& tip : tips)
      QVERIFY2(panelButton(h, tip.button)->toolTip().endsWith(QStringLiteral("(%1)").arg(QLatin1String(tip.key))),
               qPrintable(panelButton(h, tip.button)->toolTip()));

    QListWidget* list = rulesList(h);
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(operations(), QList<int>({ChangeCaseTab, PrefixSuffixTab, RemoveTab}));
    QCOMPARE(list->currentRow(), 1);
    QTest::keyClick(list, Qt::Key_Up, Qt::AltModifier);
    QCOMPARE(operations(), QList<int>({PrefixSuffixTab, ChangeCaseTab, RemoveTab}));
    QCOMPARE(list->currentRow(), 0);
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(operations(), QList<int>({ChangeCaseTab, RemoveTab}));
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(operations(), QList<int>({PrefixSuffixTab, ChangeCaseTab, RemoveTab}));
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(operations(), QList<int>({PrefixSuffixTab, ChangeCaseTab, RemoveTab}));

    list->setCurrentRow(0);
    QPushButton* down = panelButton(h, controlName::moveRuleDownButton);
    down->setFocus();
    QVERIFY(panelButton(h, controlName::renameChainButton)->isEnabled());
    for (int press = 0; press < 6; ++press)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(!down->isEnabled());
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(operations(), QList<int>({ChangeCaseTab, RemoveTab, PrefixSuffixTab}));
    QCOMPARE(tree.listing(), QStringList({"a.txt"}));
  }

  // Typing in the middle of a selected rule's field keeps the caret where it is, and Ctrl+Z in the
  // field undoes the typing, in the field and in the rule alike.
  void aRulesFieldKeepsTheCaretAndItsUndo()
  {
    TempTree tree({QStringLiteral("a.txt")});
    WindowHarness h;
    OperationTabs& t = h.tabs();
    WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt"}));
    h.window()->showTab(PrefixSuffixTab);
    t.addBeforeField->setText(QStringLiteral("Photo"));
    addToRules(h);
    rulesList(h)->setCurrentRow(0);
    QLineEdit* field = t.addBeforeField;
    field->setFocus();
    field->setCursorPosition(2);
    QTest::keyClicks(field, QStringLiteral("XYZ"));
    QCOMPARE(field->text(), QStringLiteral("PhXYZoto"));
    QCOMPARE(field->cursorPosition(), 5);
    QCOMPARE(h.window()->session().rules().chain()[0].value("addBeforePref"), QStringLiteral("PhXYZoto"));
    QVERIFY(field->isUndoAvailable());
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("Photo"));
    QCOMPARE(h.window()->session().rules().chain()[0].value("addBeforePref"), QStringLiteral("Photo"));
    QCOMPARE(h.window()->liveSettings().addBeforePref, QStringLiteral("Photo"));
  }

  // "Add to Rules", Ctrl+2 and "Add to Rules" again with no pause between them: the Replace rule
  // stays, and a Prefix/Suffix rule follows it.
  void addToRulesThenAnotherTabAtOnce()
  {
    TempTree tree({QStringLiteral("a.txt")});
    WindowHarness h;
    OperationTabs& t = h.tabs();
    WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt"}));
    h.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window()));
    h.window()->setRulesShown(true);
    h.window()->showTab(ReplaceTab);
    t.oldText->setText(QStringLiteral("a"));
    t.newText->setText(QStringLiteral("b"));
    t.addBeforeField->setText(QStringLiteral("x_"));
    QTest::mouseClick(panelButton(h, controlName::addRuleButton), Qt::LeftButton);
    QTest::keyClick(h.window(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(t.currentIndex(), int(PrefixSuffixTab));
    QTest::mouseClick(panelButton(h, controlName::addRuleButton), Qt::LeftButton);
    const Chain& chain = h.window()->session().rules().chain();
    QCOMPARE(chain.size(), size_t(2));
    QCOMPARE(chain[0].operation, ReplaceTab);
    QCOMPARE(chain[0].value("oldTextPref"), QStringLiteral("a"));
    QCOMPARE(chain[1].operation, PrefixSuffixTab);
    QCOMPARE(chain[1].value("addBeforePref"), QStringLiteral("x_"));
    h.tick();
    QCOMPARE(h.window()->session().rules().chain().size(), size_t(2));
    QCOMPARE(h.window()->session().rules().chain()[0].operation, ReplaceTab);

    // The same keys while the preview is being computed: the refresh lets events in as it goes.
    h.window()->session().rules().replaceChain({});
    h.window()->showTab(ReplaceTab);
    QTest::mouseClick(panelButton(h, controlName::addRuleButton), Qt::LeftButton);
    bool pressed = false;
    QTimer::singleShot(0, h.window(), [&] {
      QTest::keyClick(h.window(), Qt::Key_2, Qt::ControlModifier);
      QTest::mouseClick(panelButton(h, controlName::addRuleButton), Qt::LeftButton);
      pressed = true;
    });
    h.tick();
    QVERIFY(pressed);
    h.tick();
    const Chain& during = h.window()->session().rules().chain();
    QCOMPARE(during.size(), size_t(2));
    QCOMPARE(during[0].operation, ReplaceTab);
    QCOMPARE(during[1].operation, PrefixSuffixTab);
  }

  // A preset's name in a question is shown as typed: never read as markup, and a right-to-left
  // override in it cannot turn the question's words around.
  void presetNamesInQuestionsAreShownAsTyped()
  {
    TempTree tree({QStringLiteral("a.txt")});
    WindowHarness h;
    const QString name = QStringLiteral("<b>Bold<br>\u202Elive");
    Rule saved;
    saved.operation = RemoveTab;
    saved.set("removeFieldPref", QStringLiteral("x"));
    QVERIFY(QDir().mkpath(PresetStore().userFolder()));
    QVERIFY2(PresetStore().save(name, Chain{saved}).isEmpty(), qPrintable(PresetStore().save(name, Chain{saved})));
    h.window()->showTab(PrefixSuffixTab);
    h.tabs().addBeforeField->setText(QStringLiteral("x_"));
    addToRules(h);
    answerPresetName(h.window(), name);
    QString question;
    Qt::TextFormat format = Qt::AutoText;
    whenModal<QMessageBox>(h.window(), [&](QMessageBox* box) {
      question = box->text();
      format = box->textFormat();
      box->reject();
    });
    h.window()->savePresetAs();
    QCOMPARE(format, Qt::PlainText);
    QVERIFY2(question.contains(QString::fromUtf8("“<b>Bold<br>")), qPrintable(question));
    QVERIFY2(!question.contains(QChar(0x202E)), qPrintable(question));
    QCOMPARE(PresetStore().load(name).chain, Chain{saved});
  }

  // "Rename Preset…" and "Delete Preset…" wait for a preset of the user's own; a preset loaded in
  // place of the rules being built is taken back by Ctrl+Z in the rules list.
  void presetCommandsNeedPresetsAndALoadIsUndone()
  {
    TempTree tree({QStringLiteral("a.txt")});
    WindowHarness h;
    auto* bar = h.window()->findChild<MenuBar*>(QStringLiteral("MenuBar1"));
    QMenu* presets = bar->findChild<QMenu*>(QStringLiteral("PresetsMenu"));
    emit presets->aboutToShow();
    QVERIFY(!menuItem(h, "PresetsRename")->isEnabled());
    QVERIFY(!menuItem(h, "PresetsDelete")->isEnabled());

    Rule saved;
    saved.operation = RemoveTab;
    saved.set("removeFieldPref", QStringLiteral("x"));
    QVERIFY(PresetStore().save(QStringLiteral("Saved"), Chain{saved}).isEmpty());
    emit presets->aboutToShow();
    QVERIFY(menuItem(h, "PresetsRename")->isEnabled());
    QVERIFY(menuItem(h, "PresetsDelete")->isEnabled());

    h.window()->showTab(PrefixSuffixTab);
    h.tabs().addBeforeField->setText(QStringLiteral("x_"));
    addToRules(h);
    h.window()->loadPreset(QStringLiteral("Saved"), false);
    QCOMPARE(h.window()->session().rules().chain().front().operation, RemoveTab);
    rulesList(h)->setFocus();
    QTest::keyClick(rulesList(h), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.window()->session().rules().chain().size(), size_t(1));
    QCOMPARE(h.window()->session().rules().chain().front().operation, PrefixSuffixTab);
  }

  // Ctrl+Z in the rules list undoes rule edits, one field's typing at a time, and never a rename.
  void ruleEditUndoNeverTouchesTheDisk()
  {
    TempTree tree({QStringLiteral("a.txt")});
    WindowHarness h;
    OperationTabs& t = h.tabs();
    WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt"}));
    h.window()->showTab(PrefixSuffixTab);
    t.addBeforeField->setText(QStringLiteral("x_"));
    addToRules(h);
    h.tick();
    QTest::mouseClick(panelButton(h, controlName::renameChainButton), Qt::LeftButton);
    QCOMPARE(tree.listing(), QStringList({"x_a.txt"}));

    QListWidget* list = rulesList(h);
    list->setCurrentRow(0);
    QTest::keyClicks(t.addBeforeField, QStringLiteral("yz"));
    QCOMPARE(h.window()->session().rules().chain()[0].value("addBeforePref"), QStringLiteral("x_yz"));
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(h.window()->session().rules().chain()[0].value("addBeforePref"), QStringLiteral("x_"));
    QCOMPARE(t.addBeforeField->text(), QStringLiteral("x_"));
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!h.window()->session().rules().hasRules());
    QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(tree.listing(), QStringList({"x_a.txt"}));
    h.window()->renameHistory().refresh();
    QVERIFY(h.window()->renameHistory().pending().undo.has_value());
  }

  // Saved by name (asking before replacing), listed in the menu, loaded in place of the rules or
  // after them.
  void presetSavedAndLoaded()
  {
    WindowHarness h;
    OperationTabs& t = h.tabs();
    h.window()->showTab(PrefixSuffixTab);
    t.addBeforeField->setText(QStringLiteral("x_ "));
    addToRules(h);
    h.window()->showTab(ChangeCaseTab);
    t.nameCase->setCurrentIndex(3);
    addToRules(h);
    const Chain saved = h.window()->session().rules().chain();

    QString label;
    answerPresetName(h.window(), QStringLiteral("Camera import"), &label);
    menuItem(h, "PresetsSaveAs")->trigger();
    QVERIFY(label.contains(QLatin1String("folder scope")));
    const QString path = PresetStore().userFolder() + QStringLiteral("/Camera import.qfrules");
    const QByteArray bytes = fileBytes(path);
    QVERIFY(bytes.contains("addBeforePref=\"x_ \""));

    // The same name again: the question, answered No, leaves the preset as it was.
    h.window()->session().rules().removeRule(1);
    QString question;
    answerPresetName(h.window(), QStringLiteral("Camera import"));
    whenModal<QMessageBox>(h.window(), [&question](QMessageBox* box) {
      question = box->text();
      box->button(QMessageBox::No)->click();
    });
    menuItem(h, "PresetsSaveAs")->trigger();
    QVERIFY(question.contains(QLatin1String("Camera import")));
    QCOMPARE(fileBytes(path), bytes);

    auto* presets = h.window()->findChild<QMenu*>(QStringLiteral("PresetsMenu"));
    emit presets->aboutToShow();
    QAction* load = menuItem(h, "PresetsLoad");
    QCOMPARE(load->text(), QStringLiteral("Camera import"));
    load->trigger();
    QCOMPARE(h.window()->session().rules().chain(), saved);
    menuItem(h, "PresetsAppendItem")->trigger();
    QCOMPARE(h.window()->session().rules().chain().size(), size_t(4));
    QCOMPARE(ruleRows(h).last(), QStringLiteral("[x] 4. Change Case: Change file name to: ALL UPPER CASE"));
  }

  // A rule this version cannot run keeps "Rename" waiting until it is switched off; so does a rule
  // with nothing to find, as its tab's button would.
  void rulesThatHoldTheChain()
  {
    TempTree tree({QStringLiteral("a.txt")});
    WindowHarness h;
    WindowHarness::dropFiles(h.fileList(), absolute(tree, {"a.txt"}));
    QVERIFY(QDir().mkpath(PresetStore().userFolder()));
    QFile newer(PresetStore().userFolder() + QStringLiteral("/Newer.qfrules"));
    QVERIFY(newer.open(QIODevice::WriteOnly));
    newer.write("Quillfern rules 1.3\nrule prefix-suffix\naddBeforePref=\"x_\"\nrule frobnicate\nlevel=3\n");
    newer.close();
    QString note;
    whenModal<QMessageBox>(h.window(), [&note](QMessageBox* box) {
      note = box->text();
      box->accept();
    });
    h.window()->loadPreset(QStringLiteral("Newer"), false);
    QVERIFY2(note.contains(QLatin1String("Newer.qfrules:4")), qPrintable(note));
    QCOMPARE(ruleRows(h).last(), QStringLiteral("[x] 2. rule frobnicate (needs a newer Quillfern)"));
    h.tick();
    QPushButton* rename = panelButton(h, controlName::renameChainButton);
    QVERIFY(!rename->isEnabled());
    // Nor does the session itself run the rules it understands and skip the other.
    h.window()->session().apply(ReplaceTab);
    QCOMPARE(tree.listing(), QStringList({"a.txt"}));
    rulesList(h)->item(1)->setCheckState(Qt::Unchecked);
    h.tick();
    QCOMPARE(h.previewRows(), QStringList({"x_a.txt"}));
    QVERIFY(rename->isEnabled());

    h.window()->showTab(ReplaceTab);
    h.tabs().oldText->clear();
    addToRules(h);
    h.tick();
    QVERIFY(!rename->isEnabled());
    QCOMPARE(ruleRows(h).last(), QStringLiteral("[x] 3. Replace (waits for its fields)"));
    QTest::keyClick(rulesList(h), Qt::Key_Return);
    QCOMPARE(tree.listing(), QStringList({"a.txt"}));

    // In a file of this version the same line is a typing error, not a later version's rule.
    QFile typo(PresetStore().userFolder() + QStringLiteral("/Typo.qfrules"));
    QVERIFY(typo.open(QIODevice::WriteOnly));
    typo.write("Quillfern rules 1.0\nrule frobnicate\n");
    typo.close();
    whenModal<QMessageBox>(h.window(), [&note](QMessageBox* box) {
      note = box->text();
      box->accept();
    });
    h.window()->loadPreset(QStringLiteral("Typo"), false);
    QVERIFY2(note.contains(QString::fromUtf8("unknown word “frobnicate” on line 2")), qPrintable(note));
    QCOMPARE(ruleRows(h), QStringList({"[x] 1. rule frobnicate (not understood)"}));
  }

  // Rules that cannot be kept for the next start say so beside them, and stop saying it once they can.
  void rulesNotKeptAreSaid()
  {
    WindowHarness h;
    const QString state = QFileInfo(workingChainPath()).absolutePath();
    QDir(state).removeRecursively();
    QVERIFY(QDir().mkpath(QFileInfo(state).absolutePath()));
    QFile blocker(state);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    addToRules(h);
    auto* notKept = h.control<QLabel>(controlName::rulesNotKept);
    QVERIFY(notKept->isVisible());
    QVERIFY2(notKept->text().startsWith(QLatin1String("These rules cannot be kept for the next start: ")),
             qPrintable(notKept->text()));
    QCOMPARE(notKept->accessibleName(), notKept->text());
    QVERIFY(QFile::remove(state));
    addToRules(h);
    QVERIFY(!notKept->isVisible());
    QVERIFY(QFile::exists(workingChainPath()));
  }

  // The working chain comes back with the next window, from beside the journals: the preferences
  // file is the same byte for byte with rules as without.
  void workingChainKeptOutsideThePreferences()
  {
    {
      WindowHarness h;
      h.window()->close();
    }
    const QByteArray withoutRules = fileBytes(qf::testing::preferencesPath());
    QVERIFY(!withoutRules.isEmpty());
    {
      WindowHarness h;
      addToRules(h);
      h.window()->close();
    }
    QCOMPARE(fileBytes(qf::testing::preferencesPath()), withoutRules);
    QVERIFY(QFile::exists(workingChainPath()));
    WindowHarness next;
    QCOMPARE(next.window()->session().rules().chain().size(), size_t(1));
    QVERIFY(next.window()->rulesShown());
    QCOMPARE(next.window()->centralWidget()->width(), 840);
    QVERIFY(!menuItem(next, "ViewShowRules")->isEnabled());
  }
};

QTEST_MAIN(RulesWindowTest)
#include "RulesWindowTest.moc"
