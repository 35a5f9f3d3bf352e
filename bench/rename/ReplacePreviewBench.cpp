// SPDX-License-Identifier: GPL-3.0-or-later
// The Replace preview over 100,000 real files in RAM (/dev/shm where there is one): the cost per
// item of the walk, the text semantics and, with a tag in the replacement, the tag expansion.
#include "rename/Renamer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace qf;

constexpr int itemCount = 100000;

QString folderTemplate()
{
  const QString shm = QStringLiteral("/dev/shm");
  return (QDir(shm).exists() ? shm : QDir::tempPath()) + QStringLiteral("/quillfern-bench-XXXXXX");
}

// Made once per run; the temporary folder removes the files when the run ends.
class ListedFiles {
public:
  static const ListedFiles& instance()
  {
    static const ListedFiles files;
    return files;
  }
  ItemList items() const
  {
    ItemList list;
    list.reserve(itemCount);
    for (const QString& path : m_paths)
      list.push_back(FolderItem::fromPath(path));
    return list;
  }

private:
  ListedFiles() : m_dir(folderTemplate())
  {
    if (!m_dir.isValid())
      std::abort();
    m_paths.reserve(itemCount);
    for (int i = 0; i < itemCount; ++i) {
      m_paths << m_dir.filePath(
          QStringLiteral("Holiday photo %1 (draft).jpg").arg(i, 6, 10, QLatin1Char('0')));
      QFile f(m_paths.last());
      if (!f.open(QIODevice::WriteOnly) || f.write("0123456789") != 10)
        std::abort();
    }
  }
  QTemporaryDir m_dir;
  QStringList m_paths;
};

void previewReplaceAll(benchmark::State& state, const QString& replacement,
                       const QString& search = " (DRAFT)", bool regex = false)
{
  RenameSettings s;
  s.oldTextPref = search;
  s.newTextPref = replacement;
  s.replaceOptionPref = AllOccurrences;
  s.replaceRegexPref = regex;
  ItemList items = ListedFiles::instance().items();
  Renamer renamer(s);
  ListedNames rows;
  for (auto _ : state) {
    rows.names.clear();
    renamer.doReplace(items, rows);
    benchmark::DoNotOptimize(rows.names.size());
  }
  if (rows.names.size() != itemCount)
    state.SkipWithError("the preview lost rows");
  state.counters["ns_per_item"] = benchmark::Counter(
      double(itemCount) * 1e-9, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_ReplacePreview_NoTag(benchmark::State& state)
{
  previewReplaceAll(state, QStringLiteral(" final"));
}

void BM_ReplacePreview_SizeTag(benchmark::State& state)
{
  previewReplaceAll(state, QStringLiteral(" &filesize; bytes"));
}

void BM_ReplacePreview_DateTag(benchmark::State& state)
{
  previewReplaceAll(state, QStringLiteral(" &moddate-year;-&moddate-month;-&moddate-day;"));
}

// The same replacement with the box ticked: a pattern that finds what the plain text finds, and one
// that uses a class, a repeat and a group.
void BM_ReplacePreview_Regex(benchmark::State& state)
{
  previewReplaceAll(state, QStringLiteral(" final"), QStringLiteral(" \\(DRAFT\\)"), true);
}

void BM_ReplacePreview_RegexGroups(benchmark::State& state)
{
  previewReplaceAll(state, QStringLiteral("\\1 final"), QStringLiteral("(\\d+) \\(draft\\)"), true);
}

BENCHMARK(BM_ReplacePreview_NoTag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplacePreview_Regex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplacePreview_RegexGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplacePreview_SizeTag)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplacePreview_DateTag)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
