// SPDX-License-Identifier: GPL-3.0-or-later
// The version check against real HTTP and HTTPS servers on 127.0.0.1, and the answers of the update
// window.
#include "LocalHttpServer.h"
#include "TestCertificates.h"

#include "settings/Preferences.h"
#include "shell/App.h"
#include "shell/EnvironmentCertificates.h"
#include "shell/RenameWindow.h"
#include "shell/UpdateAvailableWindow.h"
#include "shell/VersionCheck.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

// What the window showed, as the check filled it.
struct Shown {
  // Counts the calls to showModal, so a test can tell "never shown" from "shown once"; the other
  // fields keep what the last call read from the window.
  int count = 0;
  QString versionLine;
  QString whatsNew;
  QString newVersion;
  QString downloadURL;
};

// A record as on first run, with the ignored version set by the caller and the next check time set
// to a fixed marker text, so a test can tell whether the check or an answer rewrote either field.
qf::PreferencesRecord freshRecord(const QString& lastChecked)
{
  qf::PreferencesRecord record;
  record.resetToFirstRunDefaults();
  record.lastCheckedVersion = lastChecked;
  record.nextVersionCheckTime = QStringLiteral("1/2/25");
  return record;
}

// Four lines, read in order as name, version, download address and notes; 1.8.5 is one step after
// the 1.8.4 that options() sets as running, so this document is offered.
const QByteArray newerDocument = "Quillfern\n1.8.5\nhttps://example.org/download\nFaster previews.\n";

} // namespace

class VersionCheckTest : public QObject {
  Q_OBJECT

  // For the HTTPS cases, made once: "trusted" is signed by the test's own authority for 127.0.0.1,
  // "wrongHost" by the same authority for another name, "selfSigned" by itself for 127.0.0.1.
  std::unique_ptr<qf::testing::TestCertificates> m_certificates;
  // The default TLS configuration as it was before any test trusted the authority; cleanup() puts
  // it back so one test's trust does not carry into the next.
  QSslConfiguration m_pristineTls;

  // The authority joins the trusted ones the way the program takes it: through SSL_CERT_FILE.
  bool trustTestAuthority()
  {
    // Only the variable is set here; the authority counts as trusted once
    // trustCertificatesFromEnvironment() has read it, and the test demands that the call return 1.
    qputenv("SSL_CERT_FILE", m_certificates->authorityFile().toLocal8Bit());
    return qf::trustCertificatesFromEnvironment() == 1;
  }

  // The check as the program starts it, waited for: whether the program is to leave, or nothing
  // when the check never ended.
  static std::optional<bool> runCheck(qf::PreferencesRecord& record, const qf::VersionCheckOptions& check)
  {
    // Owner passed to startVersionCheck; it lives only as long as this wait.
    QObject context;
    std::optional<bool> leave;
    qf::startVersionCheck(record, check, &context, [&leave](bool answer) { leave = answer; });
    // qWaitFor keeps processing events until the callback has set `leave` or 20000 ms pass; a
    // timeout gives nullopt, so a hung check fails the comparison instead of blocking the run.
    if (!QTest::qWaitFor([&leave] { return leave.has_value(); }, 20000))
      return std::nullopt;
    return leave;
  }

