// The preferences dialog: the start-up defaults of every tab, the folder scope and the start tab,
// the choice between most-recent and defaults mode, and the update check. It edits the settings
// record in memory; the record reaches the file when the main window closes.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qf {

class preferenceClass;

class PreferencesWindow : public QDialog {
  Q_OBJECT

public:
  explicit PreferencesWindow(preferenceClass& preferences, QWidget* parent = nullptr);

  // Whether the user has changed the update check box; only then does OK rewrite the check time.
  bool check4UpdatesChanged() const { return m_check4UpdatesChanged; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QWidget* buildReplaceTab();
  QWidget* buildPrefixSuffixTab();
  QWidget* buildRemoveTab();
  QWidget* buildStripTab();
  QWidget* buildChangeCaseTab();
  QWidget* buildNumberTab();

  void openingStep();
  void useRecentCheckbox_Action();
  void functionTab_Change();
  void folderPopupDefault_Change();
  void caseMenu_Change(QComboBox* menu);
  void numberField_TextChange(QLineEdit* changed, QLineEdit* other);
  void PrefOKButton_Action();

  preferenceClass& m_preferences;
  bool m_check4UpdatesChanged = false;

  QCheckBox* m_useRecentCheckbox = nullptr;
  QLabel* m_defaultLabel = nullptr;
  QComboBox* m_defaultTabMenu = nullptr;
  QTabWidget* m_functionTab = nullptr;
  QComboBox* m_folderPopupDefault = nullptr;
  QCheckBox* m_check4UpdatesCheckbox = nullptr;

  // Replace
  QLineEdit* m_oldTextDefault = nullptr;
  QLineEdit* m_newTextDefault = nullptr;
  QComboBox* m_replaceOptionsDefault = nullptr;
  QCheckBox* m_replaceLeadingCkBoxDefault = nullptr;
  QCheckBox* m_replaceTrailingCkBoxDefault = nullptr;
  QCheckBox* m_replaceRegexCkDefault = nullptr;
  // Prefix/Suffix
  QLineEdit* m_addBeforeFieldDefault = nullptr;
  QLineEdit* m_addAfterFieldDefault = nullptr;
  QCheckBox* m_suffixUseExtensionCkDefault = nullptr;
  QCheckBox* m_prefixLeadingCkBoxDefault = nullptr;
  QCheckBox* m_prefixTrailingCkBoxDefault = nullptr;
  // Remove
  QLineEdit* m_removeFieldDefault = nullptr;
  QComboBox* m_removeOptionsDefault = nullptr;
  QCheckBox* m_removeLeadingCkBoxDefault = nullptr;
  QCheckBox* m_removeTrailingCkBoxDefault = nullptr;
  QCheckBox* m_removeRegexCkDefault = nullptr;
  // Strip Characters
  QLineEdit* m_stripFieldDefault = nullptr;
  QLineEdit* m_stripNumberOfCharsDefault = nullptr;
  QLineEdit* m_stripStartPosnDefault = nullptr;
  QCheckBox* m_stripUseExtensionCkDefault = nullptr;
  QCheckBox* m_stripLeadingCkBoxDefault = nullptr;
  QCheckBox* m_stripTrailingCkBoxDefault = nullptr;
  // Change Case
  QComboBox* m_nameCaseDefault = nullptr;
  QComboBox* m_extensionCaseDefault = nullptr;
  QCheckBox* m_caseLeadingSpacesDefault = nullptr;
  QCheckBox* m_caseTrailingSpacesDefault = nullptr;
  // Number
  QLineEdit* m_startNumFieldDefault = nullptr;
  QLineEdit* m_incrementNumFieldDefault = nullptr;
  QLineEdit* m_preceedFieldDefault = nullptr;
  QComboBox* m_digitsMenuDefault = nullptr;
  QComboBox* m_placementMenuDefault = nullptr;
  QComboBox* m_removeFirstMenuDefault = nullptr;
  QCheckBox* m_numberUseExtensionsCkDefault = nullptr;
  QCheckBox* m_startOverCkDefault = nullptr;
  QCheckBox* m_numberLeadingSpacesCkDefault = nullptr;
  QCheckBox* m_numberTrailingSpacesCkDefault = nullptr;
};

} // namespace qf
