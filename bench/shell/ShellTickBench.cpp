// SPDX-License-Identifier: GPL-3.0-or-later
// The one-second tick of the real main window with 100,000 files listed, under the offscreen
// platform: an idle tick (item view rebuilt, nothing to preview), a tick that refreshes the preview
// with its verdicts, the same refresh without verdicts (as the window made it before it had them),
// and the longest time the window goes without handling events during such a refresh.
#include "WindowBenchMain.h"
#include "itemlist/Duplicates.h"
#include "itemlist/Operations.h"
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
#include <QProcess>
#include <QPushButton>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>

#include <sys/resource.h>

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
  setup->app->session().setRefreshDelay(std::chrono::hours(24));
  for (int i = 0; i < itemCount; ++i)
    setup->app->openDocument(qf::FolderItem::fromPath(setup->files->filePath(
        QStringLiteral("Holiday photo %1 (draft).jpg").arg(i, 6, 10, QLatin1Char('0')))));
  qf::OperationTabs& tabs = *setup->app->mainWindow()->tabs();
  tabs.setCurrentIndex(0);
  tabs.oldText->setText(QStringLiteral(" (DRAFT)"));
  tabs.newText->setText(QStringLiteral(" final"));
  tabs.replaceOptions->setCurrentIndex(2);
  setup->app->session().refresh();
  qf::bench::untilPreviewDone(setup->app->session());
}

// A tick as the event loop runs it: the list refresh, then the events it leaves behind (the
// view's layout and painting).
void tick()
{
  setup->app->session().refresh();
  qf::bench::untilPreviewDone(setup->app->session());
}

void BM_IdleTick(benchmark::State& state)
{
  for (auto _ : state) {
    tick();
    benchmark::DoNotOptimize(setup->app->mainWindow()->session().isPreviewPending());
  }
  state.counters["items"] = itemCount;
}

double longestGapMs(const std::function<void()>& refresh)
{
  return qf::bench::longestGapMs(setup->app->session(), refresh);
}

void BM_PreviewTick(benchmark::State& state)
{
  qf::RenameWindow& window = *setup->app->mainWindow();
  double longestGap = 0;
  for (auto _ : state) {
    window.previewUpdateRequired();
    longestGap = std::max(longestGap, longestGapMs([] { setup->app->session().refresh(); }));
  }
  state.counters["longest_gap_ms"] = longestGap;
  state.counters["items"] = itemCount;
}

// The refresh as it was before verdicts: the pass into a plain list of rows (no plan, no folder
// listing), shown in the same view through a plain list model in one reset, then the duplicate
// check, yielding as the window does. The item view is rebuilt first, as in the tick.
class PlainRefresh {
public:
  PlainRefresh()
      : m_window(*setup->app->mainWindow()),
        m_view(m_window.findChild<qf::ItemListView*>(QStringLiteral("previewList"))),
        m_verdicts(m_view->model()), m_renamer(m_window.liveSettings(), yieldingHooks()),
        m_items(setup->app->session().items())
  {
  }
  ~PlainRefresh() { m_view->setModel(m_verdicts); }

  void operator()()
  {
    m_view->setModel(&m_plain);
    m_window.rebuildItemView();
    qf::ListedNames rows;
    qf::runOperation(m_renamer, m_items, qf::ReplaceTab, rows);
    m_plain.setStringList(rows.names);
    benchmark::DoNotOptimize(qf::containsDuplicates(rows.names, [] { QCoreApplication::processEvents(); }));
    m_window.updateListControls();
  }

  // The window's own refresh, with verdicts, in the window's own model.
  void withVerdicts()
  {
    m_view->setModel(m_verdicts);
    m_window.previewUpdateRequired();
    setup->app->session().refresh();
  }

private:
  static qf::PassHooks yieldingHooks()
  {
    qf::PassHooks hooks;
    hooks.yield = [] { QCoreApplication::processEvents(); };
    return hooks;
  }
  qf::RenameWindow& m_window;
  qf::ItemListView* m_view;
  QAbstractItemModel* m_verdicts;
  QStringListModel m_plain;
  qf::Renamer m_renamer;
  // A copy: the session hands out its list read-only, and a pass may reorder what it walks.
  qf::ItemList m_items;
};

void BM_PreviewTickWithoutVerdicts(benchmark::State& state)
{
  PlainRefresh refresh;
  double longestGap = 0;
  for (auto _ : state)
    longestGap = std::max(longestGap, longestGapMs([&] { refresh(); }));
  state.counters["longest_gap_ms"] = longestGap;
  state.counters["items"] = itemCount;
}

