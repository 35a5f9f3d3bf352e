// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace qf::testing {

// How many blocks the program has asked the allocator for since it started.
unsigned long long allocationsSoFar();

} // namespace qf::testing
