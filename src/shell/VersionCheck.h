// SPDX-License-Identifier: GPL-3.0-or-later
// The version check at start-up: fetch the version document, and when it names a version worth
// offering, show the update window and let the user answer.
#pragma once

#include "BuildInfo.h"
#include "shell/UrlOpener.h"

#include <QString>

#include <chrono>
#include <functional>

class QObject;
class QWidget;

namespace qf {

class PreferencesRecord;
class UpdateAvailableWindow;

struct VersionCheckOptions {
  QString server = QString::fromLatin1(build::makerUrl);
  QString runningVersion = QString::fromLatin1(build::shortVersion);
  std::chrono::milliseconds timeout = std::chrono::seconds(10);
  QWidget* parent = nullptr;
  UrlOpener openUrl = systemUrlOpener();
  // Shows the window modally and returns once it has closed.
  std::function<void(UpdateAvailableWindow&)> showModal = defaultShowModal;

  static void defaultShowModal(UpdateAvailableWindow& window);
};

// Returns true when the user chose "Download Now": the program is then to quit. Any failure of
// the request, or an empty answer, ends the check quietly with false.
bool checkForNewVersion(PreferencesRecord& preferences, const VersionCheckOptions& options = {});

// The same check without waiting for the server: returns at once, and done(leave) follows from the
// event loop once the answer has been dealt with (after the update window, when one is shown). When
// context is destroyed first, nothing follows. preferences must outlive context.
void startVersionCheck(PreferencesRecord& preferences, const VersionCheckOptions& options, QObject* context,
                       std::function<void(bool)> done);

// Whether this build checks for new versions at all. Builds for distributions leave the check out:
// updates come with the system's packages. Settable so that tests see both kinds of build.
bool versionCheckBuilt();
void setVersionCheckBuilt(bool built);

} // namespace qf
