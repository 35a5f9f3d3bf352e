// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/BackgroundThread.h"

namespace qf {

// m_thread is the last member declared, so the mutex, the condition, the queue and the flag are
// all built before run() starts on the new thread and reads them.
BackgroundThread::BackgroundThread() : m_thread([this] { run(); }) {}

BackgroundThread::~BackgroundThread()
{
  finish();
}

void BackgroundThread::post(std::function<void()> task)
{
  {
    const std::lock_guard lock(m_mutex);
    m_tasks.push_back(std::move(task));
  }
  m_wake.notify_one();
}

void BackgroundThread::finish()
{
  {
    const std::lock_guard lock(m_mutex);
    m_finishing = true;
  }
  m_wake.notify_one();
  if (m_thread.joinable())
    m_thread.join();
}

void BackgroundThread::run()
{
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(m_mutex);
      // Woken by post() or finish(); the predicate also covers a wake that comes before the thread
      // first waits.
      m_wake.wait(lock, [this] { return m_finishing || !m_tasks.empty(); });
      // Returns only on an empty queue, so tasks posted before finish() still run, in order,
      // before the join.
      if (m_tasks.empty())
        return;
      task = std::move(m_tasks.front());
      m_tasks.pop_front();
    }
    task();
  }
}

} // namespace qf
