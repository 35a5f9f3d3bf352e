// SPDX-License-Identifier: GPL-3.0-or-later
// The batches of the journal as the history lists them, newest first, and which of them undo, redo
// and finish would act on. A batch cut short is counted as far as the disk shows it got.
#pragma once

#include "batch/Journal.h"
#include "batch/JournalStore.h"

#include <optional>
#include <vector>

namespace qf::batch {

struct HistoryEntry {
  qint64 number = 0;
  QDateTime created;
  qsizetype items = 0;   // the renames the batch made
  qsizetype planned = 0; // the renames it set out to make
  BatchState state = BatchState::Done;
  QString damage;
  bool planComplete = true; // false: the plan could not be read whole, so nothing acts on the batch
  // The plan is whole but its progress is damaged part-way: the batch cannot be finished or redone;
  // an undo puts back the renames it records (items).
  bool progressDamaged = false;
  // For an undone batch: the newest batch when it was undone, which tells whether a newer batch
  // has ended its chance of a redo. Unset where the journal does not say.
  std::optional<qint64> undoneAfter;
};

std::vector<HistoryEntry> history(const JournalStore& store); // newest first

// Which batch undo, redo and finish would act on, and its size: for menus that name them.
struct Pending {
  std::optional<HistoryEntry> undo;
  std::optional<HistoryEntry> redo;
  std::optional<HistoryEntry> interrupted;
};
Pending pending(const JournalStore& store);
// The same answer from the batches' history, newest first (for a list kept up to date by its owner).
Pending pending(const std::vector<HistoryEntry>& newestFirst);

} // namespace qf::batch
