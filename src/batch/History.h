// SPDX-License-Identifier: GPL-3.0-or-later
// The batches of the journal as the history lists them, newest first, and which of them undo, redo
// and finish would act on. A batch cut short is counted as far as the disk shows it got.
#pragma once

#include "batch/Journal.h"
#include "batch/JournalStore.h"

#include <functional>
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

// What the batch's own operations (Batch.cpp, Runner.cpp) share with the history and nothing else
// uses: a journal read back, its history entry, which batch undo, redo and finish act on, and where
// the disk says the items of a batch cut short are.
namespace detail {

struct Loaded {
  JournalStore::Entry entry;
  JournalRecord record;
};

std::optional<Loaded> load(const JournalStore::Entry& e, const std::function<void()>& yield = {});

HistoryEntry historyEntry(qint64 number, const JournalRecord& r);
HistoryEntry historyEntry(const Loaded& l);

// Which batch undo, redo and finish act on, by position in the batches newest first. The window
// asks the same of the summaries it keeps, so the rules are written once, in History.cpp.
using Target = std::optional<size_t>;

// A batch the history acts on: read whole, and either cut short (it may have renamed more than it
// logged) or the maker of some rename.
bool counts(const HistoryEntry& e);
bool stands(const HistoryEntry& e);
// The newest batch that stands: undo's target, and the end of every search down the history.
Target undoTarget(const std::vector<HistoryEntry>& all);
// The batch undone last, if no batch made since has ended the redo chain.
Target redoTarget(const std::vector<HistoryEntry>& all);
// The batch undo would act on, when it was cut short.
Target finishTarget(const std::vector<HistoryEntry>& all);
// The batch finish would act on, were its journal not damaged part-way.
Target damagedFinishTarget(const std::vector<HistoryEntry>& all);

// Whether step k's item stands at name in its folder (fd may be -1).
bool holdsItem(const JournalRecord& r, size_t k, int fd, const QByteArray& folder, const QByteArray& name);
// A ring of one: an item that changed the case of its name alone, by way of a temporary name.
bool caseOnlyRing(const JournalRecord& r, const Step& unpark);

// Reservations that an operation cut short may have left, removed where they are surely its own.
void clearReservations(JournalRecord& r);
// Where the disk says a step's item is, for the steps an interrupted operation may have carried
// out without saying so. Returns the steps whose place changed, to be put on record.
std::vector<size_t> settleUnlogged(JournalRecord& r);

} // namespace detail

} // namespace qf::batch
