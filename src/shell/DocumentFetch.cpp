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

std::optional<QString> bodyOf(QNetworkReply& reply)
{
  // An HTTP status means the server answered; its body counts whatever the status. Without one
  // the request failed on the way (refused, unreachable, TLS).
  if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
    return std::nullopt;
  const int error = reply.error();
  const bool statusError =
      (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError) ||
      (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
  if (error != QNetworkReply::NoError && !statusError)
    return std::nullopt;
  return QString::fromUtf8(reply.readAll());
}

} // namespace

void fetchDocumentLater(const QUrl& address, std::chrono::milliseconds timeout, QObject* context,
                        std::function<void(std::optional<QString>)> done)
{
  if (!address.isValid()) {
    QTimer::singleShot(0, context, [done = std::move(done)] { done(std::nullopt); });
    return;
  }

  // Everything hangs off the manager, which goes with the context: an abandoned request ends there.
  auto* manager = new QNetworkAccessManager(context);
  QNetworkRequest request(address);
  // Follows redirects, but never from https down to http; certificates are verified as usual.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  QNetworkReply* reply = manager->get(request);
  auto* deadline = new QTimer(manager);
  deadline->setSingleShot(true);
  auto failed = std::make_shared<bool>(false); // timed out, or far too large
  QObject::connect(deadline, &QTimer::timeout, manager, [reply, failed] {
    *failed = true;
    reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, manager,
                   [reply, failed](qint64 received, qint64) {
                     if (received > maximumBodySize && !*failed) {
                       *failed = true;
                       reply->abort();
                     }
                   });
  QObject::connect(reply, &QNetworkReply::finished, manager,
                   [manager, reply, deadline, failed, done = std::move(done)] {
                     deadline->stop();
                     const std::optional<QString> body = *failed ? std::nullopt : bodyOf(*reply);
                     manager->deleteLater();
                     done(body);
                   });
  deadline->start(timeout);
}

std::optional<QString> fetchDocument(const QUrl& address, std::chrono::milliseconds timeout)
{
  QObject context;
  QEventLoop loop;
  std::optional<QString> body;
  bool answered = false;
  fetchDocumentLater(address, timeout, &context, [&](std::optional<QString> answer) {
    body = std::move(answer);
    answered = true;
    loop.quit();
  });
  if (!answered)
    loop.exec(QEventLoop::ExcludeUserInputEvents);
  return body;
}

} // namespace qf
