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
  std::shared_ptr<const fs::FolderEntries> listing;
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
  return std::make_shared<FolderItem>(Made{}, native::withoutTrailingSlashes(std::move(path)));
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
  // Asked of every item by every pass: decoded from the path in place.
  return decodeName(QByteArrayView(m_path).sliced(native::lastSeparator(m_path) + 1));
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

namespace {

bool isAsciiName(QByteArrayView name)
{
  for (const char c : name)
    if (static_cast<unsigned char>(c) >= 0x80)
      return false;
  return true;
}

char16_t foldedAscii(char c)
{
  return (c >= 'A' && c <= 'Z') ? char16_t(c + 32) : char16_t(c);
}

} // namespace

ItemList FolderItem::children() const
{
  ItemList items;
  if (!isDirectory())
    return items;
  const int folderFd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folderFd < 0)
    return items;
  const auto open = std::make_shared<OpenFolder>(folderFd);
  fs::FolderEntries listing;
  if (const auto id = fs::folderId(folderFd))
    listing.folder = *id;
  // The key an entry sorts by is its case-folded name. An ASCII name is its own key, folded as it
  // is compared, so most names cost no string of their own.
  struct Key {
    qsizetype entry = 0;
    qsizetype folded = -1; // into folded, for a name that is not ASCII
    // Where every name is ASCII: eight folded bytes from where the names' common start ends, the
    // first in the highest byte, zeros past the name's end. Keys whose heads differ are in the
    // order of their heads, so most comparisons of a large folder are one of two integers.
    quint64 head = 0;
  };
  std::vector<Key, platform::LargeBlocks<Key>> keys;
  std::vector<QString> folded;
  fs::forEachEntry(folderFd, [&](const fs::EntryView& e) {
    Key key;
    key.entry = qsizetype(listing.entries.size());
    if (!isAsciiName(e.name)) {
      key.folded = qsizetype(folded.size());
      folded.push_back(text::caseFolded(decodeName(e.name)));
    }
    listing.add(e.name, e.inode, e.isFolder, e.kindKnown);
    keys.push_back(std::move(key));
  });
  const auto nameOf = [&listing](const Key& k) { return listing.nameOf(listing.entries[size_t(k.entry)]); };
  if (folded.empty() && keys.size() > 1) {
    // The start all names share, folded.
    QByteArrayView first = nameOf(keys.front());
    qsizetype common = first.size();
    for (const Key& k : keys) {
      const QByteArrayView name = nameOf(k);
      qsizetype i = 0;
      const qsizetype n = std::min(common, name.size());
      while (i < n && foldedAscii(name[i]) == foldedAscii(first[i]))
        ++i;
      common = i;
    }
    for (Key& k : keys) {
      const QByteArrayView name = nameOf(k);
      for (qsizetype i = 0; i < 8; ++i)
        k.head = (k.head << 8) | (common + i < name.size() ? quint64(foldedAscii(name[common + i])) : 0);
    }
  }
  // The order of QString::compare on the two keys.
  const auto compareKeys = [&folded](const Key& a, QByteArrayView aName, const Key& b, QByteArrayView bName) {
    const QString* aFolded = a.folded < 0 ? nullptr : &folded[size_t(a.folded)];
    const QString* bFolded = b.folded < 0 ? nullptr : &folded[size_t(b.folded)];
    const qsizetype aSize = aFolded ? aFolded->size() : aName.size();
    const qsizetype bSize = bFolded ? bFolded->size() : bName.size();
    const qsizetype common = std::min(aSize, bSize);
    qsizetype i = 0;
    // Equal bytes fold alike: two ASCII names are folded from where their bytes first differ (names
    // in one folder often share a long start).
    if (!aFolded && !bFolded)
      i = std::mismatch(aName.begin(), aName.begin() + common, bName.begin()).first - aName.begin();
    for (; i < common; ++i) {
      const char16_t x = aFolded ? (*aFolded)[i].unicode() : foldedAscii(aName[i]);
      const char16_t y = bFolded ? (*bFolded)[i].unicode() : foldedAscii(bName[i]);
      if (x != y)
        return x < y ? -1 : 1;
    }
    return aSize == bSize ? 0 : (aSize < bSize ? -1 : 1);
  };
  std::sort(keys.begin(), keys.end(), [&](const Key& a, const Key& b) {
    if (a.head != b.head)
      return a.head < b.head;
    const QByteArrayView aName = nameOf(a);
    const QByteArrayView bName = nameOf(b);
    if (const int c = compareKeys(a, aName, b, bName); c != 0)
      return c < 0;
    return aName < bName;
  });
  const std::shared_ptr<const OpenFolder> folder = open;
  items.reserve(keys.size());
  // The paths end to end, in the order of the items, rather than an allocation each.
  native::NameBlocks paths;
  for (const Key& k : keys) {
    const fs::FolderEntries::Entry& e = listing.entries[size_t(k.entry)];
    const ListedKind kind = !e.kindKnown ? ListedKind::Unknown
                            : e.isFolder ? ListedKind::Folder
                                         : ListedKind::NotFolder;
    items.push_back(std::make_shared<FolderItem>(Made{}, paths.joined(m_path, listing.nameOf(e)), kind, folder));
  }
  keys = {};
  folded = {};
  open->listing = std::make_shared<const fs::FolderEntries>(std::move(listing));
  return items;
}

std::shared_ptr<const fs::FolderEntries> FolderItem::listing() const
{
  return m_folder ? m_folder->listing : nullptr;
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
  // Asked of every planned rename: one pass over the name.
  const qsizetype n = newName.size();
  const QChar* c = newName.constData();
  if (n == 0 || (c[0] == u'.' && (n == 1 || (n == 2 && c[1] == u'.'))))
    return false;
  for (qsizetype i = 0; i < n; ++i) {
    if (c[i] == u'/' || c[i].isNull())
      return false;
    if (c[i].isSurrogate()) {
      // Only a high surrogate followed by a low one stands for a character.
      if (!c[i].isHighSurrogate() || i + 1 == n || !c[i + 1].isLowSurrogate())
        return false;
      ++i;
    }
  }
  return true;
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
