// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the main window's Replace tab with a regular expression, and with a pattern that does not
// compile, then the window with three rules, off the screen into PNG files for the documentation:
// window-screenshots <folder>. The pictures in docs/screenshots come from
//   xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$(mktemp -d)
//       XDG_STATE_HOME=$(mktemp -d) window-screenshots docs/screenshots
// main-window-de.png is replace-regex.png drawn with LANGUAGE=de LC_ALL= LANG= before that line.
// media-tags.png: songs from tests/media renamed by their tags, the Music submenu open;
// media-tags-preview.png the same window, wider, without the menu; names-as-text.png the names
// edited as text beside the items.
#include "itemlist/Operations.h"
#include "platform/Translations.h"
#include "shell/App.h"
#include "shell/ItemListView.h"
#include "shell/OperationTabs.h"
#include "shell/RenameWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the screen shows of the window, frame included, as the X server has it.
bool shoot(qf::RenameWindow& window, const QString& file)
{
  window.session().refresh();
  window.session().waitForPreview();
  QTest::qWait(300);
  const QRect frame = window.frameGeometry();
  const QPixmap shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  return !shot.isNull() && shot.save(file);
}

} // namespace

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  // LANGUAGE=de and the like draw the pictures of a translation (from this build's .qm files).
  qf::i18n::installTranslations(application, QStringLiteral(QUILLFERN_QM_DIR));
  if (argc < 2)
    return 2;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QTemporaryDir photos;
  const QStringList names = {"IMG_0041.JPG", "IMG_0042.JPG", "DSC00017.jpg", "holiday (2).jpg",
                             "IMG_1107.jpeg"};

  qf::App app;
  app.versionCheck = [](qf::PreferencesRecord&, const std::function<void(bool)>& done) { done(false); };
  if (!app.start())
    return 1;
  app.session().setRefreshDelay(std::chrono::hours(24));
  for (const QString& name : names) {
    QFile file(photos.filePath(name));
    if (!file.open(QIODevice::WriteOnly))
      return 1;
    app.openDocument(qf::FolderItem::fromPath(file.fileName()));
  }
  qf::RenameWindow& window = *app.mainWindow();
  window.move(40, 40);
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window))
    return 1;

  qf::OperationTabs& t = *window.tabs();
  t.replaceRegexCk->setChecked(true);
  t.oldText->setText(QStringLiteral("^(IMG|DSC)_?0*(\\d+)"));
  t.newText->setText(QStringLiteral("Photo \\2 (\\1)"));
  t.replaceOptions->setCurrentIndex(0);
  t.oldText->setFocus();
  bool ok = shoot(window, folder.filePath(QStringLiteral("replace-regex.png")));

  t.oldText->setText(QStringLiteral("^(IMG|DSC_?0*(\\d+)"));
  ok = shoot(window, folder.filePath(QStringLiteral("replace-regex-invalid.png"))) && ok;
  t.replaceRegexCk->setChecked(false);
  t.oldText->clear();
  t.newText->clear();

  // Songs named by their own tags, with the Music submenu of Insert File Attribute open over them.
  app.session().clearItems();
  app.session().refresh();
  const std::pair<const char*, const char*> songs[] = {
      {"tags.flac", "01 track.flac"}, {"id3v24.mp3", "02 track.mp3"}, {"id3v23.mp3", "03 track.mp3"},
      {"untagged.mp3", "04 track.mp3"}, {"slash.flac", "05 track.flac"}};
  for (const auto& [source, name] : songs) {
    QFile::copy(QStringLiteral(QUILLFERN_MEDIA_DIR "/") + QLatin1StringView(source),
                photos.filePath(QString::fromUtf8(name)));
    app.openDocument(qf::FolderItem::fromPath(photos.filePath(QString::fromUtf8(name))));
  }
  window.showTab(qf::PrefixSuffixTab);
  t.addBeforeField->setText(QStringLiteral("&artist; - &title; "));
  t.addBeforeField->setFocus();
  window.session().refresh();
  window.session().waitForPreview();
  QMenu* attributes = window.menuBar()->findChild<QMenu*>(QStringLiteral("FileAttributesMenu"));
  QMenu* music = window.menuBar()->findChild<QMenu*>(QStringLiteral("FileAttributesMusicMenu"));
  if (!attributes || !music)
    return 1;
  const QRect item = window.menuBar()->actionGeometry(attributes->menuAction());
  attributes->popup(window.menuBar()->mapToGlobal(item.bottomLeft()));
  QTest::qWait(200);
  attributes->setActiveAction(music->menuAction());
  music->popup(attributes->mapToGlobal(attributes->actionGeometry(music->menuAction()).topRight()));
  QTest::qWait(300);
  {
    const QRect frame = window.frameGeometry().united(music->geometry()).united(attributes->geometry());
    const QPixmap shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    ok = !shot.isNull() && shot.save(folder.filePath(QStringLiteral("media-tags.png"))) && ok;
  }
  music->hide();
  attributes->hide();
  window.resize(900, window.height());
  ok = shoot(window, folder.filePath(QStringLiteral("media-tags-preview.png"))) && ok;
  t.addBeforeField->clear();

  // The names as text beside the items, two of them changed.
  window.editNamesAsText();
  auto* namesText = window.findChild<QPlainTextEdit*>(QStringLiteral("namesText"));
  namesText->setPlainText(QStringLiteral("01 Third Silence.flac\n02 track.mp3\n03 track.mp3\n04 Untitled.mp3\n05 track.flac"));
  ok = shoot(window, folder.filePath(QStringLiteral("names-as-text.png"))) && ok;
  window.leaveNamesText();

  // Three rules: " (draft)" removed, the extension in lower case, a number after the name; the
  // steps of the first item under the lists.
  app.session().clearItems();
  app.session().refresh();
  for (const char* name : {"Beach (draft).JPG", "Harbour.JPG", "Lighthouse (draft).JPG", "Sunset.jpeg"}) {
    QFile file(photos.filePath(QString::fromUtf8(name)));
    if (!file.open(QIODevice::WriteOnly))
      return 1;
    app.openDocument(qf::FolderItem::fromPath(file.fileName()));
  }
  window.showTab(qf::RemoveTab);
  t.removeField->setText(QStringLiteral(" (draft)"));
  window.addToRules();
  window.showTab(qf::ChangeCaseTab);
  t.extensionCase->setCurrentIndex(2);
  window.addToRules();
  window.showTab(qf::NumberTab);
  t.startNumField->setText(QStringLiteral("1"));
  t.incrementNumField->setText(QStringLiteral("1"));
  t.preceedField->setText(QStringLiteral("_"));
  t.digitsMenu->setCurrentIndex(2);
  window.addToRules();
  app.session().refresh();
  auto* items = window.findChild<qf::ItemListView*>(QStringLiteral("fileList"));
  items->setCurrentIndex(items->model()->index(0, 0));
  items->setFocus();
  ok = shoot(window, folder.filePath(QStringLiteral("rules-chain.png"))) && ok;
  return ok ? 0 : 1;
}
