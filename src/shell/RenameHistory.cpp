#include "shell/RenameHistory.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace qf {

namespace {

bool same(const std::optional<batch::HistoryEntry>& a, const std::optional<batch::HistoryEntry>& b)
{
  if (a.has_value() != b.has_value())
    return false;
  return !a || (a->number == b->number && a->items == b->items && a->state == b->state);
}

} // namespace

RenameHistory::RenameHistory(batch::JournalStore store, QObject* parent)
    : QObject(parent), m_store(std::move(store))
{
}

// Every journal's name, size and time of change: a batch run, undone or redone anywhere changes it.
QStringList RenameHistory::signature() const
{
  QStringList parts;
  const QFileInfoList files =
      QDir(m_store.folder()).entryInfoList({QStringLiteral("batch-*.journal")}, QDir::Files, QDir::Name);
  for (const QFileInfo& f : files)
    parts << QStringLiteral("%1 %2 %3")
                 .arg(f.fileName())
                 .arg(f.size())
                 .arg(f.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch());
  return parts;
}

void RenameHistory::refresh()
{
  QStringList now = signature();
  if (m_read && now == m_signature)
    return;
  m_read = true;
  m_signature = std::move(now);
  const batch::Pending next = batch::pending(m_store);
  const bool differs = !same(next.undo, m_pending.undo) || !same(next.redo, m_pending.redo) ||
                       !same(next.interrupted, m_pending.interrupted);
  m_pending = next;
  if (differs)
    emit changed();
}

} // namespace qf
