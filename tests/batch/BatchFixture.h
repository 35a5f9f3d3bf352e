// SPDX-License-Identifier: GPL-3.0-or-later
// What the batch tests share: plans made by hand, the journals' folder of one test, where each
// file's content lies, and the file layer's seams held for as long as they are in scope.
#pragma once

#include "TempTree.h"
#include "batch/Batch.h"
#include "platform/FileSystem.h"

#include <QMap>
#include <QTemporaryDir>

namespace qf::testing {

// A plan made by hand: each item of the tree with the new name given.
inline batch::Plan planOf(const TempTree& tree, const std::vector<std::pair<QString, QString>>& renames)
{
  batch::Plan plan;
  batch::PlanBuilder builder(plan);
  for (const auto& [from, to] : renames)
    builder.add(tree.item(from), to);
  return plan;
}

// Every file's content once, by where it lies: the test trees hold each file's first name as its
// content. Two files with one content would show as one.
inline QMap<QByteArray, QString> contentsByPlace(const TempTree& tree)
{
  QMap<QByteArray, QString> where;
  for (const QString& path : tree.listing())
    if (!path.endsWith('/'))
      where.insert(tree.read(path), path);
  return where;
}

// Files whose name is a temporary name of a ring.
inline QStringList temporaryNames(const TempTree& tree)
{
  QStringList found;
  for (const QString& path : tree.listing())
    if (path.section(u'/', -1).startsWith(QStringLiteral(".quillfern-")) ||
        path.section(u'/', -2, -2).startsWith(QStringLiteral(".quillfern-")))
      found << path;
  return found;
}

struct Journals {
  QTemporaryDir dir;
  batch::JournalStore store{dir.path()};
};

// The rename under the file layer replaced for as long as this is in scope.
class ScopedRename {
public:
  explicit ScopedRename(fs::NoReplaceRename rename) : m_previous(fs::setNoReplaceRename(rename)) {}
  ScopedRename(const ScopedRename&) = delete;
  ScopedRename& operator=(const ScopedRename&) = delete;
  ~ScopedRename() { fs::setNoReplaceRename(m_previous); }

private:
  fs::NoReplaceRename m_previous;
};

} // namespace qf::testing