  // Options that reach the test's server, record every opened address and note the window
  // instead of showing it; `answer` then presses a button (empty: the window is closed unanswered).
  qf::VersionCheckOptions options(const QString& server, Shown& shown, QList<QUrl>& opened,
                                  const QString& answer = {})
  {
    qf::VersionCheckOptions result;
    result.server = server;
    // One version below the 1.8.5 of the test documents, so those documents count as newer.
    result.runningVersion = QStringLiteral("1.8.4");
    result.timeout = 5s;
    // Addresses are only recorded, so a test can check which ones would have gone to the browser.
    result.openUrl = [&opened](const QUrl& url) { opened << url; };
    // `answer` is captured by value because the lambda outlives this call; `shown` and `opened`
    // must outlive the check.
    result.showModal = [&shown, answer](qf::UpdateAvailableWindow& window) {
      ++shown.count;
      shown.versionLine = window.findChild<QLabel*>(QStringLiteral("versionField"))->text();
      shown.whatsNew = window.findChild<QPlainTextEdit*>(QStringLiteral("WhatsNewArea"))->toPlainText();
      shown.newVersion = window.newVersion();
      shown.downloadURL = window.downloadURL();
      // The button is found by object name; a name that matches no button gives a null pointer
      // here.
      if (!answer.isEmpty())
        window.findChild<QPushButton*>(answer)->click();
    };
    return result;
  }

private slots:
  void initTestCase()
  {
    // Without SSL m_certificates stays null, and each HTTPS test checks that pointer to skip.
    if (!QSslSocket::supportsSsl())
      return; // the HTTPS cases skip, each saying why
    // Taken before any certificate or trust change, so it is the configuration every later test
    // starts from.
    m_pristineTls = QSslConfiguration::defaultConfiguration();
    m_certificates = std::make_unique<qf::testing::TestCertificates>();
    using Signer = qf::testing::TestCertificates::Signer;
    m_certificates->makeServerCertificate(QStringLiteral("trusted"), QStringLiteral("IP:127.0.0.1"),
                                          Signer::TestAuthority);
    m_certificates->makeServerCertificate(QStringLiteral("wrongHost"), QStringLiteral("DNS:elsewhere.test"),
                                          Signer::TestAuthority);
    m_certificates->makeServerCertificate(QStringLiteral("selfSigned"), QStringLiteral("IP:127.0.0.1"),
                                          Signer::Itself);
    // One check after all three certificates: any openssl failure leaves its reason in error(),
    // which becomes the failure message.
    QVERIFY2(m_certificates->isValid(), qPrintable(m_certificates->error()));
  }

  void cleanup()
  {
    // Restored only when the certificates exist, which is exactly when a test could have changed
    // the default configuration.
    if (m_certificates)
      QSslConfiguration::setDefaultConfiguration(m_pristineTls);
    // Cleared after each row, including the "authorityOnlyNamed" row, which sets it without
    // trusting it.
    qunsetenv("SSL_CERT_FILE");
  }

  // The main window opens without waiting for the server: an answer held back 3 s arrives after it
  // shows, and the update window still follows, over it. "Download Now" then ends the program.
  void windowOpensBeforeTheAnswer_data()
  {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("leaves");
    // No button pressed: the check answers false and the main window stays.
    QTest::newRow("closedUnanswered") << QString() << false;
    QTest::newRow("download") << "downloadButton" << true;
  }

  void windowOpensBeforeTheAnswer()
  {
    QFETCH(QString, answer);
    QFETCH(bool, leaves);
    // The removal below only runs on a folder whose path contains "xdg-", so a real configuration
    // folder is never wiped.
    QDir config(qEnvironmentVariable("XDG_CONFIG_HOME"));
    QVERIFY(config.path().contains(QLatin1String("xdg-")));
    config.removeRecursively(); // a fresh preferences file: the check is due, nothing ignored

    qf::testing::LocalHttpServer server;
    server.respond(200, "Quillfern\n1.8.5\nhttps://example.org/download\nFaster previews.\n");
    server.setDelay(3s);
    QStringList events;
    // Records when the server actually sent its answer, so the order of events can be checked
    // against the window's appearance.
    connect(&server, &qf::testing::LocalHttpServer::responded, this, [&events] { events << "answered"; });

    qf::App app;
    Shown shown;
    QList<QUrl> opened;
    qf::VersionCheckOptions check = options(server.address(), shown, opened, answer);
    // Wraps the options' own showModal (kept as `offer`) to note, at the moment the update window
    // opens, whether the main window is already visible.
    check.showModal = [&app, &events, offer = check.showModal](qf::UpdateAvailableWindow& window) {
      events << (app.mainWindow()->isVisible() ? "update window over the window" : "update window alone");
      offer(window);
    };
    // The app's check hook is replaced so that it reaches the test's server and uses the noting
    // showModal above.
    app.versionCheck = [&app, check](qf::PreferencesRecord& record, std::function<void(bool)> done) {
      qf::startVersionCheck(record, check, &app, std::move(done));
    };
    QVERIFY(app.start());
    // Noted right after start(); because the server holds its answer back 3 s, "window shown" here
    // means start() did not wait for the server.
    events << (app.mainWindow()->isVisible() ? "window shown" : "window hidden");
    app.session().setRefreshDelay(std::chrono::hours(24));

    // Waits up to 10 s, well past the 3 s delay, for the update window to appear once.
    QTRY_COMPARE_WITH_TIMEOUT(shown.count, 1, 10000);
    // This order proves the main window was up before the server answered and the update window
    // came after, over it.
    QCOMPARE(events, QStringList({"window shown", "answered", "update window over the window"}));
    QCOMPARE(app.quitApplication, leaves);
    // "Download Now" sets quitApplication and hides the main window; an unanswered window leaves
    // it shown.
    QCOMPARE(app.mainWindow()->isVisible(), !leaves);
    if (leaves) {
      // The program's end told every event loop to stop at once; one run of the application's own
      // loop clears that for the tests that follow.
      QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
      // Runs until the zero-delay timer above calls exit(0), which ends this loop.
      QCoreApplication::exec();
    }
  }

