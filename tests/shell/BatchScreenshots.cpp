// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the main window's rename batches off the screen into PNG files for the documentation:
// the preview with a refused row marked (its tooltip showing), the report after the button, and the
// progress sheet of a long rename. batch-screenshots <folder>. The pictures in docs/screenshots
// come from
//   xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME=$(mktemp -d)
//       XDG_STATE_HOME=$(mktemp -d) batch-screenshots docs/screenshots
#include "platform/Translations.h"
#include "shell/App.h"
#include "shell/ItemListView.h"
#include "shell/OperationTabs.h"
#include "shell/RenameWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

namespace {

// What the screen shows around the window, frame and sheets included, as the X server has it.
bool shoot(QWidget& window, const QString& file)
{
  QTest::qWait(300);
  const QRect frame = window.frameGeometry();
  const QPixmap shot = window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
  return !shot.isNull() && shot.save(file);
}

bool touch(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(QFile::encodeName(path)) > 0;
}

} // namespace

int main(int argc, char** argv)
{
  QApplication application(argc, argv);
  // LANGUAGE=de and the like draw the pictures of a translation (from this build's .qm files).
  qf::i18n::installTranslations(application, QStringLiteral(QUILLFERN_QM_DIR));
  if (argc < 2)
    return 2;
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  QTemporaryDir photos;
  const QStringList listed = {"IMG_0041.JPG", "IMG_0042.JPG", ".thumbnails",
                              "IMG_0043.JPG", "notes.txt",    "IMG_0044.JPG"};
  // Already in the folder, not listed: IMG_0042.JPG cannot take its name.
  for (const QString& name : listed + QStringList{"Holiday 0042.JPG"})
    if (!touch(photos.filePath(name)))
      return 1;

  qf::App app;
  app.versionCheck = [](qf::PreferencesRecord&, const std::function<void(bool)>& done) { done(false); };
  if (!app.start())
    return 1;
  app.session().setRefreshDelay(std::chrono::hours(24));
  for (const QString& name : listed)
    app.openDocument(qf::FolderItem::fromPath(photos.filePath(name)));
  qf::RenameWindow& window = *app.mainWindow();
  window.move(40, 40);
  window.resize(760, window.height()); // room for the tooltip beside the preview's row
  window.activateWindow();
  if (!QTest::qWaitForWindowActive(&window))
    return 1;

  qf::OperationTabs& t = *window.tabs();
  t.oldText->setText(QStringLiteral("IMG_"));
  t.newText->setText(QStringLiteral("Holiday "));
  app.session().refresh();
  app.session().waitForPreview();
  QTest::qWait(200);
  auto* preview = window.findChild<qf::ItemListView*>(QStringLiteral("previewList"));
  const QModelIndex refused = preview->model()->index(1, 0);
  const QRect row = preview->visualRect(refused);
  QToolTip::showText(preview->viewport()->mapToGlobal(QPoint(row.left() + 40, row.bottom() + 2)),
                     refused.data(Qt::ToolTipRole).toString(), preview->viewport());
  bool ok = shoot(window, folder.filePath(QStringLiteral("preview-verdicts.png")));
  QToolTip::hideText();

  t.replaceButton->click();
  auto* report = window.findChild<QDialog*>(QStringLiteral("renameReport"));
  ok = report && shoot(window, folder.filePath(QStringLiteral("rename-report.png"))) && ok;
  if (report)
    report->accept();

  // A long rename: its progress sheet, taken while it runs.
  QTemporaryDir many(QDir(QStringLiteral("/dev/shm")).exists()
                         ? QStringLiteral("/dev/shm/qf-shots-XXXXXX")
                         : QDir::tempPath() + QStringLiteral("/qf-shots-XXXXXX"));
  window.findChild<QPushButton*>(QStringLiteral("clearItemsButton"))->click();
  for (int i = 0; i < 20000; ++i) {
    const QString path = many.filePath(QStringLiteral("DSC%1.jpg").arg(i, 5, 10, QLatin1Char('0')));
    if (!touch(path))
      return 1;
    app.openDocument(qf::FolderItem::fromPath(path));
  }
  window.showTab(1);
  t.addBeforeField->setText(QStringLiteral("2026-07 "));
  app.session().refresh();
  app.session().waitForPreview();
  window.progressDelay = 0;
  bool shotTaken = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, &window, [&] {
    auto* sheet = window.findChild<QProgressDialog*>(QStringLiteral("renameProgress"));
    if (shotTaken || !sheet || !sheet->isVisible() || sheet->maximum() == 0 ||
        sheet->value() < sheet->maximum() * 2 / 5)
      return;
    shotTaken = true;
    ok = shoot(window, folder.filePath(QStringLiteral("rename-progress.png"))) && ok;
  });
  watch.start(0);
  t.addButton->click();
  watch.stop();
  return ok && shotTaken ? 0 : 1;
}
