// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/Runner.h"

#include "batch/NameIndex.h"
#include "platform/Allocator.h"
#include "platform/NativeName.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>

namespace qf::batch::detail {

namespace {

constexpr qsizetype flushEvery = 256;

// Descriptors of the batch's folders, opened when first needed. A batch over many folders keeps
// only a few open at a time.
class FolderDescriptors {
public:
  explicit FolderDescriptors(const std::vector<QByteArray>& paths) : m_paths(paths) {}
  FolderDescriptors(const FolderDescriptors&) = delete;
  FolderDescriptors& operator=(const FolderDescriptors&) = delete;
  ~FolderDescriptors() { closeAll(); }

  int of(qsizetype folder)
  {
    if (const auto it = m_open.find(folder); it != m_open.end())
      return it->second;
    if (m_open.size() >= 64)
      closeAll();
    const int fd = fs::openFolder(m_paths[size_t(folder)]);
    if (fd >= 0)
      m_open.emplace(folder, fd);
    return fd;
  }

  // A folder that was renamed is reached by a new path from now on; its descriptor stays valid.
  const QByteArray& path(qsizetype folder) const { return m_paths[size_t(folder)]; }

private:
  void closeAll()
  {
    for (const auto& [folder, fd] : m_open)
      fs::closeFolder(fd);
    m_open.clear();
  }
  const std::vector<QByteArray>& m_paths;
  std::map<qsizetype, int> m_open;
};

// Carries out steps in one direction, saying in the journal what happened to each, and stops only
// where no item is under a temporary name.
class Runner {
public:
  Runner(JournalRecord& record, JournalWriter& journal, const RunHooks& hooks, BatchReport& report,
         const Plan* plan = nullptr)
      : m_r(record), m_journal(journal), m_hooks(hooks), m_report(report), m_folders(record.folders),
        m_plan(plan)
  {
  }

  // Redo and finish make sure each item is still the batch's before moving it, as undo does.
  void checkIdentity() { m_checkIdentity = true; }

  // Forward: the selected steps in plan order. Backward: every step carried out, newest first.
  void run(Direction direction, const std::vector<bool>& selected)
  {
    const qsizetype total = std::count(selected.begin(), selected.end(), true);
    if (direction == Direction::Backward || m_checkIdentity)
      listHolders(direction, selected);
    qsizetype done = 0;
    const qsizetype n = qsizetype(m_r.steps.size());
    for (qsizetype i = 0; i < n; ++i) {
      const qsizetype k = direction == Direction::Forward ? i : n - 1 - i;
      if (!selected[size_t(k)])
        continue;
      // Between renames, and never while a ring's item waits under its temporary name.
      if (m_parked == 0 && m_hooks.cancelRequested && m_hooks.cancelRequested()) {
        m_report.cancelled = true;
        break;
      }
      if (!m_journal.healthy()) {
        m_report.error = QCoreApplication::translate(
                             "qf::batch", "the journal of the batch cannot be written (%1), so the "
                                          "batch stopped; what was renamed can be undone")
                             .arg(m_journal.error());
        break;
      }
      const Step& s = m_r.steps[size_t(k)];
      if (s.isFolder)
        m_journal.flush();
      if (direction == Direction::Forward)
        forward(k);
      else
        backward(k);
      if (s.isFolder || ++done % flushEvery == 0)
        m_journal.flush();
      if (m_hooks.afterStep)
        m_hooks.afterStep(done);
      if (m_hooks.progress)
        m_hooks.progress(done, total);
    }
  }

private:
  Step& step(qsizetype k) { return m_r.steps[size_t(k)]; }

  const QByteArray& expectedName(qsizetype k, Direction direction)
  {
    return direction == Direction::Backward ? step(k).to : step(k).from;
  }

