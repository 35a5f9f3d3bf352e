// The cost of a batch's plan at 100,000 files in one folder: the walk that collects the renames,
// the verdicts (one listing of the folder and a lookup per rename) and the order of the steps.
// Nothing is renamed. Reported per item (items_per_second's inverse is the time per item).
#include "batch/Steps.h"
#include "itemlist/PreviewDispatch.h"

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
    batch::Plan plan = batch::collectPlan(s, f.items, PrefixSuffixTab);
    batch::judge(plan);
    const std::vector<batch::Step> steps = batch::orderSteps(plan);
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
    batch::Plan plan = batch::collectPlan(s, f.items, NumberTab);
    batch::judge(plan);
    const std::vector<batch::Step> steps = batch::orderSteps(plan);
    benchmark::DoNotOptimize(steps.data());
  }
  state.SetItemsProcessed(state.iterations() * itemCount);
}
BENCHMARK(BM_PlanShiftChain)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
