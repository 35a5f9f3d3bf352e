// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's benchmark programs share: their main, around an offscreen window with its
// preferences and journals in a temporary folder.
#pragma once

#include "platform/Allocator.h"
#include "session/RenameSession.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace qf::bench {

// Runs the event loop until the preview under way, computed off the window's thread, is published
// (or given up), then handles what that left behind: a refresh or a batch to its end.
inline void untilPreviewDone(const RenameSession& session)
{
  while (session.isRefreshingPreview())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::processEvents();
}

// makeSetup builds what the benchmarks share once the application exists; dropSetup frees it
// before the application goes.
inline int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& makeSetup,
                               const std::function<void()>& dropSetup)
{
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // As the window's program does.
  platform::keepFreedBlocksForReuse();
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
  qputenv("XDG_STATE_HOME", QFile::encodeName(config.filePath(QStringLiteral("state"))));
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
