// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/Batch.h"

#include "platform/NativeName.h"

#include <QDir>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <map>
#include <memory>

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
// the same batches at once.
class StoreLockGuard {
public:
  explicit StoreLockGuard(const QString& folder) : m_lock(folder + QStringLiteral("/lock"))
  {
    m_lock.setStaleLockTime(0);
    m_locked = m_lock.tryLock(5000);
  }
  bool locked() const { return m_locked; }

private:
  QLockFile m_lock;
  bool m_locked = false;
};

// The journals' folder, made if need be and held for one operation; nothing when it cannot be.
std::unique_ptr<StoreLockGuard> lockStore(const JournalStore& store, QString* error)
{
  if (!QDir().mkpath(store.folder())) {
    *error = QStringLiteral("cannot create the folder of the journal, %1").arg(store.folder());
    return nullptr;
  }
  auto lock = std::make_unique<StoreLockGuard>(store.folder());
  if (!lock->locked()) {
    *error = QStringLiteral("another rename batch is running");
    return nullptr;
  }
  return lock;
}

struct Loaded {
  JournalStore::Entry entry;
  JournalRecord record;
};

std::vector<Loaded> loadAll(const JournalStore& store)
{
  std::vector<Loaded> all;
  for (const JournalStore::Entry& e : store.list()) {
    QFile file(e.path);
    if (!file.open(QIODevice::ReadOnly))
      continue;
    all.push_back({e, readJournal(file.readAll())});
  }
  return all;
}

HistoryEntry historyEntry(const Loaded& l)
{
  return {l.entry.number,   l.record.created, l.record.items,
          l.record.state(), l.record.damage,  l.record.planComplete};
}

// Which batch undo, redo and finish act on, by position in the batches newest first. The window
// asks the same of the summaries it keeps, so the rules are written once, here.
using Target = std::optional<size_t>;

// The batch undo acts on: the newest one that is not undone.
Target undoTarget(const std::vector<HistoryEntry>& all)
{
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].planComplete && all[i].state != BatchState::Undone)
      return i;
  return std::nullopt;
}

// The batch redo acts on: of the newest batches that are all undone, the one undone last (the
// oldest of them), so that undo and redo go back and forth like a stack.
Target redoTarget(const std::vector<HistoryEntry>& all)
{
  Target target;
  for (size_t i = 0; i < all.size(); ++i) {
    if (!all[i].planComplete)
      continue;
    if (all[i].state != BatchState::Undone)
      break;
    target = i;
  }
  return target;
}

Target finishTarget(const std::vector<HistoryEntry>& all)
{
  for (size_t i = 0; i < all.size(); ++i)
    if (all[i].planComplete)
      return all[i].state == BatchState::Interrupted ? Target(i) : std::nullopt;
  return std::nullopt;
}

// Where the disk says a step's item is, for the steps an interrupted operation may have carried
// out without saying so. Only a certain answer overrides the journal.
void settleUnlogged(JournalRecord& r)
{
  if (r.state() != BatchState::Interrupted)
    return;
  for (size_t k = 0; k < r.steps.size(); ++k) {
    const Step& s = r.steps[k];
    if (r.logged[k] || s.id.inode == 0)
      continue;
    const QByteArray& folder = r.folders[size_t(s.folder)];
    if (fs::idOf(-1, folder, s.to) == s.id)
      r.forward[k] = true;
    else if (fs::idOf(-1, folder, s.from) == s.id)
      r.forward[k] = false;
  }
  // A parked item that went on to its new name is found at neither end of its park step.
  for (size_t k = 0; k < r.steps.size(); ++k)
    if (r.steps[k].role == Step::Role::Park && r.forward[size_t(r.steps[k].partner)])
      r.forward[k] = true;
}

class Runner {
public:
  Runner(JournalRecord& record, JournalWriter& journal, const RunHooks& hooks, BatchReport& report,
         const Plan* plan = nullptr)
      : m_r(record), m_journal(journal), m_hooks(hooks), m_report(report), m_folders(record.folders),
        m_plan(plan)
  {
  }

