// SPDX-License-Identifier: GPL-3.0-or-later
// The names a disk made for Windows cannot hold, and which disk a mount is: pure functions, no disk.
#include "platform/DiskRules.h"
#include "platform/RenameReasons.h"

#include <gtest/gtest.h>

#include <sys/sysmacros.h>

using namespace qf;
using namespace qf::fs;
using Kind = NameProblem::Kind;

namespace {

// problem is std::nullopt for a name the disk can hold. An empty reason means the recorded text is
// not checked for that case.
struct NameCase {
  QString name;
  std::optional<Kind> problem;
  QString reason; // as the journal records it on FAT, where refused
};

// windowsNameProblem is checked over a table of refused names and of names that only look close to
// refused ones.
TEST(DiskRules, windowsNames)
{
  // Lengths count UTF-16 units: 127 'e' plus 64 emoji of two units each make 255 and pass, while
  // 128 plus 64 make 256 and fail. Device names match in any case, before the first dot
  // ("Lpt1.tar.gz") or before spaces ("nul .txt"). COM and LPT count as devices only with the
  // digits 1 to 9, so "COM0" and "LPT10" pass, and so does "CONSOLE.txt".
  const NameCase cases[] = {
      {"a:b.txt", Kind::Character, "“a:b.txt” cannot be used on this disk (FAT): the character “:”"},
      {"a\"b", Kind::Character, "“a\"b” cannot be used on this disk (FAT): the character “\"”"},
      {"a*b", Kind::Character, {}},
      {"a<b", Kind::Character, {}},
      {"a>b", Kind::Character, {}},
      {"a?b", Kind::Character, {}},
      {"a\\b", Kind::Character, {}},
      {"a|b", Kind::Character, {}},
      {QString::fromUtf8("a\x1b[31mb"), Kind::ControlCharacter,
       QString::fromUtf8("“a\x1b[31mb” cannot be used on this disk (FAT): the control character U+001B")},
      {"b.txt.", Kind::EndsInDot, "“b.txt.” cannot be used on this disk (FAT): a name ending in a dot"},
      {"b.txt ", Kind::EndsInSpace, "“b.txt ” cannot be used on this disk (FAT): a name ending in a space"},
      {"CON", Kind::ReservedName, "“CON” cannot be used on this disk (FAT): “CON” is the name of a device"},
      {"con.txt", Kind::ReservedName, "“con.txt” cannot be used on this disk (FAT): “con” is the name of a device"},
      {"Lpt1.tar.gz", Kind::ReservedName, {}},
      {"COM9", Kind::ReservedName, {}},
      {"nul .txt", Kind::ReservedName, {}},
      {QString(256, 'n'), Kind::TooLong,
       "“" + QString(256, 'n') + "” cannot be used on this disk (FAT): a name longer than 255 UTF-16 units"},
      {QString(255, 'n'), std::nullopt, {}},
      // UTF-16 units, not characters: an emoji takes two.
      {QString(127, 'e') + QString::fromUtf8("😀").repeated(64), std::nullopt, {}},
      {QString(128, 'e') + QString::fromUtf8("😀").repeated(64), Kind::TooLong, {}},
      {"COM0", std::nullopt, {}},
      {"CONSOLE.txt", std::nullopt, {}},
      {"LPT10", std::nullopt, {}},
      {".hidden", std::nullopt, {}},
      {"résumé (2).txt", std::nullopt, {}},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name.toStdString());
    const std::optional<NameProblem> p = windowsNameProblem(c.name);
    // This must hold before p->kind is read, so a mismatch stops the case here.
    ASSERT_EQ(p.has_value(), c.problem.has_value());
    if (!p)
      continue;
    EXPECT_EQ(p->kind, *c.problem);
    // diskRuleFailure is given the disk label "FAT", which is the label every expected reason in
    // the table names.
    if (!c.reason.isEmpty()) {
      // As the journal keeps it: the user's reason shows the name's hidden characters as stand-ins.
      EXPECT_EQ(diskRuleFailure(c.name, QStringLiteral("FAT"), *p).recorded, c.reason);
    }
  }
}

