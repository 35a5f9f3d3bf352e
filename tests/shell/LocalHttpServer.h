// SPDX-License-Identifier: GPL-3.0-or-later
// A small HTTP server on 127.0.0.1 for the version check's tests: it answers every GET with one
// fixed response, at once or after a delay, or, when silent, accepts the connection and never
// answers.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

#include <chrono>

namespace qf::testing {

class LocalHttpServer : public QObject {
  Q_OBJECT

public:
  LocalHttpServer();

  // "http://127.0.0.1:<port>": the server part of an address, as the check takes it.
  QString address() const;
  void respond(int status, const QByteArray& body);
  void setSilent(bool silent) { m_silent = silent; }
  void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }
  // The request targets received so far ("/versions/...").
  QStringList requestedPaths() const { return m_paths; }

signals:
  // A response has just been written.
  void responded();

private:
  void acceptConnection();

  QTcpServer m_server;
  int m_status = 200;
  QByteArray m_body;
  bool m_silent = false;
  std::chrono::milliseconds m_delay{0};
  QStringList m_paths;
};

} // namespace qf::testing
