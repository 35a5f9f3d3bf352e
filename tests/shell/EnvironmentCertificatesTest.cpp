// SPDX-License-Identifier: GPL-3.0-or-later
// Certificates named by SSL_CERT_FILE and SSL_CERT_DIR join the system's in the default TLS
// configuration; names that lead to no new certificate change nothing.
#include "TestCertificates.h"

#include "shell/EnvironmentCertificates.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QSslCertificate>
#include <QSslSocket>
#include <QTest>

namespace {

// Tests that qf::trustCertificatesFromEnvironment adds certificates named by SSL_CERT_FILE and
// SSL_CERT_DIR to the default TLS configuration. initTestCase makes two certificates and writes
// them into a temporary folder as bundles, single files, OpenSSL-style folders, a non-certificate
// and a copy of a system certificate. Each data row names a file and a colon-separated list of
// folders relative to that folder. The test then checks the returned count, which certificates end
// up trusted, that every system certificate stays, that none appears twice, and that a second call
// adds nothing. cleanup restores the saved configuration and unsets both variables so no row
// affects the next.
bool write(const QString& path, const QByteArray& data)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// A file that cannot be opened gives an empty array rather than an error.
QByteArray contentsOf(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class EnvironmentCertificatesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<qf::testing::TestCertificates> m_made;
  // Holds every file the rows point at; QTemporaryDir removes it when the test object is
  // destroyed.
  QTemporaryDir m_place;
  // Keys are "authority" and "other", matching the names in each row's added list.
  QHash<QString, QSslCertificate> m_certificates; // by the names the rows use
  // Default configuration as it was before any row ran, restored by cleanup.
  QSslConfiguration m_pristine;

  // Keeps empty parts empty so gaps in a folder list survive, e.g. "missing::certs" becomes
  // "<place>/missing::<place>/certs".
  QString path(const QString& relative) const
  {
    QStringList parts;
    for (const QString& part : relative.split(QLatin1Char(':')))
      parts << (part.isEmpty() ? QString() : m_place.filePath(part));
    return parts.join(QLatin1Char(':'));
  }

private slots:
  void initTestCase()
  {
    if (!QSslSocket::supportsSsl())
      QSKIP("This Qt has no TLS backend: there is no TLS configuration to add certificates to.");
    m_made = std::make_unique<qf::testing::TestCertificates>();
    const QString other =
        m_made->makeServerCertificate(QStringLiteral("other"), QStringLiteral("DNS:other.test"),
                                      qf::testing::TestCertificates::Signer::Itself);
    QVERIFY2(m_made->isValid(), qPrintable(m_made->error()));
    const QByteArray authorityPem = contentsOf(m_made->authorityFile());
    const QByteArray otherPem = contentsOf(other);
    m_certificates[QStringLiteral("authority")] = QSslCertificate(authorityPem);
    m_certificates[QStringLiteral("other")] = QSslCertificate(otherPem);
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();

    // bundle.pem holds both; certs/ holds the authority under a hashed name as OpenSSL's folders do,
    // beside a text file and a subfolder, which are not read; certs2/ holds the other one.
    QDir place(m_place.path());
    QVERIFY(place.mkpath(QStringLiteral("certs/nested")) && place.mkpath(QStringLiteral("certs2")));
    QVERIFY(write(m_place.filePath(QStringLiteral("bundle.pem")), authorityPem + otherPem));
    QVERIFY(write(m_place.filePath(QStringLiteral("authority.pem")), authorityPem));
    QVERIFY(write(m_place.filePath(QStringLiteral("certs/5d3f2a1c.0")), authorityPem));
    QVERIFY(write(m_place.filePath(QStringLiteral("certs/README")), "not a certificate\n"));
    QVERIFY(write(m_place.filePath(QStringLiteral("certs/nested/other.pem")), otherPem));
    QVERIFY(write(m_place.filePath(QStringLiteral("certs2/other.pem")), otherPem));
    QVERIFY(write(m_place.filePath(QStringLiteral("garbage.pem")),
                  "-----BEGIN CERTIFICATE-----\nbm90IGEgY2VydGlmaWNhdGU=\n-----END CERTIFICATE-----\n"));
    // When the system has no certificates this file is empty, so the row still expects nothing to
    // be added.
    QVERIFY(write(m_place.filePath(QStringLiteral("system.pem")),
                  system.isEmpty() ? QByteArray() : system.first().toPem()));
    // Captured only after all files are written and before any row sets a variable.
    m_pristine = QSslConfiguration::defaultConfiguration();
  }

  void cleanup()
  {
    QSslConfiguration::setDefaultConfiguration(m_pristine);
    qunsetenv("SSL_CERT_FILE");
    qunsetenv("SSL_CERT_DIR");
  }

  void addsToTheSystems_data()
  {
    QTest::addColumn<QString>("file");    // relative to the test's folder
    QTest::addColumn<QString>("folders"); // the same, ':' between folders
    QTest::addColumn<QStringList>("added");

    const QStringList both = {QStringLiteral("authority"), QStringLiteral("other")};
    QTest::newRow("file/bundle") << "bundle.pem"
                                 << "" << both;
    // certs also holds README and nested/other.pem, yet only the authority is expected, so neither
    // the text file nor the subfolder counts.
    QTest::newRow("folder/hashedNamesOnlyFilesRead") << ""
                                                     << "certs" << QStringList{"authority"};
    // The missing folder and the empty entry between colons are passed over, while certs and
    // certs2 together supply both certificates.
    QTest::newRow("folder/listWithGaps") << ""
                                         << "missing::certs:certs2" << both;
    QTest::newRow("fileAndFolder") << "authority.pem"
                                   << "certs2" << both;
    // The authority reaches the function through both the file and the folder but is counted once.
    QTest::newRow("fileAndFolder/sameCertificateOnce") << "authority.pem"
                                                       << "certs" << QStringList{"authority"};
    QTest::newRow("unchanged/unset") << ""
                                     << "" << QStringList();
    QTest::newRow("unchanged/missingFile") << "missing.pem"
                                           << "" << QStringList();
    QTest::newRow("unchanged/missingFolder") << ""
                                             << "missing" << QStringList();
    QTest::newRow("unchanged/folderAsFile") << "certs"
                                            << "" << QStringList();
    QTest::newRow("unchanged/fileAsFolder") << ""
                                            << "bundle.pem" << QStringList();
    QTest::newRow("unchanged/notACertificate") << "garbage.pem"
                                               << "" << QStringList();
    QTest::newRow("unchanged/alreadyASystemOne") << "system.pem"
                                                 << "" << QStringList();
  }

  void addsToTheSystems()
  {
    QFETCH(QString, file);
    QFETCH(QString, folders);
    QFETCH(QStringList, added);
    if (!file.isEmpty())
      qputenv("SSL_CERT_FILE", path(file).toLocal8Bit());
    if (!folders.isEmpty())
      qputenv("SSL_CERT_DIR", path(folders).toLocal8Bit());
    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();

    // The return value is the number of certificates newly added, so unchanged rows expect 0.
    QCOMPARE(qf::trustCertificatesFromEnvironment(), int(added.size()));

    const QSslConfiguration after = QSslConfiguration::defaultConfiguration();
    // Rows that add nothing require the configuration to be unchanged, not merely to hold the same
    // certificates.
    if (added.isEmpty()) {
      QVERIFY(after == before);
      return;
    }
    const QList<QSslCertificate> trusted = after.caCertificates();
    // Each known certificate must be trusted exactly when the row lists it; for fileAndFolder the
    // authority comes from authority.pem and the other from certs2.
    for (auto certificate = m_certificates.cbegin(); certificate != m_certificates.cend(); ++certificate)
      QVERIFY2(trusted.contains(certificate.value()) == added.contains(certificate.key()),
               qPrintable(certificate.key()));
    const QList<QSslCertificate> system = QSslConfiguration::systemCaCertificates();
    for (const QSslCertificate& certificate : system)
      QVERIFY2(trusted.contains(certificate), qPrintable(certificate.subjectDisplayName()));
    // A set no smaller than the list shows that no certificate was added twice.
    QCOMPARE(QSet<QSslCertificate>(trusted.cbegin(), trusted.cend()).size(), trusted.size());

    // A second call finds nothing new and leaves the configuration alone.
    QCOMPARE(qf::trustCertificatesFromEnvironment(), 0);
    QVERIFY(QSslConfiguration::defaultConfiguration() == after);
  }
};

QTEST_GUILESS_MAIN(EnvironmentCertificatesTest)
#include "EnvironmentCertificatesTest.moc"
