// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the six operation tabs above, the item list and its preview below. Its controls
// write the session's live settings the moment they change; what the lists, the count line and the
// reports show comes from the session's signals.
#pragma once

#include "session/RenameSession.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>

#include <vector>

class QComboBox;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace qf {

struct PatternCheck;

class BusyIndicator;
class ItemListModel;
class ItemListView;
class OperationTabs;
class PictureButton;
class PreviewModel;
class RenameHistory;
class RulesPanel;
struct ControlForm;
struct Rule;

class RenameWindow : public QMainWindow {
  Q_OBJECT
public:
  explicit RenameWindow(RenameSession& session, QWidget* parent = nullptr);
  ~RenameWindow() override;

  // The opening sequence: a new settings record is created and loaded, the version check may run,
  // and the record is applied to every control (their change handlers run as for the user's).
  void open();
  // Size and place for the first showing: the content area 600 x 500, centred on the main screen.
  void placeAtStart();

  RenameSession& session() const { return m_session; }
  PreferencesRecord& preferences() const { return m_session.preferences(); }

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
  // Task > Edit Names as Text: a text beside the item list, one line per item, whose lines are the
  // new names; its "Rename" renames, "Cancel" or Escape leaves it.
  void editNamesAsText();
  void leaveNamesText();
  bool editingNames() const;

  // The settings on show; the passes read them while they run.
  const RenameSettings& liveSettings() const { return m_session.settings(); }
  // The settings as the controls show them, read afresh (the live block always equals it, but for
  // the tab that shows a selected rule's fields).
  RenameSettings controlsState() const;

  // Asks the session for a new preview; the next refresh computes it. The note on the last rename
  // goes: it spoke of the lists as they were.
  void previewUpdateRequired() { m_session.requestPreview(); }
  // The list refresh's part in the window: the item view rebuilt, then the controls that need a
  // non-empty list enabled or disabled.
  void rebuildItemView();
  void updateListControls();
  // The sort arrows' pictures for an active or inactive application.
  void showSortArrows(bool enabledPictures);
  bool hasListedRows() const;
  // The application became frontmost or left it: the sort arrows follow.
  void setApplicationActive(bool active);

  // Sorts the item list by the popup's row, then refreshes both lists at once.
  void sortByPopup(bool descending);

  // True while a pass started by an action button is renaming items.
  bool isApplying() const { return m_session.isApplying(); }
  bool isRefreshingPreview() const { return m_session.isRefreshingPreview(); }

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
  RenameHistory& renameHistory() const { return m_session.history(); }
  // How long a batch runs before its progress sheet shows, in milliseconds.
  int progressDelay = 500;

  // The rules panel beside the tabs: shown from the first rule on, or by View > Show Rules; it
  // stays while the chain has rules. The window grows by its width.
  RulesPanel* rulesPanel() const { return m_rulesPanel; }
  bool rulesShown() const;
  void setRulesShown(bool shown);
  // The tab shown, with the fields it shows, as a new rule after the selected one.
  void addToRules();
  // Runs the whole chain as one batch.
  void renameThroughRules();
  QPushButton* renameChainButton() const;
  QString describeRule(const Rule& rule) const;

  // Presets (the Presets menu): each asks what it needs and says what went wrong.
  void savePresetAs();
  void loadPreset(const QString& name, bool append);
  void renamePreset();
  void deletePreset();
  // The user's presets folder, made when it is not there yet.
  QString presetsFolder() const;

  // The last drag in the item list: the row it started from and the row its item went to.
  qsizetype draggedFrom() const { return m_dragFrom; }
  qsizetype droppedAt() const { return m_dropTo; }

signals:
  void activeFieldChanged();
  // A batch started or ended: undo and redo are not offered while one runs.
  void batchRunningChanged();
  // A "Quit" button or Escape: the program is asked to end.
  void quitRequested();
  // The rules, their panel or the presets changed: the menus follow.
  void rulesChanged();

protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void buildLowerHalf(QWidget* pane);
  void buildRulesPanel(QWidget* pane);
  void relayout();
  int rulesWidth() const;
  int rulesPanelFullWidth() const;
  int tabOfControl(const QWidget* control) const;
  bool editRuleFromControl(const ControlForm& form, QWidget* control);
  void fillPage(int tab, const RenameSettings& block);
  void showSelectedRule();
  void showRuleSteps();
  QString choosePreset(const QString& title);
  void layoutPane(int width, int height);
  void connectControls();
  void applySettings(const RenameSettings& record);
  void connectSession();
  void setActiveField(QLineEdit* field);
  // What the Replace and Remove fields show of their patterns, and their buttons' enabled state.
  void updatePatternChecks();
  void showPatternCheck(int tab, QLineEdit* field, QLabel* message, const PatternCheck& check);

  void tabChanged(int index);
  void focusTab(int index);
  void updateTextLabel();
  void folderPopupChanged(int row);

  void actionButtonPressed(int tab);
  // The buttons wait while a batch runs; what follows its end.
  void batchRunningChangedInSession();
  void showBatchFinished(batch::BatchKind kind, const batch::BatchReport& report);
  void buildStatusBar();
  void previewPublished();
  void previewFinished();
  void previewOutdated();
  void updateCountLine();
  void showPreviewRowReason();
  void urlsDropped(const QList<QUrl>& urls);
  void rowPressed(int row);
  void rowDropped(int insertionRow);

  RenameSession& m_session;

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
  // The names as text, and what goes with them under the lists.
  QPlainTextEdit* m_namesText = nullptr;
  QLabel* m_namesNote = nullptr;
  QPushButton* m_namesRename = nullptr;
  QPushButton* m_namesCancel = nullptr;
  void namesTextEdited();
  void showNamesNote();
  QLabel* m_countLine = nullptr;
  QLabel* m_batchNote = nullptr;
  ItemListModel* m_itemModel = nullptr;
  PreviewModel* m_previewModel = nullptr;
  RulesPanel* m_rulesPanel = nullptr;
  QLabel* m_ruleSteps = nullptr;
  // The tab that shows the selected rule's fields rather than its own; -1 for none.
  int m_ruleShownOn = -1;
  bool m_fillingControls = false;
  // The control whose edit of the selected rule is being taken, left alone when the rule is shown.
  const QWidget* m_editedControl = nullptr;
  bool m_showingRule = false;

  QPointer<QLineEdit> m_activeField;
  std::vector<QLineEdit*> m_tagFields;
  quint64 m_dragGeneration = 0;
  // The "Quit" button of the tab whose batch runs: it waits for the batch.
  QPointer<QPushButton> m_batchQuit;
  bool m_appActive = true;
  qsizetype m_dragFrom = 0;
  qsizetype m_dropTo = 0;
  bool m_closing = false;
};

} // namespace qf
