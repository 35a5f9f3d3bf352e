// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of a batch the window runs. After a delay (about half a second) a window-modal sheet
// shows the items done of the items planned, with a Cancel button; meanwhile the window handles its
// events every few milliseconds, so it keeps repainting and Cancel is answered. Cancel is honoured
// between renames.
#pragma once

#include "batch/Batch.h"
#include "session/BatchTexts.h"
#include "session/RenameSession.h"

#include <QElapsedTimer>
#include <QPointer>

#include <functional>

class QProgressDialog;
class QWidget;

namespace qf {

class BatchProgress final : public BatchWatch {
public:
  BatchProgress(QWidget* window, batch::BatchKind kind, int delayMs);
  ~BatchProgress() override;
  BatchProgress(const BatchProgress&) = delete;
  BatchProgress& operator=(const BatchProgress&) = delete;

  // Hooks for a batch: progress shown, events handled, Cancel asked.
  batch::RunHooks hooks() override;
  bool cancelled() const override;

private:
  void progress(qsizetype done, qsizetype total);

  QPointer<QProgressDialog> m_dialog;
  batch::BatchKind m_kind;
  // The window's events, let through at the pace of every loop on its thread (platform/Pace.h).
  std::function<void()> m_letEventsThrough;
  QElapsedTimer m_sinceShown;
  // When the sheet was last brought up to date.
  QElapsedTimer m_sinceUpdate;
  static constexpr qint64 updateEveryMs = 20;
  static constexpr qsizetype shortBatch = 10000;
};

} // namespace qf
