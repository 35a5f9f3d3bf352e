// SPDX-License-Identifier: GPL-3.0-or-later
// quillfern: the batch renamer's window. Files and folders named on the command line join the
// list of items to be renamed.
#include "BuildInfo.h"
#include "platform/Allocator.h"
#include "platform/Translations.h"
#include "shell/App.h"
#include "shell/CommandLine.h"
#include "shell/EnvironmentCertificates.h"
#include "shell/RenameWindow.h"
#include "shell/VersionCheck.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
  // Before QApplication, which needs a display: the help and the version need none.
  QStringList args;
  for (int i = 1; i < argc; ++i)
    args << QString::fromLocal8Bit(argv[i]);
  if (const std::optional<QString> answer = qf::commandLineAnswer(args)) {
    std::fputs(answer->toLocal8Bit().constData(), stdout);
    return 0;
  }

  qf::platform::keepFreedBlocksForReuse();
  qf::WindowArguments arguments(argc, argv);
  QApplication application(arguments.qtArgc(), arguments.qtArgv());
  QApplication::setApplicationName(QStringLiteral("Quillfern"));
  QApplication::setDesktopFileName(QLatin1String(qf::build::appId));
  qf::i18n::installTranslations(application);
  qf::App app;
  if (qf::versionCheckBuilt()) {
    // The check is the program's only request; the certificates it may need come first.
    qf::trustCertificatesFromEnvironment();
    app.versionCheck = [&app](qf::PreferencesRecord& record, std::function<void(bool)> done) {
      qf::VersionCheckOptions options;
      options.parent = app.mainWindow();
      qf::startVersionCheck(record, options, &app, std::move(done));
    };
  }
  // Raw bytes, so that a name that is not valid UTF-8 is kept exactly.
  for (const QByteArray& item : arguments.items())
    app.openDocument(qf::FolderItem::fromNativePath(item));
  if (!app.start())
    return 0;
  return QApplication::exec();
}
