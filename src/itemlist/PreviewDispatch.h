// SPDX-License-Identifier: GPL-3.0-or-later
// Which pass the tab on show runs, for the preview refresh and for the tab's action button. The
// window and the command line both go through here, so they cannot disagree.
#pragma once

#include "itemlist/Operations.h"
#include "platform/FolderItem.h"
#include "rename/Renamer.h"
#include "rename/RowSink.h"

namespace qf {

// The tab's pass in preview mode into list. A tab value that names no tab runs nothing.
void runPreviewPass(Renamer& renamer, ItemList& items, qint64 tab, RowSink* list);
// What the tab's action button runs: the pass in apply mode. Does nothing for an empty item list.
void runApplyPass(Renamer& renamer, ItemList& items, qint64 tab);

} // namespace qf
