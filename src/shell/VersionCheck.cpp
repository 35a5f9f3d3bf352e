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

namespace {

#ifndef QUILLFERN_VERSION_CHECK
#define QUILLFERN_VERSION_CHECK 1
#endif
bool s_versionCheckBuilt = QUILLFERN_VERSION_CHECK;

bool offerNewVersion(PreferencesRecord& preferences, const VersionCheckOptions& options,
                     const std::optional<QString>& body)
{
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

} // namespace

bool checkForNewVersion(PreferencesRecord& preferences, const VersionCheckOptions& options)
{
  return offerNewVersion(preferences, options,
                         fetchDocument(QUrl(versionDocumentUrl(options.server)), options.timeout));
}

void startVersionCheck(PreferencesRecord& preferences, const VersionCheckOptions& options, QObject* context,
                       std::function<void(bool)> done)
{
  fetchDocumentLater(QUrl(versionDocumentUrl(options.server)), options.timeout, context,
                     [&preferences, options, done = std::move(done)](const std::optional<QString>& body) {
                       done(offerNewVersion(preferences, options, body));
                     });
}

bool versionCheckBuilt()
{
  return s_versionCheckBuilt;
}

void setVersionCheckBuilt(bool built)
{
  s_versionCheckBuilt = built;
}

} // namespace qf