double median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// The two refreshes one after the other in every iteration, so that both meet the same machine:
// the medians of each, and the median of their ratios. Wall time of this one thread.
void BM_PreviewTickVerdictsAgainstPlain(benchmark::State& state)
{
  PlainRefresh refresh;
  std::vector<double> plain;
  std::vector<double> verdicts;
  std::vector<double> ratios;
  double plainGap = 0;
  double verdictsGap = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    plainGap = std::max(plainGap, longestGapMs([&] { refresh(); }));
    plain.push_back(double(clock.nsecsElapsed()) / 1e6);
    clock.restart();
    verdictsGap = std::max(verdictsGap, longestGapMs([&] { refresh.withVerdicts(); }));
    verdicts.push_back(double(clock.nsecsElapsed()) / 1e6);
    ratios.push_back(verdicts.back() / plain.back());
  }
  state.counters["plain_ms"] = median(plain);
  state.counters["verdicts_ms"] = median(verdicts);
  state.counters["ratio"] = median(ratios);
  state.counters["plain_gap_ms"] = plainGap;
  state.counters["verdicts_gap_ms"] = verdictsGap;
}

// The batch the apply-and-undo benchmarks run: the Prefix/Suffix tab with "x " before every name,
// the progress sheet showing from the start. The window is put back as it was when it goes.
struct PrefixBatch {
  qf::RenameWindow& window = *setup->app->mainWindow();
  qf::OperationTabs& tabs = *window.tabs();
  PrefixBatch()
  {
    window.progressDelay = 0;
    tabs.addBeforeField->setText(QStringLiteral("x "));
    tabs.setCurrentIndex(1);
    setup->app->session().refresh();
    qf::bench::untilPreviewDone(setup->app->session());
  }
  PrefixBatch(const PrefixBatch&) = delete;
  PrefixBatch& operator=(const PrefixBatch&) = delete;
  ~PrefixBatch()
  {
    tabs.setCurrentIndex(0);
    window.progressDelay = 500;
  }
};

// A batch of the window over the 100,000 listed files: the Prefix/Suffix tab's button (planned,
// checked, journaled, renamed, the lists refreshed), then Edit > Undo Rename. The longest gap of
// each, with the progress sheet showing from the start.
void BM_ApplyAndUndo(benchmark::State& state)
{
  const PrefixBatch batch;
  qf::RenameWindow& window = batch.window;
  qf::OperationTabs& tabs = batch.tabs;
  double applyGap = 0;
  double undoGap = 0;
  std::vector<double> apply;
  std::vector<double> undo;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    applyGap = std::max(applyGap, longestGapMs([&] { tabs.addButton->click(); }));
    apply.push_back(double(clock.nsecsElapsed()) / 1e6);
    clock.restart();
    undoGap = std::max(undoGap, longestGapMs([&] { window.undoRename(); }));
    undo.push_back(double(clock.nsecsElapsed()) / 1e6);
  }
  state.counters["apply_ms"] = median(apply);
  state.counters["apply_gap_ms"] = applyGap;
  state.counters["undo_ms"] = median(undo);
  state.counters["undo_gap_ms"] = undoGap;
}

// quillfern-cli over the same batch: the same files given as items (in the list's order, named
// from their folder, the working directory), the same prefix, the same journals' folder; returns the wall
// time of the whole program (start, reading the items, the batch) in milliseconds, or a negative figure when
// it failed.
double commandLineMs(const QStringList& arguments)
{
  QProcess cli;
  cli.setProgram(QStringLiteral(QUILLFERN_CLI_PROGRAM));
  cli.setWorkingDirectory(setup->files->path());
  cli.setArguments(arguments);
  cli.setStandardOutputFile(QProcess::nullDevice());
  cli.setStandardErrorFile(QProcess::nullDevice());
  QElapsedTimer clock;
  clock.start();
  cli.start();
  if (!cli.waitForFinished(-1) || cli.exitStatus() != QProcess::NormalExit || cli.exitCode() != 0)
    return -1;
  return double(clock.nsecsElapsed()) / 1e6;
}

// The first listed file under the prefix (after an apply) or under its own name (after an undo).
bool renamedOnDisk()
{
  return QFile::exists(setup->files->filePath(QStringLiteral("x Holiday photo 000000 (draft).jpg")));
}

