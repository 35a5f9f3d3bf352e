// SPDX-License-Identifier: GPL-3.0-or-later
// One preview, computed off the window's thread: the walk through the rules, the verdicts, the
// duplicate check and each item's way through the rules. The job reads only what it was given
// (a copy of the run with its settings, of the item list and of the items refused for want of
// permission, and the listings kept from the last preview, lent to it); the window's thread may
// change the originals meanwhile. A change that makes the preview stale abandons the job, which
// stops at its next look at the token and publishes nothing.
//
// The one thing the job shares is the items themselves: their paths change only in a batch, and a
// batch waits for the job to end before it starts.
#pragma once

#include "batch/ListingCache.h"
#include "rules/RenameRun.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace qf {

class PreviewJob {
public:
  PreviewJob(RenameRun run, ItemList items, QSet<QByteArray> denied, batch::ListingCache listings, bool traced,
             quint64 request);

  // What the thread runs. Ends early once abandoned. For a long list, and for a list whose names
  // read the files' own data, the first rows are walked on their own first and handed to
  // firstRows, not judged yet, so that they can be shown while the rest is computed (their names
  // are those the whole walk gives them: a walk names the listed items in order, before it enters
  // any folder; and what was read of their files is kept for the whole walk).
  static constexpr qsizetype longList = 20000;
  static constexpr qsizetype firstRowCount = 500;
  static constexpr qsizetype firstRowsReadingFiles = 50;
  void compute(const std::function<void(std::shared_ptr<batch::PreviewPlan>)>& firstRows = {});
  void abandon() { m_abandoned.store(true, std::memory_order_relaxed); }
  bool abandoned() const { return m_abandoned.load(std::memory_order_relaxed); }
  // Until compute() has returned.
  void wait();

  // The request the job answers: it is on time while no request came after it.
  quint64 request() const { return m_request; }
  // After wait(): whether every stage ran to its end, and what they found.
  bool complete() const { return m_complete; }
  RunPreview walked;
  bool duplicates = false;
  // The listed items' names through the rules, when traced.
  QHash<const FolderItem*, QStringList> trace;
  // The rule (an index into the chain) whose guard held the run, -1 when none did or it is a tab's.
  qsizetype heldRule = -1;
  // Lent for the verdicts; the session takes it back once the job is over.
  batch::ListingCache listings;

private:
  const RenameRun m_run;
  ItemList m_items;
  const QSet<QByteArray> m_denied;
  const bool m_traced;
  const quint64 m_request;
  std::atomic<bool> m_abandoned{false};
  bool m_complete = false;

  std::mutex m_mutex;
  std::condition_variable m_over;
  bool m_done = false;
};

} // namespace qf
