// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestCertificates.h"

#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>

namespace qf::testing {

namespace {

// Small elliptic-curve keys: quick to make, and every TLS backend speaks them.
const QStringList newKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                            QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes")};

// Makes throwaway TLS certificates for tests by running the openssl command-line tool inside a
// temporary folder. The constructor first makes a certificate authority from a key and a
// self-signed certificate. makeServerCertificate then makes a key and signing request for a name
// and signs it with its own key or with that authority, leaving name.key, name.csr, name.ext and
// name.pem in the folder. serverConfiguration reads a name's certificate and key back for a server
// socket. Each failure records its reason in m_error, and readAll gives empty bytes for a file it
// cannot open.
QByteArray readAll(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TestCertificates::TestCertificates()
{
  if (!m_folder.isValid()) {
    m_error = QStringLiteral("no temporary folder: ") + m_folder.errorString();
    return;
  }
  // The authority is marked CA:TRUE with keyCertSign, so openssl accepts it as -CA for later
  // server certificates; -nodes in newKey leaves every key unencrypted, so no signing step asks
  // for a password.
  openssl(QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + newKey +
          QStringList{QStringLiteral("-keyout"), QStringLiteral("authority.key"), QStringLiteral("-out"),
                      QStringLiteral("authority.pem"), QStringLiteral("-days"), QStringLiteral("2"),
                      QStringLiteral("-subj"), QStringLiteral("/CN=Quillfern test authority"),
                      QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                      QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
}

QString TestCertificates::authorityFile() const
{
  return m_folder.filePath(QStringLiteral("authority.pem"));
}

QString TestCertificates::makeServerCertificate(const QString& name, const QString& subjectAltName,
                                                Signer signer)
{
  if (!isValid())
    return {};
  const QString key = name + QStringLiteral(".key");
  const QString certificate = name + QStringLiteral(".pem");
  const QStringList subject = {QStringLiteral("-subj"), QStringLiteral("/CN=") + name};
  // The subjectAltName argument goes into the extension file unchanged, so it must already be in
  // openssl's syntax, for example "DNS:localhost".
  const QString extensions = QStringLiteral("subjectAltName=%1\nbasicConstraints=CA:FALSE\n"
                                            "keyUsage=digitalSignature\nextendedKeyUsage=serverAuth\n")
                                 .arg(subjectAltName);
  QFile extensionFile(m_folder.filePath(name + QStringLiteral(".ext")));
  // A folder that cannot be written returns an empty path and names the file in m_error.
  if (!extensionFile.open(QIODevice::WriteOnly) || extensionFile.write(extensions.toUtf8()) < 0) {
    m_error = QStringLiteral("cannot write ") + extensionFile.fileName();
    return {};
  }
  extensionFile.close();

  // Both kinds sign the same request with the same extensions: only the signer differs.
  QStringList sign = {QStringLiteral("x509"),        QStringLiteral("-req"), QStringLiteral("-in"),
                      name + QStringLiteral(".csr"), QStringLiteral("-out"), certificate,
                      QStringLiteral("-days"),       QStringLiteral("2"),    QStringLiteral("-extfile"),
                      name + QStringLiteral(".ext")};
  // Itself signs the request with its own new key; otherwise the authority signs it, and
  // -CAcreateserial makes the serial file the first time.
  if (signer == Signer::Itself)
    sign += {QStringLiteral("-signkey"), key};
  else
    sign += {QStringLiteral("-CA"), QStringLiteral("authority.pem"), QStringLiteral("-CAkey"),
             QStringLiteral("authority.key"), QStringLiteral("-CAcreateserial")};
  // The && skips signing when the request fails, so m_error keeps that first failure.
  const bool made = openssl(QStringList{QStringLiteral("req"), QStringLiteral("-new")} + newKey + subject +
                            QStringList{QStringLiteral("-keyout"), key, QStringLiteral("-out"),
                                        name + QStringLiteral(".csr")}) &&
                    openssl(sign);
  return made ? m_folder.filePath(certificate) : QString();
}

QSslConfiguration TestCertificates::serverConfiguration(const QString& name) const
{
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.setLocalCertificate(
      QSslCertificate(readAll(m_folder.filePath(name + QStringLiteral(".pem")))));
  configuration.setPrivateKey(
      QSslKey(readAll(m_folder.filePath(name + QStringLiteral(".key"))), QSsl::Ec, QSsl::Pem));
  // With VerifyNone the server never asks the client for a certificate.
  configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
  return configuration;
}

bool TestCertificates::openssl(const QStringList& arguments)
{
  QProcess process;
  // The relative file names in every argument list resolve inside the temporary folder.
  process.setWorkingDirectory(m_folder.path());
  process.start(QStringLiteral("openssl"), arguments);
  // A timeout after sixty seconds, a crash or a nonzero exit code all fail, and the message
  // carries the arguments and openssl's error output.
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    m_error = QStringLiteral("openssl %1 failed: %2 %3")
                  .arg(arguments.join(QLatin1Char(' ')), process.errorString(),
                       QString::fromLocal8Bit(process.readAllStandardError()));
    return false;
  }
  return true;
}

} // namespace qf::testing
