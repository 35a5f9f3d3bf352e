// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pace.h"

#include <memory>

namespace qf {

bool Pace::due()
{
  if (m_since.isValid() && m_since.elapsed() < every.count())
    return false;
  m_since.start();
  return true;
}

std::function<void()> paced(std::function<void()> yield)
{
  if (!yield)
    return {};
  return [yield = std::move(yield), pace = std::make_shared<Pace>()] {
    if (pace->due())
      yield();
  };
}

} // namespace qf
