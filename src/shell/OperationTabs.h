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

namespace qf {

class OperationTabs : public QTabWidget {
  Q_OBJECT
public:
  explicit OperationTabs(QWidget* parent = nullptr);

  const OperationPages& pages() const { return *m_pages; }

  // Named handles on the controls, for the window's own rules and for tests; a new operation
  // needs none.
  // Replace
  QLineEdit* oldText = nullptr;
  QLineEdit* newText = nullptr;
  QComboBox* replaceOptions = nullptr;
  QCheckBox* stripLeadingCkBox = nullptr;
  QCheckBox* stripTrailingCkBox = nullptr;
  QPushButton* replaceButton = nullptr;
  QPushButton* cancelReplaceButton = nullptr;
  QCheckBox* replaceRegexCk = nullptr;
  QLabel* replacePatternError = nullptr; // why the search text does not compile as a pattern
  // Prefix/Suffix
  QLineEdit* addBeforeField = nullptr;
  QLineEdit* addAfterField = nullptr;
  QCheckBox* suffixUseExtensionCk = nullptr;
  QCheckBox* prefixLeadingCkBox = nullptr;
  QCheckBox* prefixTrailingCkBox = nullptr;
  QPushButton* addButton = nullptr;
  QPushButton* cancelAddButton = nullptr;
  // Remove
  QLineEdit* removeField = nullptr;
  QComboBox* removeOptions = nullptr;
  QCheckBox* removeLeadingCkBox = nullptr;
  QCheckBox* removeTrailingCkBox = nullptr;
  QPushButton* removeButton = nullptr;
  QPushButton* cancelRemoveButton = nullptr;
  QCheckBox* removeRegexCk = nullptr;
  QLabel* removePatternError = nullptr;
  // Strip Characters
  QLineEdit* stripField = nullptr;
  QLineEdit* stripNumberOfChars = nullptr;
  QLineEdit* stripStartPosn = nullptr;
  QCheckBox* stripUseExtensionCk = nullptr;
  QCheckBox* stripLeadingSpaces = nullptr;
  QCheckBox* stripTrailingSpaces = nullptr;
  QPushButton* stripButton = nullptr;
  QPushButton* cancelStripButton = nullptr;
  // Change Case
  QComboBox* nameCase = nullptr;
  QComboBox* extensionCase = nullptr;
  QCheckBox* caseLeadingSpaces = nullptr;
  QCheckBox* caseTrailingSpaces = nullptr;
  QPushButton* changeCaseButton = nullptr;
  QPushButton* cancelChangeCaseButton = nullptr;
  // Number
  QLineEdit* startNumField = nullptr;
  QLineEdit* incrementNumField = nullptr;
  QLabel* textLabel = nullptr;
  QLineEdit* preceedField = nullptr;
  QComboBox* digitsMenu = nullptr;
  QComboBox* placementMenu = nullptr;
  QComboBox* removeFirstMenu = nullptr;
  QCheckBox* numberUseExtensionsCk = nullptr;
  QCheckBox* startOverCk = nullptr;
  QCheckBox* numberLeadingSpacesCk = nullptr;
  QCheckBox* numberTrailingSpacesCk = nullptr;
  QPushButton* numberButton = nullptr;
  QPushButton* cancelNumberButton = nullptr;

  // The action button and the "Quit" button of a tab.
  QPushButton* actionButton(int tab) const;
  QPushButton* quitButton(int tab) const;

private:
  std::optional<OperationPages> m_pages;
  std::vector<QPushButton*> m_actionButtons;
  std::vector<QPushButton*> m_quitButtons;
};

} // namespace qf
