// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/RulesPanel.h"

#include "session/RenameSession.h"
#include "shell/ControlNames.h"

#include <QAbstractItemModel>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace qf {

namespace {

// The panel shows the session's rule chain as a list with check boxes and drag-and-drop, and has
// buttons to add, remove, move and run the rules, plus a line shown when the rules cannot be
// saved. Each user edit goes to the session's rules object. Its chainChanged and
// selectedRuleChanged signals then bring the list back through rebuild or showSelection.
// m_rebuilding is set while the code fills or selects rows itself, so the list's own
// currentRowChanged, itemChanged and rowsMoved signals are not sent back to the chain as user
// edits. updateButtons runs after each refill and whenever a batch starts or ends.
QPushButton* panelButton(QWidget* parent, const char* name, const QString& text, const QString& description,
                         const QKeySequence& key = {})
{
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(false);
  button->setAccessibleDescription(description);
  // The key that does the same in the list, where there is one.
  button->setToolTip(key.isEmpty() ? description
                                   : QStringLiteral("%1 (%2)").arg(description, key.toString(QKeySequence::NativeText)));
  return button;
}

// The keys of the list that move and remove the selected rule.
const QKeySequence moveUpKey(Qt::ALT | Qt::Key_Up);
const QKeySequence moveDownKey(Qt::ALT | Qt::Key_Down);
const QKeySequence removeKey(Qt::Key_Delete);

} // namespace

