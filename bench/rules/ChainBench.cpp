// SPDX-License-Identifier: GPL-3.0-or-later
// What a chain of rules costs over one rule: 100,000 listed files of one folder, the preview (the
// rows with their verdicts, as the window shows them) and the batch's plan (judged and ordered),
// for the one-rule Replace and for the chain Replace, Prefix/Suffix, Number. Nothing is renamed.
#include "batch/PreviewPlan.h"
#include "batch/Steps.h"
#include "rules/ChainRun.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace qf;

// Builds one folder of 100,000 files named like "Holiday photo 000042 (draft).jpg" on first use,
// then times a one-rule Replace and a three-rule chain in two ways. The first way runs the chain
// into a PreviewPlan and judges its rows; the second collects a plan with collectChainPlan, judges
// it and orders its steps. The chain steps are built once per benchmark, outside the timed loop,
// by chainSteps from Rule values whose fields are set by name.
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
    // Aborts if the folder or any file cannot be made, so the plans never cover fewer than
    // itemCount files.
    if (!dir.isValid())
      std::abort();
    items.reserve(itemCount);
    for (int i = 0; i < itemCount; ++i) {
      const QString path =
          dir.filePath(QStringLiteral("Holiday photo %1 (draft).jpg").arg(i, 6, 10, QChar(u'0')));
      QFile f(path);
      if (!f.open(QIODevice::WriteOnly))
        std::abort();
      items.push_back(FolderItem::fromPath(path));
    }
  }
};

Fixture& fixture()
{
  static Fixture f;
  return f;
}

// Each pair sets a field by name from UTF-8 text, so numeric settings such as replaceOptionPref
// are given as strings like "2".
Rule rule(OperationTab operation, std::initializer_list<std::pair<const char*, const char*>> fields)
{
  Rule r;
  r.operation = operation;
  for (const auto& [name, value] : fields)
    r.set(name, QString::fromUtf8(value));
  return r;
}

const Rule replaceDraft =
    rule(ReplaceTab, {{"oldTextPref", " (DRAFT)"}, {"newTextPref", ""}, {"replaceOptionPref", "2"}});

// With chained false the chain is the Replace rule alone; with true, Prefix/Suffix and then Number
// are appended after it, in that order.
std::vector<ChainStep> steps(bool chained)
{
  Chain chain{replaceDraft};
  if (chained) {
    chain.push_back(rule(PrefixSuffixTab, {{"addBeforePref", "x_"}}));
    chain.push_back(rule(NumberTab, {{"startNumPref", "1"},
                                     {"incrementNumPref", "1"},
                                     {"digitsMenuPref", "3"},
                                     {"preceedFieldPref", " "}}));
  }
  // Default settings are passed as the base for chainSteps.
  return chainSteps(chain, RenameSettings{});
}

void preview(benchmark::State& state, bool chained)
{
  Fixture& f = fixture();
  const std::vector<ChainStep> s = steps(chained);
  for (auto _ : state) {
    batch::PreviewPlan plan;
    // Reserving all rows up front keeps the row storage from regrowing during the run.
    plan.reserve(itemCount);
    runChain(s, f.items, plan);
    plan.judge();
    // The check is made inside the timed loop; if any file's verdict is not Rename, the benchmark
    // is reported as an error instead of a figure.
    if (plan.plan().count(batch::Verdict::Rename) != itemCount)
      state.SkipWithError("not every file would be renamed");
  }
  state.SetItemsProcessed(state.iterations() * itemCount);
}

void plan(benchmark::State& state, bool chained)
{
  Fixture& f = fixture();
  const std::vector<ChainStep> s = steps(chained);
  for (auto _ : state) {
    batch::Plan p = collectChainPlan(s, f.items);
    batch::judge(p);
    const batch::Steps order = batch::orderSteps(p);
    benchmark::DoNotOptimize(order.data());
  }
  state.SetItemsProcessed(state.iterations() * itemCount);
}

void BM_PreviewOneRuleReplace(benchmark::State& state)
{
  preview(state, false);
}
void BM_PreviewThreeRuleChain(benchmark::State& state)
{
  preview(state, true);
}
void BM_PlanOneRuleReplace(benchmark::State& state)
{
  plan(state, false);
}
void BM_PlanThreeRuleChain(benchmark::State& state)
{
  plan(state, true);
}

BENCHMARK(BM_PreviewOneRuleReplace)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PreviewThreeRuleChain)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
// Seven repetitions, with only the aggregates (mean, median and standard deviation) reported.
BENCHMARK(BM_PlanOneRuleReplace)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);
BENCHMARK(BM_PlanThreeRuleChain)->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