  void offers_data()
  {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("running");
    QTest::addColumn<QString>("lastChecked");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("versionLine");
    QTest::addColumn<QString>("whatsNew");
    QTest::addColumn<QString>("downloadURL");

    const QByteArray next = "Quillfern\n1.8.5\nhttps://example.org/download\nFaster previews.\n";
    // A document naming the running version is never offered, even though it differs from the
    // ignored one.
    QTest::newRow("running/same") << QByteArray("Q\n1.8.4\nu\nn") << "1.8.4"
                                  << "1.8.0" << false << ""
                                  << ""
                                  << "";
    // The running version matches regardless of letter case: 1.9B2 from the server equals a
    // running 1.9b2.
    QTest::newRow("running/otherCase") << QByteArray("Q\n1.9B2\nu\nn") << "1.9b2"
                                       << "1.0" << false << ""
                                       << ""
                                       << "";
    QTest::newRow("newer/offered") << next << "1.8.4"
                                   << "1.8.4" << true
                                   << "You are currently using version 1.8.4, the new version is 1.8.5."
                                   << "What's new in version 1.8.5:\n\nFaster previews."
                                   << "https://example.org/download";
    // The document names the ignored version itself, so it stays hidden.
    QTest::newRow("ignored/same") << next << "1.8.4"
                                  << "1.8.5" << false << ""
                                  << ""
                                  << "";
    // A version other than the ignored one is offered again, with its own notes and address.
    QTest::newRow("ignored/nextOne") << QByteArray("Q\n1.8.6\nhttps://example.org/d\nFixes.") << "1.8.4"
                                     << "1.8.5" << true
                                     << "You are currently using version 1.8.4, the new version is 1.8.6."
                                     << "What's new in version 1.8.6:\n\nFixes."
                                     << "https://example.org/d";
    // Versions compare as text: "1.10" sorts before "1.9" character by character, so it does not
    // count as after the ignored 1.9 and is not offered.
    QTest::newRow("textual/tenNotAfterNine") << QByteArray("Q\n1.10\nu\nn") << "1.8.4"
                                             << "1.9" << false << ""
                                             << ""
                                             << "";
    // Offered although older than the running 1.8.4: 1.8.3 differs from it and sorts after the
    // ignored 1.8.0, which is all the rows require.
    QTest::newRow("textual/olderThanRunning")
        << QByteArray("Q\n1.8.3\nu\nn") << "1.8.4"
        << "1.8.0" << true << "You are currently using version 1.8.4, the new version is 1.8.3."
        << "What's new in version 1.8.3:\n\nn"
        << "u";
    // Missing lines give empty notes and an empty download address, and the window is still shown.
    QTest::newRow("short/twoLines") << QByteArray("Quillfern\n1.8.5") << "1.8.4"
                                    << "1.8.4" << true
                                    << "You are currently using version 1.8.4, the new version is 1.8.5."
                                    << "What's new in version 1.8.5:\n\n"
                                    << "";
    // The status is not looked at: an error page is read like a document.
    QTest::newRow("status/errorPageRead")
        << QByteArray("<html>\n2.0\n</html>") << "1.8.4"
        << "1.8.4" << true << "You are currently using version 1.8.4, the new version is 2.0."
        << "What's new in version 2.0:\n\n"
        << "</html>";
  }

