// SPDX-License-Identifier: GPL-3.0-or-later
// A folder's listing as the verdicts read it: every name end to end in one block, what the listing
// said of each entry beside it, and a flat table to find a name. A million names cost a few large
// allocations, not one or two each.
#pragma once

#include "batch/NameIndex.h"
#include "platform/Allocator.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace qf::batch {

class FolderListing {
public:
  struct Listed {
    quint64 inode = 0;
    bool isFolder = false;
    bool locked = false; // known only where the listing had to ask for the item's status
  };

  void reserve(qsizetype count, qsizetype bytes);
  // Adds an entry; a folder lists each name once.
  void add(QByteArrayView name, const Listed& listed);
  // Adds an entry that find does not see until indexAll: a listing whose length is not known
  // beforehand builds its table once, at its full size.
  void append(QByteArrayView name, const Listed& listed);
  // step, when given, is called after each entry indexed: a million take longer than a window may
  // stand still.
  void indexAll(const std::function<void()>& step = {});
  // What the listing said of name; nullptr when the folder does not hold it.
  const Listed* find(QByteArrayView name) const { return find(name, NameIndex::hashOf(name)); }
  // The same, with the name's NameIndex::hashOf already worked out.
  const Listed* find(QByteArrayView name, quint32 hash) const;
  bool contains(QByteArrayView name) const { return find(name) != nullptr; }
  qsizetype size() const { return qsizetype(m_entries.size()); }
  // The i-th name, in the order the listing read them.
  QByteArrayView nameOf(qsizetype i) const { return nameAt(i); }
  void clear();

private:
  struct Entry {
    qsizetype offset = 0;
    qsizetype length = 0;
    Listed listed;
  };
  QByteArrayView nameAt(qsizetype i) const
  {
    const Entry& e = m_entries[size_t(i)];
    return QByteArrayView(m_bytes.data() + e.offset, e.length);
  }
  std::vector<char, platform::LargeBlocks<char>> m_bytes;
  std::vector<Entry, platform::LargeBlocks<Entry>> m_entries;
  NameIndex m_index;
};

} // namespace qf::batch