  // Carries out the selected steps in order. Returns false when cancelled.
  void forward(const std::vector<bool>& selected)
  {
    const qsizetype total = std::count(selected.begin(), selected.end(), true);
    qsizetype done = 0;
    qsizetype parked = 0;
    for (size_t k = 0; k < m_r.steps.size(); ++k) {
      if (!selected[k])
        continue;
      if (parked == 0 && m_hooks.cancelRequested && m_hooks.cancelRequested()) {
        m_report.cancelled = true;
        break;
      }
      Step& s = m_r.steps[k];
      if (s.role == Step::Role::Unpark && !m_r.forward[size_t(s.partner)]) {
        ++done;
        continue; // its park was refused: the item never left its name
      }
      if (s.isFolder)
        m_journal.flush();
      RenameResult result = s.role == Step::Role::Park ? park(qsizetype(k)) : move(s, s.from, s.to);
      if (result.ok()) {
        m_r.forward[k] = true;
        m_journal.done(qsizetype(k));
        if (s.role != Step::Role::Park) {
          ++m_report.renamed;
          noteMoved(s, s.role == Step::Role::Unpark ? m_r.steps[size_t(s.partner)].from : s.from, s.to);
        } else {
          ++parked;
        }
        if (s.role == Step::Role::Unpark)
          --parked;
      } else {
        m_journal.failed(qsizetype(k), result.reason);
        refused(s, s.role == Step::Role::Unpark ? m_r.steps[size_t(s.partner)].from : s.from,
                native::decodeName(s.role == Step::Role::Park ? m_r.steps[size_t(s.partner)].to : s.to),
                result);
      }
      if (s.isFolder || ++done % flushEvery == 0)
        m_journal.flush();
      if (m_hooks.afterStep)
        m_hooks.afterStep(done);
      if (m_hooks.progress)
        m_hooks.progress(done, total);
    }
  }

  // Reverses every step that was carried out, newest first.
  void backward()
  {
    const qsizetype total = std::count(m_r.forward.begin(), m_r.forward.end(), true);
    qsizetype done = 0;
    qsizetype parked = 0;
    for (qsizetype k = qsizetype(m_r.steps.size()) - 1; k >= 0; --k) {
      if (!m_r.forward[size_t(k)])
        continue;
      if (parked == 0 && m_hooks.cancelRequested && m_hooks.cancelRequested()) {
        m_report.cancelled = true;
        break;
      }
      const Step& s = m_r.steps[size_t(k)];
      if (s.isFolder)
        m_journal.flush();
      RenameResult result;
      if (s.id.inode != 0 && fs::idOf(m_folders.of(s.folder), m_folders.path(s.folder), s.to) != s.id)
        result = renameFailure(RenameError::Changed);
      else
        result = move(s, s.to, s.from);
      if (result.ok()) {
        m_r.forward[size_t(k)] = false;
        m_journal.back(k);
        if (s.role != Step::Role::Unpark) {
          ++m_report.renamed;
          noteMoved(s, s.role == Step::Role::Park ? m_r.steps[size_t(s.partner)].to : s.to, s.from);
        }
        parked += s.role == Step::Role::Unpark ? 1 : s.role == Step::Role::Park ? -1 : 0;
      } else {
        m_journal.skipped(k, result.reason);
        refused(s, s.to, native::decodeName(s.from), result);
      }
      if (s.isFolder || ++done % flushEvery == 0)
        m_journal.flush();
      if (m_hooks.afterStep)
        m_hooks.afterStep(done);
      if (m_hooks.progress)
        m_hooks.progress(done, total);
    }
  }

private:
  RenameResult move(const Step& s, const QByteArray& from, const QByteArray& to)
  {
    return fs::renameInFolder(m_folders.of(s.folder), m_folders.path(s.folder), from, to, {});
  }

  // A ring's first member goes to a temporary name; should that name have appeared meanwhile,
  // another is chosen (and put on record before it is used).
  RenameResult park(qsizetype k)
  {
    Step& s = m_r.steps[size_t(k)];
    for (int attempt = 0;; ++attempt) {
      RenameResult result = move(s, s.from, s.to);
      if (result.error != RenameError::Exists || attempt == 20)
        return result;
      PlanFolder free;
      s.to = temporaryName(free);
      m_r.steps[size_t(s.partner)].from = s.to;
      m_journal.temp(k, s.partner, s.to);
    }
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
};

enum class Direction { Forward, Backward };

BatchReport continueBatch(const JournalStore& store, Target (*choose)(const std::vector<HistoryEntry>&),
                          Operation operation, const RunHooks& hooks)
{
  BatchReport report;
  const auto lock = lockStore(store, &report.error);
  if (!lock)
    return report;
  // Newest first, only as far as needed: past the newest batch that is read whole and not undone,
  // older ones change none of the three answers, and a long history need not be read.
  std::vector<Loaded> all;
  std::vector<HistoryEntry> entries;
  for (const JournalStore::Entry& e : store.list()) {
    QFile file(e.path);
    if (!file.open(QIODevice::ReadOnly))
      continue;
    all.push_back({e, readJournal(file.readAll(), hooks.yield)});
    entries.push_back(historyEntry(all.back()));
    if (hooks.yield)
      hooks.yield();
    if (entries.back().planComplete && entries.back().state != BatchState::Undone)
      break;
  }
  const Target target = choose(entries);
  if (!target) {
    report.nothingToDo = true;
    return report;
  }
  const Loaded* chosen = &all[*target];
  JournalRecord record = chosen->record;
  report.number = chosen->entry.number;
  const bool interrupted = record.state() == BatchState::Interrupted;
  // Finishing an interrupted undo goes on undoing; finishing anything else goes on forward.
  const Direction direction =
      operation == Operation::Undo || (operation == Operation::Apply && record.lastBegun == Operation::Undo)
          ? Direction::Backward
          : Direction::Forward;
  if (interrupted)
    settleUnlogged(record);
  JournalWriter journal;
  if (!journal.openForAppend(chosen->entry.path)) {
    report.error = QStringLiteral("cannot write the journal %1: %2").arg(chosen->entry.path, journal.error());
    return report;
  }
  journal.begin(direction == Direction::Backward ? Operation::Undo
                : operation == Operation::Redo   ? Operation::Redo
                                                 : record.lastBegun.value_or(Operation::Apply));
  Runner runner(record, journal, hooks, report);
  if (direction == Direction::Backward) {
    report.planned = std::count(record.forward.begin(), record.forward.end(), true);
    runner.backward();
  } else {
    std::vector<bool> selected(record.steps.size());
    for (size_t k = 0; k < selected.size(); ++k)
      selected[k] = !record.forward[k] && !record.failedForward[k];
    report.planned = std::count(selected.begin(), selected.end(), true);
    runner.forward(selected);
  }
  if (!report.cancelled)
    journal.end();
  else
    journal.sync();
  return report;
}

} // namespace