  // One listing of each folder tells which steps' items hold the names the run expects them under,
  // so that an undo, a redo or a finish checks an item without a system call of its own. What the
  // listing found stays true until the step's turn: the run moves an item only by its own steps,
  // and never onto a name another item holds. A name it does not vouch for (a temporary name made
  // on the way, an entry whose listed number is not the item's own, as on a mount point) is looked
  // at directly.
  void listHolders(Direction direction, const std::vector<bool>& selected)
  {
    const size_t n = m_r.steps.size();
    m_heldAtStart.assign(n, false);
    m_heldDirection = direction;
    // The selected steps by folder, without a list per folder.
    std::vector<qsizetype> firstOf(m_r.folders.size() + 1, 0);
    // A step whose item is known by its shape is looked at directly: its listed number says nothing.
    const auto byListing = [&](size_t k) {
      return selected[k] && step(qsizetype(k)).id.inode != 0 && !(k < m_r.shapes.size() && m_r.shapes[k].known);
    };
    for (size_t k = 0; k < n; ++k)
      if (byListing(k))
        ++firstOf[size_t(step(qsizetype(k)).folder) + 1];
    for (size_t f = 1; f < firstOf.size(); ++f)
      firstOf[f] += firstOf[f - 1];
    std::vector<quint32, platform::LargeBlocks<quint32>> byFolder(size_t(firstOf.back()));
    std::vector<qsizetype> next(firstOf.begin(), firstOf.end() - 1);
    for (size_t k = 0; k < n; ++k)
      if (byListing(k))
        byFolder[size_t(next[size_t(step(qsizetype(k)).folder)]++)] = quint32(k);
    for (size_t f = 0; f + 1 < firstOf.size(); ++f) {
      const quint32* steps = byFolder.data() + firstOf[f];
      const qsizetype count = firstOf[f + 1] - firstOf[f];
      if (count == 0)
        continue;
      const auto nameOf = [&](qsizetype i) { return QByteArrayView(expectedName(steps[i], direction)); };
      NameIndex index;
      index.reserve(count);
      for (qsizetype i = 0; i < count; ++i) {
        const QByteArrayView name = nameOf(i);
        const quint32 hash = NameIndex::hashOf(name);
        if (index.find(name, hash, nameOf) < 0)
          index.insert(hash, i);
      }
      const int fd = m_folders.of(qsizetype(f));
      const std::optional<fs::FileId> folder = fs::folderId(fd);
      if (!folder)
        continue;
      fs::forEachEntry(fd, [&](const fs::EntryView& e) {
        const qsizetype i = index.find(e.name, nameOf);
        if (i >= 0 && step(steps[i]).id == fs::FileId{folder->device, e.inode})
          m_heldAtStart[steps[i]] = true;
      });
    }
  }

  bool isTheItem(qsizetype k, const QByteArray& name, Direction direction)
  {
    const Step& s = step(k);
    if (s.id.inode == 0)
      return true;
    if (size_t(k) < m_heldAtStart.size() && m_heldAtStart[size_t(k)] && direction == m_heldDirection &&
        name == expectedName(k, direction)) {
      m_heldAtStart[size_t(k)] = false;
      return true;
    }
    return holdsItem(m_r, size_t(k), m_folders.of(s.folder), m_folders.path(s.folder), name);
  }

  void forward(qsizetype k)
  {
    Step& s = step(k);
    if (s.role == Step::Role::Unpark && !m_r.forward[size_t(s.partner)])
      return; // its park was refused: the item never left its name
    if (m_checkIdentity && !isTheItem(k, s.from, Direction::Forward)) {
      noteFailed(k, renameFailure(RenameError::Changed));
      return;
    }
    const RenameResult result = s.role == Step::Role::Park ? toTemporary(k, s.from) : move(s, s.from, s.to);
    if (!result.ok()) {
      noteFailed(k, result);
      if (s.role == Step::Role::Unpark)
        returnFromTemporary(s.partner, Direction::Forward);
      return;
    }
    m_r.forward[size_t(k)] = true;
    m_r.everForward[size_t(k)] = true;
    m_journal.done(k);
    if (s.role == Step::Role::Park) {
      ++m_parked;
      return;
    }
    if (s.role == Step::Role::Unpark)
      --m_parked;
    ++m_report.renamed;
    noteMoved(s, originalName(k), s.to);
  }

