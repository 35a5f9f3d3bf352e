// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qf::batch {

// The four things a batch can be: a new one, or an act on one the journals recorded. The journal
// writes the first three as its "begin" words; a finish goes on with what was begun.
enum class BatchKind { Apply, Undo, Redo, Finish };

} // namespace qf::batch
