// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's rules: the panel beside the tabs, a selected rule's fields on its tab, the one
// "Rename" button, the steps of the selected item under the lists, and the presets.
#include "shell/RenameWindow.h"

#include "rules/PresetStore.h"
#include "shell/ControlNames.h"
#include "shell/ItemListView.h"
#include "shell/OperationTabs.h"
#include "shell/RulesPanel.h"
#include "text/ShownText.h"

#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace qf {

namespace {

constexpr int rulesPanelWidth = 240;

// A message about presets: its text may hold a preset's name or a line of a rules file, which is
// shown as written, never read as markup, with hidden characters as stand-ins.
QMessageBox::StandardButton presetMessage(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                          const QString& text,
                                          QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                          QMessageBox::StandardButton defaultButton = QMessageBox::NoButton)
{
  QMessageBox box(icon, title, text::shownName(text), buttons, parent);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(defaultButton);
  return QMessageBox::StandardButton(box.exec());
}

bool presetQuestion(QWidget* parent, const QString& title, const QString& text)
{
  return presetMessage(parent, QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                       QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

// The panel's width: 240, or more where a translation's button captions need it (two buttons side
// by side, each at its caption's width).
int RenameWindow::rulesPanelFullWidth() const
{
  return std::max(rulesPanelWidth, m_rulesPanel->buttonsWidth());
}

void RenameWindow::buildRulesPanel(QWidget* pane)
{
  m_rulesPanel = new RulesPanel(m_session, pane);
  m_rulesPanel->describe = [this](const Rule& rule) { return describeRule(rule); };
  m_rulesPanel->hide();
  m_ruleSteps = new QLabel(pane);
  m_ruleSteps->setObjectName(QLatin1String(controlName::ruleSteps));
  m_ruleSteps->setAccessibleName(tr("Steps of the selected item"));
  m_ruleSteps->setAccessibleDescription(
      tr("The selected item's name after each rule, the last being its new name"));
  m_ruleSteps->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  m_ruleSteps->hide();

  connect(m_rulesPanel, &RulesPanel::addRequested, this, &RenameWindow::addToRules);
  connect(m_rulesPanel, &RulesPanel::renameRequested, this, &RenameWindow::renameThroughRules);
  connect(&m_session.rules(), &RuleChainEdit::selectedRuleChanged, this, &RenameWindow::showSelectedRule);
  connect(&m_session.rules(), &RuleChainEdit::chainChanged, this, [this] {
    m_rulesPanel->rebuild();
    if (m_session.rules().hasRules() && m_rulesPanel->isHidden())
      setRulesShown(true);
    // A rule shown on its tab may have changed under it (an undo): its fields follow.
    showSelectedRule();
    updatePatternChecks();
    relayout();
    emit rulesChanged();
  });
  for (ItemListView* list : {m_fileList, m_previewList})
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, &RenameWindow::showRuleSteps);
}

bool RenameWindow::rulesShown() const
{
  return m_rulesPanel && !m_rulesPanel->isHidden();
}

// The window grows by the panel's width, so the tabs and the lists keep theirs.
void RenameWindow::setRulesShown(bool shown)
{
  if (shown == rulesShown() || (!shown && m_session.rules().hasRules()))
    return;
  QWidget* pane = centralWidget();
  const int extra = shown ? rulesPanelFullWidth() : -rulesPanelFullWidth();
  // Taken before the minimum grows, which may widen the window by itself.
  const int target = width() + extra;
  m_rulesPanel->setVisible(shown);
  pane->setMinimumWidth(pane->minimumWidth() + extra);
  if (minimumWidth() > 0)
    setMinimumWidth(minimumWidth() + extra);
  resize(target, height());
  relayout();
  emit rulesChanged();
}

void RenameWindow::relayout()
{
  const QSize size = centralWidget()->size();
  layoutPane(size.width(), size.height());
}

int RenameWindow::rulesWidth() const
{
  return rulesShown() ? rulesPanelFullWidth() : 0;
}

// The operation's caption, then the texts it was given and its popups' rows, as its tab shows them.
QString RenameWindow::describeRule(const Rule& rule) const
{
  if (!rule.unknownOperationLine.isEmpty())
    return rule.unknownOperationLine;
  const OperationPage& page = m_tabs->pages()[rule.operation];
  const RenameSettings settings = settingsFor(m_session.settings(), rule);
  QStringList parts;
  for (std::size_t i = 0; i < page.controls().size() && parts.size() < 3; ++i) {
    const ControlForm& form = page.form().controls[i];
    if (form.kind == ControlKind::Text) {
      const QString text = settings.*std::get<QString RenameSettings::*>(form.field);
      if (!text.isEmpty())
        parts << QStringLiteral("“%1”").arg(text);
    } else if (form.kind == ControlKind::Popup || form.kind == ControlKind::CasePopup) {
      const auto* popup = qobject_cast<const QComboBox*>(page.controls()[i]);
      const qint64 row = settings.*std::get<qint64 RenameSettings::*>(form.field);
      if (popup && row > 0 && row < popup->count()) {
        // "Extension: all lower case" says which of two popups it is.
        QString caption = form.caption;
        caption.remove(QLatin1Char('&'));
        parts << (caption.isEmpty() ? popup->itemText(int(row))
                                    : QStringLiteral("%1 %2").arg(caption, popup->itemText(int(row))));
      }
    }
  }
  const QString caption = page.form().caption();
  return parts.isEmpty() ? caption : tr("%1: %2").arg(caption, parts.join(QStringLiteral(", ")));
}

int RenameWindow::tabOfControl(const QWidget* control) const
{
  for (const OperationPage& page : m_tabs->pages().pages())
    if (std::find(page.controls().begin(), page.controls().end(), control) != page.controls().end())
      return int(page.form().tab);
  return -1;
}

// A control of the tab that shows the selected rule edits the rule, never the tab's own fields.
bool RenameWindow::editRuleFromControl(const ControlForm& form, QWidget* control)
{
  if (m_fillingControls)
    return true;
  const qsizetype selected = m_session.rules().selectedRule();
  if (selected < 0 || m_ruleShownOn < 0 || tabOfControl(control) != m_ruleShownOn)
    return false;
  Rule rule = m_session.rules().chain()[size_t(selected)];
  RenameSettings block = settingsFor(m_session.settings(), rule);
  takeSetting(form, control, block);
  for (std::string_view name : operations[std::size_t(rule.operation)].fields)
    if (const SettingsField* field = findSettingsField(name))
      rule.take(block, *field);
  // The rule shown afresh leaves alone the control being edited: its text is the rule's already, and
  // setting it again would move the caret to the end and empty the field's undo.
  m_editedControl = control;
  m_session.rules().editRule(selected, rule, QLatin1String(form.name));
  m_editedControl = nullptr;
  return true;
}

void RenameWindow::fillPage(int tab, const RenameSettings& block)
{
  const OperationPage& page = m_tabs->pages()[tab];
  m_fillingControls = true;
  for (std::size_t i = 0; i < page.controls().size(); ++i)
    if (page.controls()[i] != m_editedControl)
      showSetting(page.form().controls[i], page.controls()[i], block);
  m_fillingControls = false;
}

// The selected rule's fields on its tab; the tab that showed another rule's gets its own back.
void RenameWindow::showSelectedRule()
{
  const qsizetype selected = m_session.rules().selectedRule();
  const Rule* rule = selected >= 0 ? &m_session.rules().chain()[size_t(selected)] : nullptr;
  if (rule && !rule->unknownOperationLine.isEmpty())
    rule = nullptr;
  if (m_ruleShownOn >= 0 && (!rule || int(rule->operation) != m_ruleShownOn))
    fillPage(std::exchange(m_ruleShownOn, -1), m_session.settings());
  if (!rule)
    return;
  m_ruleShownOn = int(rule->operation);
  fillPage(m_ruleShownOn, settingsFor(m_session.settings(), *rule));
  // The focus stays in the rules list, so the arrow keys go on through the rules.
  if (m_tabs->currentIndex() != m_ruleShownOn) {
    m_showingRule = true;
    m_tabs->setCurrentIndex(m_ruleShownOn);
    m_showingRule = false;
  }
  updatePatternChecks();
}

// The tab shown, with the fields it shows (the selected rule's, or its own), as a new rule.
void RenameWindow::addToRules()
{
  const int tab = m_tabs->currentIndex();
  const qsizetype selected = m_session.rules().selectedRule();
  Rule rule = m_session.ruleFromSettings(tab);
  if (selected >= 0 && m_ruleShownOn == tab) {
    rule = m_session.rules().chain()[size_t(selected)];
    rule.enabled = true;
  }
  setRulesShown(true);
  m_session.rules().addRule(rule);
}

void RenameWindow::renameThroughRules()
{
  if (m_session.items().empty() || isApplying() || !m_session.rules().hasRules())
    return;
  m_batchQuit = nullptr;
  m_session.apply(m_tabs->currentIndex());
}

QPushButton* RenameWindow::renameChainButton() const
{
  return m_rulesPanel->renameButton();
}

void RenameWindow::showRuleSteps()
{
  QString steps;
  if (m_session.rules().hasRules()) {
    QModelIndex current = m_fileList->hasFocus() ? m_fileList->currentIndex() : m_previewList->currentIndex();
    if (!current.isValid())
      current = m_fileList->currentIndex();
    const ItemList& items = m_session.items();
    if (current.isValid() && current.row() < qsizetype(items.size())) {
      // Each name with its hidden characters as stand-ins, as the lists show them.
      QStringList names = m_session.itemSteps(items[size_t(current.row())].get());
      for (QString& name : names)
        name = text::shownName(name);
      steps = names.join(QStringLiteral(" → "));
    }
  }
  m_ruleSteps->setText(steps);
  m_ruleSteps->setToolTip(steps);
  m_ruleSteps->setVisible(m_session.rules().hasRules());
}

// ---- Presets.

void RenameWindow::savePresetAs()
{
  if (!m_session.rules().hasRules())
    return;
  const PresetStore store;
  QInputDialog dialog(this);
  dialog.setObjectName(QStringLiteral("savePresetDialog"));
  dialog.setWindowTitle(tr("Save Preset"));
  dialog.setLabelText(
      tr("Preset name (the rules only: the sort and the folder scope are not part of a preset):"));
  dialog.setAccessibleName(tr("Save Preset"));
  if (dialog.exec() != QDialog::Accepted)
    return;
  const QString name = dialog.textValue().trimmed();
  if (const QString error = PresetStore::nameError(name); !error.isEmpty()) {
    presetMessage(this, QMessageBox::Warning, tr("Save Preset"), error);
    return;
  }
  if (store.exists(name) &&
      !presetQuestion(this, tr("Save Preset"), tr("A preset named “%1” exists. Replace it?").arg(name)))
    return;
  if (const QString error = store.save(name, m_session.rules().chain()); !error.isEmpty())
    presetMessage(this, QMessageBox::Warning, tr("Save Preset"), error);
  emit rulesChanged();
}

void RenameWindow::loadPreset(const QString& name, bool append)
{
  const RulesRead read = PresetStore().load(name);
  if (!read.ok()) {
    presetMessage(this, QMessageBox::Warning, tr("Load Preset"), read.error);
    return;
  }
  if (append)
    m_session.rules().appendChain(read.chain);
  else
    m_session.rules().replaceChain(read.chain);
  setRulesShown(true);
  // What this version reads only in part is said once, with where it stands in the file.
  QStringList notes;
  for (const RulesNote& note : read.notes)
    notes << note.message;
  if (!notes.isEmpty())
    presetMessage(this, QMessageBox::Information, tr("Load Preset"), notes.join(QLatin1Char('\n')));
}

// The user's presets by name, for a choice; empty when there is none or the user cancelled.
QString RenameWindow::choosePreset(const QString& title)
{
  QStringList names;
  for (const PresetStore::Preset& preset : PresetStore().list())
    if (!preset.readOnly)
      names << preset.name;
  if (names.isEmpty()) {
    presetMessage(this, QMessageBox::Information, title, tr("There are no presets of your own."));
    return {};
  }
  bool ok = false;
  const QString name = QInputDialog::getItem(this, title, tr("Preset:"), names, 0, false, &ok);
  return ok ? name : QString();
}

void RenameWindow::renamePreset()
{
  const QString from = choosePreset(tr("Rename Preset"));
  if (from.isEmpty())
    return;
  bool ok = false;
  const QString to =
      QInputDialog::getText(this, tr("Rename Preset"), tr("New name:"), QLineEdit::Normal, from, &ok)
          .trimmed();
  if (!ok || to == from)
    return;
  if (const QString error = PresetStore().rename(from, to); !error.isEmpty())
    presetMessage(this, QMessageBox::Warning, tr("Rename Preset"), error);
  emit rulesChanged();
}

void RenameWindow::deletePreset()
{
  const QString name = choosePreset(tr("Delete Preset"));
  if (name.isEmpty())
    return;
  if (!presetQuestion(this, tr("Delete Preset"), tr("Delete the preset “%1”?").arg(name)))
    return;
  if (const QString error = PresetStore().remove(name); !error.isEmpty())
    presetMessage(this, QMessageBox::Warning, tr("Delete Preset"), error);
  emit rulesChanged();
}

QString RenameWindow::presetsFolder() const
{
  const QString folder = PresetStore().userFolder();
  QDir().mkpath(folder);
  return folder;
}

} // namespace qf
