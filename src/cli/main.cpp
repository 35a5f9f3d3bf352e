// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliRun.h"
#include "cli/StopSignals.h"
#include "platform/Translations.h"

#include <QCoreApplication>

#include <unistd.h>

int main(int argc, char* argv[])
{
  QCoreApplication app(argc, argv);
  // Help and messages on standard error follow the language; what goes to standard output does not.
  qf::i18n::installTranslations(app);
  QTextStream out(stdout), err(stderr);
  // The arguments' own bytes: QCoreApplication::arguments() would decode a PATH that is not UTF-8.
  QList<QByteArray> args;
  for (int i = 1; i < argc; ++i)
    args << QByteArray(argv[i]);
  const int code = qf::cli::run(args, out, err, ::isatty(STDOUT_FILENO) == 1);
  // A batch stopped by a signal has reported what it did: now the caller learns of the signal.
  qf::cli::StopSignals::raiseCaught();
  return code;
}
