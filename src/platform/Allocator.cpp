// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Allocator.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qf::platform {

void keepFreedBlocksForReuse()
{
#if defined(__GLIBC__)
  // 32 MB is the largest threshold the library takes on 64-bit systems; blocks above it (the plan of
  // a few hundred thousand renames) are still mapped and handed back. Freed memory at the top of
  // the heap is handed back beyond twice that.
  constexpr int largest = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, largest);
  mallopt(M_TRIM_THRESHOLD, 2 * largest);
#endif
}

} // namespace qf::platform
