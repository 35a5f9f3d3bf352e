// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out a batch: a judged plan is ordered, journaled and made durable, then renamed step by
// step; and the batches of the journal are undone, redone or finished. The window and the command
// line both call these and only choose what to show. Where the journals live is JournalStore.h's;
// what the history lists, History.h's; what a run of steps reports, Runner.h's.
#pragma once

#include "batch/BatchKind.h"
#include "batch/History.h"
#include "batch/JournalStore.h"
#include "batch/Plan.h"
#include "batch/Runner.h"

#include <functional>

namespace qf::batch {

// Judges, orders, journals and carries out a plan. Listed items are left standing for the renamed
// items.
BatchReport runBatch(Plan& plan, const JournalStore& store, const RunHooks& hooks = {},
                     ItemList* listed = nullptr);

// Undo and redo keep to a stack, as in an editor: undo takes the newest batch that made renames and
// is neither undone nor partly undone; redo takes the batch undone last; a new batch that makes
// renames ends the chain of redos. A batch that made no rename is never acted on.

// Undo (of batch number, or of the newest that stands when number is 0), redo or finish, as below;
// Apply is no act on a recorded batch and does nothing.
BatchReport actOn(const JournalStore& store, BatchKind kind, const RunHooks& hooks = {}, qint64 number = 0);

// The undo target, undone (an interrupted batch as far as it got).
BatchReport undoLatest(const JournalStore& store, const RunHooks& hooks = {});
// Batch number undone, or the rest of it after a partial undo: only when no newer batch that made
// renames still stands (else newerBatch names it and nothing is done).
BatchReport undoBatch(const JournalStore& store, qint64 number, const RunHooks& hooks = {});
// The batch undone last, redone.
BatchReport redoLatest(const JournalStore& store, const RunHooks& hooks = {});
// The rest of the most recent batch, when it was interrupted: an apply or a redo goes on forward,
// an undo goes on undoing.
BatchReport finishLatest(const JournalStore& store, const RunHooks& hooks = {});

// Lists of items that show what was moved: each item at a moved path, or inside a moved folder,
// stands for the item at its new path. yield lets pending events run every few thousand items.
void followMoves(ItemList& items, const std::vector<std::pair<QByteArray, QByteArray>>& moved,
                 bool foldersMoved, const std::function<void()>& yield = {});

} // namespace qf::batch
