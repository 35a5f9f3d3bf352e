// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of songs renamed by their own tags ("&artist; - &title; " before the name), in one run
// against a plain loop over TagLib's own reading of the same two tags of the same files: the first
// preview (nothing kept), the next (the values kept from the first) and a preview without tags.
// Then the recording dates of videos against our reader of them alone, and the real window over
// the songs: its longest gap between two handled events during the first preview and the batch.
// Files in RAM (/dev/shm where there is one), copied from tests/media. Prints medians and ratios.
//
//   build/bench/shell/media_tags_bench [songs] [videos] [runs] [window]   (default 10000 1000 5 1)
#include "WindowBenchMain.h"
#include "batch/PreviewPlan.h"
#include "media/MusicTags.h"
#include "rename/FileData.h"
#include "rules/RenameRun.h"
#include "session/PreviewJob.h"
#include "shell/App.h"
#include "shell/OperationTabs.h"
#include "shell/RenameWindow.h"

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace qf;

QByteArray mediaFile(const char* name)
{
  QFile file(QStringLiteral(QUILLFERN_MEDIA_DIR "/") + QLatin1StringView(name));
  if (!file.open(QIODevice::ReadOnly))
    qFatal("cannot read %s", name);
  return file.readAll();
}

QStringList copies(const QDir& folder, const QByteArray& bytes, const QString& pattern, int count)
{
  QStringList paths;
  for (int i = 0; i < count; ++i) {
    paths << folder.filePath(pattern.arg(i, 5, 10, QLatin1Char('0')));
    QFile file(paths.last());
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
      qFatal("cannot write %s", qPrintable(paths.last()));
  }
  return paths;
}

double median(std::vector<double> values)
{
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double timedMs(const std::function<void()>& run)
{
  QElapsedTimer clock;
  clock.start();
  run();
  return double(clock.nsecsElapsed()) / 1e6;
}

// The preview as the window computes it (walk, verdicts, duplicates), on this thread: the new
// name of its first row.
QString preview(const ItemList& items, const QString& prefix)
{
  RenameSettings settings;
  settings.addBeforePref = prefix;
  PreviewJob job(RenameRun::ofTab(1, settings), items, {}, batch::ListingCache(), false, 0);
  job.compute();
  return job.walked.plan->text(0);
}

void expect(const QString& row, const QString& start)
{
  if (!row.startsWith(start))
    qFatal("the preview shows %s", qPrintable(row));
}

ItemList itemsOf(const QStringList& paths)
{
  ItemList items;
  for (const QString& path : paths)
    items.push_back(FolderItem::fromPath(path));
  return items;
}

} // namespace

int main(int argc, char** argv)
{
  QTemporaryDir config;
  bench::useBenchEnvironment(config);
  QApplication application(argc, argv);
  const QStringList args = application.arguments();
  const int songCount = args.size() > 1 ? args[1].toInt() : 10000;
  const int videoCount = args.size() > 2 ? args[2].toInt() : 1000;
  const int runs = args.size() > 3 ? args[3].toInt() : 5;
  const bool window = args.size() > 4 ? args[4].toInt() != 0 : true;

  const QString scratch = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
  QTemporaryDir files(scratch + QStringLiteral("/qf-media-bench-XXXXXX"));
  QDir songsFolder(files.path());
  songsFolder.mkdir(QStringLiteral("songs"));
  songsFolder.mkdir(QStringLiteral("videos"));
  const QStringList songs = copies(QDir(files.filePath(QStringLiteral("songs"))), mediaFile("id3v24.mp3"),
                                   QStringLiteral("track %1.mp3"), songCount);
  QStringList videos = copies(QDir(files.filePath(QStringLiteral("videos"))), mediaFile("clip.mp4"),
                              QStringLiteral("clip %1.mp4"), videoCount / 2);
  videos += copies(QDir(files.filePath(QStringLiteral("videos"))), mediaFile("clip.mkv"),
                   QStringLiteral("clip %1.mkv"), videoCount - videoCount / 2);
  prepareCaptureDates();
  const ItemList songItems = itemsOf(songs);
  const ItemList videoItems = itemsOf(videos);
  const QString tags = QStringLiteral("&artist; - &title; ");

  std::vector<double> loop, first, next, plain, videoLoop, videoFirst;
  for (int run = 0; run < runs; ++run) {
    loop.push_back(timedMs([&] {
      qsizetype characters = 0;
      for (const QString& path : songs) {
        const TagLib::FileRef file(QFile::encodeName(path).constData(), false);
        if (!file.isNull() && file.tag()) {
          const QString name = QString::fromStdWString(file.tag()->artist().toWString()) + QStringLiteral(" - ") +
                               QString::fromStdWString(file.tag()->title().toWString());
          characters += name.size();
        }
      }
      if (characters == 0)
        qFatal("TagLib read no tags");
    }));
    fileDataCache::clear();
    QString row;
    first.push_back(timedMs([&] { row = preview(songItems, tags); }));
    expect(row, QStringLiteral("Sigur Rós - Hoppípolla track"));
    next.push_back(timedMs([&] { row = preview(songItems, tags); }));
    expect(row, QStringLiteral("Sigur Rós - Hoppípolla track"));
    plain.push_back(timedMs([&] { row = preview(songItems, QStringLiteral("x - y ")); }));
    expect(row, QStringLiteral("x - y track"));
    videoLoop.push_back(timedMs([&] {
      for (const QString& path : videos)
        if (!readVideoFacts(QFile::encodeName(path)))
          qFatal("no video facts");
    }));
    fileDataCache::clear();
    videoFirst.push_back(timedMs([&] { row = preview(videoItems, QStringLiteral("&capturedate-year; ")); }));
    expect(row, QStringLiteral("2024 clip"));
  }
  std::printf("%d songs, %d videos, medians of %d runs (ms)\n", songCount, videoCount, runs);
  std::printf("  TagLib loop, artist and title     %9.1f\n", median(loop));
  std::printf("  first preview, &artist; - &title; %9.1f  %.2fx the loop (goal <= 1.5)\n", median(first),
              median(first) / median(loop));
  std::printf("  next preview, values kept         %9.1f  %.2fx a preview without tags (goal <= 1.2)\n",
              median(next), median(next) / median(plain));
  std::printf("  preview without tags              %9.1f\n", median(plain));
  std::printf("  video reader loop                 %9.1f\n", median(videoLoop));
  std::printf("  first preview, &capturedate-year; %9.1f  %.2fx the reader loop\n", median(videoFirst),
              median(videoFirst) / median(videoLoop));

  // The window over the songs: nothing kept, the first preview, then the batch and its undo.
  if (window) {
    App app;
    app.start();
    app.session().setRefreshDelay(std::chrono::hours(24));
    for (const ItemRef& item : songItems)
      app.openDocument(FolderItem::fromPath(item->path()));
    RenameWindow& window = *app.mainWindow();
    OperationTabs& tabs = *window.tabs();
    window.progressDelay = 0;
    tabs.setCurrentIndex(1);
    tabs.addBeforeField->setText(tags);
    fileDataCache::clear();
    const double previewGap = bench::longestGapMs(app.session(), [&] { app.session().refresh(); });
    const double applyGap = bench::longestGapMs(app.session(), [&] { tabs.addButton->click(); });
    const double undoGap = bench::longestGapMs(app.session(), [&] { window.undoRename(); });
    std::printf("  window, longest gap: first preview %.1f, batch %.1f, undo %.1f (goal < 100)\n", previewGap,
                applyGap, undoGap);
  }
  return 0;
}
