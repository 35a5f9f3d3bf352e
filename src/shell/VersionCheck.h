// SPDX-License-Identifier: GPL-3.0-or-later
// The version check at start-up: fetch the version document, and when it names a version worth
// offering, show the update window and let the user answer.
#pragma once

#include "BuildInfo.h"
#include "shell/UrlOpener.h"

#include <QString>

#include <chrono>
#include <functional>

class QWidget;

namespace qf {

class preferenceClass;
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
bool checkForNewVersion(preferenceClass& preferences, const VersionCheckOptions& options = {});

} // namespace qf
