// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlist/Reorder.h"

#include <algorithm>

namespace qf {

bool moveItem(ItemList& items, qsizetype from, qsizetype to)
{
  const qsizetype count = qsizetype(items.size());
  if (from < 0 || from >= count || to < 0 || to >= count)
    return false;
  const auto first = items.begin();
  if (from < to)
    std::rotate(first + from, first + from + 1, first + to + 1);
  else if (to < from)
    std::rotate(first + to, first + from, first + from + 1);
  return true;
}

} // namespace qf
