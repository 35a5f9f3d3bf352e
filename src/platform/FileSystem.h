// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls under the file layer, one file per system (today FileSystemPosix.cpp alone).
// Everything here takes and gives native byte paths.
#pragma once

#include "platform/Allocator.h"
#include "platform/RenameReasons.h"

#include <QByteArray>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace qf::fs {

enum class Kind { File, Folder, Link, Other };

// Which item a name leads to: equal ids are one item, whatever its names.
struct FileId {
  quint64 device = 0;
  quint64 inode = 0;
  bool operator==(const FileId&) const = default;
};

struct Status {
  Kind kind = Kind::Other;
  quint64 size = 0;
  qint64 modifiedMs = 0;
  std::optional<qint64> bornMs;
  qint64 changedNs = 0; // when the item's data or attributes last changed
  FileId id;
  bool locked = false; // immutable or append-only: nobody, root included, may rename it
};

// The item itself, never what a link points to.
std::optional<Status> statusOf(const QByteArray& path);

// The id of an open folder; its entries' ids are its device with their listed inode.
std::optional<FileId> folderId(int folderFd);
// The id of an open folder and its change time (nanoseconds since the epoch), from one look.
struct FolderStamp {
  FileId id;
  qint64 changedNs = 0;
};
std::optional<FolderStamp> folderStamp(int folderFd);
// The folder's absolute path with every link and "." or ".." resolved; the path itself when it cannot be.
QByteArray canonicalFolder(const QByteArray& folder);

// A descriptor of a folder for renames relative to it; -1 when it cannot be opened (errno says why).
int openFolder(const QByteArray& folder);
void closeFolder(int fd);

// What the renames of one batch learned of its disks: which refuse the atomic no-replace rename, and
// which have no hard links. Kept per device, so that ten thousand renames on a card do not each try
// the call the card refused. Empty until a disk refuses something: then each rename asks its
// folder's device once.
class DiskWays {
public:
  bool empty() const { return m_noFlag.empty() && m_noLinks.empty(); }
  bool lacksFlag(quint64 device) const { return has(m_noFlag, device); }
  bool lacksLinks(quint64 device) const { return has(m_noLinks, device); }
  void noteLacksFlag(quint64 device) { note(m_noFlag, device); }
  void noteLacksLinks(quint64 device) { note(m_noLinks, device); }

private:
  static bool has(const std::vector<quint64>& v, quint64 d) { return std::find(v.begin(), v.end(), d) != v.end(); }
  static void note(std::vector<quint64>& v, quint64 d)
  {
    if (!has(v, d))
      v.push_back(d);
  }
  std::vector<quint64> m_noFlag;
  std::vector<quint64> m_noLinks;
};

// How a rename may go on a disk that has no atomic no-replace rename.
struct RenameWay {
  DiskWays* ways = nullptr; // what the batch learned of its disks; nullptr: nothing is remembered
  // Where neither the flag nor a hard link serves, the new name is reserved (created empty and
  // exclusively) and the item renamed onto the reservation. Called with the name before the
  // reservation is made; false forbids it (the rename is then refused as before). Unset: reservations
  // are made without being put on record.
  std::function<bool(const QByteArray& name)> reserve;
  bool noReservations = false; // refuse what would need a reservation
};

// Renames within one folder without ever replacing an existing item. folderFd is the folder's
// descriptor when the caller holds one, else -1. newName is the new name as the user sees it;
// when empty, it is decoded from to where a refusal needs it.
//
// The system's no-replace rename first; where the disk refuses the flag, a file is hard-linked
// under the new name and unlinked under the old; where the disk has no links either (and for a
// folder), the new name is reserved and the item renamed onto the reservation once a fresh look
// shows it untouched. A folder that a disk will not rename onto its reservation (FAT through FUSE)
// is renamed plainly once the reservation is gone and the name free: a plain rename never replaces
// a file or a folder with contents.
RenameResult renameInFolder(int folderFd, const QByteArray& folder, const QByteArray& from,
                            const QByteArray& to, const QString& newName, const RenameWay& way = {});

// A name left reserved by a rename that was cut short goes, if it still is what a reservation is
// made as (an empty file, an empty folder). True when it went or was not there.
bool removeReservation(int folderFd, const QByteArray& folder, const QByteArray& name);

// What the file system of an open folder is, from one look at it.
struct DiskKind {
  // The disk is known to have the atomic no-replace rename (ext4, XFS, Btrfs, tmpfs and the like):
  // no batch on it needs a reservation.
  bool noReplaceKnown = false;
  // Item numbers identify items: not on FUSE disks, which may give one file a number per spelling
  // of its name and new numbers after each mount.
  bool stableIds = true;
  // The disk's driver keeps a folder's contents when the folder is renamed: FAT through fusefat
  // loses them (and leaves the disk needing repair).
  bool keepsRenamedFolders = true;
  // A renamed item keeps its modification time: fusefat stamps an item renamed onto another name
  // with that name's time, and takes no time set afterwards.
  bool keepsTimes = true;
  QByteArray type; // as the mount table names it ("fuse.sshfs", "fuseblk"); looked up on FUSE only
  // A disk made to be read by Windows (FAT, exFAT, NTFS): its label, and names it cannot hold are
  // refused (see DiskRules.h).
  QString label;
  bool windowsRules = false;
  bool ignoresCase = false; // the kind of disk ignores case, where its names do not show either way
};
DiskKind diskKindOf(int folderFd);
// Replaceable so that tests can give a folder of theirs the traits of another disk. Returns the one
// it replaces; nullptr puts the system's own back.
using DiskKindCall = DiskKind (*)(int folderFd);
DiskKindCall setDiskKindOf(DiskKindCall call);


