// SPDX-License-Identifier: GPL-3.0-or-later
// The window's preview on a real FAT card: a name the card cannot hold is marked before the button,
// with the reason naming the character, for the eye and for the accessibility tree alike.
#include "MountedDisk.h"
#include "WindowHarness.h"
#include "platform/FolderItem.h"
#include "shell/Pictures.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

using namespace qf;
using namespace qf::testing;

class DiskRulesWindowTest : public QObject {
  Q_OBJECT
private slots:
  void refusedRowOnACardNamesTheCharacter();
};

void DiskRulesWindowTest::refusedRowOnACardNamesTheCharacter()
{
  if (MountedDisk::skippingAllowed() && !MountedDisk::skipReason(MountedDisk::Kind::Fat).isEmpty())
    QSKIP(qPrintable(MountedDisk::skipReason(MountedDisk::Kind::Fat)));
  MountedDisk disk(MountedDisk::Kind::Fat);
  QVERIFY2(disk.ok(), qPrintable(disk.error()));
  const QString path = QDir(disk.root()).filePath(QStringLiteral("photo.jpg"));
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
  }
  WindowHarness h;
  OperationTabs& t = h.tabs();
  h.app->openDocument(qf::FolderItem::fromPath(path));
  t.oldText->setText(QStringLiteral("photo"));
  t.newText->setText(QStringLiteral("photo: 1"));
  h.tick();
  const QModelIndex row = h.previewList()->model()->index(0, 0);
  QCOMPARE(row.data(Qt::ToolTipRole).toString(),
           QStringLiteral("“photo: 1.jpg” cannot be used on this disk (FAT): the character “:”"));
  QCOMPARE(row.data(Qt::AccessibleDescriptionRole).toString(), row.data(Qt::ToolTipRole).toString());
  QCOMPARE(row.data(Qt::AccessibleTextRole).toString(), QStringLiteral("photo: 1.jpg, cannot be renamed"));
  QCOMPARE(row.data(Qt::DecorationRole).value<QPixmap>().cacheKey(), Pictures::refusedMark().cacheKey());

  // QUILLFERN_SCREENSHOT=FILE keeps a picture of the window as it shows the refusal, to look at.
  if (const QString shot = qEnvironmentVariable("QUILLFERN_SCREENSHOT"); !shot.isEmpty()) {
    h.window()->show();
    h.previewList()->setCurrentIndex(row);
    QTest::qWait(200);
    h.window()->grab().save(shot);
  }
  QCOMPARE(h.app->session().countLine(), QStringLiteral("1 item cannot be renamed: point at a marked row to see "
                                                        "why. 1 of them: names the disk cannot hold."));

  t.replaceButton->click();
  QVERIFY(QFile::exists(path));
  const auto* summary = h.window()->findChild<QLabel*>(QStringLiteral("renameReportSummary"));
  QVERIFY(summary);
  QVERIFY2(summary->text().contains(QStringLiteral("The disk cannot hold 1 of the new names.")),
           qPrintable(summary->text()));
  QCOMPARE(QDir(disk.root()).entryList(QDir::Files), QStringList({"photo.jpg"}));
}

QTEST_MAIN(DiskRulesWindowTest)
#include "DiskRulesWindowTest.moc"
