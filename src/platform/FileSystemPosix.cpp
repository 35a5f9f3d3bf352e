// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer's system calls on Linux, macOS and the other Unix systems.
#include "platform/FileSystem.h"

#include "platform/NativeName.h"
#include "text/Text.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#if !defined(RENAME_NOREPLACE)
#define RENAME_NOREPLACE (1 << 0)
#endif
#endif

namespace qf::fs {

namespace {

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

// What a system call's refusal means to the user.
RenameResult fromErrno(int error, const QString& newName)
{
  switch (error) {
  case EEXIST:
  case ENOTEMPTY:
    return renameFailure(RenameError::Exists, newName);
  case ENAMETOOLONG:
    return renameFailure(RenameError::TooLong, newName);
  case EACCES:
  case EPERM:
    return renameFailure(RenameError::Permission, newName);
  case EROFS:
    return renameFailure(RenameError::ReadOnly, newName);
  case ENOENT:
  case ENOTDIR:
    return renameFailure(RenameError::Vanished, newName);
  case EILSEQ:
    return renameFailure(RenameError::DiskRefusesName, newName);
  case EBUSY:
    return renameFailure(RenameError::InUse, newName);
  case ENOSPC:
#if defined(EDQUOT)
  case EDQUOT:
#endif
    return renameFailure(RenameError::DiskFull, newName);
  default:
    return renameFailure(RenameError::Other, newName, QString::fromLocal8Bit(std::strerror(error)));
  }
}

int systemNoReplaceRename(int folderFd, const char* from, const char* to)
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

NoReplaceRename noReplaceRename = systemNoReplaceRename;

// Whether two names of one folder lead to the same item: on a file system that ignores case,
// "a.txt" and "A.TXT" do.
bool sameItem(int folderFd, const char* a, const char* b)
{
  struct stat sa {};
  struct stat sb {};
  return ::fstatat(folderFd, a, &sa, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstatat(folderFd, b, &sb, AT_SYMLINK_NOFOLLOW) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Where the file system has no no-replace rename, a file (or link) is hard-linked under the new
// name, which fails if that name is taken, and then unlinked under the old one. A folder cannot be
// treated so and is refused. Returns the errno to report, or 0 with result set.
int linkThenUnlink(int folderFd, const char* from, const char* to, RenameResult& result)
{
  struct stat sb {};
  if (::fstatat(folderFd, from, &sb, AT_SYMLINK_NOFOLLOW) != 0)
    return errno;
  if (!S_ISREG(sb.st_mode) && !S_ISLNK(sb.st_mode)) {
    result = renameFailure(RenameError::FolderNotSupported);
    return 0;
  }
  if (::linkat(folderFd, from, folderFd, to, 0) != 0) {
    const int error = errno;
    if (error == EPERM || error == ENOTSUP || error == EOPNOTSUPP) {
      result = renameFailure(RenameError::NotSupported);
      return 0;
    }
    return error;
  }
  if (::unlinkat(folderFd, from, 0) != 0) {
    const int error = errno;
    ::unlinkat(folderFd, to, 0); // back to the one old name
    return error;
  }
  return 0;
}

#if defined(__linux__) && defined(STATX_BTIME)
bool lockedBy(const struct statx& sx)
{
  return (sx.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) != 0;
}
#endif

// Whether the user may rename others' items in a sticky folder anyway (root's CAP_FOWNER).
bool overridesOwners()
{
#if defined(__linux__) && defined(SYS_capget)
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2]{};
  if (::syscall(SYS_capget, &header, data) == 0)
    return (data[CAP_FOWNER / 32].effective & (1u << (CAP_FOWNER % 32))) != 0;
#endif
  return ::geteuid() == 0;
}

} // namespace

NoReplaceRename setNoReplaceRename(NoReplaceRename rename)
{
  const NoReplaceRename previous = noReplaceRename;
  noReplaceRename = rename ? rename : systemNoReplaceRename;
  return previous;
}

std::optional<Status> statusOf(const QByteArray& path)
{
#if defined(__linux__) && defined(STATX_BTIME)
  struct statx sx {};
  if (::statx(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW,
              STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME | STATX_INO, &sx) == 0) {
    Status st;
    st.kind = kindOf(sx.stx_mode);
    st.size = sx.stx_size;
    st.modifiedMs = qint64(sx.stx_mtime.tv_sec) * 1000 + sx.stx_mtime.tv_nsec / 1000000;
    if (sx.stx_mask & STATX_BTIME)
      st.bornMs = qint64(sx.stx_btime.tv_sec) * 1000 + sx.stx_btime.tv_nsec / 1000000;
    st.id = {quint64(makedev(sx.stx_dev_major, sx.stx_dev_minor)), sx.stx_ino};
    st.locked = lockedBy(sx);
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
  st.id = {quint64(sb.st_dev), quint64(sb.st_ino)};
  return st;
}

std::optional<FileId> folderId(int folderFd)
{
  struct stat sb {};
  if (::fstat(folderFd, &sb) != 0)
    return std::nullopt;
  return FileId{quint64(sb.st_dev), quint64(sb.st_ino)};
}

std::optional<FolderStamp> folderStamp(int folderFd)
{
  struct stat sb {};
  if (::fstat(folderFd, &sb) != 0)
    return std::nullopt;
  return FolderStamp{{quint64(sb.st_dev), quint64(sb.st_ino)},
                     qint64(sb.st_ctim.tv_sec) * 1'000'000'000 + qint64(sb.st_ctim.tv_nsec)};
}

QByteArray canonicalFolder(const QByteArray& folder)
{
  char* resolved = ::realpath(folder.constData(), nullptr);
  if (!resolved)
    return folder;
  QByteArray result(resolved);
  std::free(resolved);
  return result;
}

int openFolder(const QByteArray& folder)
{
  return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

void closeFolder(int fd)
{
  if (fd >= 0)
    ::close(fd);
}

RenameResult renameInFolder(int openFolderFd, const QByteArray& folder, const QByteArray& from,
                            const QByteArray& to, const QString& newName)
{
  int folderFd = openFolderFd;
  if (folderFd < 0) {
#if defined(O_PATH)
    folderFd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
#else
    folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
#endif
  }
  // The name as text only matters for a refusal: decoding it for every rename would cost more than the
  // rename.
  auto name = [&] { return newName.isEmpty() ? native::decodeName(to) : newName; };
  if (folderFd < 0)
    return fromErrno(errno, name());
  RenameResult result;
  int error = 0;
  if (noReplaceRename(folderFd, from.constData(), to.constData()) != 0) {
    error = errno;
    if (error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP)
      error = linkThenUnlink(folderFd, from.constData(), to.constData(), result);
  }
  // A change of case alone, on a file system that ignores case, finds the item itself "in the
  // way". Only then is a plain rename safe: the one item it could replace is the item itself.
  if (error == EEXIST && text::equalIgnoringCase(native::decodeName(from), name()) &&
      sameItem(folderFd, from.constData(), to.constData()))
    error = ::renameat(folderFd, from.constData(), folderFd, to.constData()) == 0 ? 0 : errno;
  if (error != 0)
    result = fromErrno(error, name());
  if (folderFd != openFolderFd)
    ::close(folderFd);
  return result;
}

qint64 nameLimit(int folderFd, const QByteArray& folder)
{
  errno = 0;
  const long limit =
      folderFd >= 0 ? ::fpathconf(folderFd, _PC_NAME_MAX) : ::pathconf(folder.constData(), _PC_NAME_MAX);
  return limit > 0 ? qint64(limit) : 0;
}

FolderAccess folderAccess(int folderFd, const QByteArray& folder)
{
  FolderAccess access;
  // The kernel's own answer to "may this user add and remove names here": mode bits, root's override,
  // an immutable folder (EPERM) and a read-only disk (EROFS) alike.
  const int dirFd = folderFd >= 0 ? folderFd : AT_FDCWD;
  const char* path = folderFd >= 0 ? "." : folder.constData();
  int rc = ::faccessat(dirFd, path, W_OK | X_OK, AT_EACCESS);
  // Some sandboxes refuse the newer system call behind AT_EACCESS with EPERM, which would refuse every
  // rename; without set-user-id the real ids are the effective ones and the older call answers alike.
  if (rc != 0 && (errno == EPERM || errno == ENOSYS) && ::getuid() == ::geteuid() &&
      ::getgid() == ::getegid())
    rc = ::faccessat(dirFd, path, W_OK | X_OK, 0);
  if (rc != 0) {
    if (errno == EACCES || errno == EPERM)
      access.refusal = RenameError::Permission;
    else if (errno == EROFS)
      access.refusal = RenameError::ReadOnly;
    return access; // any other answer (the folder is gone) is the batch's to report
  }
  mode_t mode = 0;
  uid_t owner = 0;
#if defined(__linux__) && defined(STATX_BTIME)
  struct statx sx {};
  if (::statx(dirFd, path, 0, STATX_MODE | STATX_UID, &sx) == 0) {
    // Removing a name from an append-only folder is refused, root's removal too; access() lets it pass.
    if (sx.stx_attributes & STATX_ATTR_APPEND) {
      access.refusal = RenameError::Permission;
      return access;
    }
    mode = sx.stx_mode;
    owner = sx.stx_uid;
  } else
#endif
  {
    struct stat sb {};
    if (::fstatat(dirFd, path, &sb, 0) != 0)
      return access;
    mode = sb.st_mode;
    owner = sb.st_uid;
  }
  access.ownItemsOnly = (mode & S_ISVTX) && owner != ::geteuid() && !overridesOwners();
  return access;
}

ItemAccess itemAccess(int folderFd, const QByteArray& folder, const QByteArray& name, bool ownItemsOnly)
{
  const QByteArray path = folderFd >= 0 ? name : native::joined(folder, name);
  const int dirFd = folderFd >= 0 ? folderFd : AT_FDCWD;
  bool locked = false;
  uid_t owner = 0;
#if defined(__linux__) && defined(STATX_BTIME)
  struct statx sx {};
  if (::statx(dirFd, path.constData(), AT_SYMLINK_NOFOLLOW, STATX_UID, &sx) != 0)
    return ItemAccess::Allowed; // gone or unreadable: the batch says why
  locked = lockedBy(sx);
  owner = sx.stx_uid;
#else
  struct stat sb {};
  if (::fstatat(dirFd, path.constData(), &sb, AT_SYMLINK_NOFOLLOW) != 0)
    return ItemAccess::Allowed;
  owner = sb.st_uid;
#endif
  if (locked)
    return ItemAccess::Locked;
  if (ownItemsOnly && owner != ::geteuid())
    return ItemAccess::NotOwner;
  return ItemAccess::Allowed;
}

// Readdir rather than QDir: QDir drops names that are not valid UTF-8.
bool forEachEntry(int folderFd, const std::function<void(const EntryView&)>& each)
{
  if (folderFd < 0)
    return false;
  // A copy of the descriptor, which the listing closes. Not a new opening of ".": that needs the
  // right to search the folder, which a folder the user may only read does not give. The copy
  // shares the offset the listing reads from, so the listing starts from the start.
  const int fd = ::fcntl(folderFd, F_DUPFD_CLOEXEC, 0);
  if (fd < 0)
    return false;
  DIR* dir = ::fdopendir(fd);
  if (!dir) {
    ::close(fd);
    return false;
  }
  ::rewinddir(dir);
  while (const dirent* entry = ::readdir(dir)) {
    const char* n = entry->d_name;
    if (n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0)))
      continue;
    EntryView e{QByteArrayView(n, qsizetype(std::strlen(n))), quint64(entry->d_ino)};
#if defined(DT_UNKNOWN)
    e.isFolder = entry->d_type == DT_DIR;
    e.kindKnown = entry->d_type != DT_UNKNOWN;
#endif
    each(e);
  }
  ::closedir(dir);
  return true;
}

std::optional<FileId> idOf(int folderFd, const QByteArray& folder, const QByteArray& name)
{
  struct stat sb {};
  const int rc = folderFd >= 0 ? ::fstatat(folderFd, name.constData(), &sb, AT_SYMLINK_NOFOLLOW)
                               : ::lstat(native::joined(folder, name).constData(), &sb);
  if (rc != 0)
    return std::nullopt;
  return FileId{quint64(sb.st_dev), quint64(sb.st_ino)};
}

namespace {

int systemSync(int fd)
{
#if defined(__APPLE__)
  if (::fcntl(fd, F_FULLFSYNC) == 0)
    return 0;
#endif
  return ::fsync(fd);
}

Sync syncCall = systemSync;

} // namespace

Sync setSync(Sync sync)
{
  const Sync previous = syncCall;
  syncCall = sync ? sync : systemSync;
  return previous;
}

bool syncFile(int fd)
{
  return syncCall(fd) == 0;
}

bool syncFolder(const QByteArray& folder)
{
  const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0)
    return false;
  const bool ok = syncCall(fd) == 0;
  ::close(fd);
  return ok;
}

} // namespace qf::fs
