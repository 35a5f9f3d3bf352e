// SPDX-License-Identifier: GPL-3.0-or-later
// Previews of every operation over 100,000 real files, and the Number button's batch. Reported per item
// (items_per_second's inverse is ns/item).
#include "batch/Batch.h"
#include "rename/ChangeCase.h"
#include "rename/NumberRules.h"
#include "rename/Renamer.h"
#include "rename/StripCharacters.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace qf;

// Makes one shared folder of 100,000 empty files in four name shapes and times each rename
// operation's preview over it through previewBench, which lists the items once outside the timed
// loop and refills one row list per iteration. BM_NumberApply instead builds a fresh folder on
// every iteration with the timing paused, plans the numbering through a PlanBuilder and runs the
// batch with its journals in a second temporary folder. The name-only benchmarks call the text
// functions on names held in memory, so their figures leave out file access.
constexpr int itemCount = 100000;

// Files in RAM where there is a RAM file system, so the disk plays no part in the figures.
QString folderTemplate()
{
  const QString shm = QStringLiteral("/dev/shm");
  return (QDir(shm).exists() ? shm : QDir::tempPath()) + QStringLiteral("/quillfern-bench-XXXXXX");
}

// Names of the shapes people rename: camera files, documents with spaces and punctuation, tracks.
QString sampleName(int i)
{
  // i % 4 cycles through the shapes, so each of the four covers 25,000 files; for example, i = 0
  // gives "IMG_000000.JPG" (zero-padded to six digits), while i = 7 takes the default case and
  // gives "track 7 — Éléphant.mp3".
  switch (i % 4) {
  case 0:
    return QStringLiteral("IMG_%1.JPG").arg(i, 6, 10, QChar(u'0'));
  case 1:
    // The leading and trailing spaces are part of the name.
    return QStringLiteral("  Report: Q%1, final?.doc ").arg(i);
  case 2:
    return QStringLiteral("the lord of the rings - part %1.mkv").arg(i);
  default:
    return QStringLiteral("track %1 — Éléphant.mp3").arg(i);
  }
}

// One folder of real empty files, made once and shared by every benchmark of the run.
class Files {
public:
  // A function-local static, so the folder is made on the first call and shared by all later
  // benchmarks; the QTemporaryDir member deletes it at program exit.
  static Files& instance()
  {
    static Files files;
    return files;
  }
  // Each call makes a new FolderItem per stored name; the benchmarks call it once, before their
  // timed loops.
  ItemList items() const
  {
    ItemList list;
    list.reserve(m_names.size());
    for (const QString& name : m_names)
      list.push_back(FolderItem::fromPath(m_dir.filePath(name)));
    return list;
  }
  QString root() const { return m_dir.path(); }

private:
  // Aborts on the first file that cannot be created, so no benchmark ever runs over a partial
  // folder.
  Files()
  {
    for (int i = 0; i < itemCount; ++i) {
      m_names << sampleName(i);
      QFile f(m_dir.filePath(m_names.last()));
      if (!f.open(QIODevice::WriteOnly))
        std::abort();
    }
  }
  QTemporaryDir m_dir{folderTemplate()};
  QStringList m_names;
};

template <typename Run> void previewBench(benchmark::State& state, const RenameSettings& settings, Run run)
{
  // The items are built outside the timed loop, so the time covers only the operation's walk and
  // its name computation.
  ItemList items = Files::instance().items();
  Renamer renamer(settings);
  ListedNames rows;
  for (auto _ : state) {
    // Clearing the rows keeps one list from growing across iterations, so every pass writes the
    // same 100,000 rows.
    rows.names.clear();
    run(renamer, items, rows);
    benchmark::DoNotOptimize(rows.names.size());
  }
  // The items-per-second rate divides by this count; its inverse is the time per file.
  state.SetItemsProcessed(state.iterations() * itemCount);
}

void BM_ReplacePreview(benchmark::State& state)
{
  RenameSettings s;
  s.oldTextPref = "e";
  s.newTextPref = "E";
  s.replaceOptionPref = AllOccurrences;
  previewBench(state, s, [](Renamer& r, ItemList& i, NameSink& l) { r.doReplace(i, l); });
}

void BM_RemovePreview(benchmark::State& state)
{
  RenameSettings s;
  s.removeFieldPref = "final";
  previewBench(state, s, [](Renamer& r, ItemList& i, NameSink& l) { r.doRemove(i, l); });
}

void BM_PrefixSuffixPreview(benchmark::State& state)
{
  RenameSettings s;
  s.addBeforePref = "2024-";
  s.addAfterPref = "_v2";
  previewBench(state, s, [](Renamer& r, ItemList& i, NameSink& l) { r.doPrefixSuffix(i, l); });
}

