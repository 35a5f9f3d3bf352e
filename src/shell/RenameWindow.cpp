// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RenameWindow.h"

#include "itemlist/ItemSort.h"
#include "itemlist/Operations.h"
#include "rename/NumberRules.h"
#include "rename/PatternReplacer.h"
#include "rename/StripCharacters.h"
#include "shell/BusyIndicator.h"
#include "shell/ItemListModel.h"
#include "shell/ItemListView.h"
#include "shell/OperationTabs.h"
#include "shell/PictureButton.h"
#include "shell/Pictures.h"
#include "shell/PreviewModel.h"
#include "shell/RulesPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStatusBar>

#include <algorithm>

namespace qf {

namespace {

constexpr int contentWidth = 600;
constexpr int contentHeight = 500;
constexpr int minimumContentHeight = 430;

} // namespace

RenameWindow::RenameWindow(RenameSession& session, QWidget* parent) : QMainWindow(parent), m_session(session)
{
  setObjectName(QStringLiteral("RenameWindow"));
  setWindowTitle(QStringLiteral("Quillfern"));
  auto* pane = new QWidget(this);
  pane->setObjectName(QStringLiteral("centralPane"));
  pane->setMinimumSize(contentWidth, minimumContentHeight);
  pane->setMaximumSize(32000, 32000);
  setCentralWidget(pane);

  m_tabs = new OperationTabs(pane);
  buildLowerHalf(pane);
  buildRulesPanel(pane);
  // Every free-text field of the tabs may hold tags.
  for (const OperationPage& page : m_tabs->pages().pages())
    for (std::size_t i = 0; i < page.controls().size(); ++i)
      if (page.form().controls[i].kind == ControlKind::Text)
        m_tagFields.push_back(qobject_cast<QLineEdit*>(page.controls()[i]));
  buildStatusBar();
  m_session.settings() = controlsState();
  connectControls();
  connectSession();
  pane->installEventFilter(this);
  pane->resize(contentWidth, contentHeight);
  layoutPane(contentWidth, contentHeight);
}

RenameWindow::~RenameWindow()
{
  m_session.watchBatch = nullptr;
}

void RenameWindow::buildLowerHalf(QWidget* pane)
{
  m_clearItemsButton = new QPushButton(tr("Clear"), pane);
  m_clearItemsButton->setObjectName(QStringLiteral("clearItemsButton"));
  m_clearItemsButton->setToolTip(tr("Remove all files from the list below."));
  m_clearItemsButton->setAutoDefault(false);
  m_clearItemsButton->setEnabled(false);

  m_sortFieldSelection = new QComboBox(pane);
  m_sortFieldSelection->setObjectName(QStringLiteral("sortFieldSelection"));
  // The rows of the core's table of sort keys, in its order: a row is found by its number.
  for (const SortKeyInfo& key : sortKeys)
    m_sortFieldSelection->addItem(tr(key.row));
  m_sortFieldSelection->setCurrentIndex(0);
  m_sortFieldSelection->setEnabled(false);

  m_sortLabel = new QLabel(tr("Sort"), pane);
  m_sortLabel->setObjectName(QStringLiteral("previewText1"));
  m_sortLabel->setAlignment(Qt::AlignCenter);
  m_sortLabel->setBuddy(m_sortFieldSelection);
  for (QFrame** line : {&m_sortLineLeft, &m_sortLineRight}) {
    *line = new QFrame(pane);
    (*line)->setAutoFillBackground(true);
    QPalette palette = (*line)->palette();
    palette.setColor(QPalette::Window, Qt::black);
    (*line)->setPalette(palette);
  }
  m_sortLineLeft->setObjectName(QStringLiteral("sortLineLeft"));
  m_sortLineRight->setObjectName(QStringLiteral("sortLineRight"));

  m_sortAscending = new PictureButton(pane);
  m_sortAscending->setObjectName(QStringLiteral("sortAscending"));
  m_sortAscending->setAccessibleName(tr("Sort ascending"));
  m_sortAscending->setToolTip(tr("Sort ascending"));
  m_sortAscending->setPicture(&Pictures::upArrowDisabled());
  m_sortDescending = new PictureButton(pane);
  m_sortDescending->setObjectName(QStringLiteral("sortDescending"));
  m_sortDescending->setAccessibleName(tr("Sort descending"));
  m_sortDescending->setToolTip(tr("Sort descending"));
  m_sortDescending->setPicture(&Pictures::downArrowDisabled());

  m_folderPopup = new QComboBox(pane);
  m_folderPopup->setObjectName(QStringLiteral("folderPopup"));
  m_folderPopup->addItems(folderScopeCaptions());
  m_folderPopup->setCurrentIndex(0);
  m_folderPopup->setAccessibleName(tr("Folder scope"));

  m_fileList = new ItemListView(pane);
  m_fileList->setObjectName(QStringLiteral("fileList"));
  m_fileList->setAccessibleName(tr("Items to be renamed:"));
  m_itemModel = new ItemListModel(m_session.items(), this);
  m_itemModel->setObjectName(QStringLiteral("fileListModel"));
  m_fileList->setModel(m_itemModel);
  m_fileList->setEmptyHint(tr("Drop files and folders here, or choose File > Add Files…"));

  m_previewList = new ItemListView(pane);
  m_previewList->setObjectName(QStringLiteral("previewList"));
  m_previewList->setAccessibleName(tr("Preview:"));
  m_previewModel = new PreviewModel(this);
  m_previewModel->setObjectName(QStringLiteral("previewListModel"));
  m_previewList->setModel(m_previewModel);
  ItemListView::scrollTogether(m_fileList, m_previewList);

  m_itemsLabel = new QLabel(tr("Items to be renamed:"), pane);
  m_itemsLabel->setObjectName(QStringLiteral("StaticText6"));
  m_itemsLabel->setBuddy(m_fileList);
  m_previewLabel = new QLabel(tr("Preview:"), pane);
  m_previewLabel->setObjectName(QStringLiteral("previewText"));
  m_previewLabel->setBuddy(m_previewList);

  m_renameBusy = new BusyIndicator(pane);
  m_renameBusy->setObjectName(QStringLiteral("renameBusy"));
  m_renameBusy->setAccessibleName(tr("Renaming"));
  m_renameBusy->hide();
  m_previewBusy = new BusyIndicator(pane);
  m_previewBusy->setObjectName(QStringLiteral("previewBusy"));
  m_previewBusy->setAccessibleName(tr("Updating the preview"));
  m_previewBusy->hide();

  m_duplicatesWarning = new QLabel(
      tr("These settings will result in duplicate file names. Some files will not be renamed."), pane);
  m_duplicatesWarning->setObjectName(QStringLiteral("duplicatesWarning"));
  m_duplicatesWarning->setAlignment(Qt::AlignCenter);
  QPalette warning = m_duplicatesWarning->palette();
  warning.setColor(QPalette::WindowText, QColor(0xd0, 0x00, 0x00));
  m_duplicatesWarning->setPalette(warning);
  m_duplicatesWarning->hide();

  m_namesText = new QPlainTextEdit(pane);
  m_namesText->setObjectName(QStringLiteral("namesText"));
  m_namesText->setAccessibleName(tr("New names, one per line"));
  m_namesText->setLineWrapMode(QPlainTextEdit::NoWrap);
  // A tab in a name is typed as is; Tab and Shift+Tab move the focus as everywhere else.
  m_namesText->setTabChangesFocus(true);
  m_namesText->hide();
  connect(m_namesText, &QPlainTextEdit::textChanged, this, &RenameWindow::namesTextEdited);
  // The lines scroll with the items' rows, one line a row.
  connect(m_namesText->verticalScrollBar(), &QScrollBar::valueChanged, m_fileList->verticalScrollBar(),
          &QScrollBar::setValue);
  connect(m_fileList->verticalScrollBar(), &QScrollBar::valueChanged, m_namesText->verticalScrollBar(),
          &QScrollBar::setValue);
  m_namesNote = new QLabel(pane);
  m_namesNote->setObjectName(QStringLiteral("namesNote"));
  m_namesNote->hide();
  m_namesRename = new QPushButton(tr("Rename"), pane);
  m_namesRename->setObjectName(QStringLiteral("namesRenameButton"));
  m_namesRename->setAccessibleName(tr("Rename"));
  m_namesRename->hide();
  connect(m_namesRename, &QPushButton::clicked, this, [this] {
    m_session.apply(m_tabs->currentIndex());
    if (!m_session.isApplying() && m_session.namesMismatch().isEmpty())
      leaveNamesText();
  });
  m_namesCancel = new QPushButton(tr("Cancel"), pane);
  m_namesCancel->setObjectName(QStringLiteral("namesCancelButton"));
  m_namesCancel->setAccessibleName(tr("Cancel"));
  m_namesCancel->hide();
  connect(m_namesCancel, &QPushButton::clicked, this, &RenameWindow::leaveNamesText);

  // Keyboard order: the tabs, then the lower half from left to right and top to bottom.
  setTabOrder(m_clearItemsButton, m_sortFieldSelection);
  setTabOrder(m_sortFieldSelection, m_sortAscending);
  setTabOrder(m_sortAscending, m_sortDescending);
  setTabOrder(m_sortDescending, m_folderPopup);
  setTabOrder(m_folderPopup, m_fileList);
  setTabOrder(m_fileList, m_namesText);
  setTabOrder(m_namesText, m_previewList);
  setTabOrder(m_previewList, m_namesRename);
  setTabOrder(m_namesRename, m_namesCancel);
}

bool RenameWindow::editingNames() const
{
  return m_session.editingNames();
}

void RenameWindow::editNamesAsText()
{
  if (editingNames()) {
    m_namesText->setFocus(Qt::ShortcutFocusReason);
    return;
  }
  QStringList names;
  for (const ItemRef& item : m_session.items())
    names << item->name();
  {
    const QSignalBlocker blocker(m_namesText);
    m_namesText->setPlainText(names.join(u'\n'));
  }
  m_session.setNamesText(names);
  for (QWidget* sorting : std::initializer_list<QWidget*>{m_sortFieldSelection, m_sortAscending, m_sortDescending})
    sorting->setEnabled(false);
  for (QWidget* shown : std::initializer_list<QWidget*>{m_namesText, m_namesNote, m_namesRename, m_namesCancel})
    shown->show();
  layoutPane(centralWidget()->width(), centralWidget()->height());
  showNamesNote();
  m_namesText->setFocus(Qt::ShortcutFocusReason);
}

void RenameWindow::leaveNamesText()
{
  if (!editingNames())
    return;
  m_session.setNamesText(std::nullopt);
  for (QWidget* shown : std::initializer_list<QWidget*>{m_namesText, m_namesNote, m_namesRename, m_namesCancel})
    shown->hide();
  for (QWidget* sorting : std::initializer_list<QWidget*>{m_sortFieldSelection, m_sortAscending, m_sortDescending})
    sorting->setEnabled(true);
  layoutPane(centralWidget()->width(), centralWidget()->height());
  m_fileList->setFocus(Qt::OtherFocusReason);
}

void RenameWindow::namesTextEdited()
{
  if (!editingNames())
    return;
  QStringList lines = m_namesText->toPlainText().split(u'\n');
  // A column pasted from a spreadsheet ends with a line end: no line follows it.
  if (lines.size() > 1 && lines.back().isEmpty())
    lines.removeLast();
  for (QString& line : lines)
    if (line.endsWith(u'\r'))
      line.chop(1);
  m_session.setNamesText(lines);
  showNamesNote();
}

void RenameWindow::showNamesNote()
{
  const QString mismatch = m_session.namesMismatch();
  m_namesNote->setText(mismatch.isEmpty() ? tr("The list keeps its order while the names are edited.")
                                          : tr("%1: each item needs its line.").arg(mismatch));
  m_namesRename->setEnabled(mismatch.isEmpty());
}

// The lower half keeps the frames it has at 600 x 500; the two lists share the width between them.
// The rules panel, when shown, stands to their right at its own width.
void RenameWindow::layoutPane(int paneWidth, int height)
{
  const int width = paneWidth - rulesWidth();
  m_tabs->setGeometry(20, 14, width - 40, 199);
  m_clearItemsButton->setGeometry(20, 235, 60, 20);
  m_sortLabel->setGeometry(145, 220, 55, 16);
  m_sortLineLeft->setGeometry(100, 228, 50, 1);
  m_sortLineRight->setGeometry(195, 228, 50, 1);
  m_sortFieldSelection->setGeometry(92, 235, 108, 20);
  m_sortAscending->setGeometry(207, 235, 23, 20);
  m_sortDescending->setGeometry(230, 235, 23, 20);
  m_folderPopup->setGeometry(270, 235, width - 290, 20);
  m_itemsLabel->setGeometry(20, 258, 143, 20);
  m_renameBusy->setGeometry(274, 262, 16, 16);
  m_previewBusy->setGeometry(564, 262, 16, 16);

  const int h = width / 2;
  // The steps of the selected item take a line under the lists while there are rules.
  const int stepsHeight = m_session.rules().hasRules() ? 22 : 0;
  const int listHeight = qMax(0, height - 20 - 283 - stepsHeight);
  if (m_namesText && m_namesText->isVisible()) {
    // The items and their lines side by side in the left half.
    const int itemsWidth = (h - 30) / 2;
    m_fileList->setGeometry(20, 283, itemsWidth, listHeight - 24);
    m_namesText->setGeometry(20 + itemsWidth + 4, 283, h - 30 - itemsWidth - 4, listHeight - 24);
    m_namesNote->setGeometry(20, 283 + listHeight - 20, width - 220, 20);
    m_namesRename->setGeometry(width - 190, 283 + listHeight - 22, 80, 22);
    m_namesCancel->setGeometry(width - 100, 283 + listHeight - 22, 80, 22);
  } else {
    m_fileList->setGeometry(20, 283, h - 30, listHeight);
  }
  m_previewLabel->setGeometry(h + 10, 260, 143, 20);
  const bool names = m_namesText && m_namesText->isVisible();
  m_previewList->setGeometry(h + 10, 283, h - 30, names ? listHeight - 24 : listHeight);
  m_duplicatesWarning->setGeometry(20, height - 21, width - 40, 20);
  m_duplicatesWarning->raise();
  m_ruleSteps->setGeometry(20, 283 + listHeight + 2, width - 40, 18);
  if (rulesShown())
    m_rulesPanel->setGeometry(width, 14, paneWidth - width - 20, height - 34);
}

void RenameWindow::placeAtStart()
{
  const int barsHeight =
      (menuWidget() ? menuWidget()->sizeHint().height() : 0) + statusBar()->sizeHint().height();
  setMinimumSize(contentWidth + rulesWidth(), minimumContentHeight + barsHeight);
  resize(contentWidth + rulesWidth(), contentHeight + barsHeight);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame(QPoint(), size());
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

RenameSettings RenameWindow::controlsState() const
{
  const OperationTabs& t = *m_tabs;
  RenameSettings s;
  s.defaultTab = t.currentIndex();
  s.useMostRecent = m_session.settings().useMostRecent;
  s.renameOptionsPref = m_folderPopup->currentIndex();
  t.pages().take(s);
  return s;
}

void RenameWindow::connectControls()
{
  OperationTabs& t = *m_tabs;
  // Every control writes its setting the moment it changes, and marks the preview.
  t.pages().onChange(this, [this](const ControlForm& form, QWidget* control) {
    if (editRuleFromControl(form, control))
      return;
    takeSetting(form, control, m_session.settings());
    previewUpdateRequired();
  });
  // After the settings above are written: what the pattern fields show follows them.
  for (const OperationPage& page : t.pages().pages()) {
    if (!page.form().operation().patternCheck)
      continue;
    for (QWidget* control : page.controls()) {
      if (auto* field = qobject_cast<QLineEdit*>(control))
        connect(field, &QLineEdit::textChanged, this, &RenameWindow::updatePatternChecks);
      else if (auto* box = qobject_cast<QCheckBox*>(control))
        connect(box, &QCheckBox::toggled, this, &RenameWindow::updatePatternChecks);
    }
  }
  for (QLineEdit* field : m_tagFields)
    field->installEventFilter(this);
  // The caption beside the joining text follows the numbering's mode and placement.
  for (QComboBox* popup : {t.placementMenu, t.removeFirstMenu})
    connect(popup, &QComboBox::currentIndexChanged, this, &RenameWindow::updateTextLabel);

  connect(m_tabs, &QTabWidget::currentChanged, this, &RenameWindow::tabChanged);
  connect(m_folderPopup, &QComboBox::currentIndexChanged, this, &RenameWindow::folderPopupChanged);

  for (int tab = 0; tab < m_tabs->count(); ++tab) {
    connect(m_tabs->actionButton(tab), &QPushButton::clicked, this,
            [this, tab] { actionButtonPressed(tab); });
    connect(m_tabs->quitButton(tab), &QPushButton::clicked, this, &RenameWindow::quitRequested);
  }
  connect(m_clearItemsButton, &QPushButton::clicked, &m_session, &RenameSession::clearItems);
  connect(m_sortAscending, &PictureButton::pressed, this, [this] { sortByPopup(false); });
  connect(m_sortDescending, &PictureButton::pressed, this, [this] { sortByPopup(true); });

  for (ItemListView* list : {m_fileList, m_previewList}) {
    connect(list, &ItemListView::rowPressed, this, &RenameWindow::rowPressed);
    connect(list, &ItemListView::rowDropped, this, &RenameWindow::rowDropped);
    connect(list, &ItemListView::urlsDropped, this, &RenameWindow::urlsDropped);
  }
}

void RenameWindow::open()
{
  applySettings(m_session.loadPreferences().settings);
  // The rules as they were left, in the mode that opens as the window was left.
  if (m_session.settings().useMostRecent)
    m_session.rules().restore();
}

void RenameWindow::applySettings(const RenameSettings& r)
{
  OperationTabs& t = *m_tabs;
  m_session.settings().useMostRecent = r.useMostRecent;
  m_folderPopup->setCurrentIndex(int(folderScopePopup.shownRow(r.renameOptionsPref)));
  t.pages().show(r);

  const int tab = int(defaultTabPopup.shownRow(r.defaultTab));
  if (tab != t.currentIndex())
    t.setCurrentIndex(tab);
  else
    focusTab(tab);
}

void RenameWindow::showTab(int index)
{
  if (index >= 0 && index < m_tabs->count() && index != m_tabs->currentIndex())
    m_tabs->setCurrentIndex(index);
}

// The tab's first control takes the focus; a tag field given the focus becomes the insertion
// target at once (the focus event itself may come later, when the window is activated).
void RenameWindow::focusTab(int index)
{
  if (index < 0 || index >= m_tabs->count())
    return;
  m_tabs->pages().focusFirstControl(index, Qt::OtherFocusReason);
  if (auto* field = qobject_cast<QLineEdit*>(m_tabs->pages()[index].firstControl());
      field && std::find(m_tagFields.begin(), m_tagFields.end(), field) != m_tagFields.end())
    setActiveField(field);
}

void RenameWindow::tabChanged(int index)
{
  // Another operation's tab shows its own fields, for "Add to Rules".
  if (const qsizetype selected = m_session.rules().selectedRule();
      selected >= 0 && int(m_session.rules().chain()[size_t(selected)].operation) != index)
    m_session.rules().selectRule(-1);
  m_session.settings().defaultTab = index;
  if (!m_showingRule)
    focusTab(index);
  if (index == NumberTab)
    updateTextLabel();
  previewUpdateRequired();
}

void RenameWindow::updateTextLabel()
{
  m_tabs->textLabel->setText(
      numberTextLabel(m_tabs->removeFirstMenu->currentIndex(), m_tabs->placementMenu->currentIndex()));
}

void RenameWindow::folderPopupChanged(int row)
{
  m_session.settings().renameOptionsPref = row;
  const OperationInfo& operation = operations[std::size_t(m_tabs->currentIndex())];
  if (!operation.inFoldersField.empty())
    m_tabs->pages()[operation.tab].controlShowing(operation.inFoldersField)->setEnabled(entersFolders(row));
  previewUpdateRequired();
}

void RenameWindow::setActiveField(QLineEdit* field)
{
  if (m_activeField == field)
    return;
  m_activeField = field;
  emit activeFieldChanged();
}

void RenameWindow::insertTag(const QString& tag)
{
  QLineEdit* field = m_activeField;
  if (!field)
    return;
  // insert() replaces the selection (or inserts at the caret), leaves the caret after the tag and
  // is an edit of the field like typing, undo included.
  field->insert(tag);
}

void RenameWindow::stripMacCharacters()
{
  OperationTabs& t = *m_tabs;
  showTab(StripTab);
  t.stripField->setText(qf::stripMacCharacters.toString());
  t.stripNumberOfChars->clear();
  t.stripStartPosn->clear();
  t.stripUseExtensionCk->setChecked(true);
  t.stripLeadingSpaces->setChecked(true);
  t.stripTrailingSpaces->setChecked(true);
}

void RenameWindow::updatePatternChecks()
{
  const OperationTabs& t = *m_tabs;
  // While there are rules, the chain's "Rename" is the one button that renames.
  if (!isApplying())
    for (int tab = 0; tab < t.count(); ++tab)
      t.actionButton(tab)->setEnabled(!m_session.rules().hasRules());
  const qsizetype selected = m_session.rules().selectedRule();
  for (const OperationInfo& operation : operations) {
    if (!operation.patternCheck)
      continue;
    // The tab that shows a rule checks the rule's pattern.
    const RenameSettings checked =
        operation.tab == m_ruleShownOn && selected >= 0
            ? settingsFor(m_session.settings(), m_session.rules().chain()[size_t(selected)])
            : m_session.settings();
    showPatternCheck(operation.tab, t.patternField(operation.tab), t.patternError(operation.tab),
                     operation.patternCheck(checked));
  }
  if (m_rulesPanel)
    m_rulesPanel->updateButtons();
}

// A pattern that does not compile: its error beside the field, as the field's tooltip and for
// screen readers, and the tab's button disabled until it compiles (the pass itself lists and
// renames nothing meanwhile). A pattern that compiled but was refused on some names in the last
// preview of its tab is mentioned beside the field as well.
void RenameWindow::showPatternCheck(int tab, QLineEdit* field, QLabel* message, const PatternCheck& check)
{
  const QString error = check.message();
  field->setToolTip(error);
  field->setAccessibleDescription(error);
  QString shown = error;
  const RenameSession::Refusals& refusals = m_session.previewRefusals();
  if (check.ok && refusals.count > 0 && refusals.tab == tab && m_tabs->currentIndex() == tab)
    shown = refusals.count == 1
                ? tr("One name is left as it is: %1.").arg(refusals.lastReason)
                : tr("%n names are left as they are: %1.", nullptr, refusals.count).arg(refusals.lastReason);
  message->setText(shown);
  message->setVisible(!shown.isEmpty());
  if (!isApplying())
    m_tabs->actionButton(tab)->setEnabled(check.ok && !m_session.rules().hasRules());
}

void RenameWindow::rebuildItemView()
{
  // A rebuild now would cancel a row the user is pressing or dragging; the next refresh catches up.
  if (m_fileList->isHoldingRow()) {
    m_session.scheduleRefresh();
    return;
  }
  m_itemModel->rebuild(m_session.itemListGeneration());
}

void RenameWindow::updateListControls()
{
  const bool hasRows = m_itemModel->rowCount() > 0;
  // "Clear" pressed from the keyboard disables itself: the focus goes to the list it emptied, not to
  // whatever control comes next.
  QWidget* focused = focusWidget();
  m_clearItemsButton->setEnabled(hasRows);
  m_sortFieldSelection->setEnabled(hasRows);
  if (!hasRows && (focused == m_clearItemsButton || focused == m_sortFieldSelection))
    m_fileList->setFocus(Qt::OtherFocusReason);
  if (hasRows) {
    if (m_appActive && m_sortAscending->picture() != &Pictures::upArrowEnabled())
      showSortArrows(true);
    else if (!m_appActive && m_sortAscending->picture() != &Pictures::upArrowDisabled())
      showSortArrows(false);
  } else if (m_sortAscending->picture() != &Pictures::upArrowDisabled()) {
    showSortArrows(false);
  }
}

void RenameWindow::showSortArrows(bool enabledPictures)
{
  if (enabledPictures) {
    m_sortAscending->setPicture(&Pictures::upArrowEnabled());
    m_sortDescending->setPicture(&Pictures::downArrowEnabled());
  } else {
    m_sortAscending->setPicture(&Pictures::upArrowDisabled());
    m_sortDescending->setPicture(&Pictures::downArrowDisabled());
  }
}

bool RenameWindow::hasListedRows() const
{
  return m_itemModel->rowCount() > 0;
}

void RenameWindow::setApplicationActive(bool active)
{
  m_appActive = active;
  if (!active)
    showSortArrows(false);
  else if (hasListedRows())
    showSortArrows(true);
}

void RenameWindow::sortByPopup(bool descending)
{
  const int row = m_sortFieldSelection->currentIndex();
  if (row >= 0 && row < int(sortKeys.size()))
    m_session.sortItems(sortKeys[std::size_t(row)].field, descending);
}

void RenameWindow::urlsDropped(const QList<QUrl>& urls)
{
  m_session.addUrls(urls);
}

void RenameWindow::rowPressed(int row)
{
  m_dragFrom = row;
  m_dragGeneration = m_session.itemListGeneration();
}

// The view reports the place before the move; the item list wants the place after it.
void RenameWindow::rowDropped(int insertionRow)
{
  const qsizetype from = m_dragFrom;
  const qsizetype to = insertionRow > from ? insertionRow - 1 : insertionRow;
  m_dropTo = to;
  m_session.moveItem(from, to, m_dragGeneration);
}

void RenameWindow::saveSettings()
{
  m_session.saveSettings();
}

void RenameWindow::closeEvent(QCloseEvent* event)
{
  m_closing = true;
  m_session.close();
  saveSettings();
  event->accept();
}

// Return presses the push button that has the focus, or else the tab's action button; Escape
// presses the tab's "Quit" button, wherever the focus is.
void RenameWindow::keyPressEvent(QKeyEvent* event)
{
  const int tab = m_tabs->currentIndex();
  QPushButton* button = nullptr;
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    if (!button || !isAncestorOf(button))
      button = m_session.rules().hasRules() ? renameChainButton() : m_tabs->actionButton(tab);
  }
  if (event->key() == Qt::Key_Escape)
    button = editingNames() ? m_namesCancel : m_tabs->quitButton(tab);
  if (button && event->modifiers() == Qt::NoModifier) {
    if (button->isEnabled())
      button->click();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

bool RenameWindow::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == centralWidget() && event->type() == QEvent::Resize) {
    const QSize size = static_cast<QResizeEvent*>(event)->size();
    layoutPane(size.width(), size.height());
    return false;
  }
  if (watched == m_previewList && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    showPreviewRowReason();
    return false;
  }
  if (event->type() == QEvent::FocusIn) {
    auto* field = qobject_cast<QLineEdit*>(watched);
    if (field && std::find(m_tagFields.begin(), m_tagFields.end(), field) != m_tagFields.end())
      setActiveField(field);
  }
  return false;
}

} // namespace qf
