// SPDX-License-Identifier: GPL-3.0-or-later
// Adding items without a file manager, and the keyboard of the main window: "Add Files…" and
// "Add Folders…" with the file dialog answered by the test, the empty list's hint, Return on a
// focused push button, and the menus' access keys.
#include "WindowHarness.h"

#include "settings/Preferences.h"
#include "shell/MenuBar.h"
#include "shell/PreferencesWindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <fcntl.h>
#include <unistd.h>

using namespace qf;
using qf::testing::TempTree;
using qf::testing::WindowHarness;

namespace {

// A name that is not valid UTF-8: only its bytes name the file.
const QByteArray latin1Name = QByteArrayLiteral("caf\xE9.txt");

// The file address a native file dialog hands over: the path's bytes percent-encoded.
QUrl addressOf(const QByteArray& nativePath)
{
  return QUrl::fromEncoded("file://" + nativePath.toPercentEncoding("/"));
}

// Made by its bytes, so removed by them too: QTemporaryDir cannot name it.
struct OddFile {
  explicit OddFile(QByteArray nativePath) : path(std::move(nativePath))
  {
    ::close(::open(path.constData(), O_CREAT | O_WRONLY, 0644));
  }
  ~OddFile() { ::unlink(path.constData()); }
  QByteArray path;
};

struct ChooserCall {
  QWidget* parent = nullptr;
  std::optional<ChooseItems> what;
};

// Puts a menu bar whose file dialog answers with `answer` in place of the window's own.
MenuBar* installAnsweringMenuBar(RenameWindow* window, ChooserCall& call, QList<QUrl> answer)
{
  auto* bar = new MenuBar(
      *window, [](const QUrl&) {},
      [&call, answer](QWidget* parent, ChooseItems what) {
        call = {parent, what};
        return answer;
      });
  window->setMenuBar(bar);
  // The program installs its menu bar before the window is shown; this one comes later.
  bar->show();
  return bar;
}

} // namespace

class FileMenuAndKeysTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase()
  {
    QVERIFY2(qf::testing::usesPrivateConfigFolder(), "XDG_CONFIG_HOME must be the test's own");
  }
  void init() { qf::testing::resetConfigFolder(); }

  void addCommandsAppendWhatTheDialogChose_data()
  {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("what");
    QTest::addColumn<QStringList>("chosen"); // "*" stands for the file whose name is not UTF-8
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("files/twoAfterTheListed")
        << "FileAddFiles" << int(ChooseItems::Files) << QStringList{"b.txt", "*"}
        << QStringList{"a.txt", "b.txt", QString::fromUtf8(latin1Name)};
    QTest::newRow("folders/one") << "FileAddFolders" << int(ChooseItems::Folders) << QStringList{"Photos"}
                                 << QStringList{"a.txt", "Photos"};
    QTest::newRow("cancelled/nothing")
        << "FileAddFiles" << int(ChooseItems::Files) << QStringList{} << QStringList{"a.txt"};
  }

  void addCommandsAppendWhatTheDialogChose()
  {
    QFETCH(QString, command);
    QFETCH(int, what);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, rows);
    TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("Photos/x.jpg")});
    const OddFile oddFile(QFile::encodeName(tree.root()) + '/' + latin1Name);
    const QByteArray& odd = oddFile.path;
    QCOMPARE(::access(odd.constData(), F_OK), 0);
    QList<QUrl> answer;
    for (const QString& name : chosen)
      answer << (name == QLatin1String("*") ? addressOf(odd) : QUrl::fromLocalFile(tree.abs(name)));

    WindowHarness h;
    h.app->openDocument(tree.item(QStringLiteral("a.txt")));
    h.tick();
    ChooserCall call;
    MenuBar* bar = installAnsweringMenuBar(h.window(), call, answer);
    h.window()->session().refresh(); // nothing left to refresh

    bar->item(command)->trigger();

    QCOMPARE(call.parent, h.window());
    QCOMPARE(call.what, std::optional(ChooseItems(what)));
    QCOMPARE(h.window()->session().isPreviewPending(), !chosen.isEmpty());
    h.tick();
    QCOMPARE(h.itemRows(), rows);
    if (chosen.contains(QStringLiteral("*")))
      QCOMPARE(h.app->session().items().back()->nativePath(), odd);
  }

  void addFilesHasItsShortcut()
  {
    TempTree tree({QStringLiteral("a.txt")});
    WindowHarness h;
    h.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window()));
    ChooserCall call;
    installAnsweringMenuBar(h.window(), call, {QUrl::fromLocalFile(tree.abs(QStringLiteral("a.txt")))});
    QTest::keyClick(h.window(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(call.what, std::optional(ChooseItems::Files));
    QCOMPARE(h.app->session().items().size(), size_t(1));
  }

  void emptyListShowsItsHint()
  {
    TempTree tree({QStringLiteral("a.txt")});
    WindowHarness h;
    auto* hint = h.fileList()->findChild<QLabel*>(QStringLiteral("emptyListHint"));
    QVERIFY(hint);
    QCOMPARE(hint->text(), QStringLiteral("Drop files and folders here, or choose File > Add Files…"));
    QVERIFY(hint->isVisible());
    QVERIFY(!h.previewList()->findChild<QLabel*>(QStringLiteral("emptyListHint")));

    WindowHarness::dropFiles(h.fileList(), {tree.abs(QStringLiteral("a.txt"))});
    QVERIFY(hint->isVisible()); // the list shows the item at the next tick, and the hint goes with it
    h.tick();
    QVERIFY(!hint->isVisible());

    h.control<QPushButton>("clearItemsButton")->click();
    h.tick();
    QVERIFY(hint->isVisible());
  }

  void returnPressesTheFocusedButton_data()
  {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("renamed");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("open");
    QTest::newRow("clear/clearsAndRenamesNothing") << "clearItemsButton" << false << false << true;
    QTest::newRow("quit/quitsAndRenamesNothing") << "cancelReplaceButton" << false << true << false;
    QTest::newRow("action/renames") << "replaceButton" << true << true << true;
    QTest::newRow("checkBox/theTabsAction") << "stripLeadingCkBox" << true << true << true;
  }

  void returnPressesTheFocusedButton()
  {
    QFETCH(QString, focus);
    QFETCH(bool, renamed);
    QFETCH(bool, listed);
    QFETCH(bool, open);
    TempTree files({QStringLiteral("a-1.txt")});
    WindowHarness h;
    h.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window()));
    h.app->openDocument(files.item(QStringLiteral("a-1.txt")));
    h.tick();
    h.tabs().oldText->setText(QStringLiteral("-"));
    h.tabs().newText->setText(QStringLiteral("_"));
    QWidget* focused = h.control<QWidget>(focus.toLatin1().constData());
    focused->setFocus();
    QCOMPARE(QApplication::focusWidget(), focused);

    QTest::keyClick(focused, Qt::Key_Return);

    QCOMPARE(files.exists(QStringLiteral("a_1.txt")), renamed);
    QCOMPARE(files.exists(QStringLiteral("a-1.txt")), !renamed);
    QCOMPARE(!h.app->session().items().empty(), listed);
    QCOMPARE(h.window()->isVisible(), open);
  }

  // The preferences dialog keeps the same rule: Return on a focused "Cancel" cancels.
  void returnOnFocusedCancelCancelsThePreferences()
  {
    PreferencesRecord record;
    record.resetToFirstRunDefaults();
    record.settings.useMostRecent = false;
    const RenameSettings before = record.settings;
    PreferencesWindow dialog(record);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.findChild<QLineEdit*>(QStringLiteral("oldTextDefault"))->setText(QStringLiteral("changed"));
    auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("PrefCancelButton"));
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(record.settings == before);
  }

  void altKeysOpenTheirMenus_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    QTest::newRow("altT/task") << int(Qt::Key_T) << "TaskMenu";
    QTest::newRow("altI/insertFileAttribute") << int(Qt::Key_I) << "FileAttributesMenu";
    QTest::newRow("altF/file") << int(Qt::Key_F) << "FileMenu";
  }

  void altKeysOpenTheirMenus()
  {
    QFETCH(int, key);
    QFETCH(QString, menu);
    WindowHarness h;
    h.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window()));
    // The Replace tab's first field has the focus, and "Insert File Attribute" is enabled.
    QLineEdit* field = h.tabs().oldText;
    QCOMPARE(QApplication::focusWidget(), field);
    field->setText(QStringLiteral("photo"));

    QTest::keyClick(field, Qt::Key(key), Qt::AltModifier);

    auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(opened);
    QCOMPARE(opened->objectName(), menu);
    QCOMPARE(field->text(), QStringLiteral("photo")); // nothing typed into the field
    opened->close();
  }
};

QTEST_MAIN(FileMenuAndKeysTest)
#include "FileMenuAndKeysTest.moc"
