// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/RuleChainEdit.h"

#include "rules/PresetStore.h"
#include "rules/RulesFile.h"

#include <QFileInfo>

#include <chrono>

namespace qf {

namespace {

// Typing pauses this long before a field's edits are written out.
constexpr std::chrono::milliseconds defaultSettleDelay{700};

// A long session's edits are not all worth keeping.
constexpr size_t undoKept = 200;

} // namespace

// The save timer is single-shot and restarted by each settling edit, so a run of keystrokes writes
// the working chain once, 700 ms after the last one.
RuleChainEdit::RuleChainEdit(QObject* parent) : QObject(parent)
{
  m_saveTimer.setSingleShot(true);
  m_saveTimer.setInterval(defaultSettleDelay);
  connect(&m_saveTimer, &QTimer::timeout, this, &RuleChainEdit::save);
}

RuleChainEdit::~RuleChainEdit()
{
  // An edit still waiting on the timer would otherwise be lost when the object goes away.
  if (savePending())
    save();
}

void RuleChainEdit::selectRule(qsizetype index)
{
  // Any index outside the chain means no selection: with three rules, selecting 3 gives -1.
  if (index < -1 || index >= qsizetype(m_chain.size()))
    index = -1;
  if (index == m_selectedRule)
    return;
  m_selectedRule = index;
  // A new selection ends coalescing, so the next field edit takes its own undo step.
  m_lastEditKey.clear();
  emit selectedRuleChanged();
}

void RuleChainEdit::remember(const QString& coalesceKey)
{
  // An empty key always takes a snapshot; repeated keys such as "2/pattern" share the one taken
  // before the first keystroke.
  if (!coalesceKey.isEmpty() && coalesceKey == m_lastEditKey)
    return;
  m_lastEditKey = coalesceKey;
  m_undo.push_back({m_chain, m_selectedRule});
  // Past 200 snapshots, the oldest is dropped.
  if (m_undo.size() > undoKept)
    m_undo.erase(m_undo.begin());
}

void RuleChainEdit::edited(bool settle)
{
  // A change that shortened the chain can leave the selection past its end.
  if (m_selectedRule >= qsizetype(m_chain.size()))
    m_selectedRule = -1;
  if (settle)
    m_saveTimer.start();
  else
    save();
  emit chainChanged();
}

void RuleChainEdit::addRule(const Rule& rule)
{
  remember();
  // With rule 1 selected the new rule goes to 2; with none selected it goes at the end.
  const qsizetype at = m_selectedRule >= 0 ? m_selectedRule + 1 : qsizetype(m_chain.size());
  m_chain.insert(m_chain.begin() + at, rule);
  m_selectedRule = at;
  edited();
  emit selectedRuleChanged();
}

void RuleChainEdit::removeRule(qsizetype index)
{
  if (index < 0 || index >= qsizetype(m_chain.size()))
    return;
  remember();
  m_chain.erase(m_chain.begin() + index);
  // Computed before adjusting: removing 2 while 4 is selected moves the selection to 3, and
  // removing the selected rule clears it.
  const bool selectionMoved = m_selectedRule >= index;
  if (m_selectedRule == index)
    m_selectedRule = -1;
  else if (m_selectedRule > index)
    --m_selectedRule;
  edited();
  if (selectionMoved)
    emit selectedRuleChanged();
}

void RuleChainEdit::moveRule(qsizetype from, qsizetype to)
{
  const qsizetype count = qsizetype(m_chain.size());
  if (from < 0 || from >= count || to < 0 || to >= count || from == to)
    return;
  remember();
  Rule moved = std::move(m_chain[size_t(from)]);
  m_chain.erase(m_chain.begin() + from);
  m_chain.insert(m_chain.begin() + to, std::move(moved));
  // The selection follows the rule it was on.
  qsizetype selected = m_selectedRule;
  // Moving 1 to 3 shifts rules 2 and 3 down one, so a selection on 2 becomes 1; moving 3 to 1
  // turns a selection on 1 into 2.
  if (selected == from)
    selected = to;
  else if (from < selected && selected <= to)
    --selected;
  else if (to <= selected && selected < from)
    ++selected;
  const bool selectionMoved = selected != m_selectedRule;
  m_selectedRule = selected;
  edited();
  if (selectionMoved)
    emit selectedRuleChanged();
}

void RuleChainEdit::setRuleEnabled(qsizetype index, bool enabled)
{
  if (index < 0 || index >= qsizetype(m_chain.size()) || m_chain[size_t(index)].enabled == enabled)
    return;
  remember();
  m_chain[size_t(index)].enabled = enabled;
  edited();
}

void RuleChainEdit::editRule(qsizetype index, const Rule& rule, const QString& field)
{
  // An identical rule adds no undo step and does not restart the timer.
  if (index < 0 || index >= qsizetype(m_chain.size()) || m_chain[size_t(index)] == rule)
    return;
  remember(QStringLiteral("%1/%2").arg(index).arg(field));
  m_chain[size_t(index)] = rule;
  edited(true);
}

void RuleChainEdit::replaceChain(const Chain& chain)
{
  remember();
  m_chain = chain;
  m_selectedRule = -1;
  edited();
  emit selectedRuleChanged();
}

void RuleChainEdit::appendChain(const Chain& chain)
{
  if (chain.empty())
    return;
  remember();
  m_chain.insert(m_chain.end(), chain.begin(), chain.end());
  // Rules are added at the end, so the selection stays where it was.
  edited();
}

bool RuleChainEdit::undo()
{
  if (m_undo.empty())
    return false;
  State state = std::move(m_undo.back());
  m_undo.pop_back();
  // Clearing the key makes the next edit take a fresh snapshot rather than coalesce into the
  // undone one.
  m_lastEditKey.clear();
  m_chain = std::move(state.chain);
  m_selectedRule = state.selected;
  edited();
  emit selectedRuleChanged();
  return true;
}

void RuleChainEdit::restore()
{
  const QString path = workingChainPath();
  if (!QFileInfo::exists(path))
    return;
  RulesRead read = readRulesFile(path);
  // A missing, unreadable or empty file leaves the chain as it was.
  if (!read.ok() || read.chain.empty())
    return;
  m_chain = std::move(read.chain);
  m_selectedRule = -1;
  // Restoring starts a fresh history, so loading the file cannot itself be undone.
  m_undo.clear();
  emit chainChanged();
  emit selectedRuleChanged();
}

QString RuleChainEdit::save()
{
  // A direct save also covers any edit still waiting on the timer.
  m_saveTimer.stop();
  QString error = writeRulesFile(workingChainPath(), m_chain);
  // The signal fires only when the error text changes.
  if (error != m_saveError) {
    m_saveError = error;
    emit saveErrorChanged(m_saveError);
  }
  return error;
}

} // namespace qf
