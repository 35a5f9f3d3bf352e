// The file layer over the system's own calls. Paths stay native bytes from listing to renaming,
// so a name that is not valid UTF-8 is shown with U+FFFD but never renamed to its mangled form.
#include "platform/FolderItem.h"

#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#if defined(Q_OS_UNIX)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#if defined(__linux__)
#include <sys/syscall.h>
#if !defined(RENAME_NOREPLACE)
#define RENAME_NOREPLACE (1 << 0)
#endif
#endif
#elif defined(Q_OS_WIN)
#include <QFileInfo>
#include <qt_windows.h>
#endif

namespace qf {

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, nothing cut short.
bool isValidUtf8(const QByteArray& bytes)
{
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int more = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      if (c == 0xE0)
        lo = 0xA0;
      else if (c == 0xED)
        hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      if (c == 0xF0)
        lo = 0x90;
      else if (c == 0xF4)
        hi = 0x8F;
    } else {
      return false;
    }
    if (end - p <= more)
      return false;
    if (p[1] < lo || p[1] > hi)
      return false;
    for (int k = 2; k <= more; ++k)
      if (p[k] < 0x80 || p[k] > 0xBF)
        return false;
    p += more + 1;
  }
  return true;
}

// QString::fromUtf8 drops a leading byte-order mark; in a file name it is a character like any other.
QString decodeName(QByteArrayView bytes)
{
  static constexpr QByteArrayView bom("\xEF\xBB\xBF");
  QString marks;
  while (bytes.startsWith(bom)) {
    marks += QChar(0xFEFF);
    bytes = bytes.sliced(bom.size());
  }
  return marks + QString::fromUtf8(bytes);
}

QByteArray withoutTrailingSlashes(QByteArray path)
{
  while (path.size() > 1 && (path.endsWith('/')
#if defined(Q_OS_WIN)
                             || path.endsWith('\\')
#endif
                             ))
    path.chop(1);
  return path;
}

// A plain backward scan: this runs for every item of every pass, and Qt's general search is slower.
qsizetype lastSeparator(const QByteArray& path)
{
  for (qsizetype i = path.size() - 1; i >= 0; --i) {
    const char c = path[i];
#if defined(Q_OS_WIN)
    if (c == '\\')
      return i;
#endif
    if (c == '/')
      return i;
  }
  return -1;
}

QByteArray parentOf(const QByteArray& path)
{
  const qsizetype slash = lastSeparator(path);
  if (slash < 0)
    return QByteArrayLiteral(".");
  if (slash == 0)
    return QByteArrayLiteral("/");
  return path.first(slash);
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
  QByteArray path;
  path.reserve(folder.size() + 1 + name.size());
  path.append(folder);
  if (!folder.endsWith('/'))
    path.append('/');
  return path.append(name);
}

QDateTime fromMSecs(qint64 ms)
{
  return QDateTime::fromMSecsSinceEpoch(ms); // local time
}

QString quoted(const QString& name)
{
  return QStringLiteral("\u201C%1\u201D").arg(name);
}

RenameResult failure(RenameError error, QString reason)
{
  return {error, std::move(reason)};
}

// What a system call's refusal means to the user.
[[maybe_unused]] RenameResult fromErrno(int error, const QString& newName)
{
  switch (error) {
  case EEXIST:
  case ENOTEMPTY:
    return failure(RenameError::Exists, QStringLiteral("an item named %1 already exists").arg(quoted(newName)));
  case ENAMETOOLONG:
    return failure(RenameError::TooLong, QStringLiteral("the name is too long"));
  case EACCES:
  case EPERM:
    return failure(RenameError::Permission, QStringLiteral("permission denied"));
  case EROFS:
    return failure(RenameError::Permission, QStringLiteral("the disk is read-only"));
  case ENOENT:
  case ENOTDIR:
    return failure(RenameError::Vanished, QStringLiteral("the item no longer exists"));
  case EILSEQ:
    return failure(RenameError::InvalidName, QStringLiteral("the disk does not allow the name %1").arg(quoted(newName)));
  case EBUSY:
    return failure(RenameError::Other, QStringLiteral("the item is in use"));
  case ENOSPC:
#if defined(EDQUOT)
  case EDQUOT:
#endif
    return failure(RenameError::Other, QStringLiteral("the disk is full"));
  default:
    return failure(RenameError::Other, QString::fromLocal8Bit(std::strerror(error)));
  }
}

enum class Kind { File, Folder, Link, Other };

struct Status {
  Kind kind = Kind::Other;
  quint64 size = 0;
  qint64 modifiedMs = 0;
  std::optional<qint64> bornMs;
};

#if defined(Q_OS_UNIX)

