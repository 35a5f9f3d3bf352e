// SPDX-License-Identifier: GPL-3.0-or-later
#include "LocalHttpServer.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace qf::testing {

LocalHttpServer::LocalHttpServer()
{
  connect(&m_server, &QTcpServer::newConnection, this, &LocalHttpServer::acceptConnection);
  m_server.listen(QHostAddress::LocalHost);
}

QString LocalHttpServer::address() const
{
  return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void LocalHttpServer::respond(int status, const QByteArray& body)
{
  m_status = status;
  m_body = body;
}

void LocalHttpServer::acceptConnection()
{
  while (QTcpSocket* socket = m_server.nextPendingConnection()) {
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
                            "Content-Length: " + QByteArray::number(m_body.size()) + "\r\n" +
                            "Connection: close\r\n\r\n" + m_body;
      QTimer::singleShot(m_delay, socket, [this, socket, response] {
        socket->write(response);
        socket->disconnectFromHost();
        emit responded();
      });
    });
  }
}

} // namespace qf::testing
