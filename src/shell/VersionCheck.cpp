// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/VersionCheck.h"

#include "settings/Preferences.h"
#include "shell/DocumentFetch.h"
#include "shell/UpdateAvailableWindow.h"
#include "update/VersionDocument.h"

namespace qf {

void VersionCheckOptions::defaultShowModal(UpdateAvailableWindow& window)
{
  window.exec();
}

bool checkForNewVersion(preferenceClass& preferences, const VersionCheckOptions& options)
{
  const std::optional<QString> body =
      fetchDocument(QUrl(versionDocumentUrl(options.server)), options.timeout);
  if (!body || body->isEmpty())
    return false;

  const VersionDocument document = VersionDocument::parse(*body);
  if (!offersNewVersion(document.version, options.runningVersion, preferences.lastCheckedVersion))
    return false;

  UpdateAvailableWindow window(preferences, productPageUrl(options.server), options.openUrl, options.parent);
  window.setDownloadURL(document.downloadUrl);
  window.setVersionText(versionLineText(options.runningVersion, document.version));
  window.setWhatsNewText(whatsNewText(document.version, document.notes));
  window.setNewVersion(document.version);
  options.showModal(window);
  return window.quitApplication();
}

} // namespace qf