QString JournalStore::defaultFolder()
{
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  if (state.isEmpty() || QDir::isRelativePath(state))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QStringLiteral("/quillfern");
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
  for (size_t i = size_t(std::max<qsizetype>(keep, 0)); i < entries.size(); ++i)
    QFile::remove(entries[i].path);
}

BatchReport runBatch(Plan& plan, const JournalStore& store, const RunHooks& hooks, ItemList* listed)
{
  BatchReport report;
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

  JournalRecord record;
  record.steps = orderSteps(plan);
  pause();
  record.folders.reserve(plan.folders.size());
  for (const PlanFolder& f : plan.folders)
    record.folders.push_back(f.path);
  record.items = report.planned;
  record.forward.assign(record.steps.size(), false);

  const std::vector<JournalStore::Entry> existing = store.list();
  JournalWriter journal;
  // Numbers only grow, so the newest journal is always the one with the highest number.
  qint64 number = existing.empty() ? 1 : existing.front().number + 1;
  bool created = false;
  for (int attempt = 0; attempt < 100 && !created; ++attempt, ++number)
    created = journal.create(store.folder() + QLatin1Char('/') + journalName(number), record.folders,
                             record.steps, record.items);
  if (!created) {
    report.error = QStringLiteral("the journal of the batch cannot be written (%1), so nothing was renamed")
                       .arg(journal.error());
    return report;
  }
  report.number = number - 1;
  pause();
  journal.begin(Operation::Apply);

  Runner runner(record, journal, hooks, report, &plan);
  runner.forward(std::vector<bool>(record.steps.size(), true));
  if (!report.cancelled)
    journal.end();
  else
    journal.sync();

  pause();
  if (listed) {
    followMoves(*listed, report.moved, report.foldersMoved);
    pause();
  }
  store.prune();
  return report;
}

BatchReport undoLatest(const JournalStore& store, const RunHooks& hooks)
{
  return continueBatch(store, undoTarget, Operation::Undo, hooks);
}

BatchReport redoLatest(const JournalStore& store, const RunHooks& hooks)
{
  return continueBatch(store, redoTarget, Operation::Redo, hooks);
}

BatchReport finishLatest(const JournalStore& store, const RunHooks& hooks)
{
  return continueBatch(store, finishTarget, Operation::Apply, hooks);
}

std::vector<HistoryEntry> history(const JournalStore& store)
{
  std::vector<HistoryEntry> entries;
  for (const Loaded& l : loadAll(store))
    entries.push_back(historyEntry(l));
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
                 bool foldersMoved)
{
  if (moved.empty())
    return;
  QHash<QByteArray, QByteArray> to;
  to.reserve(qsizetype(moved.size()));
  for (const auto& [from, dest] : moved)
    to.insert(from, dest);
  for (const ItemRef& item : items) {
    if (!item)
      continue;
    QByteArray path = item->nativePath();
    if (const auto it = to.constFind(path); it != to.cend())
      path = it.value();
    // Inside a moved folder (renamed after everything in it): the nearest moved folder decides.
    if (foldersMoved) {
      for (qsizetype slash = native::lastSeparator(path); slash > 0;
           slash = native::lastSeparator(path.first(slash))) {
        if (const auto it = to.constFind(path.first(slash)); it != to.cend()) {
          path = it.value() + path.sliced(slash);
          break;
        }
      }
    }
    if (path != item->nativePath())
      item->noteMoved(path);
  }
}

} // namespace qf::batch
