// SPDX-License-Identifier: GPL-3.0-or-later
// A folder's listing as the verdicts read it: every name end to end in one block, what the listing
// said of each entry beside it, and a flat table to find a name. A million names cost a few large
// allocations, not one or two each.
//
// The names and entries are those of a fs::FolderEntries: the listing's own, filled by append, or
// the very entries a walk read of the folder, shared rather than copied, so that a folder a batch
// walks is held once.
#pragma once

#include "batch/NameIndex.h"
#include "platform/FileSystem.h"

#include <QByteArray>
#include <QHash>

#include <functional>
#include <memory>
#include <optional>

namespace qf::batch {

class FolderListing {
public:
  struct Listed {
    quint64 inode = 0;
    bool isFolder = false;
    bool locked = false; // known only where the listing had to ask for the item's status
  };

  // A listing of its own, to fill with append.
  FolderListing();
  // The entries a walk read, indexed by indexAll. An entry whose kind the walk did not learn is
  // told by lookedAt before it is looked for.
  explicit FolderListing(std::shared_ptr<const fs::FolderEntries> walked);

  // Adds an entry that find does not see until indexAll: a listing whose length is not known
  // beforehand builds its table once, at its full size.
  void append(QByteArrayView name, const Listed& listed);
  // What a look at entry i (its status) found, where the listing said less.
  void lookedAt(qsizetype i, const Listed& listed);
  // step, when given, is called after each entry indexed: a million take longer than a window may
  // stand still.
  void indexAll(const std::function<void()>& step = {});
  // What the listing said of name; nothing when the folder does not hold it.
  std::optional<Listed> find(QByteArrayView name) const { return find(name, NameIndex::hashOf(name)); }
  // The same, with the name's NameIndex::hashOf already worked out.
  std::optional<Listed> find(QByteArrayView name, quint32 hash) const;
  bool contains(QByteArrayView name) const { return find(name).has_value(); }
  qsizetype size() const { return qsizetype(m_entries->entries.size()); }
  // The i-th name, in the order the listing read them.
  QByteArrayView nameOf(qsizetype i) const { return m_entries->nameOf(m_entries->entries[size_t(i)]); }

private:
  std::shared_ptr<fs::FolderEntries> m_own; // null when the entries are a walk's
  std::shared_ptr<const fs::FolderEntries> m_entries;
  // The entries the listing said less of than a look found: rare, so kept apart.
  QHash<qsizetype, Listed> m_looked;
  NameIndex m_index;
};

} // namespace qf::batch
