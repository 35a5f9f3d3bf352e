// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test by itself: starts QApplication from its own command line exactly as quillfern does and
// prints what came of it, the layout direction and then one item a line. WindowCommandLine.sh runs
// it with a table of command lines.
#include "shell/CommandLine.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
  qf::WindowArguments arguments(argc, argv);
  QApplication application(arguments.qtArgc(), arguments.qtArgv());
  std::printf("%s\n", QGuiApplication::layoutDirection() == Qt::RightToLeft ? "rtl" : "ltr");
  for (const QByteArray& item : arguments.items())
    std::printf("%s\n", item.constData());
  return 0;
}
