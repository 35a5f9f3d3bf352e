// SPDX-License-Identifier: GPL-3.0-or-later
// The duplicate check over the preview rows: the hashed check on 100,000 rows against the
// definition (every pair compared without regard to case) on 10,000.
#include "itemlist/Duplicates.h"

#include "text/Text.h"

#include <benchmark/benchmark.h>

namespace {

// Distinct names, as a preview without duplicates has: the worst case, every row is looked at.
QStringList distinctRows(int count)
{
  QStringList rows;
  rows.reserve(count);
  for (int i = 0; i < count; ++i)
    rows << QStringLiteral("Holiday Photo %1 – Ærø.JPG").arg(i, 6, 10, QLatin1Char('0'));
  return rows;
}

bool pairwise(const QStringList& rows)
{
  for (qsizetype i = 0; i + 1 < rows.size(); ++i)
    for (qsizetype j = i + 1; j < rows.size(); ++j)
      if (qf::text::equalIgnoringCase(rows[i], rows[j]))
        return true;
  return false;
}

void BM_containsDuplicates(benchmark::State& state)
{
  const QStringList rows = distinctRows(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(qf::containsDuplicates(rows));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_pairwise(benchmark::State& state)
{
  const QStringList rows = distinctRows(int(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(pairwise(rows));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_containsDuplicates)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_pairwise)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
