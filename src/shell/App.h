// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: it owns what outlives a single window (the item list, the settings
// record, the one-second timer, whether the application is frontmost) and ends the program.
#pragma once

#include "platform/FolderItem.h"
#include "settings/Preferences.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace qf {

class RenameWindow;

class App : public QObject {
  Q_OBJECT
public:
  explicit App(QObject* parent = nullptr);
  ~App() override;

  // The one App of the running program (the last one created), or nullptr.
  static App* instance();

  // Start-up: creates the main window (which creates, loads and applies the settings record),
  // shows it and starts the timer. False when the version check asked the program to end.
  bool start();

  RenameWindow* mainWindow() const { return m_window.get(); }
  // The settings record, loaded by the main window when it is created.
  preferenceClass& preferences() { return m_preferences; }

  // The list refresh, run by every tick of the timer.
  void doUpdateFilelist();
  // Asks the maker's server whether a newer version exists. Called once, by start() once the window
  // shows, unless the record's nextVersionCheckTime is "0"; the window never waits for the answer.
  void checkForNewVersion();
  // What checkForNewVersion runs: it starts the check and calls done(true) when the user chose to
  // leave for the download (the program then ends), at once or later from the event loop. Empty
  // means no check; tests put a stand-in here.
  std::function<void(preferenceClass&, std::function<void(bool)> done)> versionCheck;

  // An item handed over by the system (command line, open request): joins the list at its end
  // without marking the preview.
  void openDocument(const ItemRef& item);

  // The quit command and the "Quit" buttons: the main window closes (saving the settings), then
  // the program ends with exit code 0.
  void quit();

  // Application activation, as the platform reports it.
  void activate();
  void deactivate();

  // Changes of the item list go through these, so a drag can tell whether the list changed
  // between its start and its drop.
  void appendItem(const ItemRef& item);
  void clearItems();
  quint64 itemListGeneration() const { return m_generation; }
  void noteItemListReordered() { ++m_generation; }

  ItemList items;
  QTimer updateTimer;
  bool appActive = true;
  bool quitApplication = false;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void timerTick();
  void leaveForDownload();

  preferenceClass m_preferences;
  std::unique_ptr<RenameWindow> m_window;
  quint64 m_generation = 0;
  bool m_listRefreshRunning = false;
  bool m_started = false;
};

} // namespace qf
