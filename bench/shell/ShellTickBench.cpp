// The one-second tick of the real main window with 100,000 files listed, under the offscreen
// platform: an idle tick (item view rebuilt, nothing to preview), a tick that refreshes the preview,
// and the longest time the window goes without handling events during such a refresh.
#include "shell/App.h"
#include "shell/OperationTabs.h"
#include "shell/RenameWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int itemCount = 100000;

struct Setup {
  std::unique_ptr<QTemporaryDir> files;
  std::unique_ptr<QTemporaryDir> config;
  std::unique_ptr<qf::App> app;
};
Setup* setup = nullptr;

QString scratchFolder()
{
  return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
}

void makeSetup()
{
  setup = new Setup;
  setup->files = std::make_unique<QTemporaryDir>(scratchFolder() + QStringLiteral("/qf-shell-bench-XXXXXX"));
  for (int i = 0; i < itemCount; ++i) {
    QFile file(setup->files->filePath(
        QStringLiteral("Holiday photo %1 (draft).jpg").arg(i, 6, 10, QLatin1Char('0'))));
    if (file.open(QIODevice::WriteOnly))
      file.write("0123456789");
  }
  setup->app = std::make_unique<qf::App>();
  setup->app->start();
  setup->app->updateTimer.stop();
  for (int i = 0; i < itemCount; ++i)
    setup->app->openDocument(qf::FolderItem::fromPath(setup->files->filePath(
        QStringLiteral("Holiday photo %1 (draft).jpg").arg(i, 6, 10, QLatin1Char('0')))));
  qf::OperationTabs& tabs = *setup->app->mainWindow()->tabs();
  tabs.setCurrentIndex(0);
  tabs.oldText->setText(QStringLiteral(" (DRAFT)"));
  tabs.newText->setText(QStringLiteral(" final"));
  tabs.replaceOptions->setCurrentIndex(2);
  setup->app->doUpdateFilelist();
  QCoreApplication::processEvents();
}

// A tick as the event loop runs it: the list refresh, then the events it leaves behind (the
// view's layout and painting).
void tick()
{
  setup->app->doUpdateFilelist();
  QCoreApplication::processEvents();
}

void BM_IdleTick(benchmark::State& state)
{
  for (auto _ : state) {
    tick();
    benchmark::DoNotOptimize(setup->app->mainWindow()->updatePreview);
  }
  state.counters["items"] = itemCount;
}

void BM_PreviewTick(benchmark::State& state)
{
  qf::RenameWindow& window = *setup->app->mainWindow();
  double longestGap = 0;
  for (auto _ : state) {
    window.previewUpdateRequired();
    // A zero timer fires whenever the window handles events; the gaps between its firings are
    // the times the window did not respond.
    std::vector<qint64> handled;
    handled.reserve(20000);
    QElapsedTimer clock;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] { handled.push_back(clock.nsecsElapsed()); });
    probe.start();
    clock.start();
    setup->app->doUpdateFilelist();
    const qint64 refreshEnd = clock.nsecsElapsed();
    QCoreApplication::processEvents();
    const qint64 end = clock.nsecsElapsed();
    probe.stop();
    qint64 previous = 0;
    qint64 gap = 0;
    for (qint64 at : handled) {
      gap = std::max(gap, at - previous);
      previous = at;
    }
    gap = std::max(gap, std::max(refreshEnd, end) - previous);
    longestGap = std::max(longestGap, double(gap) / 1e6);
  }
  state.counters["longest_gap_ms"] = longestGap;
  state.counters["items"] = itemCount;
}

BENCHMARK(BM_IdleTick)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PreviewTick)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  makeSetup();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete setup;
  return 0;
}
