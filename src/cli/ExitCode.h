// SPDX-License-Identifier: GPL-3.0-or-later
// What quillfern-cli returns: 0 done; 1 some renames refused, or for the journal's commands some
// items skipped or nothing to do; 2 a usage error, nothing renamed.
#pragma once

namespace qf::cli {

enum ExitCode { Success = 0, SomeRefused = 1, UsageError = 2 };

} // namespace qf::cli
