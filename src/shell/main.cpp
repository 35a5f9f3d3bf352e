// quillfern: the batch renamer's window. Files and folders named on the command line join the
// list of items to be renamed.
#include "shell/App.h"
#include "update/VersionCheck.h"

#include <QApplication>

int main(int argc, char* argv[])
{
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillfern"));
  qf::App app;
  app.versionCheck = [](qf::preferenceClass& record) { return qf::checkForNewVersion(record); };
  // QApplication has taken its own options out of argv; what is left names items, as raw bytes so
  // that a name that is not valid UTF-8 is kept exactly.
  for (int i = 1; i < argc; ++i)
    app.openDocument(qf::FolderItem::fromNativePath(QByteArray(argv[i])));
  if (!app.start())
    return 0;
  return QApplication::exec();
}
