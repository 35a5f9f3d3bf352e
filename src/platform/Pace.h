// SPDX-License-Identifier: GPL-3.0-or-later
// How often a long loop on the window's thread lets the window's events through. Every such loop
// offers a yield at a cadence of its own that is cheap to keep (every few items, every few thousand
// journal lines); the pace passes an offer on when the last one it passed was a few milliseconds
// ago, and always the first. So a loop of slow steps and one of quick steps answer alike, and a
// loop that offers too often costs a clock reading, not an event loop's round.
#pragma once

#include <QElapsedTimer>

#include <chrono>
#include <functional>

namespace qf {

class Pace {
public:
  static constexpr std::chrono::milliseconds every{8};
  bool due();

private:
  QElapsedTimer m_since;
};

// yield, passed on at the pace.
std::function<void()> paced(std::function<void()> yield);

} // namespace qf
