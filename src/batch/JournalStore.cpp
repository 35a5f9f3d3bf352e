// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/JournalStore.h"

#include "batch/Journal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qf::batch {

namespace {

// A journal's file name, around its number.
constexpr char fileNameStart[] = "batch-";
constexpr char fileNameEnd[] = ".journal";

// What prune may remove first: a journal nothing can act on. Looked at without reading it line by
// line, since the store holds up to fifty of them.
bool idle(const QString& path)
{
  QFile file(path);
  // A journal that cannot be opened counts as idle, so prune removes it before any journal that
  // can still be undone or redone.
  if (!file.open(QIODevice::ReadOnly))
    return true;
  const qint64 size = file.size();
  if (size == 0)
    return true;
  // The file is mapped when it can be, and read whole into copy only when mapping fails. The
  // mapping lives as long as file, which lasts until journalIdle returns.
  const uchar* mapped = file.map(0, size);
  const QByteArray copy = mapped ? QByteArray() : file.readAll();
  return journalIdle(mapped ? QByteArrayView(mapped, size) : QByteArrayView(copy));
}

} // namespace

QString journalFileName(qint64 number)
{
  // The number is padded with zeros to six digits and takes more when it needs them: 42 gives
  // batch-000042.journal.
  return QLatin1String(fileNameStart) + QStringLiteral("%1").arg(number, 6, 10, QLatin1Char('0')) +
         QLatin1String(fileNameEnd);
}

QString journalFileFilter()
{
  return QLatin1String(fileNameStart) + QLatin1Char('*') + QLatin1String(fileNameEnd);
}

QString JournalStore::defaultFolder()
{
  QString state = qEnvironmentVariable("XDG_STATE_HOME");
  // A relative XDG_STATE_HOME is ignored, as the XDG Base Directory specification requires, and
  // the home fallback is used instead.
  if (state.isEmpty() || QDir::isRelativePath(state))
    state = QDir::homePath() + QStringLiteral("/.local/state");
  return state + QLatin1Char('/') + QLatin1String(journalFolderName);
}

std::vector<JournalStore::Entry> JournalStore::list() const
{
  // Only six to eighteen digits are accepted, so every captured number fits toLongLong's qint64. A
  // name like batch-42.journal is not listed.
  static const QRegularExpression pattern(QStringLiteral("^%1(\\d{6,18})%2$")
                                              .arg(QRegularExpression::escape(QLatin1String(fileNameStart)),
                                                   QRegularExpression::escape(QLatin1String(fileNameEnd))));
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
  // A negative keep counts as zero, so every journal is removed.
  keep = std::max<qsizetype>(keep, 0);
  if (qsizetype(entries.size()) <= keep)
    return;
  qsizetype excess = qsizetype(entries.size()) - keep;
  std::vector<bool> removed(entries.size());
  // The first pass walks from the oldest journal and removes only idle ones. A failed remove
  // leaves removed[i] false and does not lower excess. For example, 53 journals with keep 50 give
  // an excess of 3; if only one is idle, the second pass removes the two oldest of the rest.
  for (size_t i = entries.size(); i-- > 0 && excess > 0;)
    if (idle(entries[i].path)) {
      removed[i] = QFile::remove(entries[i].path);
      excess -= removed[i];
    }
  // The second pass takes the remaining oldest journals whatever their state, skipping those the
  // first pass already removed.
  for (size_t i = entries.size(); i-- > 0 && excess > 0;)
    if (!removed[i] && QFile::remove(entries[i].path))
      --excess;
}

StoreLockGuard::StoreLockGuard(const QString& folder)
{
  const QString path = folder + QStringLiteral("/lock");
  // O_CLOEXEC keeps child processes from inheriting the descriptor, and so the lock.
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
    // EINTR is retried like a busy lock. Any other error ends the wait with that error's text.
    if (errno != EWOULDBLOCK && errno != EINTR) {
      m_error = QCoreApplication::translate("qf::batch", "the journals' folder cannot be locked (%1: %2)")
                    .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
      break;
    }
    // Attempts 0 to 100 with a 50 ms sleep between them wait about five seconds before giving up.
    if (attempt == 100) {
      m_error = QCoreApplication::translate("qf::batch", "another rename batch is running");
      break;
    }
    ::usleep(50000);
  }
  ::close(m_fd);
  // With m_fd at -1, locked() is false and the destructor closes nothing.
  m_fd = -1;
}

StoreLockGuard::~StoreLockGuard()
{
  if (m_fd >= 0)
    ::close(m_fd);
}

std::unique_ptr<StoreLockGuard> lockStore(const JournalStore& store, QString* error)
{
  if (!QDir().mkpath(store.folder())) {
    *error = QCoreApplication::translate("qf::batch", "cannot create the folder of the journal, %1")
                 .arg(store.folder());
    return nullptr;
  }
  auto lock = std::make_unique<StoreLockGuard>(store.folder());
  // error must point somewhere whenever locking fails; it is left alone on success.
  if (!lock->locked()) {
    *error = lock->error();
    return nullptr;
  }
  return lock;
}

} // namespace qf::batch