// The window's apply and undo (as in BM_ApplyAndUndo) and quillfern-cli --apply and --undo of the
// same batch, in turn in each iteration, which goes first alternating: the medians of each and of
// the ratios window/command line, pair by pair.
void BM_ApplyAndUndoAgainstCommandLine(benchmark::State& state)
{
  const PrefixBatch batch;
  qf::RenameWindow& window = batch.window;
  qf::OperationTabs& tabs = batch.tabs;
  // A hundred thousand names are more than the usual room for a program's arguments (a quarter of
  // the stack's limit, and at most 6 MiB whatever the limit: hence names, not paths).
  rlimit stack{};
  getrlimit(RLIMIT_STACK, &stack);
  const rlim_t wanted = 64ul << 20;
  if (stack.rlim_cur != RLIM_INFINITY && stack.rlim_cur < wanted &&
      (stack.rlim_max == RLIM_INFINITY || stack.rlim_max >= wanted)) {
    stack.rlim_cur = wanted;
    setrlimit(RLIMIT_STACK, &stack);
  }
  QStringList applyArguments{QStringLiteral("--apply"),
                             QStringLiteral("--tab"),
                             QStringLiteral("1"),
                             QStringLiteral("--set"),
                             QStringLiteral("addBeforePref=x "),
                             QStringLiteral("--")};
  for (const qf::ItemRef& item : setup->app->session().items())
    applyArguments << QFile::decodeName(item->nativeName());
  const QStringList undoArguments{QStringLiteral("--undo")};

  std::vector<double> windowApply, windowUndo, cliApply, cliUndo, applyRatio, undoRatio;
  std::vector<double> applyRefresh, undoRefresh;
  double applyGap = 0;
  double undoGap = 0;
  bool windowFirst = true;
  // The time a batch of the window spends computing the preview afresh once it is done.
  QElapsedTimer refreshClock;
  double refreshMs = 0;
  const QMetaObject::Connection started = QObject::connect(
      &setup->app->session(), &qf::RenameSession::previewStarted, [&] { refreshClock.start(); });
  const QMetaObject::Connection finished =
      QObject::connect(&setup->app->session(), &qf::RenameSession::previewFinished,
                       [&] { refreshMs += double(refreshClock.nsecsElapsed()) / 1e6; });
  for (auto _ : state) {
    double wa = 0, wu = 0, ca = 0, cu = 0;
    const auto runWindow = [&] {
      QElapsedTimer clock;
      clock.start();
      refreshMs = 0;
      applyGap = std::max(applyGap, longestGapMs([&] { tabs.addButton->click(); }));
      wa = double(clock.nsecsElapsed()) / 1e6;
      applyRefresh.push_back(refreshMs);
      const bool applied = renamedOnDisk();
      clock.restart();
      refreshMs = 0;
      undoGap = std::max(undoGap, longestGapMs([&] { window.undoRename(); }));
      wu = double(clock.nsecsElapsed()) / 1e6;
      undoRefresh.push_back(refreshMs);
      return applied && !renamedOnDisk();
    };
    const auto runCommandLine = [&] {
      ca = commandLineMs(applyArguments);
      const bool applied = renamedOnDisk();
      cu = commandLineMs(undoArguments);
      return ca >= 0 && cu >= 0 && applied && !renamedOnDisk();
    };
    const bool ok = windowFirst ? runWindow() && runCommandLine() : runCommandLine() && runWindow();
    if (!ok) {
      state.SkipWithError("a batch did not rename the files as the other did");
      break;
    }
    windowFirst = !windowFirst;
    windowApply.push_back(wa);
    windowUndo.push_back(wu);
    cliApply.push_back(ca);
    cliUndo.push_back(cu);
    applyRatio.push_back(wa / ca);
    undoRatio.push_back(wu / cu);
  }
  QObject::disconnect(started);
  QObject::disconnect(finished);
  state.counters["window_apply_ms"] = median(windowApply);
  state.counters["window_apply_preview_ms"] = median(applyRefresh);
  state.counters["window_undo_preview_ms"] = median(undoRefresh);
  state.counters["cli_apply_ms"] = median(cliApply);
  state.counters["apply_ratio"] = median(applyRatio);
  state.counters["window_undo_ms"] = median(windowUndo);
  state.counters["cli_undo_ms"] = median(cliUndo);
  state.counters["undo_ratio"] = median(undoRatio);
  state.counters["apply_gap_ms"] = applyGap;
  state.counters["undo_gap_ms"] = undoGap;
}

BENCHMARK(BM_IdleTick)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_PreviewTickWithoutVerdicts)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PreviewTick)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_PreviewTickVerdictsAgainstPlain)->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_ApplyAndUndo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ApplyAndUndoAgainstCommandLine)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv)
{
  return qf::bench::runWindowBenchmarks(argc, argv, makeSetup, [] { delete setup; });
}