// The list and its event filter are set up before the connections, and the final rebuild fills the
// list from whatever chain the session already holds.
RulesPanel::RulesPanel(RenameSession& session, QWidget* parent) : QWidget(parent), m_session(session)
{
  setObjectName(QStringLiteral("rulesPanel"));
  m_list = new QListWidget(this);
  m_list->setObjectName(QLatin1String(controlName::rulesList));
  m_list->setAccessibleName(tr("Rules:"));
  m_list->setAccessibleDescription(
      tr("Run in order on every item, each on the name the one before gave. Space switches a rule off "
         "and on; Ctrl+Z undoes the last change of the rules."));
  // Dragging only reorders rows inside this list; the rowsMoved handler below turns the drag into
  // a move in the chain.
  m_list->setDragDropMode(QAbstractItemView::InternalMove);
  m_list->setDefaultDropAction(Qt::MoveAction);
  m_list->setSelectionMode(QAbstractItemView::SingleSelection);
  // A rule's line wraps rather than hiding its end off to the right.
  m_list->setWordWrap(true);
  m_list->setResizeMode(QListView::Adjust);
  m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The filter gives the list its own Ctrl+Z, Alt+Up, Alt+Down and Delete (see eventFilter).
  m_list->installEventFilter(this);
  m_label = new QLabel(tr("&Rules:"), this);
  m_label->setObjectName(QLatin1String(controlName::rulesLabel));
  m_label->setBuddy(m_list);

  m_add = panelButton(this, controlName::addRuleButton, tr("Add to Rules"),
                      tr("The tab on show becomes a new rule after the selected one"));
  m_remove =
      panelButton(this, controlName::removeRuleButton, tr("Remove Rule"), tr("Removes the selected rule"), removeKey);
  m_up = panelButton(this, controlName::moveRuleUpButton, tr("Move Up"), tr("The selected rule runs earlier"),
                     moveUpKey);
  m_down = panelButton(this, controlName::moveRuleDownButton, tr("Move Down"), tr("The selected rule runs later"),
                       moveDownKey);
  m_rename = panelButton(this, controlName::renameChainButton, tr("Rename"),
                         tr("Renames the items through all the rules, as one batch that one undo puts back"));

  m_notKept = new QLabel(this);
  m_notKept->setObjectName(QLatin1String(controlName::rulesNotKept));
  m_notKept->setWordWrap(true);
  m_notKept->setTextFormat(Qt::PlainText);
  m_notKept->setVisible(false);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(m_label);
  layout->addWidget(m_list, 1);
  auto* buttons = new QGridLayout;
  buttons->setSpacing(4);
  buttons->addWidget(m_add, 0, 0);
  buttons->addWidget(m_remove, 0, 1);
  buttons->addWidget(m_up, 1, 0);
  buttons->addWidget(m_down, 1, 1);
  layout->addLayout(buttons);
  layout->addWidget(m_rename);
  layout->addWidget(m_notKept);
  // Tab order follows the layout: the list, then the grid row by row, then Rename.
  setTabOrder(m_list, m_add);
  setTabOrder(m_add, m_remove);
  setTabOrder(m_remove, m_up);
  setTabOrder(m_up, m_down);
  setTabOrder(m_down, m_rename);

  connect(m_add, &QPushButton::clicked, this, &RulesPanel::addRequested);
  connect(m_rename, &QPushButton::clicked, this, &RulesPanel::renameRequested);
  // The button is enabled only while a rule is selected (updateButtons), so a click passes a real
  // row.
  connect(m_remove, &QPushButton::clicked, this, [this] { m_session.rules().removeRule(m_session.rules().selectedRule()); });
  connect(m_up, &QPushButton::clicked, this, [this] { moveSelected(-1); });
  connect(m_down, &QPushButton::clicked, this, [this] { moveSelected(1); });
  // A row picked by the user selects the rule in the session, whose selectedRuleChanged comes back
  // to showSelection with m_rebuilding set.
  connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!m_rebuilding)
      m_session.rules().selectRule(row);
  });
  connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    if (!m_rebuilding)
      m_session.rules().setRuleEnabled(m_list->row(item), item->checkState() == Qt::Checked);
  });
  // A drag within the list moves the row in the view first; the chain follows and the list is
  // shown afresh from it.
  connect(m_list->model(), &QAbstractItemModel::rowsMoved, this,
          [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
            if (m_rebuilding)
              return;
            // Qt gives the destination as an index counted before the row leaves. Moving row 0
            // below row 2 reports 3, so the chain gets 2. Moving row 3 up to row 1 reports 1,
            // which is used unchanged.
            m_session.rules().moveRule(start, row > start ? row - 1 : row);
            // After the drag the row texts still carry their old numbers, so they are rewritten.
            rebuild();
          });
  connect(&m_session.rules(), &RuleChainEdit::chainChanged, this, &RulesPanel::rebuild);
  connect(&m_session.rules(), &RuleChainEdit::selectedRuleChanged, this, &RulesPanel::showSelection);
  connect(&m_session.rules(), &RuleChainEdit::saveErrorChanged, this, &RulesPanel::showSaveError);
  connect(&m_session, &RenameSession::previewFinished, this, &RulesPanel::rebuild);
  connect(&m_session, &RenameSession::batchRunningChanged, this, &RulesPanel::updateButtons);
  rebuild();
}

void RulesPanel::showSaveError(const QString& error)
{
  // The rules still run; only the next start would not find them.
  m_notKept->setText(error.isEmpty() ? QString()
                                     : tr("These rules cannot be kept for the next start: %1").arg(error));
  m_notKept->setAccessibleName(m_notKept->text());
  m_notKept->setVisible(!error.isEmpty());
}

void RulesPanel::rebuild()
{
  m_rebuilding = true;
  const Chain& chain = m_session.rules().chain();
  // Rows are reused by position, and only the surplus is deleted from the end. When the chain
  // shrinks from 5 rules to 3, rows 3 and 4 go and rows 0 to 2 are rewritten.
  while (m_list->count() > int(chain.size()))
    delete m_list->takeItem(m_list->count() - 1);
  for (int row = 0; row < int(chain.size()); ++row) {
    const Rule& rule = chain[size_t(row)];
    QListWidgetItem* item = m_list->item(row);
    if (!item) {
      item = new QListWidgetItem(m_list);
      // ItemIsUserCheckable lets Space switch a rule on and off, which itemChanged reports as
      // setRuleEnabled.
      item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable |
                     Qt::ItemIsDragEnabled);
    }
    QString text = describe ? describe(rule) : QString();
    // Only one suffix is added, checked in this order: not understood, then a popup row out of
    // range, then the held rule.
    if (!rule.understood())
      text = rule.fromNewerFormat ? tr("%1 (needs a newer Quillfern)").arg(text)
                                  : tr("%1 (not understood)").arg(text);
    else if (!rule.rowsInRange())
      text = tr("%1 (a popup row out of range)").arg(text);
    else if (row == m_session.heldRule())
      text = tr("%1 (waits for its fields)").arg(text);
    // Rows are numbered from 1, so chain index 0 shows as "1. …".
    item->setText(QStringLiteral("%1. %2").arg(row + 1).arg(text));
    item->setToolTip(item->text());
    item->setCheckState(rule.enabled ? Qt::Checked : Qt::Unchecked);
  }
  // A selection of -1 leaves no current row, and clearSelection removes any highlight left over
  // from before.
  m_list->setCurrentRow(int(m_session.rules().selectedRule()));
  if (m_session.rules().selectedRule() < 0)
    m_list->clearSelection();
  m_rebuilding = false;
  updateButtons();
}

