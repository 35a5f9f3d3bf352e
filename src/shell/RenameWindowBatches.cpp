// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of rename batches: the preview's verdicts and the count line, the count
// inside listed folders, the action buttons' batch with its progress and report, undo and redo,
// and the question about an interrupted batch. Everything shown comes from the batch core's plan,
// verdicts and journal; the window keeps no copy of them.
#include "shell/RenameWindow.h"

#include "itemlist/Duplicates.h"
#include "itemlist/Operations.h"
#include "platform/NativeName.h"
#include "shell/App.h"
#include "shell/BatchProgress.h"
#include "shell/BatchReportDialog.h"
#include "shell/BusyIndicator.h"
#include "shell/ItemListView.h"
#include "shell/OperationTabs.h"
#include "shell/PreviewModel.h"
#include "shell/RenameHistory.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace qf {

namespace {

void handleEvents()
{
  QCoreApplication::processEvents();
}

} // namespace

void RenameWindow::buildStatusBar()
{
  m_history = new RenameHistory(batch::JournalStore(), this);
  QStatusBar* bar = statusBar();
  bar->setObjectName(QStringLiteral("statusBar"));
  m_countLine = new QLabel(bar);
  m_countLine->setObjectName(QStringLiteral("renameCount"));
  m_countLine->setAccessibleDescription(
      tr("How many items cannot be renamed, and what happens inside listed folders"));
  m_countLine->setContentsMargins(6, 0, 6, 0);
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
      m_history->refresh();
  });
}

void RenameWindow::previewUpdateRequired()
{
  updatePreview = true;
  if (!m_batchNote->isHidden()) {
    m_batchNote->hide();
    updateCountLine();
  }
}

void RenameWindow::doUpdatePreview()
{
  // Never two refreshes at once: one asked for while another runs (a sort during its yield)
  // leaves the mark, and a later tick computes the preview again.
  if (m_previewRunning) {
    updatePreview = true;
    return;
  }
  // While items are being renamed the preview keeps what it showed before the button was pressed:
  // a preview of half-renamed items would show names the rename will not give. Marks stay for later.
  if (isApplying())
    return;
  m_previewRunning = true;
  m_previewBusy->show();
  for (;;) {
    // Cleared before the pass, so that a change made while it yields marks the preview again.
    updatePreview = false;
    m_previewRefusalsTab = m_tabs->currentIndex();
    const quint64 batches = m_batches;
    auto plan = std::make_unique<batch::PreviewPlan>();
    plan->reserve(qsizetype(m_app.items.size()));
    runOperation(m_previewRenamer, m_app.items, m_tabs->currentIndex(), *plan);
    m_previewRefusals = int(plan->patternRefusals());
    m_previewRefusal = plan->lastPatternRefusal();
    plan->lookCloserAt(m_deniedItems);
    plan->judge(handleEvents);
    // A batch that ran while this refresh yielded renamed items: what was computed shows old names.
    if (batches != m_batches)
      continue;
    std::unique_ptr<batch::PreviewPlan> shown = m_previewModel->publish(std::move(plan));
    // The rows shown before are freed apart from the reset, with events handled in between.
    handleEvents();
    shown.reset();
    handleEvents();
    updatePatternChecks();
    // The published rows stay as they are until this refresh ends, so the check may yield too. It
    // compares the rows with a new name, as the preview showed them before it had a row per item.
    m_duplicatesWarning->setVisible(containsDuplicates(m_previewModel->plan().newNames(), handleEvents));
    if (batches == m_batches)
      break;
  }
  noteVerdicts(m_previewModel->plan());
  m_previewBusy->hide();
  m_previewRunning = false;
  showPreviewRowReason();
}

void RenameWindow::noteVerdicts(const batch::PreviewPlan& plan)
{
  m_refusedRows = plan.refusedRows();
  const qint64 scope = m_settings.renameOptionsPref;
  m_insideMatters = entersFolders(scope) && plan.listsFolders();
  // The preview's walk went into the listed folders: its plan is the one the button would run.
  m_inside = plan.insideCount();
  updateCountLine();
}

