// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the preferences dialog, the about box, the update window and the main window as a first run
// opens it (the empty list with its hint) into PNG files for the documentation:
// dialog-screenshots <folder> [all]. The pictures in docs/screenshots come from
//   xvfb-run -a env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$(mktemp -d) dialog-screenshots docs/screenshots
// With "all", every tab of the preferences dialog and of the main window is drawn as well, to look
// for clipped text.
#include "platform/Translations.h"
#include "settings/Preferences.h"
#include "shell/AboutWindow.h"
#include "shell/App.h"
#include "shell/PreferencesWindow.h"
#include "shell/RenameWindow.h"
#include "shell/UpdateAvailableWindow.h"
#include "update/VersionDocument.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

namespace {

bool save(QWidget& window, const QString& file)
{
  window.show();
  if (!QTest::qWaitForWindowExposed(&window))
    return false;
  QTest::qWait(200);
  const bool saved = window.grab().save(file);
  window.close();
  return saved;
}

} // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  // LANGUAGE=de and the like draw the pictures of a translation (from this build's .qm files).
  qf::i18n::installTranslations(app, QStringLiteral(QUILLFERN_QM_DIR));
  if (argc < 2)
    return 2;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  const bool everyTab = argc > 2 && QByteArray(argv[2]) == "all";
  bool ok = true;

  qf::PreferencesRecord record;
  record.resetToFirstRunDefaults();
  record.settings.useMostRecent = false;
  record.settings.defaultTab = 5;
  record.settings.startNumPref = QStringLiteral("1");
  record.settings.incrementNumPref = QStringLiteral("1");
  record.settings.preceedFieldPref = QStringLiteral(" - ");
  {
    qf::PreferencesWindow preferences(record);
    ok = save(preferences, folder.filePath(QStringLiteral("preferences.png"))) && ok;
  }
  for (int tab = 0; everyTab && tab < 5; ++tab) {
    record.settings.defaultTab = tab;
    qf::PreferencesWindow preferences(record);
    ok = save(preferences, folder.filePath(QStringLiteral("preferences-tab%1.png").arg(tab))) && ok;
  }

  {
    qf::AboutWindow about([](const QUrl&) {});
    ok = save(about, folder.filePath(QStringLiteral("about.png"))) && ok;
  }

  {
    qf::UpdateAvailableWindow update(record, QString(), [](const QUrl&) {});
    update.setNewVersion(QStringLiteral("1.8.5"));
    update.setVersionText(qf::versionLineText(QStringLiteral("1.8.4"), QStringLiteral("1.8.5")));
    update.setWhatsNewText(qf::whatsNewText(
        QStringLiteral("1.8.5"),
        QStringLiteral(
            "Faster previews of long lists, file-attribute tags in the Number tab's separator, and "
            "a fix for folders whose names end in a space.")));
    ok = save(update, folder.filePath(QStringLiteral("update-available.png"))) && ok;
  }

  {
    // Last: closing the main window may end the program.
    qf::App main;
    ok = main.start() && ok;
    qf::RenameWindow& window = *main.mainWindow();
    for (int tab = 1; everyTab && tab < qf::operationCount; ++tab) {
      window.showTab(tab);
      QTest::qWait(100);
      ok = window.grab().save(folder.filePath(QStringLiteral("main-window-tab%1.png").arg(tab))) && ok;
    }
    window.showTab(0);
    ok = save(window, folder.filePath(QStringLiteral("empty-window.png"))) && ok;
  }

  return ok ? 0 : 1;
}
