// SPDX-License-Identifier: GPL-3.0-or-later
// A rename session: what the main window shows and runs, without the window. It holds the settings
// record and the live settings, the item list, the preview with its verdicts and the count line's
// figures, the batches with their history, and it schedules the refresh. The window writes
// settings and asks for changes; it learns of what happened through the signals.
#pragma once

#include "batch/Batch.h"
#include "batch/ListingCache.h"
#include "batch/PreviewPlan.h"
#include "itemlist/ItemSort.h"
#include "platform/FolderItem.h"
#include "rename/Renamer.h"
#include "rules/ChainRun.h"
#include "rules/RenameRun.h"
#include "rules/Rule.h"
#include "session/BackgroundThread.h"
#include "session/BatchTexts.h"
#include "session/RuleChainEdit.h"
#include "settings/Preferences.h"
#include "settings/RenameSettings.h"

#include <QObject>
#include <QSet>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace qf {

class PreviewJob;
class RenameHistory;

// What a batch shows while it runs (the window's progress sheet): hooks for the batch, and whether
// the user cancelled before the first rename.
class BatchWatch {
public:
  virtual ~BatchWatch() = default;
  virtual batch::RunHooks hooks() = 0;
  virtual bool cancelled() const = 0;
};

class RenameSession : public QObject {
  Q_OBJECT
public:
  explicit RenameSession(QObject* parent = nullptr);
  ~RenameSession() override;

  // The settings record, as loaded at the start, and the settings on show, which every control
  // writes the moment it changes and the passes read by reference while they run.
  PreferencesRecord& preferences() { return m_record; }
  RenameSettings& settings() { return m_settings; }
  const RenameSettings& settings() const { return m_settings; }
  // A new record with its first-run defaults, then the file read into it.
  const PreferencesRecord& loadPreferences();
  // Writes the settings record with the live settings; the first call only, however the program ends.
  void saveSettings();

  // The item list. Every change goes through the session, so a drag can tell whether the list
  // changed between its start and its drop, and no pass sees the list it walks emptied or
  // reordered under it (those changes wait for the end of a batch).
  const ItemList& items() const { return m_items; }
  quint64 itemListGeneration() const { return m_generation; }
  // An item handed over by the system: joins the list at its end without asking for a preview.
  void appendItem(const ItemRef& item);
  // The local files and folders among urls join the list at its end; the preview is asked for.
  void addUrls(const QList<QUrl>& urls);
  void clearItems();
  // Sorted, then both lists refreshed at once.
  void sortItems(SortField field, bool descending);
  // The item at from to the place to, when the list is still the one of generation.
  void moveItem(qsizetype from, qsizetype to, quint64 generation);

  // The refresh: the item list shown afresh and, when asked for, a new preview, at most one
  // refresh delay after the request. Requests while one is pending or running coalesce; a request
  // while a preview is being computed abandons it, and the next refresh computes it anew.
  //
  // A preview is computed on a thread of the session's own (PreviewJob) and published here, on
  // the session's thread, when it is done and no request came after it: the walk never runs the
  // window's events, and an abandoned preview shows nothing.
  void requestPreview();
  bool isPreviewPending() const { return m_previewWanted; }
  bool isRefreshingPreview() const { return m_job != nullptr; }
  // What the timer runs: the item list at once and, when asked for, a new preview started; one asked
  // for while another is computed stays pending.
  void refresh();
  // Waits for the preview being computed, if any, and publishes it now when it is still wanted (as
  // its end would have): for a batch, which must not rename the items a preview reads, and for
  // tests, which look at a preview at once.
  void waitForPreview();
  // Asks for a refresh of the item list alone, as a window that could not show it yet does.
  void scheduleRefresh();
  std::chrono::milliseconds refreshDelay() const;
  void setRefreshDelay(std::chrono::milliseconds delay);

  // The preview on show: one row per listed item with its verdict.
  const batch::PreviewPlan& preview() const { return *m_preview; }
  std::shared_ptr<const batch::PreviewPlan> sharedPreview() const { return m_preview; }
  bool previewHasDuplicates() const { return m_duplicates; }
  // The names the last preview could not compute a new name for, and the tab it was for.
  struct Refusals {
    int count = 0;
    QString lastReason;
    int tab = -1;
  };
  const Refusals& previewRefusals() const { return m_refusals; }
  // The count line's figures: refused rows and, under folder scopes 1 and 2, the count inside
  // listed folders, from the published preview's own walk (empty when it does not matter).
  qsizetype refusedRows() const { return m_refusedRows; }
  bool insideMatters() const { return m_insideMatters; }
  const std::optional<batch::InsideCount>& insideCount() const { return m_inside; }
  QString countLine() const { return texts::countLine(m_refusedRows, m_insideMatters, m_inside, m_diskRefusedRows); }