  void offers()
  {
    QFETCH(QByteArray, document);
    QFETCH(QString, running);
    QFETCH(QString, lastChecked);
    QFETCH(bool, shown);

    qf::testing::LocalHttpServer server;
    // Only rows tagged "status/" get a 404, so the same document is also served with an error
    // status.
    server.respond(QByteArray(QTest::currentDataTag()).startsWith("status/") ? 404 : 200, document);
    qf::PreferencesRecord record = freshRecord(lastChecked);
    // A copy taken before the check, so the fields can be compared afterwards.
    const qf::PreferencesRecord before = record;
    Shown window;
    QList<QUrl> opened;
    qf::VersionCheckOptions check = options(server.address(), window, opened);
    check.runningVersion = running;

    // No button is pressed, so the window closes unanswered and the program is not told to quit.
    QCOMPARE(qf::checkForNewVersion(record, check), false);

    // Exactly one request, for this path, with the spaces in the document name sent as %20.
    QCOMPARE(server.requestedPaths(),
             QStringList{QStringLiteral("/versions/Quillfern%20Version%20Information.txt")});
    QCOMPARE(window.count, shown ? 1 : 0);
    if (shown) {
      QTEST(window.versionLine, "versionLine");
      QTEST(window.whatsNew, "whatsNew");
      QTEST(window.downloadURL, "downloadURL");
    }
    // Closing the window unanswered records nothing, and the check itself changes nothing.
    QCOMPARE(record.lastCheckedVersion, before.lastCheckedVersion);
    QCOMPARE(record.nextVersionCheckTime, before.nextVersionCheckTime);
    QVERIFY(opened.isEmpty());
  }

  void failuresAreSilent_data()
  {
    QTest::addColumn<QString>("kind");
    // Each kind below is turned into a server setup in failuresAreSilent().
    QTest::newRow("refused") << "refused";
    QTest::newRow("neverAnswers") << "silent";
    QTest::newRow("errorStatusEmptyBody") << "500";
    QTest::newRow("okEmptyBody") << "200";
    QTest::newRow("badServerAddress") << "bad";
  }

  // Every failure ends with false and no window; none of them may surface to the user.
  void failuresAreSilent()
  {
    QFETCH(QString, kind);
    qf::testing::LocalHttpServer server;
    QString address = server.address();
    if (kind == QLatin1String("refused")) {
      // A port that was just free: nothing listens there any more.
      QTcpServer probe;
      // Listening on port 0 of LocalHost lets the system pick a free port, which is read and then
      // released.
      QVERIFY(probe.listen(QHostAddress::LocalHost));
      address = QStringLiteral("http://127.0.0.1:%1").arg(probe.serverPort());
      probe.close();
    } else if (kind == QLatin1String("silent")) {
      server.setSilent(true);
    } else if (kind == QLatin1String("bad")) {
      // A bracket that is never closed leaves the URL with no usable host.
      address = QStringLiteral("http://[not a host");
    } else {
      // The remaining kinds are status codes ("500", "200"), each served with an empty body.
      server.respond(kind.toInt(), QByteArray());
    }

    qf::PreferencesRecord record = freshRecord(QStringLiteral("1.8.4"));
    Shown window;
    QList<QUrl> opened;
    qf::VersionCheckOptions check = options(address, window, opened);
    // Short, so the row whose server never answers ends quickly.
    check.timeout = 300ms;

    QCOMPARE(qf::checkForNewVersion(record, check), false);
    QCOMPARE(window.count, 0);
    // A silent server still received the request, and only one: the check does not retry after its
    // timeout.
    if (kind == QLatin1String("silent"))
      QCOMPARE(server.requestedPaths().size(), 1);
  }

