// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace qf::testing {

QStringList names(const qf::ItemList& items)
{
  QStringList result;
  for (const qf::ItemRef& item : items)
    result << item->name();
  return result;
}

TempTree::TempTree(const QStringList& paths)
{
  for (const QString& p : paths)
    add(p, p.toUtf8());
}

void TempTree::add(const QString& relativePath, const QByteArray& contents)
{
  const QString path = abs(relativePath);
  if (relativePath.endsWith('/')) {
    QDir().mkpath(path);
    return;
  }
  QDir().mkpath(QFileInfo(path).path());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly))
    f.write(contents);
}

qf::ItemRef TempTree::item(const QString& relativePath) const
{
  return qf::FolderItem::fromPath(abs(relativePath));
}

qf::ItemList TempTree::items(const QStringList& relativePaths) const
{
  qf::ItemList list;
  for (const QString& p : relativePaths)
    list.push_back(item(p));
  return list;
}

QStringList TempTree::listing() const
{
  QStringList result;
  QDirIterator it(root(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  const QDir base(root());
  while (it.hasNext()) {
    it.next();
    const QFileInfo info = it.fileInfo();
    QString rel = base.relativeFilePath(info.filePath());
    if (info.isDir() && !info.isSymLink())
      rel += '/';
    result << rel;
  }
  result.sort();
  return result;
}

bool TempTree::exists(const QString& relativePath) const
{
  return QFileInfo::exists(abs(relativePath)) || QFileInfo(abs(relativePath)).isSymLink();
}

QByteArray TempTree::read(const QString& relativePath) const
{
  QFile f(abs(relativePath));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace qf::testing
