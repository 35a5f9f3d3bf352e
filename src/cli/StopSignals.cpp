// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/StopSignals.h"

#include <csignal>
#include <iterator>

namespace qf::cli {

namespace {

volatile std::sig_atomic_t caughtSignal = 0;

constexpr int stopping[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previous[std::size(stopping)];
struct sigaction previousPipe;

extern "C" void noteSignal(int signal)
{
  if (caughtSignal == 0)
    caughtSignal = signal;
}

} // namespace

StopSignals::StopSignals()
{
  caughtSignal = 0;
  struct sigaction action = {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  // Restarted, so a signal never turns a system call of a rename into a failure of its own.
  action.sa_flags = SA_RESTART;
  for (size_t i = 0; i < std::size(stopping); ++i)
    sigaction(stopping[i], &action, &previous[i]);
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, &previousPipe);
}

StopSignals::~StopSignals()
{
  for (size_t i = 0; i < std::size(stopping); ++i)
    sigaction(stopping[i], &previous[i], nullptr);
  sigaction(SIGPIPE, &previousPipe, nullptr);
}

int StopSignals::caught()
{
  return caughtSignal;
}

void StopSignals::raiseCaught()
{
  const int signal = caughtSignal;
  if (signal == 0)
    return;
  struct sigaction fallback = {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal, &fallback, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
}

} // namespace qf::cli
