// SPDX-License-Identifier: GPL-3.0-or-later
// The journal's commands of quillfern-cli: --history lists the batches; --undo, --redo and --finish
// act on one and say what was done.
#pragma once

#include "cli/CliOptions.h"

#include <QTextStream>

namespace qf::cli {

// Lists the batches (o.history) or acts on one (o.act); returns the exit code.
int journalCommand(const CliOptions& o, QTextStream& out, QTextStream& err);

} // namespace qf::cli
