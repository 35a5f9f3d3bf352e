// SPDX-License-Identifier: GPL-3.0-or-later
// SIGINT, SIGTERM and SIGHUP while a batch runs: the batch stops between renames instead of the
// process dying inside one, and SIGPIPE cannot stop it at all.
#pragma once

namespace qf::cli {

class StopSignals {
public:
  // Catches the three signals and ignores SIGPIPE until destroyed; then the previous actions return.
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The first signal caught since the last StopSignals began, or 0.
  static int caught();
  // Dies of the caught signal with its default action, so the caller's shell sees 128 + its number.
  // Returns only when no signal was caught.
  static void raiseCaught();
};

} // namespace qf::cli
