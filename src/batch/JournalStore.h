// SPDX-License-Identifier: GPL-3.0-or-later
// Where the journals of batches live: their folder, their files' names, which of them are kept, and
// the lock that lets one operation at a time work on them.
#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace qf::batch {

// The journals' folder under $XDG_STATE_HOME (by default ~/.local/state), and how many journals
// are kept there: the window's history and --help say the same.
inline constexpr char journalFolderName[] = "quillfern";
inline constexpr qsizetype keptJournals = 50;

// A journal's file name: batch-NNNNNN.journal, its batch's number written with at least six digits.
QString journalFileName(qint64 number);
// The name filter (QDir's) that picks the journals' files out of their folder.
QString journalFileFilter();

// The folder of the journals, $XDG_STATE_HOME/quillfern (by default ~/.local/state/quillfern).
class JournalStore {
public:
  explicit JournalStore(QString folder = defaultFolder()) : m_folder(std::move(folder)) {}
  static QString defaultFolder();
  QString folder() const { return m_folder; }

  struct Entry {
    qint64 number = 0;
    QString path;
  };
  std::vector<Entry> list() const; // newest first
  // Keeps the newest journals and removes the rest; journals that nothing can act on (damaged,
  // never begun, or of batches that made no rename) go before any that can still be undone or redone.
  void prune(qsizetype keep = keptJournals) const;

private:
  QString m_folder;
};

// Holds the journals' folder for one operation, so the window and the command line never work on
// the same batches at once. The lock is the system's on an open file, so it goes with the process
// that held it, however that ended; the file itself stays, so a full disk does not keep it away.
class StoreLockGuard {
public:
  explicit StoreLockGuard(const QString& folder);
  StoreLockGuard(const StoreLockGuard&) = delete;
  StoreLockGuard& operator=(const StoreLockGuard&) = delete;
  ~StoreLockGuard();
  bool locked() const { return m_fd >= 0; }
  QString error() const { return m_error; }

private:
  int m_fd = -1;
  QString m_error;
};

// The journals' folder, made if need be and held for one operation; nothing when it cannot be.
std::unique_ptr<StoreLockGuard> lockStore(const JournalStore& store, QString* error);

} // namespace qf::batch
