// SPDX-License-Identifier: GPL-3.0-or-later
// One synchronous HTTP(S) GET with a time-out, for the small version-information document.
#pragma once

#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace qf {

// The body as text (UTF-8), or nothing when the request fails: no connection, a time-out, a
// certificate that does not verify, or a body larger than a version document can be. The HTTP
// status is not looked at: an error page comes back as its body.
std::optional<QString> fetchDocument(const QUrl& address,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(10));

} // namespace qf
