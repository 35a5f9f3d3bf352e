// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/FolderListing.h"

namespace qf::batch {

// The listing's own entries, held twice: m_own lets append write them, and m_entries is what size,
// nameOf and find read.
FolderListing::FolderListing() : m_own(std::make_shared<fs::FolderEntries>()), m_entries(m_own) {}

// m_own stays null here, so append, which writes through it, is only for a listing built empty.
FolderListing::FolderListing(std::shared_ptr<const fs::FolderEntries> walked) : m_entries(std::move(walked)) {}

void FolderListing::append(QByteArrayView name, const Listed& listed)
{
  m_own->add(name, listed.inode, listed.isFolder, true);
  // The entry just added sits at size() - 1.
  if (listed.locked)
    m_looked.insert(size() - 1, listed);
}

void FolderListing::lookedAt(qsizetype i, const Listed& listed)
{
  m_looked.insert(i, listed);
}

void FolderListing::indexAll(const std::function<void()>& step)
{
  m_index.reserve(size());
  // Starts past the names already indexed: with 10 indexed and 15 entries, only entries 10 to 14
  // are added.
  for (qsizetype i = m_index.size(); i < size(); ++i) {
    m_index.insert(nameOf(i), i);
    if (step)
      step();
  }
}

std::optional<FolderListing::Listed> FolderListing::find(QByteArrayView name, quint32 hash) const
{
  const qsizetype i = m_index.find(name, hash, [this](qsizetype k) { return nameOf(k); });
  if (i < 0)
    return std::nullopt;
  // What a look found overrides the listing; the empty check spares a hash lookup in the common
  // case.
  if (!m_looked.isEmpty())
    if (const auto looked = m_looked.constFind(i); looked != m_looked.constEnd())
      return *looked;
  const fs::FolderEntries::Entry& e = m_entries->entries[size_t(i)];
  // The listing never reports a lock.
  return Listed{e.inode, e.isFolder != 0, false};
}

} // namespace qf::batch
