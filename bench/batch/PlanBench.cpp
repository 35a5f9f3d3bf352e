// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of a batch's plan at 100,000 files in one folder: the walk that collects the renames,
// the verdicts (one listing of the folder and a lookup per rename) and the order of the steps.
// Nothing is renamed. Reported per item (items_per_second's inverse is the time per item).
#include "batch/PreviewPlan.h"
#include "batch/Steps.h"
#include "itemlist/Operations.h"
#include "rules/RenameRun.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace qf;

constexpr int itemCount = 100000;

QString folderTemplate()
{
  const QString shm = QStringLiteral("/dev/shm");
  return (QDir(shm).exists() ? shm : QDir::tempPath()) + QStringLiteral("/quillfern-bench-XXXXXX");
}

struct Fixture {
  QTemporaryDir dir{folderTemplate()};
  ItemList items;
  Fixture()
  {
    for (int i = 0; i < itemCount; ++i) {
      QFile f(dir.filePath(QStringLiteral("photo %1.jpg").arg(i, 6, 10, QChar(u'0'))));
      f.open(QIODevice::WriteOnly);
    }
    // Listed as a folder's contents, the way the descent of folder scope 2 finds them.
    items = FolderItem::fromPath(dir.path())->children();
  }
};

Fixture& fixture()
{
  static Fixture f;
  return f;
}

void BM_PlanPrefix(benchmark::State& state)
{
  Fixture& f = fixture();
  RenameSettings s;
  s.addBeforePref = QStringLiteral("x_");
  for (auto _ : state) {
    batch::Plan plan = RenameRun::ofTab(int(PrefixSuffixTab), s).plan(f.items);
    batch::judge(plan);
    const batch::Steps steps = batch::orderSteps(plan);
    benchmark::DoNotOptimize(steps.data());
  }
  state.SetItemsProcessed(state.iterations() * itemCount);
}
BENCHMARK(BM_PlanPrefix)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// A shift of a numbered sequence: one chain through every item.
void BM_PlanShiftChain(benchmark::State& state)
{
  Fixture& f = fixture();
  RenameSettings s;
  s.startNumPref = QStringLiteral("1");
  s.incrementNumPref = QStringLiteral("1");
  s.digitsMenuPref = 5;
  s.removeNumbersFirstPref = 2;
  s.preceedFieldPref = QStringLiteral("photo ");
  s.placementPref = 1;
  for (auto _ : state) {
    batch::Plan plan = RenameRun::ofTab(int(NumberTab), s).plan(f.items);
    batch::judge(plan);
    const batch::Steps steps = batch::orderSteps(plan);
    benchmark::DoNotOptimize(steps.data());
  }
  state.SetItemsProcessed(state.iterations() * itemCount);
}
BENCHMARK(BM_PlanShiftChain)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

// The window's preview of the same folder, its items listed one by one by path as a drop lists
// them: the Replace pass into plain rows (what the preview was before it had verdicts), the pass
// into the preview's plan (each row a planned rename), and that plan judged (one listing of the
// folder, then lookups).
struct PathFixture {
  ItemList items;
  RenameSettings settings;
  PathFixture()
  {
    for (const ItemRef& child : fixture().items)
      items.push_back(FolderItem::fromNativePath(child->nativePath()));
    settings.oldTextPref = QStringLiteral("photo ");
    settings.newTextPref = QStringLiteral("Holiday ");
  }
};

PathFixture& pathFixture()
{
  static PathFixture f;
  return f;
}

void BM_PreviewRowsPlain(benchmark::State& state)
{
  PathFixture& f = pathFixture();
  Renamer renamer(f.settings);
  for (auto _ : state) {
    ListedNames rows;
    runOperation(renamer, f.items, ReplaceTab, rows);
    benchmark::DoNotOptimize(rows.names.size());
  }
  state.SetItemsProcessed(state.iterations() * itemCount);
}
BENCHMARK(BM_PreviewRowsPlain)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_PreviewPlanRows(benchmark::State& state)
{
  PathFixture& f = pathFixture();
  Renamer renamer(f.settings);
  for (auto _ : state) {
    batch::PreviewPlan preview;
    preview.reserve(qsizetype(f.items.size()));
    runOperation(renamer, f.items, ReplaceTab, preview);
    benchmark::DoNotOptimize(preview.rowCount());
  }
  state.SetItemsProcessed(state.iterations() * itemCount);
}
BENCHMARK(BM_PreviewPlanRows)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

void BM_PreviewPlanJudged(benchmark::State& state)
{
  PathFixture& f = pathFixture();
  Renamer renamer(f.settings);
  for (auto _ : state) {
    batch::PreviewPlan preview;
    preview.reserve(qsizetype(f.items.size()));
    runOperation(renamer, f.items, ReplaceTab, preview);
    preview.judge();
    benchmark::DoNotOptimize(preview.refusedRows());
  }
  state.SetItemsProcessed(state.iterations() * itemCount);
}
BENCHMARK(BM_PreviewPlanJudged)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
