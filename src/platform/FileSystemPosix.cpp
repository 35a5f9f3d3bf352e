// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer's system calls on Linux, macOS and the other Unix systems.
#include "platform/FileSystem.h"

#include "platform/DiskRules.h"

#include "platform/NativeName.h"
#include "text/Text.h"

#include <QFile>
#include <QList>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/capability.h>
#include <sys/vfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#if !defined(RENAME_NOREPLACE)
#define RENAME_NOREPLACE (1 << 0)
#endif
#endif

namespace qf::fs {

namespace {

// Puts a test's call in place of the system's (nullptr puts the system's back); returns the one replaced.
template <typename Call> Call replaceCall(Call& current, Call replacement, Call system)
{
  const Call previous = current;
  current = replacement ? replacement : system;
  return previous;
}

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

int systemLink(int folderFd, const char* from, const char* to)
{
  return ::linkat(folderFd, from, folderFd, to, 0);
}

LinkCall linkCall = systemLink;

int systemPlainRename(int folderFd, const char* from, const char* to)
{
  return ::renameat(folderFd, from, folderFd, to);
}

PlainRename plainRename = systemPlainRename;
AfterReserve afterReserve = nullptr;

// The kernel's answers that mean "this disk has no such rename", not "this rename is wrong".
bool flagRefused(int error)
{
  return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

std::optional<quint64> deviceOf(int folderFd)
{
  struct stat sb {};
  if (::fstat(folderFd, &sb) != 0)
    return std::nullopt;
  return quint64(sb.st_dev);
}

bool overridesOwners();

// Under protected_hardlinks the kernel refuses, with EPERM, a link to a file the user neither owns
// nor may read and write; the disk has links all the same. Only where that rule cannot be the
// reason does EPERM mean a disk without links.
bool linksRefusedByPolicy(const struct stat& sb)
{
  return sb.st_uid != ::geteuid() && !overridesOwners();
}

// A reservation as it was made: its modification time, read right after it was made.
struct Reserved {
  bool isFolder = false;
  qint64 modifiedNs = 0;
};

qint64 modifiedNsOf(const struct stat& sb)
{
#if defined(__APPLE__)
  return qint64(sb.st_mtimespec.tv_sec) * 1'000'000'000 + sb.st_mtimespec.tv_nsec;
#else
  return qint64(sb.st_mtim.tv_sec) * 1'000'000'000 + sb.st_mtim.tv_nsec;
#endif
}

bool folderIsEmpty(int folderFd, const char* name)
{
  const int fd = ::openat(folderFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0)
    return false;
  bool empty = true;
  const bool listed = forEachEntry(fd, [&empty](const EntryView&) { empty = false; });
  ::close(fd);
  return listed && empty;
}

// A fresh look at a name, past whatever a network or FUSE disk keeps cached.
bool freshLook(int folderFd, const char* name, struct stat& sb)
{
#if defined(__linux__) && defined(STATX_BTIME) && defined(AT_STATX_FORCE_SYNC)
  struct statx sx {};
  if (::statx(folderFd, name, AT_SYMLINK_NOFOLLOW | AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_SIZE | STATX_MTIME,
              &sx) == 0) {
    sb = {};
    sb.st_mode = sx.stx_mode;
    sb.st_size = off_t(sx.stx_size);
    sb.st_mtim.tv_sec = time_t(sx.stx_mtime.tv_sec);
    sb.st_mtim.tv_nsec = long(sx.stx_mtime.tv_nsec);
    return true;
  }
  if (errno != ENOSYS && errno != EPERM && errno != EINVAL)
    return false;
#endif
  return ::fstatat(folderFd, name, &sb, AT_SYMLINK_NOFOLLOW) == 0;
}

// Whether name still is a reservation: an empty file or an empty folder, of the kind made, and
// (where known) with the modification time it was made with.
bool stillReserved(int folderFd, const char* name, const std::optional<Reserved>& made, bool isFolder)
{
  struct stat sb {};
  if (!freshLook(folderFd, name, sb))
    return false;
  if (made && modifiedNsOf(sb) != made->modifiedNs)
    return false;
  if (isFolder)
    return S_ISDIR(sb.st_mode) && folderIsEmpty(folderFd, name);
  return S_ISREG(sb.st_mode) && sb.st_size == 0;
}

// Makes the reservation: an empty file, or an empty folder for a folder. Returns 0 or the errno.
int makeReservation(int folderFd, const char* name, bool isFolder, Reserved& made)
{
  made.isFolder = isFolder;
  struct stat sb {};
  if (isFolder) {
    if (::mkdirat(folderFd, name, 0700) != 0)
      return errno;
    if (::fstatat(folderFd, name, &sb, AT_SYMLINK_NOFOLLOW) != 0) {
      const int error = errno;
      ::unlinkat(folderFd, name, AT_REMOVEDIR);
      return error;
    }
  } else {
    const int fd = ::openat(folderFd, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
      return errno;
    const bool looked = ::fstat(fd, &sb) == 0;
    const int error = errno;
    ::close(fd);
    if (!looked) {
      ::unlinkat(folderFd, name, 0);
      return error;
    }
  }
  made.modifiedNs = modifiedNsOf(sb);
  return 0;
}

void dropReservation(int folderFd, const char* name, const Reserved& made)
{
  if (stillReserved(folderFd, name, made, made.isFolder))
    ::unlinkat(folderFd, name, made.isFolder ? AT_REMOVEDIR : 0);
}

// The last way: the new name reserved, then a plain rename onto the reservation. Returns the errno
// to report, or 0 with result set.
int renameOntoReservation(int folderFd, const char* from, const char* to, bool isFolder, const RenameWay& way,
                          const QString& newName, RenameResult& result)
{
  if (way.noReservations || (way.reserve && !way.reserve(QByteArray(to)))) {
    result = renameFailure(isFolder ? RenameError::FolderNotSupported : RenameError::NotSupported);
    return 0;
  }
  Reserved made;
  if (const int error = makeReservation(folderFd, to, isFolder, made))
    return error;
  if (afterReserve)
    afterReserve(folderFd, to);
  // Whatever stands at the name now is replaced by the rename: it must be the reservation still.
  if (!stillReserved(folderFd, to, made, isFolder)) {
    result = renameFailure(RenameError::TakenMeanwhile, newName);
    return 0; // what stands there is not known to be ours: it stays
  }
  if (plainRename(folderFd, from, to) == 0)
    return 0;
  const int error = errno;
  if (isFolder && error == EPERM) {
    // Some disks rename no folder onto another. With the reservation gone and the name free, a
    // plain rename replaces at worst an empty folder made in that instant.
    dropReservation(folderFd, to, made);
    struct stat sb {};
    if (freshLook(folderFd, to, sb))
      return EEXIST;
    if (errno != ENOENT)
      return errno;
    return plainRename(folderFd, from, to) == 0 ? 0 : errno;
  }
  dropReservation(folderFd, to, made);
  return error;
}

// Where the disk refuses the no-replace flag: a link under the new name (which fails if that name is
// taken) then unlinking the old one, and where links are not to be had, a reservation. Returns the
// errno to report, or 0 with result set. device is the folder's, where known.
int renameWithoutFlag(int folderFd, const char* from, const char* to, const RenameWay& way,
                      std::optional<quint64> device, const QString& newName, RenameResult& result)
{
  struct stat sb {};
  if (::fstatat(folderFd, from, &sb, AT_SYMLINK_NOFOLLOW) != 0)
    return errno;
  const bool isFolder = S_ISDIR(sb.st_mode);
  if (!isFolder && !(device && way.ways && way.ways->lacksLinks(*device))) {
    if (linkCall(folderFd, from, to) == 0) {
      if (::unlinkat(folderFd, from, 0) != 0) {
        const int error = errno;
        ::unlinkat(folderFd, to, 0); // back to the one old name
        return error;
      }
      return 0;
    }
    const int error = errno;
    const bool noLinks = error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK ||
                         (error == EPERM && !linksRefusedByPolicy(sb));
    if (!noLinks && error != EPERM)
      return error;
    if (noLinks && way.ways) {
      if (!device)
        device = deviceOf(folderFd);
      if (device)
        way.ways->noteLacksLinks(*device);
    }
  }
  return renameOntoReservation(folderFd, from, to, isFolder, way, newName, result);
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

LinkCall setLink(LinkCall link)
{
  return replaceCall<LinkCall>(linkCall, link, systemLink);
}

PlainRename setPlainRename(PlainRename rename)
{
  return replaceCall<PlainRename>(plainRename, rename, systemPlainRename);
}

AfterReserve setAfterReserve(AfterReserve hook)
{
  return replaceCall<AfterReserve>(afterReserve, hook, AfterReserve(nullptr));
}

NoReplaceRename setNoReplaceRename(NoReplaceRename rename)
{
  return replaceCall<NoReplaceRename>(noReplaceRename, rename, systemNoReplaceRename);
}

std::optional<Status> statusOf(const QByteArray& path)
{
#if defined(__linux__) && defined(STATX_BTIME)
  struct statx sx {};
  if (::statx(AT_FDCWD, path.constData(), AT_SYMLINK_NOFOLLOW,
              STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME | STATX_CTIME | STATX_INO, &sx) == 0) {
    Status st;
    st.kind = kindOf(sx.stx_mode);
    st.size = sx.stx_size;
    st.modifiedMs = qint64(sx.stx_mtime.tv_sec) * 1000 + sx.stx_mtime.tv_nsec / 1000000;
    st.changedNs = qint64(sx.stx_ctime.tv_sec) * 1000000000 + sx.stx_ctime.tv_nsec;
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
  st.changedNs = qint64(sb.st_ctimespec.tv_sec) * 1000000000 + sb.st_ctimespec.tv_nsec;
#else
  st.modifiedMs = qint64(sb.st_mtim.tv_sec) * 1000 + sb.st_mtim.tv_nsec / 1000000;
  st.changedNs = qint64(sb.st_ctim.tv_sec) * 1000000000 + sb.st_ctim.tv_nsec;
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
                            const QByteArray& to, const QString& newName, const RenameWay& way)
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
  // A disk known to refuse the flag is not asked again; on disks that take it, nothing is looked up.
  std::optional<quint64> device;
  if (way.ways && !way.ways->empty())
    device = deviceOf(folderFd);
  const bool knownWithout = device && way.ways->lacksFlag(*device);
  int error = 0;
  if (knownWithout || noReplaceRename(folderFd, from.constData(), to.constData()) != 0) {
    error = knownWithout ? EINVAL : errno;
    if (flagRefused(error)) {
      error = renameWithoutFlag(folderFd, from.constData(), to.constData(), way, device, name(), result);
      // Only a rename that then went through proves the disk lacks the flag: a name the disk
      // refuses may be answered with EINVAL too, and must not switch the disk to the weaker way.
      if (error == 0 && result.ok() && !knownWithout && way.ways) {
        if (!device)
          device = deviceOf(folderFd);
        if (device)
          way.ways->noteLacksFlag(*device);
      }
    }
  }
  if (error != 0)
    result = fromErrno(error, name());
  if (folderFd != openFolderFd)
    ::close(folderFd);
  return result;
}

bool removeReservation(int openFolderFd, const QByteArray& folder, const QByteArray& name)
{
  const int folderFd = openFolderFd >= 0 ? openFolderFd : ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0)
    return false;
  struct stat sb {};
  bool gone = true;
  if (freshLook(folderFd, name.constData(), sb)) {
    const bool isFolder = S_ISDIR(sb.st_mode);
    gone = stillReserved(folderFd, name.constData(), std::nullopt, isFolder) &&
           ::unlinkat(folderFd, name.constData(), isFolder ? AT_REMOVEDIR : 0) == 0;
  } else {
    gone = errno == ENOENT;
  }
  if (folderFd != openFolderFd)
    ::close(folderFd);
  return gone;
}

namespace {

DiskKind systemDiskKindOf(int folderFd);
DiskKindCall diskKindCall = systemDiskKindOf;

} // namespace

DiskKindCall setDiskKindOf(DiskKindCall call)
{
  return replaceCall<DiskKindCall>(diskKindCall, call, systemDiskKindOf);
}

DiskKind diskKindOf(int folderFd)
{
  return diskKindCall(folderFd);
}

namespace {

// FUSE says nothing of its drivers: the mount table names them, and where it names only "fuseblk"
// or "fuse", the disk itself tells what it holds. The disk is probed once per mount and process.
DiskNames fuseDiskNames(int folderFd, QByteArray& type)
{
  struct stat sb {};
  QFile table(QStringLiteral("/proc/self/mountinfo"));
  if (::fstat(folderFd, &sb) != 0 || !table.open(QIODevice::ReadOnly))
    return {};
  const std::optional<MountEntry> mount = mountIn(table.readAll(), quint64(sb.st_dev));
  if (!mount)
    return {};
  type = mount->type;
  struct Known {
    quint64 device;
    QByteArray type;
    QByteArray source;
    DiskNames names;
  };
  // Judging runs on the window's thread for a batch and on the session's own for a preview.
  static std::mutex knownMutex;
  static std::vector<Known> known;
  {
    const std::lock_guard lock(knownMutex);
    for (const Known& k : known)
      if (k.device == quint64(sb.st_dev) && k.type == mount->type && k.source == mount->source)
        return k.names;
  }
  quint64 block = 0;
  if (mount->type == "fuseblk") {
    block = quint64(sb.st_dev);
  } else if (struct stat source {}; mount->source.startsWith('/') && ::stat(mount->source.constData(), &source) == 0 &&
                                    S_ISBLK(source.st_mode)) {
    block = quint64(source.st_rdev);
  }
  const bool needsProbe = (mount->type == "fuse" || mount->type == "fuseblk");
  const DiskNames names = diskNames(*mount, needsProbe ? sourceType(mount->source, block) : QByteArray(), block != 0);
  const std::lock_guard lock(knownMutex);
  known.push_back({quint64(sb.st_dev), mount->type, mount->source, names});
  return names;
}

DiskKind systemDiskKindOf(int folderFd)
{
  DiskKind kind;
#if defined(__linux__)
  struct statfs sf {};
  if (folderFd < 0 || ::fstatfs(folderFd, &sf) != 0)
    return kind;
  // The file systems whose kernel drivers have taken RENAME_NOREPLACE for years.
  constexpr unsigned long withFlag[] = {
      0xEF53,     // ext2, ext3, ext4
      0x58465342, // XFS
      0x9123683E, // Btrfs
      0x01021994, // tmpfs
      0x858458F6, // ramfs
      0xF2F52010, // F2FS
      0xCA451A4E, // bcachefs
      0x794C7630, // overlay
      0x24051905, // UBIFS
  };
  const auto type = static_cast<unsigned long>(sf.f_type);
  kind.noReplaceKnown = std::find(std::begin(withFlag), std::end(withFlag), type) != std::end(withFlag);
  kind.stableIds = type != 0x65735546; // FUSE
  DiskNames names;
  if (type == 0x4D44) // the kernel's FAT
    names = diskNames({"vfat", {}}, {}, true);
  else if (type == 0x2011BAB0) // the kernel's exFAT
    names = diskNames({"exfat", {}}, {}, true);
  else if (type == 0x5346544E || type == 0x7366746E) // the kernel's NTFS drivers
    names = diskNames({"ntfs", {}}, {}, true);
  else if (!kind.stableIds)
    names = fuseDiskNames(folderFd, kind.type);
  kind.keepsRenamedFolders = kind.type != "fuse.fusefat";
  kind.keepsTimes = kind.type != "fuse.fusefat";
  kind.label = names.label;
  kind.windowsRules = names.windowsRules;
  kind.ignoresCase = names.ignoresCase;
#else
  (void)folderFd;
#endif
  return kind;
}

} // namespace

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
  return replaceCall<Sync>(syncCall, sync, systemSync);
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
