// What undo, redo and finish would act on: the journal's answer, for the Edit menu and the question
// at start. The journal is shared with quillfern-cli, which may undo or redo a batch while the
// window is open, so the answer is asked for again whenever it is needed; the journals are read
// only when their folder changed since the last reading.
#pragma once

#include "batch/Batch.h"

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

signals:
  void changed();

private:
  QStringList signature() const;

  batch::JournalStore m_store;
  batch::Pending m_pending;
  QStringList m_signature;
  bool m_read = false;
};

} // namespace qf
