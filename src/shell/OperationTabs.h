// The six-tab panel of the main window with every control of the operations, their captions,
// rows and initial states. Behaviour is wired by RenameWindow; this class only builds and lays out.
#pragma once

#include <QTabWidget>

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
  QWidget* buildReplaceTab();
  QWidget* buildPrefixSuffixTab();
  QWidget* buildRemoveTab();
  QWidget* buildStripTab();
  QWidget* buildChangeCaseTab();
  QWidget* buildNumberTab();
};

} // namespace qf
