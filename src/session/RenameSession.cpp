// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RenameSession.h"

#include "batch/Plan.h"
#include "batch/PreviewPlan.h"
#include "exif/CaptureDate.h"
#include "itemlist/Operations.h"
#include "itemlist/Reorder.h"
#include "platform/Allocator.h"
#include "platform/NativeName.h"
#include "platform/Pace.h"
#include "rules/PresetStore.h"
#include "rules/RulesFile.h"
#include "session/PreviewJob.h"
#include "session/RenameHistory.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace qf {

namespace {

void handleEvents()
{
  QCoreApplication::processEvents();
}

constexpr std::chrono::milliseconds defaultRefreshDelay{1000};

} // namespace

RenameSession::RenameSession(QObject* parent)
    : QObject(parent), m_history(new RenameHistory(batch::JournalStore(), this)),
      m_preview(std::make_shared<batch::PreviewPlan>())
{
  m_refreshTimer.setSingleShot(true);
  m_refreshTimer.setInterval(defaultRefreshDelay);
  connect(&m_refreshTimer, &QTimer::timeout, this, &RenameSession::refresh);
  connect(&m_rules, &RuleChainEdit::chainChanged, this, &RenameSession::requestPreview);
  // The previews read photos' dates on the background thread.
  prepareCaptureDates();
}

RenameSession::~RenameSession()
{
  close();
  m_background.finish();
}

void RenameSession::close()
{
  m_closing = true;
  if (m_job)
    m_job->abandon();
}

const PreferencesRecord& RenameSession::loadPreferences()
{
  m_record = PreferencesRecord{};
  m_record.resetToFirstRunDefaults();
  m_record.load();
  return m_record;
}

void RenameSession::saveSettings()
{
  if (m_settingsSaved)
    return;
  m_settingsSaved = true;
  m_record.save(m_settings);
  if (m_rules.savePending())
    m_rules.save();
}

// ---- The walks. The preview and the button go through the same dispatch, so they cannot disagree.

RenameRun RenameSession::run(int tab) const
{
  if (m_namesText) {
    // The listed items' lines; under folder scopes 1 and 2 the contents of listed folders keep
    // their names. Lines that do not match the items name nothing.
    auto given = std::make_shared<GivenNames>();
    const QStringList& lines = *m_namesText;
    if (lines.size() == qsizetype(m_items.size())) {
      for (qsizetype i = 0; i < lines.size(); ++i) {
        const FolderItem* item = m_items[size_t(i)].get();
        if (lines[i].isEmpty())
          given->refusals.insert(item, QCoreApplication::translate("qf::RenameSession", "its line is empty"));
        else if (lines[i] != item->name())
          given->names.insert(item, lines[i]);
      }
    }
    ChainStep step;
    step.settings = m_settings;
    step.given = std::move(given);
    return RenameRun({std::move(step)});
  }
  return m_rules.hasRules() ? RenameRun::ofChain(m_rules.chain(), m_settings) : RenameRun::ofTab(tab, m_settings);
}

void RenameSession::setNamesText(std::optional<QStringList> lines)
{
  m_namesText = std::move(lines);
  requestPreview();
}

QString RenameSession::namesMismatch() const
{
  if (!m_namesText || m_namesText->size() == qsizetype(m_items.size()))
    return {};
  return QCoreApplication::translate("qf::RenameSession", "%1 lines for %2", nullptr, int(m_namesText->size()))
      .arg(m_namesText->size())
      .arg(batch::itemCount(qsizetype(m_items.size()), QLocale()));
}

// ---- The item list.

void RenameSession::noteItemListChanged()
{
  ++m_generation;
  scheduleRefresh();
}

void RenameSession::changeItemList(std::function<void()> change)
{
  if (isApplying())
    m_deferredChanges.push_back(std::move(change));
  else
    change();
}

void RenameSession::appendItem(const ItemRef& item)
{
  m_items.push_back(item);
  noteItemListChanged();
}

