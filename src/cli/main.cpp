#include "cli/CliRun.h"

#include <QCoreApplication>

int main(int argc, char* argv[])
{
  QCoreApplication app(argc, argv);
  QTextStream out(stdout), err(stderr);
  return qf::cli::run(QCoreApplication::arguments().mid(1), out, err);
}