void RulesPanel::showSelection()
{
  m_rebuilding = true;
  m_list->setCurrentRow(int(m_session.rules().selectedRule()));
  if (m_session.rules().selectedRule() < 0)
    m_list->clearSelection();
  m_rebuilding = false;
  updateButtons();
}

void RulesPanel::updateButtons()
{
  const qsizetype selected = m_session.rules().selectedRule();
  const qsizetype count = qsizetype(m_session.rules().chain().size());
  // Only Rename waits for a batch; Remove, Up and Down depend on the selection alone.
  const bool idle = !m_session.isApplying();
  // A button that disables under the keyboard's focus hands it to the list, never to the next button:
  // Space held on "Move Down" must not go on to press "Rename".
  QWidget* focused = window()->focusWidget();
  m_remove->setEnabled(selected >= 0);
  m_up->setEnabled(selected > 0);
  // With 3 rules, selecting index 2 disables Down, and index 0 disables Up.
  m_down->setEnabled(selected >= 0 && selected + 1 < count);
  m_rename->setEnabled(idle && m_session.chainRunnable() && m_session.heldRule() < 0);
  for (QPushButton* button : {m_remove, m_up, m_down, m_rename})
    if (focused == button && !button->isEnabled())
      m_list->setFocus(Qt::OtherFocusReason);
}

int RulesPanel::buttonsWidth() const
{
  int widest = 0;
  for (const QPushButton* button : {m_add, m_remove, m_up, m_down})
    widest = std::max(widest, button->sizeHint().width());
  const int spacing = 4;
  // The grid holds two columns at the widest of the four buttons, plus the grid's spacing of 4;
  // Rename takes the whole row. If the widest is 100 and Rename is 150, the width is 204.
  return std::max(2 * widest + spacing, m_rename->sizeHint().width());
}

void RulesPanel::moveSelected(int by)
{
  const qsizetype selected = m_session.rules().selectedRule();
  // With nothing selected, nothing moves.
  if (selected >= 0)
    m_session.rules().moveRule(selected, selected + by);
}

// Ctrl+Z in the list is the rules' own: the menu's "Undo Rename" never sees it there.
bool RulesPanel::eventFilter(QObject* watched, QEvent* event)
{
  // Both events are taken. Accepting ShortcutOverride keeps the window's shortcut from claiming
  // the key, and the action runs only on KeyPress, so it happens once per press.
  if (watched == m_list && (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress)) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo)) {
      event->accept();
      if (event->type() == QEvent::KeyPress)
        m_session.rules().undo();
      return true;
    }
    // Alt+Up and Alt+Down move the selected rule, Delete removes it; Ctrl+Z undoes either.
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    if (pressed == moveUpKey || pressed == moveDownKey || pressed == removeKey) {
      event->accept();
      if (event->type() == QEvent::KeyPress) {
        if (pressed == removeKey)
          m_session.rules().removeRule(m_session.rules().selectedRule());
        else
          moveSelected(pressed == moveUpKey ? -1 : 1);
      }
      return true;
    }
  }
  // Other keys and other watched objects get the default handling.
  return QWidget::eventFilter(watched, event);
}

} // namespace qf
