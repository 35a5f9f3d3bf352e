// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/ListingCache.h"

#include <QDateTime>
#include <QSet>

namespace qf::batch {

namespace {
constexpr qint64 settledNs = 1'000'000'000;
}

ListingCache::ListingCache(std::function<qint64()> now) : m_now(std::move(now)) {}

qint64 ListingCache::now() const
{
  // The system clock gives milliseconds, scaled to nanoseconds, so its resolution is one
  // millisecond.
  return m_now ? m_now() : QDateTime::currentMSecsSinceEpoch() * 1'000'000;
}

const ListingCache::Kept* ListingCache::find(const QByteArray& path, const fs::FolderStamp& stamp)
{
  const auto it = m_kept.constFind(path);
  if (it == m_kept.cend())
    return nullptr;
  const Kept& kept = *it;
  if (kept.id.device != stamp.id.device || kept.id.inode != stamp.id.inode ||
      kept.changedNs != stamp.changedNs || kept.listedNs - kept.changedNs < settledNs) {
    m_kept.remove(path);
    return nullptr;
  }
  ++m_reused;
  return &kept;
}

void ListingCache::keepOnly(const std::vector<PlanFolder>& folders)
{
  QSet<QByteArray> looked;
  for (const PlanFolder& folder : folders)
    looked.insert(folder.path);
  // Keys are compared with the plan folders' canonical paths.
  m_kept.removeIf([&looked](const auto& kept) { return !looked.contains(kept.key()); });
}

void ListingCache::keep(const QByteArray& path, Kept kept)
{
  m_kept.insert(path, std::move(kept));
}

} // namespace qf::batch
