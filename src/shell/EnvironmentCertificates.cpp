// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/EnvironmentCertificates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>

namespace qf {

namespace {

// A bundle of every public authority is a few hundred kilobytes; a name pointing at a device or a
// huge file must not stall the start.
constexpr qint64 maximumFileSize = 16 * 1024 * 1024;

QList<QSslCertificate> certificatesIn(const QString& path)
{
  if (!QFileInfo(path).isFile())
    return {};
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QSslCertificate::fromData(file.read(maximumFileSize), QSsl::Pem);
}

} // namespace

int trustCertificatesFromEnvironment()
{
  const QString file = qEnvironmentVariable("SSL_CERT_FILE");
  const QStringList folders =
      qEnvironmentVariable("SSL_CERT_DIR").split(QLatin1Char(':'), Qt::SkipEmptyParts);
  // Without either variable, the TLS backend is not even loaded: most starts end here.
  if (file.isEmpty() && folders.isEmpty())
    return 0;
  if (!QSslSocket::supportsSsl())
    return 0;

  QList<QSslCertificate> found;
  if (!file.isEmpty())
    found += certificatesIn(file);
  for (const QString& folder : folders) {
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo& entry : entries)
      found += certificatesIn(entry.filePath());
  }
  if (found.isEmpty())
    return 0;

  // The system's authorities are otherwise looked up per connection, and only while the list is
  // left unset; setting it ends that, so the system's join the list.
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  QList<QSslCertificate> trusted = configuration.caCertificates();
  QSet<QSslCertificate> known(trusted.cbegin(), trusted.cend());
  auto trust = [&](const QList<QSslCertificate>& certificates) {
    int added = 0;
    for (const QSslCertificate& certificate : certificates) {
      if (!certificate.isNull() && !known.contains(certificate)) {
        known.insert(certificate);
        trusted << certificate;
        ++added;
      }
    }
    return added;
  };
  trust(QSslConfiguration::systemCaCertificates());
  const int added = trust(found);
  if (added == 0)
    return 0;
  configuration.setCaCertificates(trusted);
  QSslConfiguration::setDefaultConfiguration(configuration);
  return added;
}

} // namespace qf
