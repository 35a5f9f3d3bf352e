// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/Batch.h"

#include "batch/NameIndex.h"
#include "batch/Runner.h"
#include "platform/Allocator.h"
#include "platform/NativeName.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

namespace qf::batch {

using namespace detail;

namespace {

// What the batch's disks need of its journal: whether a rename may reserve its new name (a disk not
// known to have the atomic no-replace rename), and, on disks whose item numbers say nothing, each
// item's shape, read now.
void noteDisks(const Plan& plan, JournalRecord& record)
{
  bool shapes = false;
  for (const PlanFolder& f : plan.folders) {
    record.mayReserve = record.mayReserve || !f.disk.noReplaceKnown;
    shapes = shapes || !f.disk.stableIds;
  }
  if (!shapes)
    return;
  record.shapes.resize(record.steps.size());
  for (size_t k = 0; k < record.steps.size(); ++k) {
    const Step& s = record.steps[k];
    const PlanFolder& folder = plan.folders[size_t(s.folder)];
    if (folder.disk.stableIds || s.role == Step::Role::Unpark)
      continue;
    if (const std::optional<fs::Status> st = fs::statusOf(native::joined(folder.path, s.from))) {
      record.shapes[k] = {true, qint64(st->size), std::nullopt};
      if (folder.disk.keepsTimes)
        record.shapes[k].modifiedMs = st->modifiedMs;
      if (s.role == Step::Role::Park)
        record.shapes[size_t(s.partner)] = record.shapes[k];
    }
  }
}

} // namespace

BatchReport actOn(const JournalStore& store, BatchKind kind, const RunHooks& hooks, qint64 number)
{
  const bool numbered = kind == BatchKind::Undo && number > 0;
  BatchReport report;
  const auto lock = lockStore(store, &report.error);
  if (!lock)
    return report;
  // Newest first, only as far as needed: below the newest batch that stands, older ones change none
  // of the answers, and a long history need not be read.
  std::vector<Loaded> all;
  std::vector<HistoryEntry> entries;
  const std::vector<JournalStore::Entry> listed = store.list();
  const qint64 newestNumber = listed.empty() ? 0 : listed.front().number;
  for (const JournalStore::Entry& e : listed) {
    std::optional<Loaded> l = load(e, hooks.yield);
    if (!l)
      continue;
    all.push_back(std::move(*l));
    entries.push_back(historyEntry(all.back()));
    if (hooks.yield)
      hooks.yield();
    if (numbered ? e.number <= number : counts(entries.back()) && stands(entries.back()))
      break;
  }
  Target target;
  switch (kind) {
  case BatchKind::Undo:
    if (!numbered) {
      target = undoTarget(entries);
      break;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
      const HistoryEntry& e = entries[i];
      // Newest first: past the number asked for, there is no batch of that number.
      if (e.number < number)
        break;
      if (e.number == number) {
        if (counts(e) && e.state != BatchState::Undone)
          target = i;
        break;
      }
      if (counts(e) && stands(e)) {
        report.newerBatch = e.number;
        report.number = number;
        return report;
      }
    }
    break;
  case BatchKind::Redo:
    target = redoTarget(entries);
    break;
  case BatchKind::Finish:
    target = finishTarget(entries);
    break;
  case BatchKind::Apply:
    break;
  }
  if (!target) {
    report.nothingToDo = true;
    if (kind == BatchKind::Finish)
      if (const Target damaged = damagedFinishTarget(entries)) {
        // Counted as the history counts it and as its undo would find it.
        settleUnlogged(all[*damaged].record);
        report.damagedBatch = historyEntry(all[*damaged]);
        report.number = entries[*damaged].number;
      }
    return report;
  }
  Loaded& chosen = all[*target];
  // Taken, not copied: nothing reads the loaded record again, and a batch of a million steps
  // would otherwise be held twice.
  JournalRecord record = std::move(chosen.record);
  report.number = chosen.entry.number;
  // Finishing an interrupted undo goes on undoing; finishing anything else goes on forward.
  const bool undoing =
      kind == BatchKind::Undo || (kind == BatchKind::Finish && record.lastBegun == Operation::Undo);
  const bool redoing =
      kind == BatchKind::Redo || (kind == BatchKind::Finish && record.lastBegun == Operation::Redo);
  clearReservations(record);
  const std::vector<size_t> settled = settleUnlogged(record);
  JournalWriter journal;
  if (!journal.openForAppend(chosen.entry.path, record.damagedAt)) {
    report.error = QCoreApplication::translate("qf::batch", "cannot write the journal %1: %2")
                       .arg(chosen.entry.path, journal.error());
    return report;
  }
  // What the disk showed of a cut-short operation goes on record before anything moves, as that
  // operation's own: should this one be cut short too, its steps are still settled from the disk.
  if (record.lastBegun)
    for (const size_t k : settled)
      record.forward[k] ? journal.done(qsizetype(k)) : journal.back(qsizetype(k));
  const Operation operation = undoing ? Operation::Undo : redoing ? Operation::Redo : Operation::Apply;
  journal.begin(operation);
  record.lastBegun = operation;
  record.lastEnded = false;
  if (undoing) {
    journal.after(newestNumber);
    record.lastUndoAfter = newestNumber;
  }
  journal.sync();

  std::vector<bool> selected(record.steps.size());
  for (size_t k = 0; k < selected.size(); ++k)
    selected[k] = undoing   ? bool(record.forward[k])
                  : redoing ? record.everForward[k] && !record.forward[k]
                            : !record.forward[k] && !record.failedForward[k];
  // A ring is made whole or not at all: one cut short before its first item reached its new name
  // went back whole, and a redo leaves it so (its members' names are held by one another).
  if (redoing)
    for (size_t k = 0; k < selected.size(); ++k) {
      const Step& park = record.steps[k];
      if (park.role != Step::Role::Park || record.everForward[size_t(park.partner)])
        continue;
      for (size_t member = k; member <= size_t(park.partner); ++member)
        if (record.steps[member].folder == park.folder)
          selected[member] = false;
    }
  report.planned = std::count(selected.begin(), selected.end(), true);
  runSteps(record, journal, hooks, report, undoing ? Direction::Backward : Direction::Forward, selected,
           !undoing);
  endOperation(journal, record, report, report.number);
  platform::destroyInPieces(record.steps, hooks.yield);
  return report;
}

BatchReport runBatch(Plan& plan, const JournalStore& store, const RunHooks& hooks, ItemList* listed)
{
  BatchReport report;
  platform::returnFreedMemory();
  judge(plan, hooks.yield);
  report.planned = plan.count(Verdict::Rename);
  report.unchanged = plan.count(Verdict::Unchanged);
  for (const PlannedRename& r : plan.renames)
    if (r.verdict == Verdict::Refused)
      report.refused.push_back({plan.folders[size_t(r.folder)].path, r.oldName, Plan::newNameOf(r), plan.refusalOf(r)});
  if (report.planned == 0)
    return report;

  const auto lock = lockStore(store, &report.error);
  if (!lock)
    return report;

  const auto pause = [&hooks] {
    if (hooks.yield)
      hooks.yield();
  };
  pause();
  // Cancelled while the plan was checked: nothing is renamed, and no journal is left behind.
  if (hooks.cancelRequested && hooks.cancelRequested()) {
    report.cancelled = true;
    return report;
  }

  // The listings served the verdicts; they go before the steps are made, which a million renames
  // would otherwise find beside them (a ring's temporary name is looked up in the folder itself).
  for (PlanFolder& f : plan.folders)
    f.listing.reset();
  JournalRecord record;
  record.steps = orderSteps(plan, hooks.yield);
  pause();
  record.folders.reserve(plan.folders.size());
  for (const PlanFolder& f : plan.folders)
    record.folders.push_back(f.path);
  record.items = report.planned;
  record.forward.assign(record.steps.size(), false);
  noteDisks(plan, record);
  pause();

  const std::vector<JournalStore::Entry> existing = store.list();
  JournalWriter journal;
  // Numbers only grow, so the newest journal is always the one with the highest number.
  qint64 number = existing.empty() ? 1 : existing.front().number + 1;
  while (QFile::exists(store.folder() + QLatin1Char('/') + journalFileName(number)))
    ++number;
  if (!journal.create(store.folder() + QLatin1Char('/') + journalFileName(number), record.folders,
                      record.steps, record.items, record.mayReserve, record.shapes)) {
    report.error = QCoreApplication::translate(
                       "qf::batch", "the journal of the batch cannot be written (%1), so nothing was renamed")
                       .arg(journal.error());
    return report;
  }
  report.number = number;
  pause();
  record.planComplete = true;
  record.created = QDateTime::currentDateTimeUtc();
  record.logged.assign(record.steps.size(), false);
  record.failedForward.assign(record.steps.size(), false);
  record.everForward.assign(record.steps.size(), false);
  record.lastBegun = Operation::Apply;
  journal.begin(Operation::Apply);

  runSteps(record, journal, hooks, report, Direction::Forward, std::vector<bool>(record.steps.size(), true),
           false, &plan);
  endOperation(journal, record, report, number);

  pause();
  if (listed) {
    followMoves(*listed, report.moved, report.foldersMoved, hooks.yield);
    pause();
  }
  store.prune();
  platform::destroyInPieces(record.steps, hooks.yield);
  return report;
}

BatchReport undoLatest(const JournalStore& store, const RunHooks& hooks)
{
  return actOn(store, BatchKind::Undo, hooks);
}

BatchReport undoBatch(const JournalStore& store, qint64 number, const RunHooks& hooks)
{
  return actOn(store, BatchKind::Undo, hooks, number);
}

BatchReport redoLatest(const JournalStore& store, const RunHooks& hooks)
{
  return actOn(store, BatchKind::Redo, hooks);
}

BatchReport finishLatest(const JournalStore& store, const RunHooks& hooks)
{
  return actOn(store, BatchKind::Finish, hooks);
}

void followMoves(ItemList& items, const std::vector<std::pair<QByteArray, QByteArray>>& moved,
                 bool foldersMoved, const std::function<void()>& yield)
{
  if (moved.empty())
    return;
  constexpr size_t yieldEvery = 8192;
  // Each old path once, by its place in moved; a path moved twice follows its last move.
  const auto oldPath = [&moved](qsizetype k) { return QByteArrayView(moved[size_t(k)].first); };
  NameIndex byOldPath;
  byOldPath.reserve(qsizetype(moved.size()));
  for (size_t n = 0; n < moved.size(); ++n) {
    if (yield && n % yieldEvery == yieldEvery - 1)
      yield();
    const size_t i = moved.size() - 1 - n;
    const quint32 hash = NameIndex::hashOf(moved[i].first);
    if (byOldPath.find(moved[i].first, hash, oldPath) < 0)
      byOldPath.insert(hash, qsizetype(i));
  }
  const auto newPathOf = [&](QByteArrayView path) -> const QByteArray* {
    const qsizetype k = byOldPath.find(path, oldPath);
    return k < 0 ? nullptr : &moved[size_t(k)].second;
  };
  for (size_t i = 0; i < items.size(); ++i) {
    if (yield && i % yieldEvery == yieldEvery - 1)
      yield();
    const ItemRef& item = items[i];
    if (!item)
      continue;
    QByteArray path = item->nativePath();
    if (const QByteArray* to = newPathOf(path))
      path = *to;
    // Inside a moved folder (renamed after everything in it): the nearest moved folder decides.
    if (foldersMoved) {
      for (qsizetype slash = native::lastSeparator(path); slash > 0;
           slash = native::lastSeparator(path.first(slash))) {
        if (const QByteArray* to = newPathOf(QByteArrayView(path).first(slash))) {
          path = *to + path.sliced(slash);
          break;
        }
      }
    }
    if (path != item->nativePath())
      item->noteMoved(path);
  }
}

} // namespace qf::batch