  // A certificate that does not verify ends the check at the handshake, before any request, as
  // quietly as a refused connection: no window, nothing recorded, nothing opened.
  void httpsRefusedSilently_data()
  {
    // The certificate's name under which the server presents it, and whether the authority is
    // taken in first.
    QTest::addColumn<QString>("certificate");
    QTest::addColumn<bool>("authorityTrusted");
    QTest::newRow("selfSigned") << "selfSigned" << true;
    QTest::newRow("wrongHost") << "wrongHost" << true;
    // Qt does not read SSL_CERT_FILE by itself: set, but not taken in, it trusts nothing.
    QTest::newRow("authorityOnlyNamed") << "trusted" << false;
  }

  void httpsRefusedSilently()
  {
    // Set only when initTestCase found SSL support.
    if (!m_certificates)
      QSKIP("This Qt has no TLS backend.");
    QFETCH(QString, certificate);
    QFETCH(bool, authorityTrusted);
    // Trusted rows go through the same path the program uses; the other row only sets the
    // variable.
    if (authorityTrusted)
      QVERIFY(trustTestAuthority());
    else
      qputenv("SSL_CERT_FILE", m_certificates->authorityFile().toLocal8Bit());

    // A TLS server presenting the named certificate.
    qf::testing::LocalHttpServer server(m_certificates->serverConfiguration(certificate));
    server.respond(200, newerDocument);
    qf::PreferencesRecord record = freshRecord(QStringLiteral("1.8.4"));
    Shown window;
    QList<QUrl> opened;

    // "Download Now" is the prepared answer, so a window that somehow appeared would make this
    // true; false, within the 20 s wait, means no window.
    QCOMPARE(runCheck(record, options(server.address(), window, opened, QStringLiteral("downloadButton"))),
             std::optional<bool>(false));
    // The client did reach the server and start a handshake, yet sent no request.
    QVERIFY(server.handshakesStarted() > 0);
    QCOMPARE(server.requestedPaths(), QStringList());
    QCOMPARE(window.count, 0);
    // Both fields keep their freshRecord values.
    QCOMPARE(record.lastCheckedVersion, QStringLiteral("1.8.4"));
    QCOMPARE(record.nextVersionCheckTime, QStringLiteral("1/2/25"));
    QVERIFY(opened.isEmpty());
  }

  // With the authority trusted through SSL_CERT_FILE the document is read over HTTPS; the download
  // link it names goes to the browser only when it is a web address.
  void httpsTrustedThroughTheEnvironment_data()
  {
    QTest::addColumn<QString>("download");
    QTest::addColumn<bool>("opened");
    QTest::newRow("download/https") << "https://example.org/get" << true;
    // Links that are not web addresses are shown but never handed to openUrl.
    QTest::newRow("download/file") << "file:///etc/passwd" << false;
    QTest::newRow("download/otherScheme") << "x-quillfern-test:run" << false;
  }

  void httpsTrustedThroughTheEnvironment()
  {
    if (!m_certificates)
      QSKIP("This Qt has no TLS backend.");
    QFETCH(QString, download);
    QFETCH(bool, opened);
    QVERIFY(trustTestAuthority());

    qf::testing::LocalHttpServer server(m_certificates->serverConfiguration(QStringLiteral("trusted")));
    // The download line of the document is the row's address, left as it is.
    server.respond(200, "Quillfern\n1.8.5\n" + download.toUtf8() + "\nFaster previews.\n");
    qf::PreferencesRecord record = freshRecord(QStringLiteral("1.8.4"));
    Shown window;
    QList<QUrl> urls;

    // "Download Now" ends the program whether or not the link was opened.
    QCOMPARE(runCheck(record, options(server.address(), window, urls, QStringLiteral("downloadButton"))),
             std::optional<bool>(true));
    // The document really came over HTTPS from the trusted server.
    QCOMPARE(server.requestedPaths().size(), 1);
    QCOMPARE(window.count, 1);
    QCOMPARE(window.downloadURL, download);
    // Opened only when the row expects it, and then exactly that address.
    QCOMPARE(urls, opened ? QList<QUrl>{QUrl(download)} : QList<QUrl>());
  }