void BM_PrefixSuffixTagsPreview(benchmark::State& state)
{
  RenameSettings s;
  s.addAfterPref = " &moddate-year;-&moddate-month;";
  previewBench(state, s, [](Renamer& r, ItemList& i, NameSink& l) { r.doPrefixSuffix(i, l); });
}

void BM_StripPresetPreview(benchmark::State& state)
{
  RenameSettings s;
  // The preset character set is stored in the settings as a string.
  s.stripFieldPref = stripMacCharacters.toString();
  previewBench(state, s, [](Renamer& r, ItemList& i, NameSink& l) { r.stripCharacterSet(i, l); });
}

void BM_StripCharsPreview(benchmark::State& state)
{
  RenameSettings s;
  s.stripLengthPref = "3";
  s.stripStartPref = "2";
  previewBench(state, s, [](Renamer& r, ItemList& i, NameSink& l) { r.stripByPosition(i, l); });
}

void BM_ChangeCaseTitlePreview(benchmark::State& state)
{
  RenameSettings s;
  s.nameCasePref = 4;
  s.extensionCasePref = 2;
  previewBench(state, s, [](Renamer& r, ItemList& i, NameSink& l) { r.doChangeCase(i, l); });
}

RenameSettings numberSettings()
{
  RenameSettings s;
  s.startNumPref = "1";
  s.incrementNumPref = "1";
  s.digitsMenuPref = 3;
  s.preceedFieldPref = "_";
  return s;
}

void BM_NumberPreview(benchmark::State& state)
{
  previewBench(state, numberSettings(), [](Renamer& r, ItemList& i, NameSink& l) {
    // Resetting on every pass gives each iteration the same starting counter, so all passes
    // compute the same names.
    r.resetGlobalNumber();
    r.doNumber(i, true, 0, l);
  });
}

// The button on disk: each iteration plans and carries out the numbering of 100,000 files in a
// folder of their own (journaled beside it), then the folder is removed outside the timing.
void BM_NumberApply(benchmark::State& state)
{
  const RenameSettings s = numberSettings();
  for (auto _ : state) {
    // Creating the 100,000 files and their items is left out of the figure.
    state.PauseTiming();
    QTemporaryDir dir(folderTemplate());
    ItemList items;
    items.reserve(itemCount);
    for (int i = 0; i < itemCount; ++i) {
      const QString path = dir.filePath(sampleName(i));
      QFile f(path);
      if (!f.open(QIODevice::WriteOnly))
        std::abort();
      items.push_back(FolderItem::fromPath(path));
    }
    Renamer renamer(s);
    state.ResumeTiming();
    renamer.resetGlobalNumber();
    batch::Plan plan;
    {
      batch::PlanBuilder builder(plan);
      renamer.doNumber(items, true, 0, builder);
    }
    // The journal folder is made inside the timed part, so its creation counts toward the batch.
    QTemporaryDir journals(folderTemplate());
    batch::runBatch(plan, batch::JournalStore(journals.path()), {});
    state.PauseTiming();
    // The item references are released and the renamed files deleted while the timing is paused.
    items.clear();
    dir.remove();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * itemCount);
}

// The name computation alone, on names in memory: what the operation adds to the walk's file access.
template <typename Transform> void nameOnlyBench(benchmark::State& state, Transform transform)
{
  // The names are built once, before timing; the summed sizes go to DoNotOptimize so the
  // transforms' results are not discarded.
  QStringList names;
  for (int i = 0; i < itemCount; ++i)
    names << sampleName(i);
  for (auto _ : state) {
    qsizetype total = 0;
    for (int i = 0; i < itemCount; ++i)
      total += transform(names[i], i).size();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * itemCount);
}

void BM_StripPresetNameOnly(benchmark::State& state)
{
  const QString set = stripMacCharacters.toString();
  nameOnlyBench(state, [&set](const QString& name, int) { return withoutCharacters(name, set); });
}

void BM_TitleCapsNameOnly(benchmark::State& state)
{
  nameOnlyBench(state,
                [](const QString& name, int) { return changeCase(name, NameTitleCaps, ExtensionLower); });
}

void BM_NumberNameOnly(benchmark::State& state)
{
  // A default-constructed layout, with i passed to numberDigits as the number for each name.
  const NumberLayout layout;
  nameOnlyBench(state, [&layout](const QString& name, int i) {
    return numberedName(name, numberDigits(i, 4), QStringLiteral("_"), layout);
  });
}

BENCHMARK(BM_ReplacePreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemovePreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefixSuffixPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefixSuffixTagsPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripPresetPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StripCharsPreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeCaseTitlePreview)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumberPreview)->Unit(benchmark::kMillisecond);
// Only three iterations, because each one creates and deletes 100,000 files.
BENCHMARK(BM_NumberApply)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StripPresetNameOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleCapsNameOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumberNameOnly)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
