// SPDX-License-Identifier: GPL-3.0-or-later
// What the command line's commands write alike: the program's name before each message, names
// quoted for a person, the renames a batch refused, how far a stopped batch got, and a write error
// on standard output.
#pragma once

#include "batch/Batch.h"

#include <QString>
#include <QTextStream>

namespace qf::cli {

inline constexpr char programName[] = "quillfern-cli";

QString quoted(const QString& text);
// A name on standard error, quoted, its hidden characters as plain escapes.
QString quotedName(const QString& name);
QString quotedName(const QByteArray& name);

// One refused rename on a line of its own: "quillfern-cli: VERB "PATH" to "NEW": REASON", where lead
// is ": VERB ".
void refusalLine(QTextStream& err, const QString& lead, const QByteArray& path, const QString& newName,
                 const RenameResult& why);
// Each refusal of the report on such a line, from the refusal numbered from on.
void reportRefusals(const batch::BatchReport& report, const char* verb, QTextStream& err, qsizetype from = 0);
// What a batch stopped by a signal did, and how to take it back.
QString cancelledText(bool undoing, const batch::BatchReport& report);
// The exit status once standard output is flushed: a write error there is said once, and makes it
// at least 1.
int outputWritten(QTextStream& out, QTextStream& err, int code);

} // namespace qf::cli