  // Redirects are followed from https to https, never down to http: the plain server is not even
  // asked.
  void httpsRedirects_data()
  {
    QTest::addColumn<bool>("toHttps");
    QTest::newRow("toHttps/followed") << true;
    // The redirect points at a plain HTTP server, which must never be contacted.
    QTest::newRow("toHttp/notFollowed") << false;
  }

  void httpsRedirects()
  {
    if (!m_certificates)
      QSKIP("This Qt has no TLS backend.");
    QFETCH(bool, toHttps);
    QVERIFY(trustTestAuthority());

    // Both servers present the certificate that verifies, so a refused redirect can only come from
    // the scheme.
    const QSslConfiguration trusted = m_certificates->serverConfiguration(QStringLiteral("trusted"));
    qf::testing::LocalHttpServer origin(trusted);
    // A second server, with TLS or plain according to the row.
    std::unique_ptr<qf::testing::LocalHttpServer> target =
        toHttps ? std::make_unique<qf::testing::LocalHttpServer>(trusted)
                : std::make_unique<qf::testing::LocalHttpServer>();
    target->respond(200, newerDocument);
    // The origin answers with a redirect to the target's "/moved.txt".
    origin.redirectTo(target->address() + QStringLiteral("/moved.txt"));
    qf::PreferencesRecord record = freshRecord(QStringLiteral("1.8.4"));
    Shown window;
    QList<QUrl> opened;

    // No button is pressed, so the result is false whether the window appears or not; the window
    // count tells the rows apart.
    QCOMPARE(runCheck(record, options(origin.address(), window, opened)), std::optional<bool>(false));
    // The origin was asked once; only the followed redirect reaches the target.
    QCOMPARE(origin.requestedPaths().size(), 1);
    QCOMPARE(target->requestedPaths(), toHttps ? QStringList{QStringLiteral("/moved.txt")} : QStringList());
    QCOMPARE(window.count, toHttps ? 1 : 0);
    QCOMPARE(record.lastCheckedVersion, QStringLiteral("1.8.4"));
  }

  void answers_data()
  {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<QString>("lastChecked");
    QTest::addColumn<bool>("remindsLater");
    // Any other non-empty value is the exact address expected to be opened.
    QTest::addColumn<QString>("opens"); // "server" for the product page on the test's server

    // Download quits and opens the document's address; nothing is recorded.
    QTest::newRow("download") << "downloadButton" << true << "1.8.4" << false
                              << "https://example.org/download";
    QTest::newRow("moreInformation") << "infoButton" << false << "1.8.4" << false << "server";
    // Ignoring stores the offered 1.8.5 as the version to skip.
    QTest::newRow("ignore") << "ignoreButton" << false << "1.8.5" << false << "";
    // The object name differs from the caption; windowShape() checks that this button reads
    // "Remind Later".
    QTest::newRow("remindLater") << "ignoreButton1" << false << "1.8.4" << true << "";
  }

  // Each button's effect on the quit flag, on both record fields and on the opened addresses.
  void answers()
  {
    QFETCH(QString, button);
    QFETCH(bool, quits);
    QFETCH(bool, remindsLater);
    QFETCH(QString, opens);

    qf::testing::LocalHttpServer server;
    server.respond(200, "Quillfern\n1.8.5\nhttps://example.org/download\nFaster previews.\n");
    qf::PreferencesRecord record = freshRecord(QStringLiteral("1.8.4"));
    Shown window;
    QList<QUrl> opened;

    // 604800 s is seven days; taking the date both before and after the check lets the row pass if
    // midnight falls during it.
    const QDate weekAheadBefore = QDateTime::currentDateTime().addSecs(604800).date();
    QCOMPARE(qf::checkForNewVersion(record, options(server.address(), window, opened, button)), quits);
    const QDate weekAheadAfter = QDateTime::currentDateTime().addSecs(604800).date();

    QCOMPARE(window.count, 1);
    QTEST(record.lastCheckedVersion, "lastChecked");
    if (remindsLater) {
      QVERIFY2(record.nextVersionCheckTime == qf::shortDateText(weekAheadBefore) ||
                   record.nextVersionCheckTime == qf::shortDateText(weekAheadAfter),
               qPrintable(record.nextVersionCheckTime));
      // Also rules out the record being set to "0".
      QVERIFY(record.nextVersionCheckTime != QLatin1String("0"));
    } else {
      // Every other button leaves the next check time at the freshRecord marker.
      QCOMPARE(record.nextVersionCheckTime, QStringLiteral("1/2/25"));
    }
    QList<QUrl> expected;
    // "More Information" opens the product page, which lives on the same server as the document.
    if (opens == QLatin1String("server"))
      expected << QUrl(server.address() + QStringLiteral("/quillfern.html"));
    else if (!opens.isEmpty())
      expected << QUrl(opens);
    QCOMPARE(opened, expected);
  }

