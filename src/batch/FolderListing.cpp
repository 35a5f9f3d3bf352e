// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/FolderListing.h"

namespace qf::batch {

void FolderListing::reserve(qsizetype count, qsizetype bytes)
{
  m_entries.reserve(size_t(count));
  m_bytes.reserve(size_t(bytes));
  m_index.reserve(count);
}

void FolderListing::add(QByteArrayView name, const Listed& listed)
{
  append(name, listed);
  m_index.insert(name, size() - 1);
}

void FolderListing::append(QByteArrayView name, const Listed& listed)
{
  const qsizetype offset = qsizetype(m_bytes.size());
  m_bytes.insert(m_bytes.end(), name.begin(), name.end());
  m_entries.push_back({offset, name.size(), listed});
}

void FolderListing::indexAll(const std::function<void()>& step)
{
  m_index.reserve(size());
  for (qsizetype i = m_index.size(); i < size(); ++i) {
    m_index.insert(nameAt(i), i);
    if (step)
      step();
  }
}

const FolderListing::Listed* FolderListing::find(QByteArrayView name, quint32 hash) const
{
  const qsizetype i = m_index.find(name, hash, [this](qsizetype k) { return nameAt(k); });
  return i < 0 ? nullptr : &m_entries[size_t(i)].listed;
}

void FolderListing::clear()
{
  m_bytes = {};
  m_entries = {};
  m_index.clear();
}

} // namespace qf::batch