void RenameSession::addUrls(const QList<QUrl>& urls)
{
  for (const QUrl& url : urls) {
    if (!url.isLocalFile())
      continue;
    const QString host = url.host();
    if (!host.isEmpty() && host != QLatin1String("localhost"))
      continue;
    // The path's own bytes, so a name that is not valid UTF-8 reaches the file layer unchanged.
    const QByteArray path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    const ItemRef item = FolderItem::fromNativePath(path);
    if (item && item->exists())
      appendItem(item);
  }
  requestPreview();
}

void RenameSession::clearItems()
{
  changeItemList([this] {
    m_items.clear();
    m_listings.clear();
    noteItemListChanged();
    requestPreview();
  });
}

void RenameSession::sortItems(SortField field, bool descending)
{
  // The lines typed for the items follow the list's order: it stays as it is meanwhile.
  if (m_namesText)
    return;
  changeItemList([this, field, descending] {
    qf::sortItems(m_items, field, descending);
    noteItemListChanged();
    // A preview under way is of the list as it was.
    ++m_requests;
    if (m_job)
      m_job->abandon();
    emit itemListChanged();
    refreshPreview();
  });
}

void RenameSession::moveItem(qsizetype from, qsizetype to, quint64 generation)
{
  if (m_namesText)
    return;
  changeItemList([this, from, to, generation] {
    // A list that changed since the row was pressed no longer has the pressed item at that place.
    if (m_generation == generation && qf::moveItem(m_items, from, to))
      noteItemListChanged();
    requestPreview();
  });
}

// ---- The refresh.

void RenameSession::requestPreview()
{
  m_previewWanted = true;
  ++m_requests;
  if (m_job)
    m_job->abandon();
  scheduleRefresh();
  emit previewOutdated();
}

void RenameSession::scheduleRefresh()
{
  // Not restarted by later requests: a steady stream of edits still sees a preview every delay.
  if (!m_refreshTimer.isActive())
    m_refreshTimer.start();
}

std::chrono::milliseconds RenameSession::refreshDelay() const
{
  return m_refreshTimer.intervalAsDuration();
}

void RenameSession::setRefreshDelay(std::chrono::milliseconds delay)
{
  m_refreshTimer.setInterval(delay);
}

void RenameSession::refresh()
{
  m_refreshTimer.stop();
  emit itemListChanged();
  // An empty list shows an empty preview without being asked.
  if (m_previewWanted || (m_items.empty() && !m_job))
    refreshPreview();
}

// The run's walk, its verdicts, the duplicate check and each item's way through the rules, as a
// job on the background thread.
void RenameSession::refreshPreview()
{
  // Never two previews at once: one asked for while another is computed stays asked for. While
  // items are being renamed the preview keeps what it showed before the button was pressed: a
  // preview of half-renamed items would show names the rename will not give.
  if (isApplying()) {
    m_previewWanted = true;
    scheduleRefresh();
    return;
  }
  if (m_job) {
    // Abandoned by the request this answers: it stops at its next look, and its end starts this.
    m_previewWanted = true;
    m_startAfterJob = true;
    return;
  }
  m_previewWanted = false;
  m_startAfterJob = false;
  auto job = std::make_shared<PreviewJob>(run(int(m_settings.defaultTab)), m_items, m_deniedItems,
                                          std::exchange(m_listings, batch::ListingCache()), m_rules.hasRules(),
                                          m_requests);
  m_job = job;
  emit previewStarted();
  m_background.post([this, job] {
    job->compute([this, job](std::shared_ptr<batch::PreviewPlan> rows) {
      QMetaObject::invokeMethod(
          this, [this, job, rows = std::move(rows)]() mutable { publishFirstRows(job, std::move(rows)); },
          Qt::QueuedConnection);
    });
    QMetaObject::invokeMethod(this, [this, job] { finishJob(job); }, Qt::QueuedConnection);
  });
}

