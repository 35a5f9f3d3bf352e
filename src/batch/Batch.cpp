// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/Batch.h"

#include "batch/NameIndex.h"
#include "platform/Allocator.h"
#include "platform/NativeName.h"
#include "text/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <map>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qf::batch {

namespace {

constexpr qsizetype flushEvery = 256;

QString journalName(qint64 number)
{
  return QStringLiteral("batch-%1.journal").arg(number, 6, 10, QLatin1Char('0'));
}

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

// Holds the journals' folder for one operation, so the window and the command line never work on
// the same batches at once. The lock is the system's on an open file, so it goes with the process
// that held it, however that ended; the file itself stays, so a full disk does not keep it away.
class StoreLockGuard {
public:
  explicit StoreLockGuard(const QString& folder)
  {
    const QString path = folder + QStringLiteral("/lock");
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) {
      m_error = QCoreApplication::translate("qf::batch", "the journals' folder cannot be locked (%1: %2)")
                    .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
      return;
    }
    // Another batch may be ending: wait for it a few seconds.
    for (int attempt = 0;; ++attempt) {
      if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return;
      if (errno != EWOULDBLOCK && errno != EINTR) {
        m_error = QCoreApplication::translate("qf::batch", "the journals' folder cannot be locked (%1: %2)")
                      .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        break;
      }
      if (attempt == 100) {
        m_error = QCoreApplication::translate("qf::batch", "another rename batch is running");
        break;
      }
      ::usleep(50000);
    }
    ::close(m_fd);
    m_fd = -1;
  }
  StoreLockGuard(const StoreLockGuard&) = delete;
  StoreLockGuard& operator=(const StoreLockGuard&) = delete;
  ~StoreLockGuard()
  {
    if (m_fd >= 0)
      ::close(m_fd);
  }
  bool locked() const { return m_fd >= 0; }
  QString error() const { return m_error; }

private:
  int m_fd = -1;
  QString m_error;
};

// The journals' folder, made if need be and held for one operation; nothing when it cannot be.
std::unique_ptr<StoreLockGuard> lockStore(const JournalStore& store, QString* error)
{
  if (!QDir().mkpath(store.folder())) {
    *error = QCoreApplication::translate("qf::batch", "cannot create the folder of the journal, %1")
                 .arg(store.folder());
    return nullptr;
  }
  auto lock = std::make_unique<StoreLockGuard>(store.folder());
  if (!lock->locked()) {
    *error = lock->error();
    return nullptr;
  }
  return lock;
}

struct Loaded {
  JournalStore::Entry entry;
  JournalRecord record;
};

std::optional<Loaded> load(const JournalStore::Entry& e, const std::function<void()>& yield = {})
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

// Which batch undo, redo and finish act on, by position in the batches newest first. The window
// asks the same of the summaries it keeps, so the rules are written once, here.
using Target = std::optional<size_t>;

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

enum class Direction { Forward, Backward };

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
    const QByteArray& folder = m_folders.path(s.folder);
    m_report.moved.emplace_back(native::joined(folder, from), native::joined(folder, to));
    m_report.foldersMoved = m_report.foldersMoved || s.isFolder;
  }

  // A refusal is shown with the name the user asked for, never a temporary one.
  void refused(const Step& s, const QByteArray& from, const QString& newName, const RenameResult& result)
  {
    const QString asked = m_plan && s.entry >= 0 ? m_plan->renames[size_t(s.entry)].newName : newName;
    m_report.refused.push_back({m_folders.path(s.folder), from, asked, result});
  }

  JournalRecord& m_r;
  JournalWriter& m_journal;
  const RunHooks& m_hooks;
  BatchReport& m_report;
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

enum class Choice { Undo, Redo, Finish, UndoNumber };

