// SPDX-License-Identifier: GPL-3.0-or-later
// The capture-date tags against the modification-date tags, in the Prefix/Suffix preview over
// 10,000 small JPEGs in RAM (/dev/shm where there is one), each with an Exif DateTimeOriginal; and
// the exiv2 program reading the same dates of the same files in one process, where it is installed.
#include "PhotoFixtures.h"
#include "rename/Renamer.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

using namespace qf;

constexpr int photoCount = 10000;

QString folderTemplate()
{
  const QString shm = QStringLiteral("/dev/shm");
  return (QDir(shm).exists() ? shm : QDir::tempPath()) + QStringLiteral("/quillfern-bench-XXXXXX");
}

// Made once per run: one photo written with Exif, copied under 10,000 names; the temporary folder
// removes them when the run ends.
class Photos {
public:
  static const Photos& instance()
  {
    static const Photos photos;
    return photos;
  }
  ItemList items() const
  {
    ItemList list;
    list.reserve(photoCount);
    for (const QString& path : m_paths)
      list.push_back(FolderItem::fromPath(path));
    return list;
  }
  const QStringList& paths() const { return m_paths; }

private:
  Photos() : m_dir(folderTemplate())
  {
    const QString first = m_dir.filePath(QStringLiteral("first.jpg"));
    if (!m_dir.isValid() || !qf::testing::writePhoto(first, qf::testing::PhotoFormat::Jpeg,
                                                     "2021:07:04 18:30:15", "2021:07:04 18:30:16"))
      std::abort();
    QFile source(first);
    if (!source.open(QIODevice::ReadOnly))
      std::abort();
    const QByteArray bytes = source.readAll();
    m_paths.reserve(photoCount);
    for (int i = 0; i < photoCount; ++i) {
      m_paths << m_dir.filePath(QStringLiteral("IMG_%1.JPG").arg(i, 5, 10, QLatin1Char('0')));
      QFile f(m_paths.last());
      if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        std::abort();
    }
  }
  QTemporaryDir m_dir;
  QStringList m_paths;
};

void previewPrefix(benchmark::State& state, const QString& prefix, const QString& expectedStart)
{
  RenameSettings s;
  s.addBeforePref = prefix;
  ItemList items = Photos::instance().items();
  Renamer renamer(s);
  ListedNames rows;
  for (auto _ : state) {
    rows.names.clear();
    renamer.doPrefixSuffix(items, rows);
    benchmark::DoNotOptimize(rows.names.size());
  }
  if (rows.names.size() != photoCount || !rows.names.front().startsWith(expectedStart))
    state.SkipWithError("the preview is not what it should be");
  state.counters["us_per_item"] = benchmark::Counter(
      double(photoCount) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_CaptureDatePreview(benchmark::State& state)
{
  previewPrefix(state, QStringLiteral("&capturedate-year;-&capturedate-month;-&capturedate-day; "),
                QStringLiteral("2021-07-04 "));
}

void BM_ModDatePreview(benchmark::State& state)
{
  previewPrefix(state, QStringLiteral("&moddate-year;-&moddate-month;-&moddate-day; "), QString());
}

// The program that comes with the library, printing the date of each file in one run.
void BM_Exiv2ProgramReadsTheDates(benchmark::State& state)
{
  const QString program = QStandardPaths::findExecutable(QStringLiteral("exiv2"));
  if (program.isEmpty()) {
    state.SkipWithError("the exiv2 program is not installed (Debian package exiv2)");
    return;
  }
  const QStringList args =
      QStringList{"-q", "-Pv", "-g", "Exif.Photo.DateTimeOriginal"} + Photos::instance().paths();
  for (auto _ : state) {
    QProcess exiv2;
    exiv2.start(program, args);
    if (!exiv2.waitForFinished(120000) || exiv2.readAllStandardOutput().count('\n') != photoCount) {
      state.SkipWithError("exiv2 did not print one date per file");
      return;
    }
  }
  state.counters["us_per_item"] = benchmark::Counter(
      double(photoCount) * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Wall-clock time: the exiv2 program's work is done in another process.
BENCHMARK(BM_CaptureDatePreview)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ModDatePreview)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Exiv2ProgramReadsTheDates)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
