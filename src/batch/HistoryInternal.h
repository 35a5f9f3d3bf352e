// SPDX-License-Identifier: GPL-3.0-or-later
// What History.cpp shares with the batch's own operations (Batch.cpp, Runner.cpp) and nothing else
// includes: a journal read back, its history entry, which batch undo, redo and finish act on, and
// where the disk says the items of a batch cut short are.
#pragma once

#include "batch/History.h"

#include <functional>

namespace qf::batch::detail {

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

} // namespace qf::batch::detail