void RenameSession::waitForPreview()
{
  // The end of an abandoned job may start the one that abandoned it.
  while (const std::shared_ptr<PreviewJob> job = m_job) {
    job->wait();
    finishJob(job);
  }
}

void RenameSession::abandonPreview()
{
  if (m_job) {
    m_job->abandon();
    m_previewWanted = true;
    m_startAfterJob = false;
    waitForPreview();
  }
}

void RenameSession::finishJob(const std::shared_ptr<PreviewJob>& job)
{
  // Already ended by a wait.
  if (job != m_job)
    return;
  m_job.reset();
  m_listings = std::move(job->listings);
  if (m_items.empty())
    m_listings.clear();
  const bool published = job->complete() && !job->abandoned() && job->request() == m_requests && !m_closing;
  if (published)
    publish(*job);
  emit previewFinished();
  if (!published && m_startAfterJob && !m_closing)
    refreshPreview();
}

void RenameSession::publish(PreviewJob& job)
{
  std::shared_ptr<batch::PreviewPlan> shown = std::exchange(m_preview, std::move(job.walked.plan));
  // The names a regular expression could not be applied to, to say so by its field. A chain's
  // refusals belong to no one tab's field.
  m_refusals = {int(m_preview->patternRefusals()), m_preview->lastPatternRefusal(),
                m_rules.hasRules() ? -1 : int(m_settings.defaultTab)};
  m_trace = std::move(job.trace);
  m_heldRule = job.heldRule;
  m_duplicates = job.duplicates;
  emit previewPublished();
  noteVerdicts();
  letGo(std::move(shown));
}

void RenameSession::publishFirstRows(const std::shared_ptr<PreviewJob>& job, std::shared_ptr<batch::PreviewPlan> rows)
{
  // A job already ended (by a wait) or no longer wanted shows nothing.
  if (job != m_job || job->abandoned() || job->request() != m_requests || m_closing)
    return;
  std::shared_ptr<batch::PreviewPlan> shown = std::exchange(m_preview, std::move(rows));
  emit previewPublished();
  letGo(std::move(shown));
}

void RenameSession::letGo(std::shared_ptr<batch::PreviewPlan> shown)
{
  // A preview of a million rows takes a while to free.
  if (shown.use_count() == 1)
    m_background.post([shown = std::move(shown)]() mutable { shown.reset(); });
}

void RenameSession::noteVerdicts()
{
  m_refusedRows = m_preview->refusedRows();
  m_diskRefusedRows = m_preview->refusedByDisk();
  m_insideMatters = entersFolders(m_settings.renameOptionsPref) && m_preview->listsFolders();
  // The preview's walk went into the listed folders: its plan is the one the button would run.
  if (m_insideMatters)
    m_inside = m_preview->insideCount();
  else
    m_inside.reset();
  emit countChanged();
}

// ---- Batches.

namespace {

// A batch nobody watches: it lets events run between renames and is never cancelled.
class PlainWatch final : public BatchWatch {
public:
  batch::RunHooks hooks() override
  {
    batch::RunHooks hooks;
    hooks.yield = paced(handleEvents);
    return hooks;
  }
  bool cancelled() const override { return false; }
};

} // namespace

void RenameSession::beginBatch()
{
  ++m_applyDepth;
  emit batchRunningChanged();
}

void RenameSession::endBatch()
{
  --m_applyDepth;
  if (!isApplying()) {
    std::vector<std::function<void()>> pending;
    pending.swap(m_deferredChanges);
    for (const auto& change : pending)
      change();
  }
  emit batchRunningChanged();
}

