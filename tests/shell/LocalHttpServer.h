// SPDX-License-Identifier: GPL-3.0-or-later
// A small HTTP or HTTPS server on 127.0.0.1 for the version check's tests: it answers every GET with
// one fixed response, at once or after a delay, or, when silent, accepts the connection and never
// answers.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSslConfiguration>
#include <QStringList>
#include <QTcpServer>

#include <chrono>
#include <memory>

namespace qf::testing {

class LocalHttpServer : public QObject {
  Q_OBJECT

public:
  LocalHttpServer();
  // HTTPS, with the certificate and key of `tls`.
  explicit LocalHttpServer(const QSslConfiguration& tls);

  // "http://127.0.0.1:<port>" (or https): the server part of an address, as the check takes it.
  QString address() const;
  void respond(int status, const QByteArray& body);
  // Answers with a "302 Found" that sends the client on to `location`.
  void redirectTo(const QString& location);
  void setSilent(bool silent) { m_silent = silent; }
  void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }
  // The request targets received so far ("/versions/..."): over HTTPS, only after a handshake the
  // client accepted.
  QStringList requestedPaths() const { return m_paths; }
  // HTTPS: how many TLS handshakes clients began, whatever became of them.
  int handshakesStarted() const { return m_handshakes; }

signals:
  // A response has just been written.
  void responded();

private:
  void acceptConnection();

  std::unique_ptr<QTcpServer> m_server;
  bool m_tls = false;
  int m_status = 200;
  QByteArray m_body;
  QByteArray m_location;
  bool m_silent = false;
  std::chrono::milliseconds m_delay{0};
  QStringList m_paths;
  int m_handshakes = 0;
};

} // namespace qf::testing
