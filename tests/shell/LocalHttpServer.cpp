// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalHttpServer.h"

#include <QSslServer>
#include <QTcpSocket>
#include <QTimer>

namespace qf::testing {

LocalHttpServer::LocalHttpServer() : m_server(std::make_unique<QTcpServer>())
{
  connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::acceptConnection);
  m_server->listen(QHostAddress::LocalHost);
}

LocalHttpServer::LocalHttpServer(const QSslConfiguration& tls) : m_tls(true)
{
  auto server = std::make_unique<QSslServer>();
  server->setSslConfiguration(tls);
  // The handshake's own time-out: a refused handshake ends the connection at once anyway.
  server->setHandshakeTimeout(5000);
  connect(server.get(), &QSslServer::startedEncryptionHandshake, this, [this] { ++m_handshakes; });
  m_server = std::move(server);
  // A QSslServer offers a connection only once its handshake has succeeded.
  connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, &LocalHttpServer::acceptConnection);
  m_server->listen(QHostAddress::LocalHost);
}

QString LocalHttpServer::address() const
{
  return QStringLiteral("%1://127.0.0.1:%2")
      .arg(m_tls ? QLatin1String("https") : QLatin1String("http"))
      .arg(m_server->serverPort());
}

void LocalHttpServer::respond(int status, const QByteArray& body)
{
  m_status = status;
  m_body = body;
  m_location.clear();
}

void LocalHttpServer::redirectTo(const QString& location)
{
  m_status = 302;
  m_body.clear();
  m_location = location.toUtf8();
}

void LocalHttpServer::acceptConnection()
{
  while (QTcpSocket* socket = m_server->nextPendingConnection()) {
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    auto request = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, request] {
      *request += socket->readAll();
      if (!request->contains("\r\n\r\n"))
        return;
      const QList<QByteArray> requestLine = request->left(request->indexOf("\r\n")).split(' ');
      m_paths << QString::fromLatin1(requestLine.value(1));
      if (m_silent)
        return;
      QByteArray response = "HTTP/1.1 " + QByteArray::number(m_status) + " Status\r\n" +
                            "Content-Type: text/plain; charset=utf-8\r\n" +
                            "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n";
      if (!m_location.isEmpty())
        response += "Location: " + m_location + "\r\n";
      response += "Connection: close\r\n\r\n" + m_body;
      QTimer::singleShot(m_delay, socket, [this, socket, response] {
        socket->write(response);
        socket->disconnectFromHost();
        emit responded();
      });
    });
  }
}

} // namespace qf::testing