void RenameSession::apply(int tab)
{
  if (m_items.empty() || isApplying())
    return;
  // A rename never guesses: a chain with a rule this version cannot run, or one that waits for
  // its fields, renames nothing.
  const RenameRun current = run(tab);
  if (m_namesText ? !namesMismatch().isEmpty() : m_rules.hasRules() && !chainRunnable(current))
    return;
  abandonPreview();
  beginBatch();
  batch::BatchReport report;
  {
    std::unique_ptr<BatchWatch> watch =
        watchBatch ? watchBatch(batch::BatchKind::Apply) : std::make_unique<PlainWatch>();
    // Planned and checked whole, journaled, then renamed: the list shows the items' new names.
    PassHooks walkHooks;
    walkHooks.yield = paced(handleEvents);
    batch::Plan plan = current.plan(m_items, walkHooks);
    report = RenameRun::apply(plan, m_history->store(), watch->hooks(), &m_items, watch->cancelled()).report;
    // The list has followed the moves; their paths, and then the plan, take a while to free apart.
    freeMoves(report);
    batch::releasePlan(plan, paced(handleEvents));
  }
  handleEvents();
  endBatch();
  finishBatch(batch::BatchKind::Apply, report);
}

// Nothing after the list reads the moves of a batch; freeing a hundred thousand paths takes a while,
// so events are handled once they are gone.
void RenameSession::freeMoves(batch::BatchReport& report)
{
  platform::destroyInPieces(report.moved, paced(handleEvents));
}

void RenameSession::undo(qint64 number)
{
  runJournalBatch(batch::BatchKind::Undo, number);
}

void RenameSession::redo()
{
  runJournalBatch(batch::BatchKind::Redo, 0);
}

void RenameSession::finishInterrupted()
{
  runJournalBatch(batch::BatchKind::Finish, 0);
}

void RenameSession::runJournalBatch(batch::BatchKind kind, qint64 number)
{
  if (isApplying())
    return;
  abandonPreview();
  beginBatch();
  batch::BatchReport report;
  {
    std::unique_ptr<BatchWatch> watch = watchBatch ? watchBatch(kind) : std::make_unique<PlainWatch>();
    const batch::RunHooks hooks = watch->hooks();
    const batch::JournalStore& store = m_history->store();
    report = RenameRun::act(kind, number, store, hooks);
    handleEvents();
    batch::followMoves(m_items, report.moved, report.foldersMoved, paced(handleEvents));
    freeMoves(report);
  }
  handleEvents();
  endBatch();
  finishBatch(kind, report);
}

// After every batch: both lists show the items as they are now, at once, and the history follows
// the journal.
void RenameSession::finishBatch(batch::BatchKind kind, const batch::BatchReport& report)
{
  // A look per item at every preview: a few are worth it, a folder's worth is not (its folder's own
  // refusal is found by one look anyway).
  constexpr qsizetype deniedKept = 1000;
  for (const batch::Outcome& o : report.refused)
    if (o.result.error == RenameError::Permission && m_deniedItems.size() < deniedKept)
      m_deniedItems.insert(native::joined(o.folder, o.from));
  m_history->noteBatch(kind, report);
  emit itemListChanged();
  refreshPreview();
  emit batchFinished(kind, report);
}

// ---- The rules.

Rule RenameSession::ruleFromSettings(int tab) const
{
  Rule rule;
  const OperationInfo* operation = findOperation(tab);
  if (!operation)
    return rule;
  rule.operation = operation->tab;
  for (std::string_view name : operation->fields)
    if (const SettingsField* field = findSettingsField(name))
      rule.take(m_settings, *field);
  return rule;
}

bool RenameSession::chainRunnable() const
{
  return chainRunnable(RenameRun::ofChain(m_rules.chain(), m_settings));
}

bool RenameSession::chainRunnable(const RenameRun& run) const
{
  for (const Rule& rule : m_rules.chain()) {
    if (!rule.enabled)
      continue;
    if (!rule.understood() || !rule.rowsInRange())
      return false;
  }
  for (const ChainStep& step : run.steps()) {
    const OperationInfo* operation = findOperation(step.tab);
    if (operation && operation->patternCheck && !operation->patternCheck(step.settings).ok)
      return false;
  }
  return run.renames();
}

QStringList RenameSession::itemSteps(const FolderItem* item) const
{
  return m_trace.value(item);
}

} // namespace qf
