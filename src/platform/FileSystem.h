// SPDX-License-Identifier: GPL-3.0-or-later
// The system calls under the file layer, one file per system (today FileSystemPosix.cpp alone).
// Everything here takes and gives native byte paths.
#pragma once

#include "platform/Allocator.h"
#include "platform/RenameReasons.h"

#include <QByteArray>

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

// Renames within one folder without ever replacing an existing item. folderFd is the folder's
// descriptor when the caller holds one, else -1. newName is the new name as the user sees it;
// when empty, it is decoded from to where a refusal needs it.
RenameResult renameInFolder(int folderFd, const QByteArray& folder, const QByteArray& from,
                            const QByteArray& to, const QString& newName);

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
  struct Entry {
    qsizetype offset = 0;
    qsizetype length = 0;
    quint64 inode = 0;
    bool isFolder = false;
    bool kindKnown = false;
  };
  FileId folder; // the folder listed
  std::vector<char, platform::LargeBlocks<char>> names;
  std::vector<Entry, platform::LargeBlocks<Entry>> entries;
  QByteArrayView nameOf(const Entry& e) const { return QByteArrayView(names.data() + e.offset, e.length); }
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

// The call that makes an open file or folder durable (fsync), replaceable so that tests can see
// when syncFile and syncFolder reach the disk among the renames. Returns the one it replaces;
// nullptr puts the system's own back.
using Sync = int (*)(int fd);
Sync setSync(Sync sync);

} // namespace qf::fs
