// The one-second tick of the real main window with 100,000 files listed, under the offscreen
// platform: an idle tick (item view rebuilt, nothing to preview), a tick that refreshes the preview
// with its verdicts, the same refresh without verdicts (as the window made it before it had them),
// and the longest time the window goes without handling events during such a refresh.
#include "itemlist/Duplicates.h"
#include "itemlist/PreviewDispatch.h"
#include "shell/App.h"
#include "shell/ItemListView.h"
#include "shell/OperationTabs.h"
#include "shell/RenameWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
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

// Runs refresh as a tick of the event loop runs it and returns the longest time in it during which
// no events were handled: a zero timer fires whenever the window handles events, and the gaps
// between its firings (from the start of the tick to its end) are the times it did not respond.
double longestGapMs(const std::function<void()>& refresh)
{
  std::vector<qint64> handled;
  handled.reserve(20000);
  QElapsedTimer clock;
  QTimer probe;
  probe.setInterval(0);
  QObject::connect(&probe, &QTimer::timeout, [&] { handled.push_back(clock.nsecsElapsed()); });
  probe.start();
  clock.start();
  refresh();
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
  return double(gap) / 1e6;
}

void BM_PreviewTick(benchmark::State& state)
{
  qf::RenameWindow& window = *setup->app->mainWindow();
  double longestGap = 0;
  for (auto _ : state) {
    window.previewUpdateRequired();
    longestGap = std::max(longestGap, longestGapMs([] { setup->app->doUpdateFilelist(); }));
  }
  state.counters["longest_gap_ms"] = longestGap;
  state.counters["items"] = itemCount;
}

// The refresh as it was before verdicts: the pass into a plain list of rows (no plan, no folder
// listing), shown in the same view through a plain list model in one reset, then the duplicate
// check, yielding as the window does. The item view is rebuilt first, as in the tick.
void BM_PreviewTickWithoutVerdicts(benchmark::State& state)
{
  qf::RenameWindow& window = *setup->app->mainWindow();
  auto* view = window.findChild<qf::ItemListView*>(QStringLiteral("previewList"));
  QAbstractItemModel* verdicts = view->model();
  QStringListModel plain;
  view->setModel(&plain);
  qf::Renamer renamer(window.liveSettings(), [] {
    qf::PassHooks hooks;
    hooks.yield = [] { QCoreApplication::processEvents(); };
    return hooks;
  }());
  const auto yield = [] { QCoreApplication::processEvents(); };
  double longestGap = 0;
  for (auto _ : state) {
    longestGap = std::max(longestGap, longestGapMs([&] {
                            window.rebuildItemView();
                            qf::StringRows rows;
                            qf::runPreviewPass(renamer, setup->app->itsFinderParams, qf::ReplaceTab, &rows);
                            plain.setStringList(rows.rows);
                            benchmark::DoNotOptimize(qf::containsDuplicates(rows.rows, yield));
                            window.updateListControls();
                          }));
  }
  view->setModel(verdicts);
  state.counters["longest_gap_ms"] = longestGap;
  state.counters["items"] = itemCount;
}

BENCHMARK(BM_IdleTick)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PreviewTickWithoutVerdicts)->Unit(benchmark::kMillisecond)->Iterations(10);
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
