// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window (offscreen) with a million listed files: how soon the item list and the
// preview show their first rows after a refresh with the preview marked, the longest time the
// window goes without handling events meanwhile, how soon an edit made during that refresh is
// answered (the refresh abandoned), and the memory the listed items and the preview take.
#include "WindowBenchMain.h"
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
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

// QF_BENCH_ITEMS overrides it, for a first look at a smaller list.
qsizetype itemCount = 1000000;

QString fileName(qsizetype i)
{
  return QStringLiteral("Holiday photo %1 (draft).jpg").arg(i, 7, 10, QLatin1Char('0'));
}

qint64 residentBytes()
{
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly))
    return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

struct Setup {
  std::unique_ptr<QTemporaryDir> files;
  std::unique_ptr<qf::App> app;
  double listingMs = 0;
  double listBytesPerItem = 0;
  double previewBytesPerItem = 0;
};
Setup* setup = nullptr;

void makeSetup()
{
  setup = new Setup;
  const QString scratch =
      QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  setup->files = std::make_unique<QTemporaryDir>(scratch + QStringLiteral("/qf-million-bench-XXXXXX"));
  const int folder = ::open(QFile::encodeName(setup->files->path()).constData(), O_RDONLY | O_DIRECTORY);
  for (qsizetype i = 0; i < itemCount; ++i) {
    const int fd = ::openat(folder, QFile::encodeName(fileName(i)).constData(), O_WRONLY | O_CREAT, 0644);
    if (fd >= 0)
      ::close(fd);
  }
  ::close(folder);
  setup->app = std::make_unique<qf::App>();
  setup->app->start();
  setup->app->session().setRefreshDelay(std::chrono::hours(24));
  qf::OperationTabs& tabs = *setup->app->mainWindow()->tabs();
  tabs.setCurrentIndex(0);
  tabs.oldText->setText(QStringLiteral(" (DRAFT)"));
  tabs.newText->setText(QStringLiteral(" final"));
  tabs.replaceOptions->setCurrentIndex(2);
  QCoreApplication::processEvents();
  const qint64 before = residentBytes();
  QElapsedTimer clock;
  clock.start();
  const QString root = setup->files->path() + QLatin1Char('/');
  for (qsizetype i = 0; i < itemCount; ++i)
    setup->app->openDocument(qf::FolderItem::fromPath(root + fileName(i)));
  setup->listingMs = double(clock.nsecsElapsed()) / 1e6;
  const qint64 listed = residentBytes();
  setup->app->session().refresh();
  qf::bench::untilPreviewDone(setup->app->session());
  setup->listBytesPerItem = double(listed - before) / double(itemCount);
  setup->previewBytesPerItem = double(residentBytes() - listed) / double(itemCount);
}

// When a view first paints after start, with rows to show.
class FirstPaint : public QObject {
public:
  FirstPaint(qf::ItemListView* view, const QElapsedTimer& clock) : m_view(view), m_clock(clock)
  {
    view->viewport()->installEventFilter(this);
  }
  ~FirstPaint() override { m_view->viewport()->removeEventFilter(this); }
  std::optional<double> ms() const { return m_ms; }

  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Paint && !m_ms && m_view->model()->rowCount() > 0 && armed)
      m_ms = double(m_clock.nsecsElapsed()) / 1e6;
    return false;
  }
  bool armed = true;

private:
  qf::ItemListView* m_view;
  const QElapsedTimer& m_clock;
  std::optional<double> m_ms;
};

struct Gaps {
  std::vector<qint64> handled;
  double longestMs(qint64 end) const
  {
    qint64 previous = 0;
    qint64 gap = 0;
    for (qint64 at : handled) {
      gap = std::max(gap, at - previous);
      previous = at;
    }
    return double(std::max(gap, end - previous)) / 1e6;
  }
};

double median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// A tick that finds the preview marked: the item view rebuilt, the "Replace" pass, the verdicts,
// the rows published, the duplicate check. The item view's first rows show at the refresh's first
// handling of events; the preview's once its rows are published.
void BM_RefreshFirstRows(benchmark::State& state)
{
  qf::RenameWindow& window = *setup->app->mainWindow();
  auto* fileList = window.findChild<qf::ItemListView*>(QStringLiteral("fileList"));
  auto* previewList = window.findChild<qf::ItemListView*>(QStringLiteral("previewList"));
  std::vector<double> itemRows, previewRows, total;
  double longestGap = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    Gaps gaps;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] { gaps.handled.push_back(clock.nsecsElapsed()); });
    FirstPaint items(fileList, clock);
    FirstPaint preview(previewList, clock);
    // The preview view shows the previous rows until the new ones are published.
    preview.armed = false;
    const QMetaObject::Connection published = QObject::connect(
        &setup->app->session(), &qf::RenameSession::previewPublished, [&] { preview.armed = true; });
    window.previewUpdateRequired();
    probe.start();
    clock.start();
    setup->app->session().refresh();
    qf::bench::untilPreviewDone(setup->app->session());
    const qint64 end = clock.nsecsElapsed();
    probe.stop();
    QObject::disconnect(published);
    itemRows.push_back(items.ms().value_or(-1));
    previewRows.push_back(preview.ms().value_or(-1));
    total.push_back(double(end) / 1e6);
    longestGap = std::max(longestGap, gaps.longestMs(end));
  }
  state.counters["item_rows_ms"] = median(itemRows);
  state.counters["preview_rows_ms"] = median(previewRows);
  state.counters["refresh_ms"] = median(total);
  state.counters["longest_gap_ms"] = longestGap;
  state.counters["items"] = double(itemCount);
}

// An edit made a while into that refresh (the search text typed again): the time from the edit to
// the preview under way given up (its job's end), the window free for the next.
void BM_EditDuringRefresh(benchmark::State& state)
{
  qf::RenameWindow& window = *setup->app->mainWindow();
  qf::OperationTabs& tabs = *window.tabs();
  std::vector<double> answered;
  for (auto _ : state) {
    QElapsedTimer clock;
    qint64 editAt = -1;
    QTimer edit;
    edit.setSingleShot(true);
    edit.setInterval(100);
    QObject::connect(&edit, &QTimer::timeout, [&] {
      editAt = clock.nsecsElapsed();
      tabs.newText->setText(tabs.newText->text() == QLatin1String(" final") ? QStringLiteral(" done")
                                                                            : QStringLiteral(" final"));
    });
    window.previewUpdateRequired();
    clock.start();
    edit.start();
    qf::RenameSession& session = setup->app->session();
    session.refresh();
    while (editAt < 0 || session.isRefreshingPreview())
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 end = clock.nsecsElapsed();
    edit.stop();
    answered.push_back(double(end - editAt) / 1e6);
    // The edit's own refresh, untimed.
    session.refresh();
    qf::bench::untilPreviewDone(session);
  }
  state.counters["edit_answered_ms"] = median(answered);
}

void BM_ListAndMemory(benchmark::State& state)
{
  for (auto _ : state)
    benchmark::DoNotOptimize(setup->app->session().items().size());
  state.counters["listing_ms"] = setup->listingMs;
  state.counters["list_bytes_per_item"] = setup->listBytesPerItem;
  state.counters["preview_bytes_per_item"] = setup->previewBytesPerItem;
}

BENCHMARK(BM_ListAndMemory)->Iterations(1);
BENCHMARK(BM_RefreshFirstRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditDuringRefresh)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
  if (const qsizetype count = qEnvironmentVariableIntValue("QF_BENCH_ITEMS"); count > 0)
    itemCount = count;
  return qf::bench::runWindowBenchmarks(argc, argv, makeSetup, [] { delete setup; });
}