// label is the disk's expected name ({} for a disk without Windows rules). windowsRules and
// ignoresCase are the two rules diskNames must derive.
struct MountCase {
  const char* line; // of /proc/self/mountinfo, for device 0:41
  QByteArray probed; // what udev or libblkid says the source holds
  bool blockDevice;
  QString label;
  bool windowsRules;
  bool ignoresCase;
};

// FAT and exFAT take both rules, while NTFS takes Windows rules but keeps case. A type may come
// from the mount line or, for plain fuse or fuseblk, from what was probed. Network, desktop and
// ext4 mounts take neither rule.
TEST(DiskRules, whichDiskAMountIs)
{
  const MountCase cases[] = {
      {"46 28 0:41 / /media/card rw,nosuid shared:5 - fuse.fusefat fusefat rw", {}, false, "FAT", true, true},
      {"47 28 0:41 / /media/x rw - fuseblk /dev/loop0 rw,allow_other", "exfat", true, "exFAT", true, true},
      {"48 28 0:41 / /media/win rw - fuse /tmp/ntfs.img rw,allow_other", "ntfs", false, "NTFS", true, false},
      {"48 28 0:41 / /media/win rw - fuseblk.ntfs-3g /dev/sdb1 rw", {}, true, "NTFS", true, false},
      {"49 28 0:41 / /media/stick rw - vfat /dev/sdc1 rw", {}, true, "FAT", true, true},
      {"49 28 0:41 / /media/stick rw - exfat /dev/sdc1 rw", {}, true, "exFAT", true, true},
      {"49 28 0:41 / /media/disk rw - ntfs3 /dev/sdc1 rw", {}, true, "NTFS", true, false},
      // A block device whose type nobody could tell: a Windows machine may read it.
      {"50 28 0:41 / /media/what rw - fuseblk /dev/sdd1 rw", {}, true, "fuseblk", true, false},
      {"51 28 0:41 / /home/ann/srv rw - fuse.sshfs ann@host:/srv rw", {}, false, {}, false, false},
      {"52 28 0:41 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw", {}, false, {}, false, false},
      {"53 28 0:41 / /mnt rw - ext4 /dev/sda2 rw", {}, true, {}, false, false},
      {"54 28 0:41 / /mnt/with\\040space rw - fuse /home/ann/disk\\040one.img rw", {}, false, {}, false, false},
  };
  for (const MountCase& c : cases) {
    SCOPED_TRACE(c.line);
    // Each table starts with a /proc line for device 0:21. mountIn must therefore find the line
    // for 0:41 rather than take the first line.
    const QByteArray table = QByteArray("22 1 0:21 / /proc rw - proc proc rw\n") + c.line + '\n';
    // makedev(0, 41) matches the "0:41" field of each line.
    const std::optional<MountEntry> mount = mountIn(table, makedev(0, 41));
    ASSERT_TRUE(mount);
    const DiskNames names = diskNames(*mount, c.probed, c.blockDevice);
    EXPECT_EQ(names.label, c.label);
    EXPECT_EQ(names.windowsRules, c.windowsRules);
    EXPECT_EQ(names.ignoresCase, c.ignoresCase);
  }
  // When no line names the device, mountIn gives an empty optional.
  EXPECT_FALSE(mountIn("22 1 0:21 / /proc rw - proc proc rw\n", makedev(8, 1)));
  // mountinfo writes a space in a path as the octal escape \040, and mountIn decodes it in the
  // source field.
  EXPECT_EQ(mountIn("54 28 0:41 / /mnt/a\\040b rw - fuse /home/ann/disk\\040one.img rw\n", makedev(0, 41))->source,
            "/home/ann/disk one.img");
}

} // namespace
