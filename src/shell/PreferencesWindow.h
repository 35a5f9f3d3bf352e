// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences dialog: the start-up defaults of every tab, the folder scope and the start tab,
// the choice between most-recent and defaults mode, and the update check. It edits the settings
// record in memory; the record reaches the file when the main window closes.
#pragma once

#include "shell/OperationForms.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTabWidget;

namespace qf {

class PreferencesRecord;

class PreferencesWindow : public QDialog {
  Q_OBJECT

public:
  explicit PreferencesWindow(PreferencesRecord& preferences, QWidget* parent = nullptr);

  // Whether the user has changed the update check box; only then does OK rewrite the check time.
  bool versionCheckChanged() const { return m_versionCheckChanged; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void openingStep();
  void useRecentToggled();
  void showTabDefaults();
  void folderScopeDefaultChanged();
  void takeEditsAndAccept();

  PreferencesRecord& m_preferences;
  bool m_versionCheckChanged = false;

  QCheckBox* m_useRecentCheckbox = nullptr;
  QLabel* m_defaultLabel = nullptr;
  QComboBox* m_defaultTabMenu = nullptr;
  QTabWidget* m_defaultsTabs = nullptr;
  QComboBox* m_folderPopupDefault = nullptr;
  QCheckBox* m_versionCheckBox = nullptr;

  std::optional<OperationPages> m_pages;
};

} // namespace qf