// The longest name, in bytes, the folder's file system takes; 0 when it does not say.
qint64 nameLimit(int folderFd, const QByteArray& folder);

// What the user may rename in a folder, from one look at the folder, as the kernel will judge a rename
// within it: write and search permission on the folder (root's override included), a folder that is
// itself locked, a read-only disk, and a sticky folder's rule that only an item's owner (or the
// folder's) renames it. folderFd may be -1 (the folder could not be listed): the path is used.
struct FolderAccess {
  RenameError refusal = RenameError::None; // Permission or ReadOnly: no item of it can be renamed
  bool ownItemsOnly = false;               // sticky, not the user's, and the user cannot override that
};
FolderAccess folderAccess(int folderFd, const QByteArray& folder);

// Why the user may not rename the item name of a folder, by the item's own status: Locked, or
// NotOwner when ownItemsOnly. One status call per item, so only for folders that need it.
enum class ItemAccess { Allowed, Locked, NotOwner };
ItemAccess itemAccess(int folderFd, const QByteArray& folder, const QByteArray& name, bool ownItemsOnly);

// An entry as a listing reads it: its name is a view of the listing's own bytes, valid during the
// call it is handed to. With the folder's device, inode is the entry's FileId where the entry is no
// mount point and the file system's listing tells its items' own numbers.
struct EntryView {
  QByteArrayView name;
  quint64 inode = 0;
  bool isFolder = false;
  bool kindKnown = false;
};

// A folder's entries as one listing read them, names in one block: what the walk read of a folder,
// kept for the verdicts that look at the same folder next, so that a batch lists it once.
struct FolderEntries {
  // Two words: a large folder has a million of these. A name's length is at most 255 bytes
  // (NAME_MAX) on every disk, and a folder's names together far less than 2^46 bytes.
  struct Entry {
    quint64 offset : 46 = 0;
    quint64 length : 16 = 0;
    quint64 isFolder : 1 = 0;
    quint64 kindKnown : 1 = 0;
    quint64 inode = 0;
  };
  static_assert(sizeof(Entry) == 16);
  void add(QByteArrayView name, quint64 inode, bool isFolder, bool kindKnown)
  {
    entries.push_back({quint64(names.size()), quint64(name.size()), isFolder, kindKnown, inode});
    names.insert(names.end(), name.begin(), name.end());
  }
  FileId folder; // the folder listed
  std::vector<char, platform::LargeBlocks<char>> names;
  std::vector<Entry, platform::LargeBlocks<Entry>> entries;
  QByteArrayView nameOf(const Entry& e) const { return QByteArrayView(names.data() + e.offset, qsizetype(e.length)); }
};

// Every entry of the open folder but "." and "..", in one pass and without a copy of any name.
// False when the folder cannot be listed.
bool forEachEntry(int folderFd, const std::function<void(const EntryView&)>& each);

// The id of the item name in the folder, if there is one.
std::optional<FileId> idOf(int folderFd, const QByteArray& folder, const QByteArray& name);

// Makes a file's content and a folder's entries durable.
bool syncFile(int fd);
bool syncFolder(const QByteArray& folder);

// The system's atomic no-replace rename, replaceable so that tests can take the path of a file
// system that has none (return -1 with errno ENOSYS). Returns the one it replaces; nullptr puts
// the system's own back.
using NoReplaceRename = int (*)(int folderFd, const char* from, const char* to);
NoReplaceRename setNoReplaceRename(NoReplaceRename rename);

// Seams for the other calls a rename may take on a disk without the flag, so that tests can take
// away hard links (return -1 with errno EPERM) or take a reservation away before the item is renamed
// onto it (afterReserve runs between making the reservation and the look that checks it).
using LinkCall = int (*)(int folderFd, const char* from, const char* to);
LinkCall setLink(LinkCall link);
using AfterReserve = void (*)(int folderFd, const char* name);
AfterReserve setAfterReserve(AfterReserve hook);
// The plain rename onto a reservation (renameat), so that tests can refuse it as some disks do.
using PlainRename = int (*)(int folderFd, const char* from, const char* to);
PlainRename setPlainRename(PlainRename rename);

// The call that makes an open file or folder durable (fsync), replaceable so that tests can see
// when syncFile and syncFolder reach the disk among the renames. Returns the one it replaces;
// nullptr puts the system's own back.
using Sync = int (*)(int fd);
Sync setSync(Sync sync);

} // namespace qf::fs
