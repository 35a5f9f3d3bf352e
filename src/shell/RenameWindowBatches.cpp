// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the session: the preview and its busy wheel, the count line and the
// note on the last batch, the buttons held while a batch runs, its progress sheet and report, and
// the question about an interrupted batch. Everything shown comes from the session.
#include "shell/RenameWindow.h"

#include "session/RenameHistory.h"
#include "shell/BatchProgress.h"
#include "shell/BatchReportDialog.h"
#include "shell/BusyIndicator.h"
#include "shell/ItemListView.h"
#include "shell/OperationTabs.h"
#include "shell/PreviewModel.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace qf {

void RenameWindow::buildStatusBar()
{
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("statusBar"));
  m_countLine = new QLabel(bar);
  m_countLine->setObjectName(QStringLiteral("renameCount"));
  m_countLine->setAccessibleDescription(
      tr("How many items cannot be renamed, and what happens inside listed folders"));
  m_countLine->setContentsMargins(6, 0, 6, 0);
  // The refusals, the disk's share of them and the count inside folders may need more than a line.
  m_countLine->setWordWrap(true);
  m_countLine->hide();
  m_batchNote = new QLabel(bar);
  m_batchNote->setContentsMargins(6, 0, 6, 0);
  m_batchNote->setObjectName(QStringLiteral("renameNote"));
  m_batchNote->setAccessibleDescription(tr("What the last rename, undo or redo did"));
  m_batchNote->hide();
  bar->addWidget(m_countLine, 1);
  bar->addWidget(m_batchNote, 1);

  m_previewList->installEventFilter(this);
  connect(m_previewList->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &RenameWindow::showPreviewRowReason);
  // quillfern-cli may have undone or redone a batch while the window was in the background.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive)
      renameHistory().refresh();
  });
}

void RenameWindow::connectSession()
{
  RenameSession& session = m_session;
  session.watchBatch = [this](batch::BatchKind kind) -> std::unique_ptr<BatchWatch> {
    return std::make_unique<BatchProgress>(this, kind, progressDelay);
  };
  connect(&session, &RenameSession::itemListChanged, this, [this] {
    rebuildItemView();
    updateListControls();
  });
  connect(&session, &RenameSession::previewOutdated, this, &RenameWindow::previewOutdated);
  connect(&session, &RenameSession::previewStarted, m_previewBusy, &QWidget::show);
  connect(&session, &RenameSession::previewPublished, this, &RenameWindow::previewPublished);
  connect(&session, &RenameSession::previewFinished, this, &RenameWindow::previewFinished);
  connect(&session, &RenameSession::countChanged, this, &RenameWindow::updateCountLine);
  connect(&session, &RenameSession::batchRunningChanged, this, &RenameWindow::batchRunningChangedInSession);
  connect(&session, &RenameSession::batchFinished, this, &RenameWindow::showBatchFinished);
}

// The note on the last batch spoke of the lists as they were.
void RenameWindow::previewOutdated()
{
  if (!m_batchNote->isHidden()) {
    m_batchNote->hide();
    updateCountLine();
  }
}

void RenameWindow::previewPublished()
{
  m_previewModel->publish(m_session.sharedPreview());
  updatePatternChecks();
}

void RenameWindow::previewFinished()
{
  m_duplicatesWarning->setVisible(m_session.previewHasDuplicates());
  m_previewBusy->hide();
  showPreviewRowReason();
  showRuleSteps();
}

void RenameWindow::updateCountLine()
{
  const QString line = m_session.countLine();
  m_countLine->setText(line);
  // The note on the last batch has the line to itself until the next change: it says as much.
  m_countLine->setVisible(!line.isEmpty() && m_batchNote->isHidden());
}

// Keyboard users cannot point at a row: the reason of the current row is shown while the preview
// has the focus.
void RenameWindow::showPreviewRowReason()
{
  const QModelIndex current = m_previewList->currentIndex();
  const QString reason = current.isValid() ? m_previewModel->rowReason(current.row()) : QString();
  if (m_previewList->hasFocus() && !reason.isEmpty())
    statusBar()->showMessage(
        QStringLiteral("%1: %2").arg(m_previewModel->plan().text(current.row()), reason));
  else
    statusBar()->clearMessage();
}

// Every action button waits for a batch: a second pass over the same list would rename the items
// again, in an order nobody chose.
void RenameWindow::batchRunningChangedInSession()
{
  const bool running = m_session.isApplying();
  m_renameBusy->setVisible(running);
  for (int i = 0; i < m_tabs->count(); ++i)
    m_tabs->actionButton(i)->setEnabled(!running);
  if (m_batchQuit)
    m_batchQuit->setEnabled(!running);
  if (!running) {
    m_batchQuit = nullptr;
    // A tab whose pattern does not compile keeps its button disabled.
    updatePatternChecks();
  }
  emit batchRunningChanged();
}

void RenameWindow::actionButtonPressed(int tab)
{
  if (m_session.items().empty() || isApplying())
    return;
  m_batchQuit = m_tabs->quitButton(tab);
  m_session.apply(tab);
}

void RenameWindow::undoRename()
{
  m_session.undo();
}

void RenameWindow::redoRename()
{
  m_session.redo();
}

// After every batch the window says what happened.
void RenameWindow::showBatchFinished(batch::BatchKind kind, const batch::BatchReport& report)
{
  m_batchNote->setText(texts::batchNote(kind, report));
  m_batchNote->show();
  updateCountLine();
  const bool complete =
      report.error.isEmpty() && report.refused.empty() && !(report.cancelled && report.renamed > 0);
  if (complete || m_closing || !isVisible())
    return;
  auto* dialog = new BatchReportDialog(kind, report, kind != batch::BatchKind::Undo, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The report's Undo reverses the batch it reports, never another that has come since.
  connect(dialog, &BatchReportDialog::undoRequested, this, [this](qint64 number) { m_session.undo(number); });
  dialog->open();
}

void RenameWindow::askAboutInterruptedBatch()
{
  renameHistory().refresh();
  const std::optional<batch::HistoryEntry>& interrupted = renameHistory().pending().interrupted;
  if (!interrupted)
    return;
  auto* box = new QMessageBox(this);
  box->setObjectName(QStringLiteral("interruptedBatch"));
  box->setWindowTitle(QStringLiteral("Quillfern"));
  box->setIcon(QMessageBox::Question);
  box->setText(texts::interruptedQuestion(interrupted->planned));
  box->setInformativeText(texts::interruptedExplanation());
  box->setAccessibleName(box->text());
  box->setAccessibleDescription(box->informativeText());
  QPushButton* undo = box->addButton(texts::undoWhatWasDone(), QMessageBox::ActionRole);
  undo->setObjectName(QStringLiteral("interruptedUndo"));
  QPushButton* finish = box->addButton(texts::finishRenaming(), QMessageBox::ActionRole);
  finish->setObjectName(QStringLiteral("interruptedFinish"));
  QPushButton* later = box->addButton(texts::notNow(), QMessageBox::RejectRole);
  later->setObjectName(QStringLiteral("interruptedNotNow"));
  // Return and Escape both leave everything as it is: nothing is touched without a choice.
  box->setDefaultButton(later);
  box->setEscapeButton(later);
  box->setWindowModality(Qt::WindowModal);
  box->setAttribute(Qt::WA_DeleteOnClose);
  connect(box, &QMessageBox::buttonClicked, this, [this, undo, finish](QAbstractButton* chosen) {
    if (chosen == undo)
      m_session.undo();
    else if (chosen == finish)
      m_session.finishInterrupted();
  });
  box->open();
}

} // namespace qf
