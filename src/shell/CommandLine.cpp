// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/CommandLine.h"

#include "BuildInfo.h"

namespace qf {

QString windowUsageText()
{
  return QStringLiteral("Usage: quillfern [OPTION]... [FILE|FOLDER]...\n"
                        "Opens the window of Quillfern, the batch renamer, with the files and folders\n"
                        "FILE|FOLDER... in its list in the order given, to be renamed by one of six\n"
                        "operations: Replace, Prefix/Suffix, Remove, Strip Characters, Change Case and\n"
                        "Number. More can be dropped onto the list from a file manager.\n"
                        "\n"
                        "  --help              show this help and exit\n"
                        "  --version           show the version and exit\n"
                        "  --                  every argument after it is a FILE or FOLDER, even one\n"
                        "                      that starts with \"-\"\n"
                        "\n"
                        "Qt's own options (for example -platform or -style) are understood too.\n"
                        "The same operations run without a window in quillfern-cli, for scripts.\n");
}

std::optional<QString> commandLineAnswer(const QStringList& args)
{
  for (const QString& arg : args) {
    if (arg == u"--")
      break;
    if (arg == u"--help")
      return windowUsageText();
    if (arg == u"--version")
      return QStringLiteral("quillfern %1\n").arg(QLatin1String(build::shortVersion));
  }
  return std::nullopt;
}

WindowArguments::WindowArguments(int argc, char* argv[])
{
  int i = 0;
  for (; i < argc && (i == 0 || QByteArrayView(argv[i]) != "--"); ++i)
    m_qtArgv.push_back(argv[i]);
  m_qtArgc = int(m_qtArgv.size());
  m_qtArgv.push_back(nullptr);
  for (++i; i < argc; ++i)
    m_afterSeparator << QByteArray(argv[i]);
}

QList<QByteArray> WindowArguments::items() const
{
  QList<QByteArray> result;
  for (int i = 1; i < m_qtArgc; ++i)
    result << QByteArray(m_qtArgv[size_t(i)]);
  return result + m_afterSeparator;
}

} // namespace qf
