// SPDX-License-Identifier: GPL-3.0-or-later
// The about box: its text for every release stage, its look, and the link to the maker's site.
#include "shell/AboutWindow.h"
#include "BuildInfo.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class AboutWindowTest : public QObject {
  Q_OBJECT

private slots:
  void composesSixLines_data()
  {
    QTest::addColumn<int>("stage");
    QTest::addColumn<QString>("copyright");
    QTest::addColumn<QString>("versionLine");
    QTest::addColumn<QString>("copyrightLine");
    QTest::newRow("stage/development") << 0 << "(c)  2026 Makers"
                                       << "Development 1.8.4"
                                       << "2026 Makers";
    QTest::newRow("stage/alpha") << 1 << "(c)  2026 Makers"
                                 << "Alpha 1.8.4"
                                 << "2026 Makers";
    QTest::newRow("stage/beta") << 2 << "(c)  2026 Makers"
                                << "Beta 1.8.4"
                                << "2026 Makers";
    QTest::newRow("stage/final") << 3 << "(c)  2026 Makers"
                                 << "1.8.4"
                                 << "2026 Makers";
    QTest::newRow("copyright/fiveCharacters") << 3 << "(c) 2"
                                              << "1.8.4"
                                              << "";
    QTest::newRow("copyright/shorter") << 3 << "ab"
                                       << "1.8.4"
                                       << "";
    QTest::newRow("copyright/empty") << 3 << ""
                                     << "1.8.4"
                                     << "";
    QTest::newRow("copyright/sixth") << 3 << "\u00A9 2026X"
                                     << "1.8.4"
                                     << "6X";
  }

  void composesSixLines()
  {
    QFETCH(int, stage);
    QFETCH(QString, copyright);
    QFETCH(QString, versionLine);
    QFETCH(QString, copyrightLine);
    const QStringList lines =
        qf::AboutWindow::composeAboutText(stage, QStringLiteral("1.8.4"), copyright).split(QLatin1Char('\n'));
    const QStringList expected = {QStringLiteral("Quillfern!"),
                                  versionLine,
                                  QString(),
                                  QStringLiteral("A better way to batch-rename"),
                                  QStringLiteral("files and folders."),
                                  copyrightLine};
    QCOMPARE(lines, expected);
  }

  void window()
  {
    QList<QUrl> opened;
    qf::AboutWindow about([&opened](const QUrl& url) { opened << url; });
    QCOMPARE(about.windowTitle(), QStringLiteral("About Quillfern"));
    QCOMPARE(about.minimumSize(), QSize(345, 200));
    QCOMPARE(about.maximumSize(), QSize(345, 200));
    auto* text = about.findChild<QLabel*>(QStringLiteral("aboutText"));
    QCOMPARE(text->text(), qf::AboutWindow::composeAboutText(qf::build::stageCode,
                                                             QString::fromLatin1(qf::build::shortVersion),
                                                             QString::fromUtf8(qf::build::copyright)));
    QVERIFY(text->alignment() & Qt::AlignHCenter);
    auto* ok = about.findChild<QPushButton*>(QStringLiteral("PushButton1"));
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QVERIFY(ok->isDefault());

    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // The text fits: nothing of the six lines or the link is cut off.
    QVERIFY(text->height() >= text->sizeHint().height());
    auto* link = about.findChild<QLabel*>(QStringLiteral("StaticText2"));
    QVERIFY(link->height() >= link->sizeHint().height());
    QVERIFY(link->geometry().bottom() < ok->geometry().top());

    QTest::mouseClick(link, Qt::LeftButton, {}, link->rect().center());
    QCOMPARE(opened, QList<QUrl>{QUrl(QString::fromUtf8(qf::build::makerUrl))});
    QVERIFY(about.isVisible());

    QTest::keyClick(&about, Qt::Key_Return);
    QVERIFY(!about.isVisible());
    QCOMPARE(about.result(), int(QDialog::Accepted));
  }
};

QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
