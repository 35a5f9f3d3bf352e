// SPDX-License-Identifier: GPL-3.0-or-later
// The report after a batch that did not rename everything it set out to rename (some refused,
// skipped or cancelled): a window-modal sheet listing every such item with its folder, its name,
// the name it was to get and the reason, as text that can be selected and copied; "Undo" reverses
// the batch, "OK" closes the sheet.
#pragma once

#include "session/BatchTexts.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace qf {

class BatchReportDialog : public QDialog {
  Q_OBJECT
public:
  // offerUndo: whether the batch can be undone from here (not for the report of an undo).
  BatchReportDialog(batch::BatchKind kind, const batch::BatchReport& report, bool offerUndo, QWidget* parent);

  QPlainTextEdit* itemsText() const { return m_items; }
  QPushButton* undoButton() const { return m_undo; }
  QPushButton* okButton() const { return m_ok; }

signals:
  void undoRequested(qint64 batchNumber);

private:
  QPlainTextEdit* m_items = nullptr;
  QPushButton* m_undo = nullptr;
  QPushButton* m_ok = nullptr;
};

} // namespace qf
