// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: it owns what outlives a single window (the rename session with the item
// list and the settings record, whether the application is frontmost) and ends the program.
#pragma once

#include "platform/FolderItem.h"
#include "session/RenameSession.h"
#include "settings/Preferences.h"

#include <QObject>

#include <functional>
#include <memory>

namespace qf {

class RenameWindow;

class App : public QObject {
  Q_OBJECT
public:
  explicit App(QObject* parent = nullptr);
  ~App() override;

  // Start-up: creates the main window (which has the session load the settings record and applies
  // it), shows it. False when the version check asked the program to end.
  bool start();

  RenameWindow* mainWindow() const { return m_window.get(); }
  // The session the main window shows: the item list, the settings, the preview and the batches.
  RenameSession& session() { return m_session; }
  // The settings record, loaded by the main window when it is created.
  PreferencesRecord& preferences() { return m_session.preferences(); }
  // Asks the maker's server whether a newer version exists. Called once, by start() once the window
  // shows, unless the record's nextVersionCheckTime is "0"; the window never waits for the answer.
  void checkForNewVersion();
  // What checkForNewVersion runs: it starts the check and calls done(true) when the user chose to
  // leave for the download (the program then ends), at once or later from the event loop. Empty
  // means no check; tests put a stand-in here.
  std::function<void(PreferencesRecord&, std::function<void(bool)> done)> versionCheck;

  // An item handed over by the system (command line, open request): joins the list at its end
  // without marking the preview.
  void openDocument(const ItemRef& item);

  // The quit command and the "Quit" buttons: the main window closes (saving the settings), then
  // the program ends with exit code 0.
  void quit();

  // Application activation, as the platform reports it.
  void activate();
  void deactivate();

  bool quitApplication = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void leaveForDownload();

  RenameSession m_session;
  std::unique_ptr<RenameWindow> m_window;
  bool m_started = false;
};

} // namespace qf
