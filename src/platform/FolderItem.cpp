// SPDX-License-Identifier: GPL-3.0-or-later
// FolderItem over the file layer's system calls (FileSystem.h). Paths stay native bytes from
// listing to renaming, so a name that is not valid UTF-8 is shown with U+FFFD but never renamed to
// its mangled form.
#include "platform/FolderItem.h"

#include "platform/FileSystem.h"
#include "platform/NativeName.h"
#include "text/Text.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>

#include <algorithm>

#include <fcntl.h>
#include <unistd.h>

namespace qf {

using native::decodeName;
using native::joined;

struct FolderItem::OpenFolder {
  int fd = -1;
  explicit OpenFolder(int descriptor) : fd(descriptor) {}
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  ~OpenFolder() { fs::closeFolder(fd); }
};

ItemRef FolderItem::fromPath(const QString& path)
{
  return fromNativePath(QFile::encodeName(path));
}

ItemRef FolderItem::fromNativePath(const QByteArray& nativePath)
{
  QByteArray path = nativePath;
  const bool relative = !path.startsWith('/');
  // Anchored now, so a later change of the working folder cannot move the item.
  if (relative)
    path = path.isEmpty() ? QFile::encodeName(QDir::currentPath())
                          : QFile::encodeName(QDir::currentPath()) + '/' + path;
  return ItemRef(new FolderItem(native::withoutTrailingSlashes(std::move(path))));
}

QByteArray FolderItem::nativeName() const
{
  return native::nameOf(m_path);
}

QString FolderItem::path() const
{
  return QString::fromUtf8(m_path);
}

QString FolderItem::name() const
{
  return decodeName(nativeName());
}

QString FolderItem::displayName() const
{
  return name();
}

bool FolderItem::hasDecodableName() const
{
  return native::isValidUtf8(nativeName());
}

bool FolderItem::exists() const
{
  return fs::statusOf(m_path).has_value();
}

bool FolderItem::isDirectory() const
{
  if (m_listedKind != ListedKind::Unknown)
    return m_listedKind == ListedKind::Folder;
  const auto st = fs::statusOf(m_path);
  return st && st->kind == fs::Kind::Folder;
}

bool FolderItem::isVisible() const
{
  // Asked of every item by every pass: read in place rather than copying the name out.
  const qsizetype slash = native::lastSeparator(m_path);
  return slash + 1 >= m_path.size() || m_path.at(slash + 1) != '.';
}

ItemList FolderItem::children() const
{
  ItemList items;
  if (!isDirectory())
    return items;
  struct Sorted {
    QString key;
    fs::Entry entry;
  };
  std::vector<Sorted> entries;
  int folderFd = -1;
  std::vector<fs::Entry> listed = fs::entryNames(m_path, &folderFd);
  const auto folder = folderFd >= 0 ? std::make_shared<const OpenFolder>(folderFd) : nullptr;
  entries.reserve(listed.size());
  for (fs::Entry& e : listed) {
    QString key = text::caseFolded(decodeName(e.name));
    entries.push_back({std::move(key), std::move(e)});
  }
  std::sort(entries.begin(), entries.end(), [](const Sorted& a, const Sorted& b) {
    if (const int c = a.key.compare(b.key); c != 0)
      return c < 0;
    return a.entry.name < b.entry.name;
  });
  items.reserve(entries.size());
  for (const Sorted& s : entries) {
    const ListedKind kind = !s.entry.kindKnown ? ListedKind::Unknown
                            : s.entry.isFolder ? ListedKind::Folder
                                               : ListedKind::NotFolder;
    items.push_back(ItemRef(new FolderItem(joined(m_path, s.entry.name), kind, folder)));
  }
  return items;
}

quint64 FolderItem::length() const
{
  const auto st = fs::statusOf(m_path);
  return st ? st->size : 0;
}

// Where the file system keeps no birth time (or the system cannot report it), the modification
// time stands in for it.
QDateTime FolderItem::creationDate() const
{
  const auto st = fs::statusOf(m_path);
  if (!st)
    return {};
  return QDateTime::fromMSecsSinceEpoch(st->bornMs.value_or(st->modifiedMs));
}

QDateTime FolderItem::modificationDate() const
{
  const auto st = fs::statusOf(m_path);
  return st ? QDateTime::fromMSecsSinceEpoch(st->modifiedMs) : QDateTime();
}

FolderItem::Attributes FolderItem::attributes() const
{
  Attributes a;
  if (const auto st = fs::statusOf(m_path)) {
    a.exists = true;
    a.length = st->size;
    a.modificationMSecs = st->modifiedMs;
    a.creationMSecs = st->bornMs.value_or(st->modifiedMs);
  }
  return a;
}

QString FolderItem::typeName() const
{
  const auto st = fs::statusOf(m_path);
  if (!st)
    return {};
  switch (st->kind) {
  case fs::Kind::Folder:
    return QStringLiteral("inode/directory");
  case fs::Kind::Link:
    return QStringLiteral("inode/symlink");
  case fs::Kind::Other:
    return QStringLiteral("application/octet-stream");
  case fs::Kind::File:
    break;
  }
  const QMimeDatabase db;
  QFile file(QFile::decodeName(m_path));
  // Opened by its native path: a name that is not valid UTF-8 cannot go through a QString.
  const int fd = ::open(m_path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0 && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    ::close(fd);
  if (file.isOpen())
    return db.mimeTypeForFileNameAndData(name(), &file).name();
  return db.mimeTypeForFile(name(), QMimeDatabase::MatchExtension).name();
}

bool isValidNewName(const QString& newName)
{
  return !(newName.isEmpty() || newName == u"." || newName == u".." || newName.contains(u'/') ||
           newName.contains(QChar(0)) || !newName.isValidUtf16());
}

RenameResult FolderItem::setName(const QString& newName)
{
  if (!isValidNewName(newName))
    return renameFailure(RenameError::InvalidName, newName);
  if (!hasDecodableName())
    return renameFailure(RenameError::UndecodableName, newName);
  const QByteArray oldBytes = nativeName();
  const QByteArray newBytes = newName.toUtf8();
  if (newBytes == oldBytes) {
    // Nothing to do on disk, but the item must still be there for the rename to count as done.
    if (!exists())
      return renameFailure(RenameError::Vanished, newName);
    return {};
  }
  const QByteArray folder = native::parentOf(m_path);
  RenameResult result = fs::renameInFolder(m_folder ? m_folder->fd : -1, folder, oldBytes, newBytes, newName);
  if (result.ok())
    m_path = joined(folder, newBytes);
  return result;
}

} // namespace qf
