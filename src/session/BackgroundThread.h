// SPDX-License-Identifier: GPL-3.0-or-later
// A thread of the session's own that runs the tasks it is handed, one after another, in the order
// given: the preview's walk and verdicts, and the freeing of a preview no longer on show. A task
// never touches what the window's thread uses; it works on what was handed to it.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace qf {

class BackgroundThread {
public:
  BackgroundThread();
  // Runs what is left, then joins.
  ~BackgroundThread();
  BackgroundThread(const BackgroundThread&) = delete;
  BackgroundThread& operator=(const BackgroundThread&) = delete;

  void post(std::function<void()> task);
  // Runs what is left and joins; nothing may be posted afterwards.
  void finish();

private:
  void run();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_tasks;
  bool m_finishing = false;
  std::thread m_thread;
};

} // namespace qf
