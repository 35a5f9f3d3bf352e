// SPDX-License-Identifier: GPL-3.0-or-later
// How the window asks the C library to handle large blocks.
#pragma once

namespace qf::platform {

// Keeps freed blocks of up to 32 MB in the heap for the next use instead of handing them back to
// the system. A preview builds and frees the same large tables (a folder's names, the names the
// batch takes) at every refresh; handed back, each refresh of 100,000 items spent as long faulting
// fresh pages in as on its own work. A process that repeats its work calls this once at start.
void keepFreedBlocksForReuse();

} // namespace qf::platform
