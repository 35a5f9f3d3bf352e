// SPDX-License-Identifier: GPL-3.0-or-later
// What undo, redo and finish would act on, for the Edit menu and the question at start. The journal
// is shared with quillfern-cli, which may undo or redo a batch while the window is open, so it is
// asked again whenever the answer is needed; the journals are read again only when their folder
// changed. After a batch of the window's own, its entry is brought up to date from the batch's
// report instead: reading a journal of 100,000 renames again would hold the window up.
#pragma once

#include "batch/Batch.h"
#include "session/BatchTexts.h"

#include <QObject>

namespace qf {

class RenameHistory : public QObject {
  Q_OBJECT
public:
  explicit RenameHistory(batch::JournalStore store, QObject* parent = nullptr);

  const batch::JournalStore& store() const { return m_store; }
  const batch::Pending& pending() const { return m_pending; }

  // Reads the journals again if they changed; emits changed when the answer did.
  void refresh();
  // A batch of the window's own ended with report.
  void noteBatch(batch::BatchKind kind, const batch::BatchReport& report);

signals:
  void changed();

private:
  QStringList signature() const;
  void update(batch::Pending next);

  batch::JournalStore m_store;
  std::vector<batch::HistoryEntry> m_history; // newest first, as last read or noted
  batch::Pending m_pending;
  QStringList m_signature;
  bool m_read = false;
};

} // namespace qf
