// SPDX-License-Identifier: GPL-3.0-or-later
// The order in which a judged plan is carried out: renames whose new name is still held by
// another rename of the batch wait for it (chains: b->c before a->b); a ring of renames (a<->b,
// a->b->c->a) moves one member to a temporary name first; everything inside a folder is renamed
// before the folder. Elsewhere the plan's own order is kept.
#pragma once

#include "batch/Plan.h"

namespace qf::batch {

struct Step {
  enum class Role : unsigned char {
    Rename, // from the old name to the new one
    Park,   // from the old name to a temporary one, to break a ring
    Unpark, // from the temporary name to the new one
  };
  QByteArray from;
  QByteArray to;
  fs::FileId id;
  // 32-bit indices: a batch holds a million steps, and 2^31 would not fit in memory.
  qint32 folder = -1;       // index into the folders
  qint32 entry = -1;        // the planned rename it carries out; -1 when read from a journal
  qint32 partner = -1;      // a Park's Unpark and the other way round
  Role role = Role::Rename; // beside isFolder, so that the two share one word with partner
  bool isFolder = false;
};

// The steps of a batch, a million for a large one.
using Steps = std::vector<Step, platform::LargeBlocks<Step>>;

// A name no item of the folder has, as the folder itself says now, for a member of a ring on its way
// (any such name for a folder without a path).
QByteArray temporaryName(const PlanFolder& folder);

// yield lets pending events run every so many renames of a long plan.
Steps orderSteps(const Plan& plan, const std::function<void()>& yield = {});

} // namespace qf::batch
