// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/PreviewJob.h"

#include "itemlist/Duplicates.h"

namespace qf {

PreviewJob::PreviewJob(RenameRun run, ItemList items, QSet<QByteArray> denied, batch::ListingCache lent,
                       bool traced, quint64 request)
    : listings(std::move(lent)), m_run(std::move(run)), m_items(std::move(items)), m_denied(std::move(denied)),
      m_traced(traced), m_request(request)
{
}

void PreviewJob::compute(const std::function<void(std::shared_ptr<batch::PreviewPlan>)>& firstRows)
{
  PassHooks hooks;
  hooks.stopped = [this] { return abandoned(); };
  const qsizetype size = qsizetype(m_items.size());
  const qsizetype first = size > longList                                             ? firstRowCount
                          : size > firstRowsReadingFiles && m_run.readsFileData() ? firstRowsReadingFiles
                                                                                  : 0;
  if (firstRows && first > 0) {
    ItemList head(m_items.begin(), m_items.begin() + first);
    RunPreview walkedHead = m_run.preview(head, hooks);
    if (!abandoned())
      firstRows(std::move(walkedHead.plan));
  }
  walked = m_run.preview(m_items, hooks, m_traced);
  batch::PreviewPlan& plan = *walked.plan;
  if (!abandoned()) {
    plan.lookCloserAt(m_denied);
    plan.judge(&listings, hooks.stopped);
  }
  if (!abandoned()) {
    // The rows with a new name, as the preview showed them before it had a row per item.
    const std::vector<const QString*> rows = plan.newNameRows();
    duplicates =
        containsDuplicates(qsizetype(rows.size()), [&rows](qsizetype i) -> const QString& { return *rows[size_t(i)]; });
  }
  if (!abandoned()) {
    for (const ItemSteps& steps : walked.trace)
      if (steps.place == ItemPlace::Listed)
        trace.insert(steps.item.get(), steps.names);
    if (walked.heldStep >= 0 && m_traced)
      heldRule = m_run.steps()[size_t(walked.heldStep)].rule;
    m_complete = true;
  }
  // What nobody will read is freed here rather than on the window's thread: the job's copy of the
  // list, the trace's own items, and all of an abandoned preview.
  m_items = {};
  walked.trace = {};
  if (!m_complete)
    walked.plan.reset();
  {
    const std::lock_guard lock(m_mutex);
    m_done = true;
  }
  m_over.notify_all();
}

void PreviewJob::wait()
{
  std::unique_lock lock(m_mutex);
  m_over.wait(lock, [this] { return m_done; });
}

} // namespace qf
