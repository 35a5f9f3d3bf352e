// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RenameHistory.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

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
      QDir(m_store.folder()).entryInfoList({batch::journalFileFilter()}, QDir::Files, QDir::Name);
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
  m_history = batch::history(m_store);
  update(batch::pending(m_history));
}

void RenameHistory::noteBatch(batch::BatchKind kind, const batch::BatchReport& report)
{
  // Nothing was journaled: nothing changed.
  if (report.error.isEmpty() && report.number == 0)
    return;
  const auto entry =
      std::find_if(m_history.begin(), m_history.end(),
                   [&report](const batch::HistoryEntry& e) { return e.number == report.number; });
  const bool known = kind == batch::BatchKind::Apply ? report.number > 0 && entry == m_history.end()
                                                     : report.number > 0 && entry != m_history.end();
  // What the report cannot say (finishing, a failure, batches read by nobody yet) is read again.
  if (!m_read || !report.error.isEmpty() || kind == batch::BatchKind::Finish || !known) {
    m_read = false;
    refresh();
    return;
  }
  // An operation that did not end (its journal could not be written on) is read again.
  if (!report.entry) {
    m_read = false;
    refresh();
    return;
  }
  if (kind == batch::BatchKind::Apply) {
    m_history.insert(m_history.begin(), *report.entry);
    if (m_history.size() > size_t(batch::keptJournals))
      m_history.resize(size_t(batch::keptJournals));
  } else {
    *entry = *report.entry;
  }
  m_signature = signature();
  update(batch::pending(m_history));
}

void RenameHistory::update(batch::Pending next)
{
  const bool differs = !same(next.undo, m_pending.undo) || !same(next.redo, m_pending.redo) ||
                       !same(next.interrupted, m_pending.interrupted);
  m_pending = std::move(next);
  if (differs)
    emit changed();
}

} // namespace qf