  // Batches: the tab's button (the whole chain as one batch while there are rules), undo (number:
  // the batch a report offers to undo; 0 for whichever the history's rules pick), redo, and
  // finishing an interrupted batch. One at a time.
  void apply(int tab);
  // New names typed as text, one line per listed item, in place of the tab's operation (and the
  // rules) while set: an unchanged line leaves its item alone, an empty one gives it no name. The
  // list keeps its order meanwhile (sorting and moving wait), and the button renames nothing
  // while the lines do not match the items.
  void setNamesText(std::optional<QStringList> lines);
  bool editingNames() const { return m_namesText.has_value(); }
  // "4 lines for 5 items" while the lines and the items do not match; empty otherwise.
  QString namesMismatch() const;
  void undo(qint64 number = 0);
  void redo();
  void finishInterrupted();
  bool isApplying() const { return m_applyDepth > 0; }
  RenameHistory& history() const { return *m_history; }
  // Makes what a batch shows while it runs; empty: the batch only lets events run.
  std::function<std::unique_ptr<BatchWatch>(batch::BatchKind)> watchBatch;

  // The window is closing: a preview under way stops.
  void close();

  // The rules: while the chain has any, the preview and the button run the chain, with the live
  // settings as the base of every rule (and the run's own fields: scope, sort). Every edit of the
  // chain can be undone apart from the renames on disk, and is kept as the working chain.
  RuleChainEdit& rules() { return m_rules; }
  const RuleChainEdit& rules() const { return m_rules; }
  // The live settings' fields of a tab's operation, as a new rule.
  Rule ruleFromSettings(int tab) const;
  // Whether the chain's button may run: every enabled rule understood, its rows in range, its
  // pattern compiling, and at least one rule that renames.
  bool chainRunnable() const;
  // The rule whose guard held the last preview's chain, -1 when none did.
  qsizetype heldRule() const { return m_heldRule; }
  // The names of a listed item through the enabled rules in the last preview, its own first; empty
  // when the preview did not reach it.
  QStringList itemSteps(const FolderItem* item) const;

signals:
  // The item list is to be shown afresh (every refresh, and at once after a sort or a batch).
  void itemListChanged();
  // A change asked for a new preview; what was said about the last batch is out of date.
  void previewOutdated();
  void previewStarted();
  // A new preview is on show in preview(); the one shown before is freed after this returns. For a
  // long list it comes twice: its first rows, before their verdicts (preview().judged() is false),
  // then the whole preview.
  void previewPublished();
  void previewFinished();
  void countChanged();
  // A batch started or ended: the buttons wait, undo and redo are not offered while one runs.
  void batchRunningChanged();
  void batchFinished(batch::BatchKind kind, const batch::BatchReport& report);

private:
  // What the preview shows and the button runs: the rules while there are any, else the tab. One
  // run for both, so they cannot disagree.
  RenameRun run(int tab) const;
  bool chainRunnable(const RenameRun& run) const;
  void refreshPreview();
  // The job's end, on the session's thread: the listings back, and its preview on show when it is
  // still the one wanted.
  void finishJob(const std::shared_ptr<PreviewJob>& job);
  void publish(PreviewJob& job);
  // A long list's first rows, before their verdicts, while the job goes on.
  void publishFirstRows(const std::shared_ptr<PreviewJob>& job, std::shared_ptr<batch::PreviewPlan> rows);
  // The rows shown before, freed off this thread unless somebody still holds them.
  void letGo(std::shared_ptr<batch::PreviewPlan> shown);
  // A batch is about to rename the items: the preview under way stops, and its end is waited for.
  void abandonPreview();
  void noteVerdicts();
  void changeItemList(std::function<void()> change);
  void noteItemListChanged();
  void runJournalBatch(batch::BatchKind kind, qint64 number);
  void beginBatch();
  void endBatch();
  void finishBatch(batch::BatchKind kind, const batch::BatchReport& report);
  void freeMoves(batch::BatchReport& report);

  PreferencesRecord m_record;
  RenameSettings m_settings;
  ItemList m_items;
  quint64 m_generation = 0;
  RenameHistory* m_history = nullptr;

  QTimer m_refreshTimer;
  bool m_previewWanted = false;
  // Counts the requests for a preview: a job answers the one made last before it started.
  quint64 m_requests = 0;
  std::shared_ptr<PreviewJob> m_job;
  // A refresh fell due while the job was being abandoned: its end starts the next one.
  bool m_startAfterJob = false;
  std::shared_ptr<batch::PreviewPlan> m_preview;
  // Each folder's listing as the last preview's verdicts read it, kept while the folder is unchanged
  // (lent to the job under way).
  batch::ListingCache m_listings;
  bool m_duplicates = false;
  Refusals m_refusals;

  qsizetype m_refusedRows = 0;
  qsizetype m_diskRefusedRows = 0; // of those, names the disk cannot hold
  bool m_insideMatters = false;
  std::optional<batch::InsideCount> m_inside;
  std::optional<QStringList> m_namesText;

  int m_applyDepth = 0;
  std::vector<std::function<void()>> m_deferredChanges;
  // Items the batches refused for want of permission: each preview looks at them again, for a lock
  // that their folder's listing does not show.
  QSet<QByteArray> m_deniedItems;
  bool m_settingsSaved = false;
  bool m_closing = false;

  RuleChainEdit m_rules;
  // What the last walk and the published preview found of the chain.
  QHash<const FolderItem*, QStringList> m_trace;
  qsizetype m_heldRule = -1;

  // Declared last, so that it is finished before anything a task may use is destroyed.
  BackgroundThread m_background;
};

} // namespace qf