  void backward(qsizetype k)
  {
    Step& s = step(k);
    // A ring member whose unpark could not be undone never reached its temporary name again.
    if (s.role == Step::Role::Park && m_r.forward[size_t(s.partner)])
      return;
    RenameResult result;
    if (!isTheItem(k, s.to, Direction::Backward))
      result = renameFailure(RenameError::Changed);
    else if (s.role == Step::Role::Unpark && !ringCanGoBack(s))
      result = renameFailure(RenameError::Exists, native::decodeName(step(s.partner).from));
    else
      result = s.role == Step::Role::Unpark ? toTemporary(s.partner, s.to) : move(s, s.to, s.from);
    if (!result.ok()) {
      m_journal.skipped(k, recordedReason(result));
      refused(s, s.role == Step::Role::Park ? step(s.partner).to : s.to, native::decodeName(originalName(k)),
              result);
      if (s.role == Step::Role::Park)
        returnFromTemporary(k, Direction::Backward);
      return;
    }
    m_r.forward[size_t(k)] = false;
    m_journal.back(k);
    if (s.role == Step::Role::Unpark) {
      ++m_parked;
      return;
    }
    if (s.role == Step::Role::Park)
      --m_parked;
    ++m_report.renamed;
    noteMoved(s, s.role == Step::Role::Park ? step(s.partner).to : s.to, s.from);
  }

  // A ring is undone only when its first member's old name is free, or held by the member that
  // moved into it: else the item would wait under its temporary name with nowhere to go.
  bool ringCanGoBack(const Step& unpark)
  {
    const Step& park = step(unpark.partner);
    const int fd = m_folders.of(park.folder);
    const QByteArray& folder = m_folders.path(park.folder);
    const std::optional<fs::FileId> holder = fs::idOf(fd, folder, park.from);
    if (!holder)
      return true;
    // A change of case alone: on a disk that ignores case the old spelling finds the item itself.
    if (caseOnlyRing(m_r, unpark) && holdsItem(m_r, size_t(park.partner), fd, folder, park.from))
      return true;
    if (m_arrivals.empty())
      for (size_t k = 0; k < m_r.steps.size(); ++k)
        if (m_r.steps[k].role == Step::Role::Rename)
          m_arrivals.insert({m_r.steps[k].folder, m_r.steps[k].to}, qsizetype(k));
    const auto it = m_arrivals.constFind({park.folder, park.from});
    return it != m_arrivals.cend() && m_r.forward[size_t(*it)] && holdsItem(m_r, size_t(*it), fd, folder, park.from);
  }

  // The item's name before the batch, for a ring's unpark its park's.
  const QByteArray& originalName(qsizetype k)
  {
    const Step& s = step(k);
    return s.role == Step::Role::Unpark ? step(s.partner).from : s.from;
  }

  void noteFailed(qsizetype k, const RenameResult& result)
  {
    const Step& s = step(k);
    m_journal.failed(k, recordedReason(result));
    refused(s, originalName(k), native::decodeName(s.role == Step::Role::Park ? step(s.partner).to : s.to),
            result);
  }

  RenameResult move(const Step& s, const QByteArray& from, const QByteArray& to)
  {
    m_moving = &s - m_r.steps.data();
    m_movingFrom = &from;
    m_reserved = false;
    const RenameResult result = fs::renameInFolder(m_folders.of(s.folder), m_folders.path(s.folder), from, to, {}, m_way);
    // A rename that announced a reservation and did not land on it leaves nothing of ours there (the
    // name was taken before it could be reserved, or the reservation went again, or another program
    // changed it): recovery must leave that name alone, whatever stands there.
    if (m_reserved && !result.ok())
      m_journal.unreserved(m_moving, to);
    return result;
  }

  // How a rename goes where the disk lacks the atomic rename: a reservation is put on record first,
  // and only a batch whose plan says it may reserve names makes one, so that a reader that knows no
  // reservations never acts on its journal.
  fs::RenameWay renameWay()
  {
    fs::RenameWay way;
    way.ways = &m_ways;
    way.noReservations = !m_r.mayReserve;
    way.reserve = [this](const QByteArray& name) {
      m_reserved = true;
      return m_journal.reserve(m_moving, *m_movingFrom, name);
    };
    return way;
  }

