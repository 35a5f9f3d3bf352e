// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out a batch's steps, for Batch.cpp alone: the renames made one by one, what happened to
// each written to the journal as it happens, progress told to the caller.
#pragma once

#include "batch/Batch.h"

namespace qf::batch::detail {

enum class Direction { Forward, Backward };

// Carries out steps in one direction, saying in the journal what happened to each, and stops only
// where no item is under a temporary name. Forward: the selected steps in plan order. Backward:
// every selected step, newest first. With checkIdentity (redo and finish), each item is made sure
// to be still the batch's before it moves, as an undo always does; with a plan, a refusal names the
// new name the plan asked for.
void runSteps(JournalRecord& record, JournalWriter& journal, const RunHooks& hooks, BatchReport& report,
              Direction direction, const std::vector<bool>& selected, bool checkIdentity = false,
              const Plan* plan = nullptr);

// Ends an operation in the journal as it ended, and tells the history's new entry for the batch.
void endOperation(JournalWriter& journal, JournalRecord& record, BatchReport& report, qint64 number);

} // namespace qf::batch::detail