Kind kindOf(mode_t mode)
{
  if (S_ISDIR(mode))
    return Kind::Folder;
  if (S_ISLNK(mode))
    return Kind::Link;
  if (S_ISREG(mode))
    return Kind::File;
  return Kind::Other;
}

// The item itself, never what a link points to.
std::optional<Status> statusOf(const QByteArray& path)
{
#if defined(__linux__) && defined(STATX_BTIME)
  struct statx sx {};
  if (::statx(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW, STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME,
              &sx) == 0) {
    Status st;
    st.kind = kindOf(sx.stx_mode);
    st.size = sx.stx_size;
    st.modifiedMs = qint64(sx.stx_mtime.tv_sec) * 1000 + sx.stx_mtime.tv_nsec / 1000000;
    if (sx.stx_mask & STATX_BTIME)
      st.bornMs = qint64(sx.stx_btime.tv_sec) * 1000 + sx.stx_btime.tv_nsec / 1000000;
    return st;
  }
  if (errno != ENOSYS && errno != EPERM) // EPERM: a sandbox that blocks statx itself
    return std::nullopt;
#endif
  struct stat sb {};
  if (::lstat(path.constData(), &sb) != 0)
    return std::nullopt;
  Status st;
  st.kind = kindOf(sb.st_mode);
  st.size = quint64(sb.st_size);
#if defined(__APPLE__)
  st.modifiedMs = qint64(sb.st_mtimespec.tv_sec) * 1000 + sb.st_mtimespec.tv_nsec / 1000000;
  st.bornMs = qint64(sb.st_birthtimespec.tv_sec) * 1000 + sb.st_birthtimespec.tv_nsec / 1000000;
#else
  st.modifiedMs = qint64(sb.st_mtim.tv_sec) * 1000 + sb.st_mtim.tv_nsec / 1000000;
#endif
  return st;
}

struct Entry {
  QByteArray name;
  bool isFolder = false;
  bool kindKnown = false; // false where the file system does not tell the kind in its listing
};

// Readdir rather than QDir: QDir drops names that are not valid UTF-8. When keptFd is given, it
// receives a descriptor of the very folder that was listed.
std::vector<Entry> entryNames(const QByteArray& folder, int* keptFd = nullptr)
{
  std::vector<Entry> names;
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return names;
  if (keptFd)
    *keptFd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return names;
  }
  while (const dirent* entry = ::readdir(dir)) {
    const char* n = entry->d_name;
    if (std::strcmp(n, ".") == 0 || std::strcmp(n, "..") == 0)
      continue;
#if defined(DT_UNKNOWN)
    names.push_back({QByteArray(n), entry->d_type == DT_DIR, entry->d_type != DT_UNKNOWN});
#else
    names.push_back({QByteArray(n)});
#endif
  }
  ::closedir(dir);
  return names;
}

int renameNoReplace(int folderFd, const char* from, const char* to)
{
#if defined(__linux__) && defined(SYS_renameat2)
  return int(::syscall(SYS_renameat2, folderFd, from, folderFd, to, RENAME_NOREPLACE));
#elif defined(__APPLE__) && defined(RENAME_EXCL)
  return ::renameatx_np(folderFd, from, folderFd, to, RENAME_EXCL);
#else
  (void)folderFd;
  (void)from;
  (void)to;
  errno = ENOSYS;
  return -1;
#endif
}

// Whether two names of one folder lead to the same item: on a file system that ignores case,
// "a.txt" and "A.TXT" do.
bool sameItem(int folderFd, const char* a, const char* b)
{
  struct stat sa {};
  struct stat sb {};
  return ::fstatat(folderFd, a, &sa, AT_SYMLINK_NOFOLLOW) == 0 && ::fstatat(folderFd, b, &sb, AT_SYMLINK_NOFOLLOW) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Renames within one folder without ever replacing an existing item. Where the file system has no
// such rename, a file (or link) is hard-linked under the new name, which fails if that name is
// taken, and then unlinked under the old one; a folder cannot be treated so and is refused.
// openFolderFd is the folder's descriptor when the caller holds one, else -1.
RenameResult renameInFolder(int openFolderFd, const QByteArray& folder, const QByteArray& from, const QByteArray& to,
                            const QString& newName)
{
  int folderFd = openFolderFd;
  if (folderFd < 0) {
#if defined(O_PATH)
    folderFd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#else
    folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
  }
  if (folderFd < 0)
    return fromErrno(errno, newName);
  RenameResult result;
  int error = 0;
  if (renameNoReplace(folderFd, from.constData(), to.constData()) != 0) {
    error = errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP) {
      error = 0;
      struct stat sb {};
      if (::fstatat(folderFd, from.constData(), &sb, AT_SYMLINK_NOFOLLOW) != 0) {
        error = errno;
      } else if (!S_ISREG(sb.st_mode) && !S_ISLNK(sb.st_mode)) {
        result = failure(RenameError::NotSupported,
                         QStringLiteral("this disk cannot rename a folder without risk of replacing another item"));
      } else if (::linkat(folderFd, from.constData(), folderFd, to.constData(), 0) != 0) {
        error = errno;
        if (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP) {
          error = 0;
          result = failure(RenameError::NotSupported,
                           QStringLiteral("this disk cannot rename the item without risk of replacing another"));
        }
      } else if (::unlinkat(folderFd, from.constData(), 0) != 0) {
        error = errno;
        ::unlinkat(folderFd, to.constData(), 0); // back to the one old name
      }
    }
  }
  // A change of case alone, on a file system that ignores case, finds the item itself "in the
  // way". Only then is a plain rename safe: the one item it could replace is the item itself.
  if (error == EEXIST && text::Equal(decodeName(from), newName) && sameItem(folderFd, from.constData(), to.constData()))
    error = ::renameat(folderFd, from.constData(), folderFd, to.constData()) == 0 ? 0 : errno;
  if (error != 0)
    result = fromErrno(error, newName);
  if (folderFd != openFolderFd)
    ::close(folderFd);
  return result;
}

