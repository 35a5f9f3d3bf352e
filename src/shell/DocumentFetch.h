// SPDX-License-Identifier: GPL-3.0-or-later
// One HTTP(S) GET with a time-out, for the small version-information document: waited for, or
// answered later from the event loop.
#pragma once

#include <QString>
#include <QUrl>

class QObject;

#include <chrono>
#include <functional>
#include <optional>

namespace qf {

// The body as text (UTF-8), or nothing when the request fails: no connection, a time-out, a
// certificate that does not verify, or a body larger than a version document can be. The HTTP
// status is not looked at: an error page comes back as its body.
std::optional<QString> fetchDocument(const QUrl& address,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The same request without waiting: returns at once, and done gets the answer from the event loop.
// When context is destroyed first, the request is abandoned and done is never called.
void fetchDocumentLater(const QUrl& address, std::chrono::milliseconds timeout, QObject* context,
                        std::function<void(std::optional<QString>)> done);

} // namespace qf
