// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOutput.h"

#include "cli/ExitCode.h"
#include "text/ShownText.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <span>

namespace qf::cli {

namespace {

QByteArray pathText(const QByteArray& folder, const QByteArray& name)
{
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

} // namespace

QString quoted(const QString& text)
{
  return QLatin1Char('"') + text + QLatin1Char('"');
}

// A name on standard error, quoted, its hidden characters as plain escapes: a name must never move,
// recolour or clear the user's terminal, nor break or reverse the line it is in.
QString quotedName(const QString& name)
{
  return quoted(text::shownName(name));
}

QString quotedName(const QByteArray& name)
{
  return quoted(text::shownNativeName(name));
}

void reportRefusals(const batch::BatchReport& report, const char* verb, QTextStream& err, qsizetype from)
{
  const QString lead = QStringLiteral(": %1 ").arg(QCoreApplication::translate("qf::cli", verb));
  for (const batch::Outcome& o : std::span(report.refused).subspan(size_t(from)))
    refusalLine(err, lead, pathText(o.folder, o.from), o.newName, o.result);
}

void refusalLine(QTextStream& err, const QString& lead, const QByteArray& path, const QString& newName,
                 const RenameResult& why)
{
  err << programName << lead << quotedName(path) << QCoreApplication::translate("qf::cli", " to ")
      << quotedName(newName) << ": " << reasonText(why) << '\n';
}

// What a batch stopped by a signal did, and how to take it back. Standard error, so in the user's
// language, with plain digits as everywhere on the command line.
QString cancelledText(bool undoing, const batch::BatchReport& report)
{
  if (report.number == 0)
    return QCoreApplication::translate("qf::cli", "nothing was renamed");
  const auto n = int(report.planned);
  const QString done = (n == 1 ? QCoreApplication::translate("qf::cli", "%1 of 1 item", nullptr, 1)
                               : QCoreApplication::translate("qf::cli", "%1 of %n items", nullptr, n))
                           .arg(report.renamed);
  if (undoing)
    return QCoreApplication::translate("qf::cli",
                                       "the undo of batch %1 stopped after %2; --undo renames back the rest")
        .arg(report.number)
        .arg(done);
  return QCoreApplication::translate("qf::cli", "batch %1 stopped after %2; --undo renames them back")
      .arg(report.number)
      .arg(done);
}

// Standard output may be a pipe whose reader has left (--apply -v | head). A batch is never stopped
// for that: it is said once, after the batch, and the exit status is at least 1.
int outputWritten(QTextStream& out, QTextStream& err, int code)
{
  out.flush();
  if (out.status() == QTextStream::Ok)
    return code;
  err << programName << ": " << QCoreApplication::translate("qf::cli", "cannot write to standard output");
  if (out.device() && !out.device()->errorString().isEmpty())
    err << ": " << out.device()->errorString();
  err << '\n';
  return std::max(code, int(SomeRefused));
}

} // namespace qf::cli