#elif defined(Q_OS_WIN)

QString widePath(const QByteArray& path)
{
  return QString::fromUtf8(path);
}

std::optional<Status> statusOf(const QByteArray& path)
{
  const QFileInfo info(widePath(path));
  if (!info.exists() && !info.isSymLink())
    return std::nullopt;
  Status st;
  st.kind = info.isSymLink() ? Kind::Link : info.isDir() ? Kind::Folder : info.isFile() ? Kind::File : Kind::Other;
  st.size = quint64(info.size());
  st.modifiedMs = info.lastModified().toMSecsSinceEpoch();
  if (const QDateTime born = info.birthTime(); born.isValid())
    st.bornMs = born.toMSecsSinceEpoch();
  return st;
}

struct Entry {
  QByteArray name;
  bool isFolder = false;
  bool kindKnown = false;
};

std::vector<Entry> entryNames(const QByteArray& folder, int* keptFd = nullptr)
{
  if (keptFd)
    *keptFd = -1;
  std::vector<Entry> names;
  const QStringList list = QDir(widePath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                            QDir::NoDotAndDotDot);
  for (const QString& n : list)
    names.push_back({n.toUtf8()});
  return names;
}

// MoveFileEx without MOVEFILE_REPLACE_EXISTING never replaces an existing item.
RenameResult renameInFolder(int, const QByteArray& folder, const QByteArray& from, const QByteArray& to,
                            const QString& newName)
{
  const QString source = QDir::toNativeSeparators(widePath(joined(folder, from)));
  const QString target = QDir::toNativeSeparators(widePath(joined(folder, to)));
  if (::MoveFileExW(reinterpret_cast<const wchar_t*>(source.utf16()), reinterpret_cast<const wchar_t*>(target.utf16()),
                    0))
    return {};
  switch (::GetLastError()) {
  case ERROR_ALREADY_EXISTS:
  case ERROR_FILE_EXISTS:
    return failure(RenameError::Exists, QStringLiteral("an item named %1 already exists").arg(quoted(newName)));
  case ERROR_FILENAME_EXCED_RANGE:
    return failure(RenameError::TooLong, QStringLiteral("the name is too long"));
  case ERROR_ACCESS_DENIED:
  case ERROR_SHARING_VIOLATION:
    return failure(RenameError::Permission, QStringLiteral("permission denied"));
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
    return failure(RenameError::Vanished, QStringLiteral("the item no longer exists"));
  case ERROR_INVALID_NAME:
    return failure(RenameError::InvalidName, QStringLiteral("the disk does not allow the name %1").arg(quoted(newName)));
  default:
    return failure(RenameError::Other, QStringLiteral("the system refused the rename"));
  }
}

#else
#error "FolderItem has no file layer for this system"
#endif

} // namespace

struct FolderItem::OpenFolder {
  int fd = -1;
  explicit OpenFolder(int descriptor) : fd(descriptor) {}
  OpenFolder(const OpenFolder&) = delete;
  OpenFolder& operator=(const OpenFolder&) = delete;
  ~OpenFolder()
  {
#if defined(Q_OS_UNIX)
    if (fd >= 0)
      ::close(fd);
#endif
  }
};

ItemRef FolderItem::fromPath(const QString& path)
{
  return fromNativePath(QFile::encodeName(path));
}