void RenameWindow::updateCountLine()
{
  const QString line = texts::countLine(m_refusedRows, m_insideMatters, m_inside);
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

void RenameWindow::beginBatch(QPushButton* quit)
{
  ++m_applyDepth;
  m_renameBusy->show();
  // Every action button waits for this batch: a second pass over the same list would rename the
  // items again, in an order nobody chose.
  for (int i = 0; i < m_tabs->count(); ++i)
    m_tabs->actionButton(i)->setEnabled(false);
  if (quit)
    quit->setEnabled(false);
  emit batchRunningChanged();
}

void RenameWindow::endBatch(QPushButton* quit)
{
  m_renameBusy->hide();
  for (int i = 0; i < m_tabs->count(); ++i)
    m_tabs->actionButton(i)->setEnabled(true);
  if (quit)
    quit->setEnabled(true);
  --m_applyDepth;
  // A tab whose pattern does not compile keeps its button disabled.
  updatePatternChecks();
  if (!isApplying()) {
    std::vector<std::function<void()>> pending;
    pending.swap(m_deferredChanges);
    for (const auto& change : pending)
      change();
  }
  emit batchRunningChanged();
}

void RenameWindow::actionButtonPressed(int tab)
{
  if (m_app.items.empty() || isApplying())
    return;
  QPushButton* quit = m_tabs->quitButton(tab);
  beginBatch(quit);
  batch::BatchReport report;
  {
    BatchProgress progress(this, texts::BatchKind::Apply, progressDelay);
    // Planned and checked whole, journaled, then renamed: the list shows the items' new names.
    batch::Plan plan = batch::collectPlan(m_renamer, m_app.items, tab);
    if (progress.cancelled())
      report.cancelled = true; // before the first rename: nothing renamed, nothing journaled
    else
      report = batch::runBatch(plan, m_history->store(), progress.hooks(), &m_app.items);
    // Items the pass could compute no new name for are reported with the refusals.
    std::vector<batch::Outcome> unnamed;
    for (const batch::Unnamed& u : plan.unnamed)
      unnamed.push_back({native::parentOf(u.item->nativePath()), u.item->nativeName(), QString(),
                         renameFailure(RenameError::Other, {}, u.reason)});
    report.refused.insert(report.refused.begin(), unnamed.begin(), unnamed.end());
  }
  // The plan of a long batch takes a while to free: the window handles its events first.
  handleEvents();
  endBatch(quit);
  batchFinished(texts::BatchKind::Apply, report);
}

void RenameWindow::undoRename()
{
  runJournalBatch(texts::BatchKind::Undo);
}

void RenameWindow::redoRename()
{
  runJournalBatch(texts::BatchKind::Redo);
}

void RenameWindow::runJournalBatch(texts::BatchKind kind, qint64 number)
{
  if (isApplying())
    return;
  beginBatch(nullptr);
  batch::BatchReport report;
  {
    BatchProgress progress(this, kind, progressDelay);
    const batch::RunHooks hooks = progress.hooks();
    const batch::JournalStore& store = m_history->store();
    report = kind == texts::BatchKind::Undo && number > 0 ? batch::undoBatch(store, number, hooks)
             : kind == texts::BatchKind::Undo             ? batch::undoLatest(store, hooks)
             : kind == texts::BatchKind::Redo             ? batch::redoLatest(store, hooks)
                                                          : batch::finishLatest(store, hooks);
    handleEvents();
    batch::followMoves(m_app.items, report.moved, report.foldersMoved);
  }
  handleEvents();
  endBatch(nullptr);
  batchFinished(kind, report);
}

// After every batch: the lists show the items as they are now, at once; the Edit menu follows the
// journal; and the window says what happened.
void RenameWindow::batchFinished(texts::BatchKind kind, const batch::BatchReport& report)
{
  ++m_batches;
  // A look per item at every preview: a few are worth it, a folder's worth is not (its folder's own
  // refusal is found by one look anyway).
  constexpr qsizetype deniedKept = 1000;
  for (const batch::Outcome& o : report.refused)
    if (o.result.error == RenameError::Permission && m_deniedItems.size() < deniedKept)
      m_deniedItems.insert(native::joined(o.folder, o.from));
  m_history->noteBatch(kind, report);
  rebuildItemView();
  doUpdatePreview();
  updateListControls();

  m_batchNote->setText(texts::batchNote(kind, report));
  m_batchNote->show();
  updateCountLine();
  const bool complete =
      report.error.isEmpty() && report.refused.empty() && !(report.cancelled && report.renamed > 0);
  if (complete || m_closing || !isVisible())
    return;
  auto* dialog = new BatchReportDialog(kind, report, kind != texts::BatchKind::Undo, this);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // The report's Undo reverses the batch it reports, never another that has come since.
  connect(dialog, &BatchReportDialog::undoRequested, this,
          [this](qint64 number) { runJournalBatch(texts::BatchKind::Undo, number); });
  dialog->open();
}

void RenameWindow::askAboutInterruptedBatch()
{
  m_history->refresh();
  const std::optional<batch::HistoryEntry>& interrupted = m_history->pending().interrupted;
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
      runJournalBatch(texts::BatchKind::Undo);
    else if (chosen == finish)
      runJournalBatch(texts::BatchKind::Finish);
  });
  box->open();
}

} // namespace qf