BatchReport continueBatch(const JournalStore& store, Choice choice, const RunHooks& hooks, qint64 number = 0)
{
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
    if (choice == Choice::UndoNumber ? e.number <= number : counts(entries.back()) && stands(entries.back()))
      break;
  }
  Target target;
  switch (choice) {
  case Choice::Undo:
    target = undoTarget(entries);
    break;
  case Choice::Redo:
    target = redoTarget(entries);
    break;
  case Choice::Finish:
    target = finishTarget(entries);
    break;
  case Choice::UndoNumber:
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
  }
  if (!target) {
    report.nothingToDo = true;
    if (choice == Choice::Finish)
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
  const bool undoing = choice == Choice::Undo || choice == Choice::UndoNumber ||
                       (choice == Choice::Finish && record.lastBegun == Operation::Undo);
  const bool redoing =
      choice == Choice::Redo || (choice == Choice::Finish && record.lastBegun == Operation::Redo);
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

  Runner runner(record, journal, hooks, report);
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
  if (!undoing)
    runner.checkIdentity();
  runner.run(undoing ? Direction::Backward : Direction::Forward, selected);
  endOperation(journal, record, report, report.number);
  platform::destroyInPieces(record.steps, hooks.yield);
  return report;
}

// What prune may remove first: a journal nothing can act on. Looked at without reading it line by
// line, since the store holds up to fifty of them.
bool idle(const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return true;
  const qint64 size = file.size();
  if (size == 0)
    return true;
  const uchar* mapped = file.map(0, size);
  const QByteArray copy = mapped ? QByteArray() : file.readAll();
  const QByteArrayView text = mapped ? QByteArrayView(mapped, size) : QByteArrayView(copy);
  const qsizetype planEnd = text.indexOf("\nplan end\n");
  if (!text.startsWith("Quillfern batch journal 1\n") || planEnd < 0)
    return true; // damaged: nothing acts on it
  const QByteArrayView progress = text.sliced(planEnd);
  if (!progress.contains("\nbegin "))
    return true; // never begun: nothing was renamed
  // Ended and never a rename made. A batch cut short may have renamed more than it logged.
  const bool ended =
      progress.endsWith('\n') && (progress.lastIndexOf("\nend ") > progress.lastIndexOf("\nbegin ") ||
                                  progress.lastIndexOf("\ncancelled ") > progress.lastIndexOf("\nbegin "));
  return ended && !progress.contains("\ndone ");
}

} // namespace

QString JournalStore::defaultFolder()
{
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || QDir::isRelativePath(state))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QLatin1Char('/') + QLatin1String(journalFolderName);
}

std::vector<JournalStore::Entry> JournalStore::list() const
{
  static const QRegularExpression pattern(QStringLiteral("^batch-(\\d{6,18})\\.journal$"));
  std::vector<Entry> entries;
  const QDir dir(m_folder);
  for (const QString& name : dir.entryList(QDir::Files)) {
    const QRegularExpressionMatch m = pattern.match(name);
    if (m.hasMatch())
      entries.push_back({m.captured(1).toLongLong(), dir.filePath(name)});
  }
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.number > b.number; });
  return entries;
}

void JournalStore::prune(qsizetype keep) const
{
  const std::vector<Entry> entries = list();
  keep = std::max<qsizetype>(keep, 0);
  if (qsizetype(entries.size()) <= keep)
    return;
  qsizetype excess = qsizetype(entries.size()) - keep;
  std::vector<bool> removed(entries.size());
  for (size_t i = entries.size(); i-- > 0 && excess > 0;)
    if (idle(entries[i].path)) {
      removed[i] = QFile::remove(entries[i].path);
      excess -= removed[i];
    }
  for (size_t i = entries.size(); i-- > 0 && excess > 0;)
    if (!removed[i] && QFile::remove(entries[i].path))
      --excess;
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
      report.refused.push_back({plan.folders[size_t(r.folder)].path, r.oldName, r.newName, r.refusal});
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
  while (QFile::exists(store.folder() + QLatin1Char('/') + journalName(number)))
    ++number;
  if (!journal.create(store.folder() + QLatin1Char('/') + journalName(number), record.folders, record.steps,
                      record.items, record.mayReserve, record.shapes)) {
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

  Runner runner(record, journal, hooks, report, &plan);
  runner.run(Direction::Forward, std::vector<bool>(record.steps.size(), true));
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
  return continueBatch(store, Choice::Undo, hooks);
}

BatchReport undoBatch(const JournalStore& store, qint64 number, const RunHooks& hooks)
{
  return continueBatch(store, Choice::UndoNumber, hooks, number);
}

BatchReport redoLatest(const JournalStore& store, const RunHooks& hooks)
{
  return continueBatch(store, Choice::Redo, hooks);
}

BatchReport finishLatest(const JournalStore& store, const RunHooks& hooks)
{
  return continueBatch(store, Choice::Finish, hooks);
}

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
