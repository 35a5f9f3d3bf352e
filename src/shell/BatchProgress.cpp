// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BatchProgress.h"

#include "platform/Pace.h"

#include <QCoreApplication>
#include <QProgressDialog>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace qf {

BatchProgress::BatchProgress(QWidget* window, batch::BatchKind kind, int delayMs)
    : m_kind(kind), m_letEventsThrough(paced([] { QCoreApplication::processEvents(); }))
{
  auto* dialog = new QProgressDialog(window);
  m_dialog = dialog;
  dialog->setObjectName(QStringLiteral("renameProgress"));
  dialog->setWindowTitle(QStringLiteral("Quillfern"));
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setAccessibleName(QCoreApplication::translate("qf::BatchProgress", "Rename progress"));
  dialog->setAccessibleDescription(
      QCoreApplication::translate("qf::BatchProgress", "How many of the planned items have been renamed"));
  dialog->setLabelText(texts::progressChecking());
  auto* cancel = new QPushButton(QCoreApplication::translate("qf::BatchProgress", "Cancel"), dialog);
  cancel->setObjectName(QStringLiteral("cancelRenameButton"));
  cancel->setAccessibleDescription(QCoreApplication::translate(
      "qf::BatchProgress", "Stops before the next rename; what was renamed can be undone"));
  dialog->setCancelButton(cancel);
  dialog->setAutoClose(false);
  dialog->setAutoReset(false);
  // Until the renames are planned and checked there is nothing to count: a busy bar.
  dialog->setRange(0, 0);
  dialog->setMinimumDuration(delayMs);
  dialog->setValue(0); // starts the delay after which the sheet shows itself
}

BatchProgress::~BatchProgress()
{
  delete m_dialog;
}

batch::RunHooks BatchProgress::hooks()
{
  batch::RunHooks hooks;
  hooks.progress = [this](qsizetype done, qsizetype total) { progress(done, total); };
  hooks.cancelRequested = [this] { return cancelled(); };
  hooks.yield = m_letEventsThrough;
  return hooks;
}

bool BatchProgress::cancelled() const
{
  return m_dialog && m_dialog->wasCanceled();
}

void BatchProgress::progress(qsizetype done, qsizetype total)
{
  // Each update of the sheet paints the bar, which costs more than a rename: a long batch updates it
  // every few milliseconds (the clock read every sixteenth rename), a short one, which may be over
  // before that, also at every hundredth. The window's events go through at their own pace.
  const bool timeDue =
      done % 16 == 0 && (!m_sinceUpdate.isValid() || m_sinceUpdate.elapsed() >= updateEveryMs);
  const bool stepDue = total <= shortBatch && done % std::max<qsizetype>(total / 100, 1) == 0;
  if (!timeDue && !stepDue && done != total) {
    m_letEventsThrough();
    return;
  }
  m_sinceUpdate.start();
  if (m_dialog && !m_dialog->wasCanceled()) {
    // The bar counts in ints; a batch of more steps than that shows its share.
    const qsizetype scale = total / std::numeric_limits<int>::max() + 1;
    if (m_dialog->maximum() != int(total / scale))
      m_dialog->setRange(0, int(total / scale));
    // The label is set a few times a second, not at every update of the bar.
    if (m_dialog->isVisible() && (!m_sinceShown.isValid() || m_sinceShown.elapsed() >= 40 || done == total)) {
      m_dialog->setLabelText(texts::progressLabel(m_kind, done, total));
      m_sinceShown.start();
    }
    m_dialog->setValue(int(done / scale));
    // A sheet on show has handled the events in setValue already.
    if (m_dialog->isVisible())
      return;
  }
  m_letEventsThrough();
}

} // namespace qf
