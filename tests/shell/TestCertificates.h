// SPDX-License-Identifier: GPL-3.0-or-later
// Certificates for the TLS tests, made at run time with the openssl command in a temporary folder:
// a certificate authority of the test's own, and server certificates it signs or that sign
// themselves.
#pragma once

#include <QSslConfiguration>
#include <QString>
#include <QTemporaryDir>

namespace qf::testing {

class TestCertificates {
public:
  enum class Signer { TestAuthority, Itself };

  // Makes the authority; error() says why when that failed.
  TestCertificates();

  bool isValid() const { return m_error.isEmpty(); }
  QString error() const { return m_error; }
  // The authority's certificate, PEM.
  QString authorityFile() const;
  QString folder() const { return m_folder.path(); }

  // Makes <name>.pem and <name>.key for a server known as `subjectAltName` ("IP:127.0.0.1",
  // "DNS:example.org"). Returns the certificate's file, or an empty string (see error()).
  QString makeServerCertificate(const QString& name, const QString& subjectAltName, Signer signer);
  // What a server presents with the certificate made under `name`.
  QSslConfiguration serverConfiguration(const QString& name) const;

private:
  bool openssl(const QStringList& arguments);

  QTemporaryDir m_folder;
  QString m_error;
};

} // namespace qf::testing