ItemRef FolderItem::fromNativePath(const QByteArray& nativePath)
{
  QByteArray path = nativePath;
  const bool relative =
#if defined(Q_OS_WIN)
      QDir::isRelativePath(QString::fromUtf8(path));
#else
      !path.startsWith('/');
#endif
  // Anchored now, so a later change of the working folder cannot move the item.
  if (relative)
    path = path.isEmpty() ? QFile::encodeName(QDir::currentPath())
                          : QFile::encodeName(QDir::currentPath()) + '/' + path;
  return ItemRef(new FolderItem(withoutTrailingSlashes(std::move(path))));
}

QByteArray FolderItem::nativeName() const
{
  return m_path.sliced(lastSeparator(m_path) + 1);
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
  return isValidUtf8(nativeName());
}

bool FolderItem::exists() const
{
  return statusOf(m_path).has_value();
}

bool FolderItem::isDirectory() const
{
  if (m_listedKind != ListedKind::Unknown)
    return m_listedKind == ListedKind::Folder;
  const auto st = statusOf(m_path);
  return st && st->kind == Kind::Folder;
}

bool FolderItem::isVisible() const
{
  return !nativeName().startsWith('.');
}

ItemList FolderItem::children() const
{
  ItemList items;
  if (!isDirectory())
    return items;
  struct Sorted {
    QString key;
    Entry entry;
  };
  std::vector<Sorted> entries;
  int folderFd = -1;
  std::vector<Entry> listed = entryNames(m_path, &folderFd);
  const auto folder = folderFd >= 0 ? std::make_shared<const OpenFolder>(folderFd) : nullptr;
  for (Entry& e : listed) {
    QString key = text::FoldCase(decodeName(e.name));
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
  const auto st = statusOf(m_path);
  return st ? st->size : 0;
}

// Where the file system keeps no birth time (or the system cannot report it), the modification
// time stands in for it.
QDateTime FolderItem::creationDate() const
{
  const auto st = statusOf(m_path);
  if (!st)
    return {};
  return fromMSecs(st->bornMs.value_or(st->modifiedMs));
}

QDateTime FolderItem::modificationDate() const
{
  const auto st = statusOf(m_path);
  return st ? fromMSecs(st->modifiedMs) : QDateTime();
}

FolderItem::Attributes FolderItem::attributes() const
{
  Attributes a;
  if (const auto st = statusOf(m_path)) {
    a.exists = true;
    a.length = st->size;
    a.modificationMSecs = st->modifiedMs;
    a.creationMSecs = st->bornMs.value_or(st->modifiedMs);
  }
  return a;
}

QString FolderItem::typeName() const
{
  const auto st = statusOf(m_path);
  if (!st)
    return {};
  switch (st->kind) {
  case Kind::Folder:
    return QStringLiteral("inode/directory");
  case Kind::Link:
    return QStringLiteral("inode/symlink");
  case Kind::Other:
    return QStringLiteral("application/octet-stream");
  case Kind::File:
    break;
  }
  const QMimeDatabase db;
  QFile file(QFile::decodeName(m_path));
#if defined(Q_OS_UNIX)
  // Opened by its native path: a name that is not valid UTF-8 cannot go through a QString.
  const int fd = ::open(m_path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0 && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
    ::close(fd);
#else
  file.open(QIODevice::ReadOnly);
#endif
  if (file.isOpen())
    return db.mimeTypeForFileNameAndData(name(), &file).name();
  return db.mimeTypeForFile(name(), QMimeDatabase::MatchExtension).name();
}

RenameResult FolderItem::setName(const QString& newName)
{
  if (newName.isEmpty() || newName == u"." || newName == u".." || newName.contains(u'/') ||
      newName.contains(QChar(0)) || !newName.isValidUtf16()
#if defined(Q_OS_WIN)
      || newName.contains(u'\\')
#endif
  )
    return failure(RenameError::InvalidName, QStringLiteral("%1 is not a valid name").arg(quoted(newName)));
  if (!hasDecodableName())
    return failure(RenameError::UndecodableName,
                   QStringLiteral("the current name is not valid UTF-8, so it cannot be renamed safely"));
  const QByteArray oldBytes = nativeName();
  const QByteArray newBytes = newName.toUtf8();
  if (newBytes == oldBytes) {
    // Nothing to do on disk, but the item must still be there for the rename to count as done.
    if (!exists())
      return failure(RenameError::Vanished, QStringLiteral("the item no longer exists"));
    return {};
  }
  const QByteArray folder = parentOf(m_path);
  RenameResult result = renameInFolder(m_folder ? m_folder->fd : -1, folder, oldBytes, newBytes, newName);
  if (result.ok())
    m_path = joined(folder, newBytes);
  return result;
}

} // namespace qf