  void downloadOpensOnlyWebAddresses_data()
  {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.org/get" << true;
    // The scheme matches regardless of case.
    QTest::newRow("httpUpperCase") << "HTTP://example.org/get" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("localPath") << "/usr/bin/xterm" << false;
    QTest::newRow("otherScheme") << "javascript:alert(1)" << false;
    // A web scheme with no host is not opened.
    QTest::newRow("noHost") << "https:///nohost" << false;
    QTest::newRow("empty") << "" << false;
  }

  // The window alone, built directly, without any check or server.
  void downloadOpensOnlyWebAddresses()
  {
    QFETCH(QString, address);
    QFETCH(bool, opened);
    qf::PreferencesRecord record = freshRecord(QStringLiteral("1.8.4"));
    QList<QUrl> urls;
    // The second argument is the product page address; the callback records what would be opened.
    qf::UpdateAvailableWindow window(record, QStringLiteral("https://example.org/quillfern.html"),
                                     [&urls](const QUrl& url) { urls << url; });
    window.setDownloadURL(address);
    window.findChild<QPushButton*>(QStringLiteral("downloadButton"))->click();
    // The program quits whether or not the address went to the browser.
    QVERIFY(window.quitApplication());
    QCOMPARE(urls.size(), opened ? 1 : 0);
  }

  // Keys go to the real modal window: Return presses the default button, Escape reminds later.
  void keys_data()
  {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("quits");
    QTest::addColumn<bool>("remindsLater");
    QTest::newRow("return/downloads") << int(Qt::Key_Return) << true << false;
    QTest::newRow("escape/remindsLater") << int(Qt::Key_Escape) << false << true;
  }

