// SPDX-License-Identifier: GPL-3.0-or-later
// Tells the user that a newer version exists and records the answer in the settings record.
#pragma once

#include "shell/UrlOpener.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qf {

class PreferencesRecord;

class UpdateAvailableWindow : public QDialog {
  Q_OBJECT

public:
  UpdateAvailableWindow(PreferencesRecord& preferences, const QString& productPage, UrlOpener openUrl,
                        QWidget* parent = nullptr);

  QString newVersion() const { return m_newVersion; }
  void setNewVersion(const QString& version) { m_newVersion = version; }
  QString downloadURL() const { return m_downloadURL; }
  void setDownloadURL(const QString& address) { m_downloadURL = address; }
  void setVersionText(const QString& text);
  void setWhatsNewText(const QString& text);

  // Set by "Download Now": the program is to quit once the window has closed.
  bool quitApplication() const { return m_quitApplication; }

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void downloadNow();
  void showMoreInfo();
  void ignoreThisVersion();
  void remindLater();

  PreferencesRecord& m_preferences;
  QString m_productPage;
  UrlOpener m_openUrl;
  QString m_newVersion;
  QString m_downloadURL;
  bool m_quitApplication = false;

  QLabel* m_versionField = nullptr;
  QPlainTextEdit* m_whatsNewArea = nullptr;
  QPushButton* m_remindButton = nullptr;
};

} // namespace qf
