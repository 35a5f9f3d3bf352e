// SPDX-License-Identifier: GPL-3.0-or-later
// How the program hands a web address to the user's browser. Dialogs take one of these so that
// tests can put a recorder in its place and never start a browser.
#pragma once

#include <QDesktopServices>
#include <QUrl>

#include <functional>

namespace qf {

using UrlOpener = std::function<void(const QUrl&)>;

inline UrlOpener systemUrlOpener()
{
  return [](const QUrl& url) { QDesktopServices::openUrl(url); };
}

// Only web pages go to the browser: an address from outside must not open a local file or start
// another program through a custom scheme.
inline bool isWebAddress(const QUrl& url)
{
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

} // namespace qf