  // The real modal loop: the window is shown with exec() and answered from the keyboard.
  void keys()
  {
    QFETCH(int, key);
    QFETCH(bool, quits);
    QFETCH(bool, remindsLater);

    qf::testing::LocalHttpServer server;
    server.respond(200, "Quillfern\n1.8.5\nhttps://example.org/download\nFaster previews.\n");
    qf::PreferencesRecord record = freshRecord(QStringLiteral("1.8.4"));
    QList<QUrl> opened;
    // showModal is left unset here, so no test hook replaces the real modal window.
    qf::VersionCheckOptions check;
    check.server = server.address();
    check.runningVersion = QStringLiteral("1.8.4");
    check.openUrl = [&opened](const QUrl& url) { opened << url; };
    // Answers the window once it is up; the check waits in the window's own modal loop meanwhile.
    QTimer answer;
    // Polls every 20 ms, since checkForNewVersion does not return while the window is open.
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&answer, key] {
      // Only the update window counts; the timer keeps running until it is the active modal
      // widget.
      if (auto* window = qobject_cast<qf::UpdateAvailableWindow*>(QApplication::activeModalWidget())) {
        // Stopped before the key press so the key is sent only once.
        answer.stop();
        QTest::keyClick(window, Qt::Key(key));
      }
    });
    answer.start();

    QCOMPARE(qf::checkForNewVersion(record, check), quits);
    // Escape reminds later, which rewrites the next check time; Return leaves it as it was.
    QCOMPARE(record.nextVersionCheckTime != QLatin1String("1/2/25"), remindsLater);
    QCOMPARE(record.lastCheckedVersion, QStringLiteral("1.8.4"));
    // Return downloads, so the document's address is opened once.
    QCOMPARE(opened.size(), quits ? 1 : 0);
  }

  void closeBoxRecordsNothing()
  {
    qf::PreferencesRecord record = freshRecord(QStringLiteral("1.8.4"));
    QList<QUrl> urls;
    // An empty product page address; no check runs, so the window stands alone.
    qf::UpdateAvailableWindow window(record, QString(), [&urls](const QUrl& url) { urls << url; });
    window.setNewVersion(QStringLiteral("1.8.5"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Closing from the window frame is neither a download nor a reminder.
    window.close();
    QVERIFY(!window.quitApplication());
    // The close counts as a rejection, not as one of the buttons.
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QCOMPARE(record.lastCheckedVersion, QStringLiteral("1.8.4"));
    QCOMPARE(record.nextVersionCheckTime, QStringLiteral("1/2/25"));
    QVERIFY(urls.isEmpty());
  }

  void windowShape()
  {
    qf::PreferencesRecord record = freshRecord(QStringLiteral("1.8.4"));
    qf::UpdateAvailableWindow window(record, QString(), [](const QUrl&) {});
    QCOMPARE(window.windowTitle(), QStringLiteral("Update Available"));
    // The window opens at its minimum size and may only grow; the width can go beyond 600.
    QCOMPARE(window.minimumSize(), QSize(600, 320));
    QCOMPARE(window.size(), QSize(600, 320));
    QVERIFY(window.maximumWidth() > 600);
    // Pairs of object name then expected caption, read two at a time below.
    const QStringList captions = {
        QStringLiteral("StaticText1"), QStringLiteral("A new version of Quillfern is available!"),
        QStringLiteral("StaticText2"),
        QStringLiteral("If you click \"Download Now\", Quillfern will quit before downloading the update.")};
    for (qsizetype i = 0; i < captions.size(); i += 2)
      QCOMPARE(window.findChild<QLabel*>(captions[i])->text(), captions[i + 1]);
    const QStringList buttons = {QStringLiteral("ignoreButton1"), QStringLiteral("ignoreButton"),
                                 QStringLiteral("infoButton"), QStringLiteral("downloadButton")};
    const QStringList texts = {QStringLiteral("Remind Later"), QStringLiteral("Ignore Update"),
                               QStringLiteral("More Information"), QStringLiteral("Download Now")};
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Starts below any real x, so the first button passes whatever its position.
    int previousLeft = -1;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
      auto* button = window.findChild<QPushButton*>(buttons[i]);
      QCOMPARE(button->text(), texts[i]);
      QVERIFY(button->x() > previousLeft); // left to right in this order
      previousLeft = button->x();
    }
    // The download button is the default, which is why Return downloads in keys().
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("downloadButton"))->isDefault());

    auto* area = window.findChild<QPlainTextEdit*>(QStringLiteral("WhatsNewArea"));
    QVERIFY(area->isReadOnly());
    QCOMPARE(area->frameShape(), QFrame::NoFrame);
    QCOMPARE(area->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // Size before the resize; the notes area has to take up the extra room.
    const QSize small = area->size();
    window.resize(900, 600);
    // Retried because the layout applies the new size only once events are processed.
    QTRY_VERIFY(area->width() > small.width() && area->height() > small.height());
    window.close();
  }

  void notesAreNotMarkup()
  {
    qf::PreferencesRecord record = freshRecord(QStringLiteral("1.8.4"));
    qf::UpdateAvailableWindow window(record, QString(), [](const QUrl&) {});
    // Text with tags must be shown as typed.
    window.setVersionText(QStringLiteral("<b>1.9</b>"));
    auto* field = window.findChild<QLabel*>(QStringLiteral("versionField"));
    // PlainText keeps the label from reading the version as markup.
    QCOMPARE(field->textFormat(), Qt::PlainText);
    QCOMPARE(field->text(), QStringLiteral("<b>1.9</b>"));
  }
};

// Creates the application object and runs every private slot in declaration order, each data row
// after initTestCase and each followed by cleanup.
QTEST_MAIN(VersionCheckTest)
#include "VersionCheckTest.moc"
