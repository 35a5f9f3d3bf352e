// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DocumentFetch.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <memory>

namespace qf {

namespace {

// A version document is a few hundred bytes; anything far larger is not one.
constexpr qint64 maximumBodySize = 1024 * 1024;

} // namespace

std::optional<QString> fetchDocument(const QUrl& address, std::chrono::milliseconds timeout)
{
  if (!address.isValid())
    return std::nullopt;

  QNetworkAccessManager manager;
  QNetworkRequest request(address);
  // Follows redirects, but never from https down to http; certificates are verified as usual.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  std::unique_ptr<QNetworkReply> reply(manager.get(request));

  QEventLoop loop;
  QTimer deadline;
  deadline.setSingleShot(true);
  bool timedOut = false;
  bool tooLarge = false;
  QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
    timedOut = true;
    reply->abort();
  });
  QObject::connect(reply.get(), &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64) {
    if (received > maximumBodySize && !tooLarge) {
      tooLarge = true;
      reply->abort();
    }
  });
  QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
  deadline.start(timeout);
  if (!reply->isFinished())
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  deadline.stop();

  if (timedOut || tooLarge)
    return std::nullopt;
  // An HTTP status means the server answered; its body counts whatever the status. Without one
  // the request failed on the way (refused, unreachable, TLS).
  if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
    return std::nullopt;
  const int error = reply->error();
  const bool statusError =
      (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
      (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
  if (error != QNetworkReply::NoError && !statusError)
    return std::nullopt;
  return QString::fromUtf8(reply->readAll());
}

} // namespace qf
