// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's benchmark programs share: their main, around an offscreen window with its
// preferences and journals in a temporary folder.
#pragma once

#include "platform/Allocator.h"
#include "session/RenameSession.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

namespace qf::bench {

// Runs the event loop until the preview under way, computed off the window's thread, is published
// (or given up), then handles what that left behind: a refresh or a batch to its end.
inline void untilPreviewDone(const RenameSession& session)
{
  while (session.isRefreshingPreview())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
}

// Runs run (a refresh, a batch) as a tick of the event loop runs it, to the end of the preview or
// batch it starts, and returns the longest time in it during which no events were handled: a zero
// timer fires whenever the window handles events, and the gaps between its firings (from the
// start to the end) are the times it did not respond.
inline double longestGapMs(const RenameSession& session, const std::function<void()>& run)
{
  std::vector<qint64> handled;
  handled.reserve(20000);
  QElapsedTimer clock;
  QTimer probe;
  probe.setInterval(0);
  QObject::connect(&probe, &QTimer::timeout, [&] { handled.push_back(clock.nsecsElapsed()); });
  probe.start();
  clock.start();
  run();
  const qint64 runEnd = clock.nsecsElapsed();
  untilPreviewDone(session);
  const qint64 end = clock.nsecsElapsed();
  probe.stop();
  qint64 previous = 0;
  qint64 gap = 0;
  for (qint64 at : handled) {
    gap = std::max(gap, at - previous);
    previous = at;
  }
  gap = std::max(gap, std::max(runEnd, end) - previous);
  return double(gap) / 1e6;
}

// What a window benchmark runs in, before its application exists: the offscreen platform, the
// allocator as the window's program sets it, and preferences and journals in config.
inline void useBenchEnvironment(const QTemporaryDir& config)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // As the window's program does.
  platform::keepFreedBlocksForReuse();
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  qputenv("XDG_STATE_HOME", QFile::encodeName(config.filePath(QStringLiteral("state"))));
}

// makeSetup builds what the benchmarks share once the application exists; dropSetup frees it
// before the application goes.
inline int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& makeSetup,
                               const std::function<void()>& dropSetup)
{
  QTemporaryDir config;
  useBenchEnvironment(config);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 1;
  makeSetup();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  dropSetup();
  return 0;
}

} // namespace qf::bench
