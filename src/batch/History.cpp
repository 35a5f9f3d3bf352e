// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/History.h"

#include "platform/Allocator.h"
#include "platform/NativeName.h"
#include "text/Text.h"

#include <QFile>

namespace qf::batch {

namespace {

// Whether the folder's listing holds name spelled exactly so: on a disk that ignores case, a look
// at a name finds the item under any spelling.
bool listedExactly(const QByteArray& folder, const QByteArray& name)
{
  const int fd = fs::openFolder(folder);
  bool found = false;
  fs::forEachEntry(fd, [&](const fs::EntryView& e) { found = found || e.name == QByteArrayView(name); });
  fs::closeFolder(fd);
  return found;
}

} // namespace

namespace detail {

std::optional<Loaded> load(const JournalStore::Entry& e, const std::function<void()>& yield)
{
  QFile file(e.path);
  if (!file.open(QIODevice::ReadOnly))
    return std::nullopt;
  // Read in place where the file can be mapped: a journal of a million steps is not copied whole
  // into memory first. The mapping goes with the file, before anything writes to it.
  const qint64 size = file.size();
  // What has been read is let go as the reading goes on: the record keeps nothing of the text.
  if (uchar* mapped = size > 0 ? file.map(0, size) : nullptr)
    return Loaded{e, readJournal(QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), size), yield,
                                 [mapped, released = size_t(0)](qsizetype bytes) mutable {
                                   released = platform::releaseMappedPages(mapped, released, size_t(bytes));
                                 })};
  return Loaded{e, readJournal(file.readAll(), yield)};
}

HistoryEntry historyEntry(qint64 number, const JournalRecord& r)
{
  HistoryEntry h;
  h.number = number;
  h.created = r.created;
  h.items = r.planComplete ? r.made() : 0;
  h.planned = r.items;
  h.state = r.state();
  h.damage = r.damage;
  h.planComplete = r.planComplete;
  h.progressDamaged = r.planComplete && r.damagedAt >= 0;
  if (h.state == BatchState::Undone || h.state == BatchState::PartlyUndone)
    h.undoneAfter = r.lastUndoAfter;
  return h;
}

HistoryEntry historyEntry(const Loaded& l)
{
  return historyEntry(l.entry.number, l.record);
}

// A batch the history acts on: read whole, and either cut short (it may have renamed more than it
// logged) or the maker of some rename.
bool counts(const HistoryEntry& e)
{
  return e.planComplete && (e.state == BatchState::Interrupted || e.items > 0);
}

bool stands(const HistoryEntry& e)
{
  return e.state == BatchState::Done || e.state == BatchState::Cancelled ||
         e.state == BatchState::Interrupted;
}

// The newest batch that stands: undo's target, and the end of every search down the history.
Target undoTarget(const std::vector<HistoryEntry>& all)
{
  for (size_t i = 0; i < all.size(); ++i)
    if (counts(all[i]) && stands(all[i]))
      return i;
  return std::nullopt;
}

// The batch undone last, if no batch made since has ended the redo chain. Undo goes down the
// history and redo back up, so of the batches undone since the newest one was made, the oldest is
// the one undone last.
Target redoTarget(const std::vector<HistoryEntry>& all)
{
  std::optional<qint64> newest;
  Target target;
  for (size_t i = 0; i < all.size(); ++i) {
    const HistoryEntry& e = all[i];
    if (!counts(e))
      continue;
    if (!newest)
      newest = e.number;
    if (stands(e))
      break;
    // A journal that does not say when it was undone is redoable while only undone batches are newer.
    if (e.undoneAfter.value_or(*newest) >= *newest)
      target = i;
  }
  return target;
}

// The batch undo would act on, when it was cut short: an undo of an older batch may be, below the
// batches undone before it.
Target finishTarget(const std::vector<HistoryEntry>& all)
{
  const Target target = undoTarget(all);
  return target && all[*target].state == BatchState::Interrupted && !all[*target].progressDamaged ? target
                                                                                                 : std::nullopt;
}

// The batch finish would act on, were its journal not damaged part-way.
Target damagedFinishTarget(const std::vector<HistoryEntry>& all)
{
  const Target target = undoTarget(all);
  return target && all[*target].state == BatchState::Interrupted && all[*target].progressDamaged ? target
                                                                                                : std::nullopt;
}

// Whether step k's item stands at name in its folder (fd may be -1): by its number where numbers
// identify items; elsewhere (FUSE disks, which give one file a number per spelling and new numbers
// after each mount) by what the disk vouches for: the name, the kind, and for a file its size and,
// where the disk keeps it through a rename, its modification time.
bool holdsItem(const JournalRecord& r, size_t k, int fd, const QByteArray& folder, const QByteArray& name)
{
  const Step& s = r.steps[k];
  if (k < r.shapes.size() && r.shapes[k].known) {
    const std::optional<fs::Status> st = fs::statusOf(native::joined(folder, name));
    if (!st || (st->kind == fs::Kind::Folder) != s.isFolder)
      return false;
    return s.isFolder || (qint64(st->size) == r.shapes[k].size &&
                          (!r.shapes[k].modifiedMs || st->modifiedMs == *r.shapes[k].modifiedMs));
  }
  return fs::idOf(fd, folder, name) == s.id;
}

