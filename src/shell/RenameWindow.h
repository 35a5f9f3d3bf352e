// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the six operation tabs above, the item list and its preview below. It holds
// the live settings block, which every control writes the moment it changes and the passes read
// by reference while they run.
#pragma once

#include "batch/Batch.h"
#include "batch/PreviewPlan.h"
#include "rename/Renamer.h"
#include "settings/RenameSettings.h"
#include "shell/BatchTexts.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qf {

struct PatternCheck;

class App;
class BusyIndicator;
class ItemListModel;
class ItemListView;
class OperationTabs;
class PictureButton;
class PreviewModel;
class RenameHistory;
class preferenceClass;

class RenameWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit RenameWindow(App& app, QWidget* parent = nullptr);
  ~RenameWindow() override;

  // The opening sequence: a new settings record is created and loaded, the version check may run,
  // and the record is applied to every control (their change handlers run as for the user's).
  void open();
  // Size and place for the first showing: the content area 600 x 500, centred on the main screen.
  void placeAtStart();

  App& app() const { return m_app; }
  preferenceClass& preferences() const;

  // The operation tabs and their controls.
  OperationTabs* tabs() const { return m_tabs; }
  // Shows a tab as a click on it does: the tab's first control gets the focus and the preview is
  // marked. Showing the tab already on show changes nothing.
  void showTab(int index);

  // The tag field that most recently gained the keyboard focus, or nullptr before any did.
  QLineEdit* activeField() const { return m_activeField; }
  // Puts a tag into activeField in place of its selection, the caret after it; an edit of the field.
  void insertTag(const QString& tag);
  // Appends the local files and folders among urls to the item list, as a drop onto either list does.
  void addItems(const QList<QUrl>& urls) { urlsDropped(urls); }
  // Presets the Strip Characters tab with the characters other systems refuse in names.
  void stripMacCharacters();

  // The settings on show; the passes read them while they run.
  const RenameSettings& liveSettings() const { return m_settings; }
  // The settings as the controls show them, read afresh (the live block always equals it).
  RenameSettings controlsState() const;
  qint64 globalNumber() const { return m_renamer.globalNumber; }

  // Marks the preview as out of date; the next tick recomputes it. The note on the last rename
  // goes: it spoke of the lists as they were.
  void previewUpdateRequired();
  // The preview refresh: the tab's pass into a plan (under folder scopes 1 and 2 the folders'
  // contents too), its verdicts, then the duplicate check and the count line.
  void doUpdatePreview();
  // The list refresh's part in the window: the item view rebuilt, then the controls that need a
  // non-empty list enabled or disabled.
  void rebuildItemView();
  void updateListControls();
  // The sort arrows' pictures for an active or inactive application.
  void showSortArrows(bool enabledPictures);
  bool hasListedRows() const;

  // Sorts the item list by the popup's row, then refreshes both lists at once.
  void sortByPopup(bool descending);

  // True while a pass started by an action button is renaming items.
  bool isApplying() const { return m_applyDepth > 0; }
  bool isRefreshingPreview() const { return m_previewRunning; }

  // Writes the settings record; the first call only, however the program ends.
  void saveSettings();

  // The most recent batch undone, the most recently undone one redone (Edit menu, report, Ctrl+Z
  // where no text field takes it). Each shows its progress and its report, and listed items follow
  // their renames.
  void undoRename();
  void redoRename();
  // Asks once, when the window opens, what to do with a batch the journal says was interrupted.
  void askAboutInterruptedBatch();
  // What undo and redo would act on, from the journal shared with quillfern-cli.
  RenameHistory& renameHistory() const { return *m_history; }
  // How long a batch runs before its progress sheet shows, in milliseconds.
  int progressDelay = 500;

  bool updatePreview = false;
  qsizetype dragOriginalPosn = 0;
  qsizetype dragFinalPosn = 0;

signals:
  void activeFieldChanged();
  // A batch started or ended: undo and redo are not offered while one runs.
  void batchRunningChanged();

protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildLowerHalf(QWidget* pane);
  void layoutPane(int width, int height);
  void connectControls();
  void applySettings(const RenameSettings& record);
  void setActiveField(QLineEdit* field);
  // What the Replace and Remove fields show of their patterns, and their buttons' enabled state.
  void updatePatternChecks();
  void showPatternCheck(int tab, QLineEdit* field, QLabel* message, const PatternCheck& check);

  void tabChanged(int index);
  void focusTab(int index);
  void updateTextLabel();
  void folderPopupChanged(int row);

  void actionButtonPressed(int tab);
  // The batches of the window: buttons held while one runs, and what follows its end.
  void beginBatch(QPushButton* quit);
  void endBatch(QPushButton* quit);
  // number: the batch the report of a batch offers to undo; 0 for whichever the history's rules pick.
  void runJournalBatch(texts::BatchKind kind, qint64 number = 0);
  void batchFinished(texts::BatchKind kind, const batch::BatchReport& report);
  void buildStatusBar();
  // The count line from the published preview, the count inside listed folders included.
  void noteVerdicts(const batch::PreviewPlan& plan);
  void updateCountLine();
  void showPreviewRowReason();
  void clearItemsButtonPressed();
  void urlsDropped(const QList<QUrl>& urls);
  void rowPressed(int row);
  void rowDropped(int insertionRow);
  // Runs now, or, while an apply pass is renaming, once it has finished: a pass must never see
  // the list it walks reordered or emptied under it.
  void changeItemList(std::function<void()> change);

  App& m_app;
  RenameSettings m_settings;
  // The action buttons' passes and the preview's have a renamer each: a button may be pressed
  // while a preview refresh yields, and the two must not share the Number pass's running number.
  Renamer m_renamer;
  Renamer m_previewRenamer;

  OperationTabs* m_tabs = nullptr;
  QPushButton* m_clearItemsButton = nullptr;
  QLabel* m_sortLabel = nullptr;
  QFrame* m_sortLineLeft = nullptr;
  QFrame* m_sortLineRight = nullptr;
  QComboBox* m_sortFieldSelection = nullptr;
  PictureButton* m_sortAscending = nullptr;
  PictureButton* m_sortDescending = nullptr;
  QComboBox* m_folderPopup = nullptr;
  QLabel* m_itemsLabel = nullptr;
  BusyIndicator* m_renameBusy = nullptr;
  QLabel* m_previewLabel = nullptr;
  BusyIndicator* m_previewBusy = nullptr;
  ItemListView* m_fileList = nullptr;
  ItemListView* m_previewList = nullptr;
  QLabel* m_duplicatesWarning = nullptr;
  QLabel* m_countLine = nullptr;
  QLabel* m_batchNote = nullptr;
  RenameHistory* m_history = nullptr;
  ItemListModel* m_itemModel = nullptr;
  PreviewModel* m_previewModel = nullptr;

  QPointer<QLineEdit> m_activeField;
  std::vector<QLineEdit*> m_tagFields;
  quint64 m_dragGeneration = 0;
  int m_applyDepth = 0;
  bool m_previewRunning = false;
  bool m_settingsSaved = false;
  // Names the last preview could not compute a new name for, and the tab it was made for.
  int m_previewRefusals = 0;
  QString m_previewRefusal; // the last one's reason
  int m_previewRefusalsTab = -1;
  std::vector<std::function<void()>> m_deferredChanges;
  // Counts the batches the window ran: a refresh that yielded to one computed names that are gone.
  quint64 m_batches = 0;
  // Items the batches refused for want of permission: each preview looks at them again, for a lock
  // that their folder's listing does not show.
  QSet<QByteArray> m_deniedItems;
  // The count line: refused rows, and under folder scopes 1 and 2 the count inside listed folders,
  // both from the published preview's plan.
  qsizetype m_refusedRows = 0;
  bool m_insideMatters = false;
  std::optional<batch::InsideCount> m_inside;
  bool m_closing = false;
};

} // namespace qf
