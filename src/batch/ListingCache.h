// SPDX-License-Identifier: GPL-3.0-or-later
// The folders' listings that one preview's verdicts read, kept for the next preview. A folder is
// listed again only when its change time moved since, or when that time is so close to the
// listing that a change in the same clock tick could hide behind it: the kernel moves a change
// time once per tick, so a listing is reused only when the folder had not changed for at least a
// second before it was taken. A batch never uses a kept listing.
#pragma once

#include "batch/FolderListing.h"
#include "batch/Plan.h"
#include "platform/FileSystem.h"

#include <QByteArray>
#include <QHash>

#include <functional>
#include <memory>

namespace qf::batch {

class ListingCache {
public:
  // now gives the wall clock in nanoseconds since the epoch (the system's clock when unset).
  explicit ListingCache(std::function<qint64()> now = {});

  struct Kept {
    std::shared_ptr<const FolderListing> listing;
    fs::FileId id;
    qint64 nameLimit = 0;
    qint64 changedNs = 0; // the folder's change time, read before it was listed
    qint64 listedNs = 0;  // when the listing began
  };

  // The listing kept for the folder at path, when the folder is the same one and has not changed
  // since: nullptr when it must be listed again.
  const Kept* find(const QByteArray& path, const fs::FolderStamp& stamp);
  void keep(const QByteArray& path, Kept kept);
  qint64 now() const;
  void clear() { m_kept.clear(); }
  // Drops what is kept of the folders judge did not look at: the cache holds what the last
  // preview read, no more.
  void keepOnly(const std::vector<PlanFolder>& folders);

  // How many listings were reused; for tests and benchmarks.
  qsizetype reused() const { return m_reused; }

private:
  std::function<qint64()> m_now;
  QHash<QByteArray, Kept> m_kept;
  qsizetype m_reused = 0;
};

} // namespace qf::batch
