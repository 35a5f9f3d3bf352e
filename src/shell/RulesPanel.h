// SPDX-License-Identifier: GPL-3.0-or-later
// The rules beside the tabs: the session's chain as a list with a check box per rule, its buttons,
// and the one "Rename" button that runs the whole chain. Ctrl+Z in the list undoes the last edit of
// the rules and never a rename. What the list shows comes from the session; the window says how a
// rule is described and what "Add to Rules" adds.
#pragma once

#include "rules/Rule.h"

#include <QWidget>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

namespace qf {

class RenameSession;

class RulesPanel : public QWidget {
  Q_OBJECT
public:
  RulesPanel(RenameSession& session, QWidget* parent = nullptr);

  // The rule's line in the list, after its operation's caption.
  std::function<QString(const Rule&)> describe;

  QListWidget* list() const { return m_list; }
  QPushButton* addButton() const { return m_add; }
  QPushButton* renameButton() const { return m_rename; }
  // The list shown afresh from the session's chain.
  void rebuild();
  // The width the buttons need, two side by side, each with its whole caption.
  int buttonsWidth() const;
  // The buttons follow the chain, the selection and whether a batch runs.
  void updateButtons();

signals:
  void addRequested();
  void renameRequested();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void showSelection();
  void showSaveError(const QString& error);
  void moveSelected(int by);

  RenameSession& m_session;
  QLabel* m_label = nullptr;
  QListWidget* m_list = nullptr;
  QPushButton* m_add = nullptr;
  QPushButton* m_remove = nullptr;
  QPushButton* m_up = nullptr;
  QPushButton* m_down = nullptr;
  QPushButton* m_rename = nullptr;
  // Said while the working chain cannot be written.
  QLabel* m_notKept = nullptr;
  bool m_rebuilding = false;
};

} // namespace qf
