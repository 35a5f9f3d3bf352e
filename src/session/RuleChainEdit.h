// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the window is building: the chain, the rule selected for editing, the undo of every
// edit, and the working chain kept beside the journals for the next start. Nothing here renames;
// the session runs the chain as it stands.
#pragma once

#include "rules/Rule.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

namespace qf {

class RuleChainEdit : public QObject {
  Q_OBJECT
public:
  explicit RuleChainEdit(QObject* parent = nullptr);
  // Whatever was edited and not yet kept is kept now.
  ~RuleChainEdit() override;

  const Chain& chain() const { return m_chain; }
  bool hasRules() const { return !m_chain.empty(); }
  // The rule whose fields the window shows and edits; -1 for none (the tabs show their own).
  qsizetype selectedRule() const { return m_selectedRule; }
  void selectRule(qsizetype index);

  // A new rule after the selected one (after the last when none is), then selected.
  void addRule(const Rule& rule);
  void removeRule(qsizetype index);
  void moveRule(qsizetype from, qsizetype to);
  void setRuleEnabled(qsizetype index, bool enabled);
  // The rule's fields as edited; edits of one field in a row are undone together, and the working
  // chain is written once they settle rather than at every key.
  void editRule(qsizetype index, const Rule& rule, const QString& field);
  void replaceChain(const Chain& chain);
  void appendChain(const Chain& chain);

  bool canUndo() const { return !m_undo.empty(); }
  // Puts back the chain as it was before its last edit; the files on disk are never touched.
  bool undo();

  // The working chain: read at the start, written after every edit (a field's once its typing
  // settles). A failure to write it is said by notSaved; the next write that works clears it.
  void restore();
  QString save();
  bool savePending() const { return m_saveTimer.isActive(); }
  const QString& saveError() const { return m_saveError; }

signals:
  // The rules changed (a rule added, removed, moved, switched, edited, or the chain loaded).
  void chainChanged();
  void selectedRuleChanged();
  // The working chain could not be written (error), or could again (empty).
  void saveErrorChanged(const QString& error);

private:
  // Keeps the chain as it is for undo; an edit of the same key as the last one is not kept again.
  void remember(const QString& coalesceKey = {});
  // After every change: the selection made valid, the chain kept (now, or once typing settles).
  void edited(bool settle = false);

  Chain m_chain;
  qsizetype m_selectedRule = -1;
  struct State {
    Chain chain;
    qsizetype selected = -1;
  };
  std::vector<State> m_undo;
  QString m_lastEditKey;
  QTimer m_saveTimer;
  QString m_saveError;
};

} // namespace qf
