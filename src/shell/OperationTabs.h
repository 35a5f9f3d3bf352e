// SPDX-License-Identifier: GPL-3.0-or-later
// The operation tabs of the main window: every page as its form describes it (shell/OperationForms.h),
// with the window's own action and "Quit" buttons beside it. Behaviour is wired by RenameWindow.
#pragma once

#include "shell/ControlNames.h"
#include "shell/OperationForms.h"

#include <QTabWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qf {

class OperationTabs : public QTabWidget {
  Q_OBJECT
public:
  explicit OperationTabs(QWidget* parent = nullptr);

  const OperationPages& pages() const { return *m_pages; }

  // Named handles on the controls of QF_NAMED_CONTROLS, each named as the control.
#define QF_HANDLE_MEMBER(Type, name) Type* name = nullptr;
  QF_NAMED_CONTROLS(QF_HANDLE_MEMBER)
#undef QF_HANDLE_MEMBER
  // Why the search text of Replace or Remove does not compile (patternError of its tab).
  QLabel* replacePatternError = nullptr;
  QLabel* removePatternError = nullptr;

  // The action button and the "Quit" button of a tab.
  QPushButton* actionButton(int tab) const;
  QPushButton* quitButton(int tab) const;
  // Of a tab whose operation has a pattern field: that field, and the line under the controls
  // that says why the pattern does not compile; nullptr on the other tabs.
  QLineEdit* patternField(int tab) const;
  QLabel* patternError(int tab) const;

private:
  std::optional<OperationPages> m_pages;
  std::vector<QPushButton*> m_actionButtons;
  std::vector<QPushButton*> m_quitButtons;
  std::vector<QLabel*> m_patternErrors;
};

} // namespace qf
