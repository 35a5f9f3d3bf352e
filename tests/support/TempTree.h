// SPDX-License-Identifier: GPL-3.0-or-later
// Real files in a temporary folder, built from a list of relative paths.
#pragma once

#include "platform/FolderItem.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qf::testing {

// The names of the items, in order.
QStringList names(const qf::ItemList& items);

class TempTree {
public:
  // "a.txt" makes a file, "F/" a folder, "F/b.txt" a file inside F (folders made as needed).
  explicit TempTree(const QStringList& paths = {});
  void add(const QString& relativePath, const QByteArray& contents = {});
  QString root() const { return m_dir.path(); }
  QString abs(const QString& relativePath) const { return m_dir.filePath(relativePath); }
  qf::ItemRef item(const QString& relativePath) const;
  qf::ItemList items(const QStringList& relativePaths) const;
  // Every path below the root, relative, sorted, folders ending in "/".
  QStringList listing() const;
  bool exists(const QString& relativePath) const;
  QByteArray read(const QString& relativePath) const;

private:
  QTemporaryDir m_dir;
};

} // namespace qf::testing
