// SPDX-License-Identifier: GPL-3.0-or-later
// The operation tabs of the main window: every page as its form describes it (shell/OperationForms.h),
// with the window's own action and "Quit" buttons beside it. Behaviour is wired by RenameWindow.
#pragma once

#include "shell/OperationForms.h"

#include <QTabWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls the window's own rules and the tests reach by name: each is a member named as
// the control's objectName, found among the pages when they are built. A new operation needs none.
#define QF_OPERATION_HANDLES(X)                                                                              \
  X(QLineEdit, oldText)                                                                                      \
  X(QLineEdit, newText)                                                                                      \
  X(QComboBox, replaceOptions)                                                                               \
  X(QCheckBox, replaceRegexCk)                                                                               \
  X(QPushButton, replaceButton)                                                                              \
  X(QPushButton, cancelReplaceButton)                                                                        \
  X(QLineEdit, addBeforeField)                                                                               \
  X(QLineEdit, addAfterField)                                                                                \
  X(QPushButton, addButton)                                                                                  \
  X(QPushButton, cancelAddButton)                                                                            \
  X(QLineEdit, removeField)                                                                                  \
  X(QComboBox, removeOptions)                                                                                \
  X(QCheckBox, removeRegexCk)                                                                                \
  X(QLineEdit, stripField)                                                                                   \
  X(QLineEdit, stripNumberOfChars)                                                                           \
  X(QLineEdit, stripStartPosn)                                                                               \
  X(QCheckBox, stripUseExtensionCk)                                                                          \
  X(QCheckBox, stripLeadingSpaces)                                                                           \
  X(QCheckBox, stripTrailingSpaces)                                                                          \
  X(QComboBox, nameCase)                                                                                     \
  X(QComboBox, extensionCase)                                                                                \
  X(QLineEdit, startNumField)                                                                                \
  X(QLineEdit, incrementNumField)                                                                            \
  X(QLabel, textLabel)                                                                                       \
  X(QLineEdit, preceedField)                                                                                 \
  X(QComboBox, digitsMenu)                                                                                   \
  X(QComboBox, placementMenu)                                                                                \
  X(QComboBox, removeFirstMenu)                                                                              \
  X(QCheckBox, startOverCk)                                                                                  \
  X(QPushButton, numberButton)                                                                               \
  X(QPushButton, cancelNumberButton)                                                                         \
  X(QLabel, replacePatternError)                                                                             \
  X(QLabel, removePatternError)

namespace qf {

class OperationTabs : public QTabWidget {
  Q_OBJECT
public:
  explicit OperationTabs(QWidget* parent = nullptr);

  const OperationPages& pages() const { return *m_pages; }

  // Named handles, generated from QF_OPERATION_HANDLES.
#define QF_HANDLE_MEMBER(Type, name) Type* name = nullptr;
  QF_OPERATION_HANDLES(QF_HANDLE_MEMBER)
#undef QF_HANDLE_MEMBER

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