// A ring of one: an item that changed the case of its name alone, by way of a temporary name.
bool caseOnlyRing(const JournalRecord& r, const Step& unpark)
{
  const Step& park = r.steps[size_t(unpark.partner)];
  return unpark.role == Step::Role::Unpark && park.from.size() == unpark.to.size() &&
         text::equalIgnoringCase(native::decodeName(park.from), native::decodeName(unpark.to));
}

// Reservations that an operation cut short may have left: each goes while the item it was made for
// still stands at its old name. Where the old name is gone, what stands at the reserved name is the
// item itself, which may look just like a reservation (an empty file or folder), and stays.
void clearReservations(JournalRecord& r)
{
  if (r.state() != BatchState::Interrupted)
    return;
  for (const JournalRecord::Reservation& left : r.reservations) {
    const size_t k = size_t(left.step);
    const QByteArray& folder = r.folders[size_t(r.steps[k].folder)];
    if (r.steps[k].id.inode == 0 || !holdsItem(r, k, -1, folder, left.from))
      continue;
    // On a disk that ignores case the old name finds the item at any spelling; the reserved name
    // differs from it by more than case, or it could not have been reserved.
    fs::removeReservation(-1, folder, left.name);
  }
  r.reservations.clear();
}

// Where the disk says a step's item is, for the steps an interrupted operation may have carried
// out without saying so. Only a certain answer overrides the journal. Returns the steps whose place
// changed, to be put on record.
std::vector<size_t> settleUnlogged(JournalRecord& r)
{
  std::vector<size_t> changed;
  if (r.state() != BatchState::Interrupted)
    return changed;
  const std::vector<bool> before = r.forward;
  std::vector<bool> known = r.logged; // what the journal or the disk says for certain
  for (size_t k = 0; k < r.steps.size(); ++k) {
    const Step& s = r.steps[k];
    if (r.logged[k] || s.id.inode == 0)
      continue;
    const QByteArray& folder = r.folders[size_t(s.folder)];
    known[k] = true;
    if (s.role == Step::Role::Unpark && caseOnlyRing(r, s)) {
      // Both ends are one name to the disk: the listing tells the spelling.
      if (holdsItem(r, k, -1, folder, s.to) && listedExactly(folder, s.to))
        r.forward[k] = true;
      else if (holdsItem(r, k, -1, folder, s.from))
        r.forward[k] = false;
      else
        known[k] = false;
      continue;
    }
    if (holdsItem(r, k, -1, folder, s.to))
      r.forward[k] = true;
    else if (holdsItem(r, k, -1, folder, s.from))
      r.forward[k] = false;
    else
      known[k] = false;
  }
  // A ring member's item is found at neither end of its park step once it went on to its new
  // name, nor at either end of its unpark step once it went back to its old one.
  for (size_t k = 0; k < r.steps.size(); ++k) {
    const Step& s = r.steps[k];
    if (known[k])
      continue;
    if (s.role == Step::Role::Park && r.forward[size_t(s.partner)] && known[size_t(s.partner)])
      r.forward[k] = true;
    if (s.role == Step::Role::Unpark && !r.forward[size_t(s.partner)] && known[size_t(s.partner)])
      r.forward[k] = false;
  }
  for (size_t k = 0; k < r.steps.size(); ++k) {
    if (r.forward[k] != before[k])
      changed.push_back(k);
    if (r.forward[k])
      r.everForward[k] = true;
  }
  return changed;
}

} // namespace detail

using namespace detail;

std::vector<HistoryEntry> history(const JournalStore& store)
{
  std::vector<HistoryEntry> entries;
  for (const JournalStore::Entry& e : store.list())
    if (std::optional<Loaded> l = load(e)) {
      // A batch cut short logged its progress every so many renames: what it made past the last
      // record is settled from the disk, by each item's identity, as finish and undo settle it.
      if (l->record.planComplete && l->record.state() == BatchState::Interrupted)
        settleUnlogged(l->record);
      entries.push_back(historyEntry(*l));
    }
  return entries;
}

Pending pending(const JournalStore& store)
{
  return pending(history(store));
}

Pending pending(const std::vector<HistoryEntry>& newestFirst)
{
  Pending p;
  if (const Target t = undoTarget(newestFirst))
    p.undo = newestFirst[*t];
  if (const Target t = redoTarget(newestFirst))
    p.redo = newestFirst[*t];
  if (const Target t = finishTarget(newestFirst))
    p.interrupted = newestFirst[*t];
  return p;
}

} // namespace qf::batch
