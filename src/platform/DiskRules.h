// SPDX-License-Identifier: GPL-3.0-or-later
// What a disk made to be read by Windows (FAT, exFAT, NTFS) cannot hold in a name, and which disk a
// mount is, from the mount table and, where that says only "fuseblk" or "fuse", from the disk itself.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qf::fs {

// Why a name cannot be used on a disk with Windows' name rules.
struct NameProblem {
  enum class Kind {
    Character,        // one of " * / : < > ? \ |
    ControlCharacter, // U+0000 to U+001F
    EndsInDot,
    EndsInSpace,
    ReservedName, // CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, with or without an extension
    TooLong,      // more than 255 UTF-16 units
  };
  Kind kind;
  char32_t character = 0; // for Character and ControlCharacter
  QString reserved;       // for ReservedName: the device name as the name spells it
};

std::optional<NameProblem> windowsNameProblem(const QString& name);

// A mount as the mount table lists it.
struct MountEntry {
  QByteArray type;   // "ext4", "fuse.sshfs", "fuseblk", "fuse"
  QByteArray source; // "/dev/sdb1", "/tmp/ntfs.img", "localhost:/srv"
};

// The mount of a device in a mount table's text (/proc/self/mountinfo).
std::optional<MountEntry> mountIn(QByteArrayView mountInfo, quint64 device);

// What the rules of a disk are, by the file system's name.
struct DiskNames {
  QString label;             // "FAT", "exFAT", "NTFS"; empty for a disk with no such rules
  bool windowsRules = false; // the names of windowsNameProblem are refused
  bool ignoresCase = false;  // the kind of disk ignores case (where no name says either way)
};

// The disk's rules from its mount entry and, where the entry does not tell (fuseblk, or fuse without
// a subtype), the type its source's own superblock gives (udev's ID_FS_TYPE or libblkid's TYPE:
// "vfat", "exfat", "ntfs"); empty where that was not to be had. A block device of an unknown type
// gets Windows' rules: a disk mounted through fuseblk is one a Windows machine may well read.
DiskNames diskNames(const MountEntry& mount, const QByteArray& sourceType, bool sourceIsBlockDevice);

// The file system type a device or image holds, by udev's database or else by probing it with
// libblkid; empty when neither tells.
QByteArray sourceType(const QByteArray& source, quint64 blockDevice);

} // namespace qf::fs
