// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real main window under the offscreen platform: an App started as the program starts
// it, with its session's refresh put off so that each test says when a tick happens.
#pragma once

#include "shell/App.h"
#include "shell/ItemListView.h"
#include "shell/OperationTabs.h"
#include "shell/RenameWindow.h"

#include "TempTree.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <memory>

namespace qf::testing {

// The tests write a real preferences file: make sure it is the one under the build folder.
inline bool usesPrivateConfigFolder()
{
  const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
  return !folder.isEmpty() && folder.contains(QLatin1String("xdg-"));
}

inline void resetConfigFolder()
{
  QDir folder(qEnvironmentVariable("XDG_CONFIG_HOME"));
  folder.removeRecursively();
  QDir().mkpath(folder.path());
}

inline QString preferencesPath()
{
  return QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("Quillfern Preferences"));
}

class WindowHarness {
public:
  explicit WindowHarness(bool leaving = false) : leaveForDownload(leaving)
  {
    app = std::make_unique<App>();
    app->versionCheck = [this](PreferencesRecord&, const std::function<void(bool)>& done) {
      ++versionChecks;
      done(leaveForDownload);
    };
    started = app->start();
    app->session().setRefreshDelay(std::chrono::hours(24));
    fileListTester = std::make_unique<QAbstractItemModelTester>(
        fileList()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    previewTester = std::make_unique<QAbstractItemModelTester>(
        previewList()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
  }
  ~WindowHarness()
  {
    fileListTester.reset();
    previewTester.reset();
    app.reset();
  }

  RenameWindow* window() const { return app->mainWindow(); }
  OperationTabs& tabs() const { return *window()->tabs(); }
  template <typename T> T* control(const char* name) const
  {
    T* found = window()->findChild<T*>(QLatin1String(name));
    if (!found)
      qFatal("no control %s", name);
    return found;
  }
  ItemListView* fileList() const { return control<ItemListView>("fileList"); }
  ItemListView* previewList() const { return control<ItemListView>("previewList"); }

  // What the event loop does around the refresh timer: the events that came before it (the window's
  // own showing and activation among them), the refresh, and a moment later the preview it started.
  void tick() const
  {
    QCoreApplication::processEvents();
    app->session().refresh();
    app->session().waitForPreview();
  }

  static QStringList rows(const QAbstractItemView* view)
  {
    QStringList result;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
      result << model->index(row, 0).data().toString();
    return result;
  }
  QStringList itemRows() const { return rows(fileList()); }
  QStringList previewRows() const
  {
    app->session().waitForPreview();
    return rows(previewList());
  }

  // What the system sends while dragging over a list and releasing: enter, then drop. The drop is
  // delivered to the widget that accepted the enter. Returns whether the drop was accepted.
  static bool deliverDrop(ItemListView* view, const QMimeData* data, const QPoint& at)
  {
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    if (!enter.isAccepted())
      return false;
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &drop);
    return drop.isAccepted();
  }

  // A real drop of text/uri-list onto a list, as a file manager makes it.
  static void dropUrls(ItemListView* view, const QList<QUrl>& urls)
  {
    QMimeData data;
    data.setUrls(urls);
    deliverDrop(view, &data, view->viewport()->rect().center());
  }
  static void dropFiles(ItemListView* view, const QStringList& paths)
  {
    QList<QUrl> urls;
    for (const QString& path : paths)
      urls << QUrl::fromLocalFile(path);
    dropUrls(view, urls);
  }

  // A drag of one row within a list: the press that starts it, then the drop at another row.
  static void dragRow(ItemListView* view, int from, int toRow, bool upperHalf = true)
  {
    view->scrollToTop();
    const QRect source = view->visualRect(view->model()->index(from, 0));
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, source.center());
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, source.center());
    const QRect target = view->visualRect(view->model()->index(toRow, 0));
    const QPoint at(target.center().x(), upperHalf ? target.top() + 2 : target.bottom() - 2);
    std::unique_ptr<QMimeData> data(view->rowDragData(from));
    deliverDrop(view, data.get(), at);
  }

  bool leaveForDownload = false;
  int versionChecks = 0;
  bool started = false;
  std::unique_ptr<App> app;
  std::unique_ptr<QAbstractItemModelTester> fileListTester;
  std::unique_ptr<QAbstractItemModelTester> previewTester;
};

} // namespace qf::testing