  // A ring's item moves to its temporary name (park: the park step's to, which is the unpark's
  // from). Should that name have appeared meanwhile, another is chosen and put on record before it
  // is used.
  RenameResult toTemporary(qsizetype park, const QByteArray& from)
  {
    Step& p = step(park);
    for (int attempt = 0;; ++attempt) {
      RenameResult result = move(p, from, p.to);
      if (result.error != RenameError::Exists || attempt == 20)
        return result;
      const QByteArray other = temporaryName(PlanFolder{});
      if (!m_journal.temp(park, p.partner, other))
        return result;
      p.to = other;
      step(p.partner).from = other;
    }
  }

  // A ring's item left under its temporary name by a refusal goes back to where it came from, so
  // that no command ends with an item under a name the user never chose. Forward, its old name;
  // backward, its new one.
  void returnFromTemporary(qsizetype park, Direction direction)
  {
    Step& p = step(park);
    Step& u = step(p.partner);
    if (direction == Direction::Forward) {
      if (move(p, p.to, p.from).ok()) {
        m_r.forward[size_t(park)] = false;
        m_journal.back(park);
        --m_parked;
      }
    } else if (move(p, p.to, u.to).ok()) {
      m_r.forward[size_t(p.partner)] = true;
      m_journal.done(p.partner);
      --m_parked;
      // The refusal names the item where it is now.
      m_report.refused.back().from = u.to;
    }
    m_journal.flush();
  }

  void noteMoved(const Step& s, const QByteArray& from, const QByteArray& to)
  {
    if (!m_hooks.recordMoves)
      return;
    // The paths go end to end in blocks, which the report's paths hold: no allocation per rename.
    const QByteArray& folder = m_folders.path(s.folder);
    m_report.moved.emplace_back(m_movedPaths.joined(folder, from), m_movedPaths.joined(folder, to));
    m_report.foldersMoved = m_report.foldersMoved || s.isFolder;
  }

  // A refusal is shown with the name the user asked for, never a temporary one.
  void refused(const Step& s, const QByteArray& from, const QString& newName, const RenameResult& result)
  {
    const QString asked = m_plan && s.entry >= 0 ? Plan::newNameOf(m_plan->renames[size_t(s.entry)]) : newName;
    m_report.refused.push_back({m_folders.path(s.folder), from, asked, result});
  }

  JournalRecord& m_r;
  JournalWriter& m_journal;
  const RunHooks& m_hooks;
  BatchReport& m_report;
  native::NameBlocks m_movedPaths;
  FolderDescriptors m_folders;
  const Plan* m_plan;
  bool m_checkIdentity = false;
  fs::DiskWays m_ways; // what this run learned of its disks
  fs::RenameWay m_way = renameWay();
  qsizetype m_moving = -1; // the step whose rename is under way, and its item's name now
  const QByteArray* m_movingFrom = nullptr;
  bool m_reserved = false; // the rename under way announced a reservation
  qsizetype m_parked = 0;          // items of this run under a temporary name now
  std::vector<bool> m_heldAtStart; // by step: its item held its expected name when the run began
  Direction m_heldDirection = Direction::Forward;
  QHash<std::pair<qsizetype, QByteArray>, qsizetype> m_arrivals; // (folder, new name) -> step, for rings
};

} // namespace

void runSteps(JournalRecord& record, JournalWriter& journal, const RunHooks& hooks, BatchReport& report,
              Direction direction, const std::vector<bool>& selected, bool checkIdentity, const Plan* plan)
{
  Runner runner(record, journal, hooks, report, plan);
  if (checkIdentity)
    runner.checkIdentity();
  runner.run(direction, selected);
}

// Ends an operation in the journal as it ended, and tells the history's new entry for the batch.
void endOperation(JournalWriter& journal, JournalRecord& record, BatchReport& report, qint64 number)
{
  if (!journal.healthy())
    return; // cut short: the next start finds it interrupted and settles it from the disk
  if (report.cancelled) {
    journal.cancelled();
    record.lastCancelled = true;
  } else {
    journal.end();
  }
  if (!journal.healthy()) {
    // Every rename was made, but the journal does not say that the operation ended.
    if (report.error.isEmpty())
      report.error = QCoreApplication::translate(
                         "qf::batch", "the end of the batch could not be written to its journal (%1)")
                         .arg(journal.error());
    return;
  }
  record.lastEnded = true;
  report.entry = historyEntry(number, record);
}

} // namespace qf::batch::detail
