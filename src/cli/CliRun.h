// SPDX-License-Identifier: GPL-3.0-or-later
// quillfern-cli: one rename operation over the files and folders named on the command line.
#pragma once

#include "cli/ExitCode.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

namespace qf::cli {

// Runs the command line (the arguments after the program's name) and returns the exit code. The
// preview rows go to out; messages go to err.
int run(const QStringList& args, QTextStream& out, QTextStream& err);
// The same from the arguments' own bytes, as the system hands them over: PATHs stay bytes.
int run(const QList<QByteArray>& args, QTextStream& out, QTextStream& err);
// The same where standard output may be a terminal: names written there are then shown as on
// standard error, their hidden characters as plain escapes.
int run(const QList<QByteArray>& args, QTextStream& out, QTextStream& err, bool outIsTerminal);

} // namespace qf::cli
