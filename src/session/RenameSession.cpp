// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RenameSession.h"

#include "batch/Plan.h"
#include "itemlist/Duplicates.h"
#include "itemlist/Operations.h"
#include "itemlist/Reorder.h"
#include "platform/NativeName.h"
#include "rules/PresetStore.h"
#include "rules/RulesFile.h"
#include "session/RenameHistory.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace qf {

namespace {

void handleEvents()
{
  QCoreApplication::processEvents();
}

// Thrown from a yield when what is being computed is no longer wanted.
struct Abandoned {};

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
}

RenameSession::~RenameSession() = default;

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
  return m_rules.hasRules() ? RenameRun::ofChain(m_rules.chain(), m_settings) : RenameRun::ofTab(tab, m_settings);
}

// An edit while the preview yields abandons it.
PassHooks RenameSession::previewHooks()
{
  PassHooks hooks;
  hooks.yield = [this] {
    if (!m_previewPace.due())
      return;
    handleEvents();
    if (m_requestsAtStart != m_requests || m_closing)
      throw Abandoned{};
  };
  return hooks;
}

PassHooks RenameSession::applyHooks()
{
  PassHooks hooks;
  hooks.yield = [this] {
    if (m_applyPace.due())
      handleEvents();
  };
  return hooks;
}

bool RenameSession::EventPace::due()
{
  // Handling events costs a few microseconds even when none are waiting: as much as the pass's work
  // on several items.
  constexpr int everyYieldAtFirst = 100;
  constexpr qint64 everyMs = 8;
  if (m_yields < everyYieldAtFirst) {
    ++m_yields;
    return true;
  }
  if (m_since.isValid() && m_since.elapsed() < everyMs)
    return false;
  m_since.start();
  return true;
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
  changeItemList([this, field, descending] {
    qf::sortItems(m_items, field, descending);
    noteItemListChanged();
    emit itemListChanged();
    refreshPreview();
  });
}

void RenameSession::moveItem(qsizetype from, qsizetype to, quint64 generation)
{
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
  if (m_refreshing)
    return;
  m_refreshing = true;
  m_refreshTimer.stop();
  emit itemListChanged();
  if (m_items.empty() || m_previewWanted)
    refreshPreview();
  m_refreshing = false;
}

// The tab's pass into a plan, its verdicts, then the duplicate check and the count line.
void RenameSession::refreshPreview()
{
  // Never two refreshes at once: one asked for while another runs (a sort during its yield) stays
  // asked for, and the next refresh computes it.
  // While items are being renamed the preview keeps what it showed before the button was pressed:
  // a preview of half-renamed items would show names the rename will not give.
  if (m_previewRunning || isApplying()) {
    m_previewWanted = true;
    scheduleRefresh();
    return;
  }
  m_previewRunning = true;
  emit previewStarted();
  bool published = false;
  for (;;) {
    // Cleared before the pass, so that a change made while it yields asks again.
    m_previewWanted = false;
    const int tab = int(m_settings.defaultTab);
    const quint64 batches = m_batches;
    const quint64 requests = m_requests;
    m_requestsAtStart = requests;
    RunPreview walked;
    qsizetype heldRule = -1;
    try {
      m_previewPace = {};
      // Each item's way through the rules is shown under the lists while there are rules.
      const RenameRun current = run(tab);
      walked = current.preview(m_items, previewHooks(), m_rules.hasRules());
      heldRule = walked.heldStep >= 0 && m_rules.hasRules() ? current.steps()[size_t(walked.heldStep)].rule : -1;
      batch::PreviewPlan* plan = walked.plan.get();
      plan->lookCloserAt(m_deniedItems);
      plan->judge(
          [this, requests] {
            handleEvents();
            if (requests != m_requests || m_closing)
              throw Abandoned{};
          },
          &m_listings);
    } catch (const Abandoned&) {
      // The request that abandoned it has the next refresh on its way.
      break;
    }
    // A batch that ran while this refresh yielded renamed items: what was computed shows old names.
    if (batches != m_batches)
      continue;
    std::shared_ptr<batch::PreviewPlan> shown = std::exchange(m_preview, std::move(walked.plan));
    // The names a regular expression could not be applied to, to say so by its field.
    // A chain's refusals belong to no one tab's field.
    m_refusals = {int(m_preview->patternRefusals()), m_preview->lastPatternRefusal(), m_rules.hasRules() ? -1 : tab};
    m_trace.clear();
    for (const ItemSteps& steps : walked.trace)
      if (steps.place == ItemPlace::Listed)
        m_trace.insert(steps.item.get(), steps.names);
    m_heldRule = heldRule;
    emit previewPublished();
    // The rows shown before are freed apart from the reset, piece by piece with events handled in
    // between, unless somebody still holds them.
    handleEvents();
    if (shown.use_count() == 1)
      shown->release(handleEvents);
    shown.reset();
    handleEvents();
    // The published rows stay as they are until this refresh ends, so the check may yield too. It
    // compares the rows with a new name, as the preview showed them before it had a row per item.
    {
      const std::shared_ptr<const batch::PreviewPlan> checked = m_preview;
      const std::vector<const QString*> rows = checked->newNameRows();
      m_duplicates = containsDuplicates(
          qsizetype(rows.size()), [&rows](qsizetype i) -> const QString& { return *rows[size_t(i)]; },
          handleEvents);
    }
    published = true;
    if (batches == m_batches)
      break;
  }
  if (published)
    noteVerdicts();
  m_previewRunning = false;
  emit previewFinished();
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
    hooks.yield = handleEvents;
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
  if (m_rules.hasRules() && !chainRunnable(current))
    return;
  beginBatch();
  batch::BatchReport report;
  {
    std::unique_ptr<BatchWatch> watch =
        watchBatch ? watchBatch(batch::BatchKind::Apply) : std::make_unique<PlainWatch>();
    // Planned and checked whole, journaled, then renamed: the list shows the items' new names.
    m_applyPace = {};
    batch::Plan plan = current.plan(m_items, applyHooks());
    report = RenameRun::apply(plan, m_history->store(), watch->hooks(), &m_items, watch->cancelled()).report;
    // The list has followed the moves; their paths, and then the plan, take a while to free apart.
    freeMoves(report);
    batch::releasePlan(plan, handleEvents);
  }
  handleEvents();
  endBatch();
  finishBatch(batch::BatchKind::Apply, report);
}

// Nothing after the list reads the moves of a batch; freeing a hundred thousand paths takes a while,
// so events are handled once they are gone.
void RenameSession::freeMoves(batch::BatchReport& report)
{
  platform::destroyInPieces(report.moved, handleEvents);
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
  beginBatch();
  batch::BatchReport report;
  {
    std::unique_ptr<BatchWatch> watch = watchBatch ? watchBatch(kind) : std::make_unique<PlainWatch>();
    const batch::RunHooks hooks = watch->hooks();
    const batch::JournalStore& store = m_history->store();
    report = RenameRun::act(kind, number, store, hooks);
    handleEvents();
    batch::followMoves(m_items, report.moved, report.foldersMoved, handleEvents);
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
  ++m_batches;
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
