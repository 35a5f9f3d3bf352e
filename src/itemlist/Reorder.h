// SPDX-License-Identifier: GPL-3.0-or-later
// Moving one item of the list to another place, as a drag of its row does.
#pragma once

#include "platform/FolderItem.h"

namespace qf {

// Moves the item at from to place to; the items between move one place toward from. When either is
// not a place of the list (it changed since the drag began), the list stays as it is and the
// answer is false.
bool moveItem(ItemList& items, qsizetype from, qsizetype to);

} // namespace qf
