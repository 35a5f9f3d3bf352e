// SPDX-License-Identifier: GPL-3.0-or-later
// Renames on disks without the atomic no-replace rename: a link where links work, else a reservation
// of the new name; what a batch learns of a disk; and nothing more than one call where the disk has
// the flag.
#include "TempTree.h"
#include "platform/FileSystem.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace qf;
using qf::testing::TempTree;

namespace {

int flagCalls = 0;
int linkCalls = 0;
int plainCalls = 0;
int reservations = 0;
bool refusePlainForFolders = false;
bool stealReservation = false;

int flagRefused(int, const char*, const char*)
{
  ++flagCalls;
  errno = EINVAL;
  return -1;
}

int systemFlag(int fd, const char* from, const char* to)
{
  ++flagCalls;
  return int(::syscall(SYS_renameat2, fd, from, fd, to, 1 /* RENAME_NOREPLACE */));
}

// A disk without links answers EPERM; a name no disk takes is refused as such first.
int noLinks(int, const char*, const char* to)
{
  ++linkCalls;
  errno = std::strlen(to) > 255 ? ENAMETOOLONG : EPERM;
  return -1;
}

int countedLink(int fd, const char* from, const char* to)
{
  ++linkCalls;
  return ::linkat(fd, from, fd, to, 0);
}

// As FAT through FUSE does: no folder is renamed onto another.
int plain(int fd, const char* from, const char* to)
{
  ++plainCalls;
  struct stat sb {};
  if (refusePlainForFolders && ::fstatat(fd, from, &sb, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(sb.st_mode) &&
      ::fstatat(fd, to, &sb, AT_SYMLINK_NOFOLLOW) == 0) {
    errno = EPERM;
    return -1;
  }
  return ::renameat(fd, from, fd, to);
}

// Another program writes to the reserved name before the rename.
void afterReserve(int fd, const char* name)
{
  ++reservations;
  if (!stealReservation)
    return;
  struct stat sb {};
  if (::fstatat(fd, name, &sb, 0) == 0 && S_ISREG(sb.st_mode)) {
    const int file = ::openat(fd, name, O_WRONLY | O_APPEND);
    ASSERT_EQ(::write(file, "theirs", 6), 6);
    ::close(file);
  } else {
    ::mkdirat(fd, (QByteArray(name) + "/theirs").constData(), 0755);
  }
}

class Seams {
public:
  Seams(fs::NoReplaceRename flag, fs::LinkCall link)
      : m_flag(fs::setNoReplaceRename(flag)), m_link(fs::setLink(link)), m_plain(fs::setPlainRename(plain)),
        m_after(fs::setAfterReserve(afterReserve))
  {
    flagCalls = linkCalls = plainCalls = reservations = 0;
    refusePlainForFolders = stealReservation = false;
  }
  ~Seams()
  {
    fs::setNoReplaceRename(m_flag);
    fs::setLink(m_link);
    fs::setPlainRename(m_plain);
    fs::setAfterReserve(m_after);
  }

private:
  fs::NoReplaceRename m_flag;
  fs::LinkCall m_link;
  fs::PlainRename m_plain;
  fs::AfterReserve m_after;
};

RenameResult rename(const TempTree& tree, const QString& from, const QString& to, const fs::RenameWay& way = {})
{
  return fs::renameInFolder(-1, QFile::encodeName(tree.root()), QFile::encodeName(from), QFile::encodeName(to),
                            to, way);
}

struct ReservationCase {
  const char* label;
  QStringList tree;
  QString from;
  QString to;
  bool foldersRefusedOntoFolders;
  bool stolen;
  RenameError error;
  QStringList after;
};

std::ostream& operator<<(std::ostream& out, const ReservationCase& c)
{
  return out << c.label;
}

class ReservationFallback : public ::testing::TestWithParam<ReservationCase> {};

// Without the flag and without links, the new name is reserved first: a taken name is refused, a
// reservation changed meanwhile is left to whoever changed it, and every file keeps its content.
TEST_P(ReservationFallback, neverReplacesAndKeepsEveryFile)
{
  const ReservationCase& c = GetParam();
  TempTree tree(c.tree);
  const Seams seams(flagRefused, noLinks);
  refusePlainForFolders = c.foldersRefusedOntoFolders;
  stealReservation = c.stolen;
  EXPECT_EQ(rename(tree, c.from, c.to).error, c.error);
  EXPECT_EQ(tree.listing(), c.after);
  for (const QString& path : tree.listing()) {
    if (!path.endsWith('/') && !path.endsWith("theirs")) {
      EXPECT_TRUE(c.tree.contains(QString::fromUtf8(tree.read(path))) ||
                  QString::fromUtf8(tree.read(path)).endsWith("theirs"))
          << path.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    FileSystem, ReservationFallback,
    ::testing::Values(
        ReservationCase{"file", {"a.txt"}, "a.txt", "b.txt", false, false, RenameError::None, {"b.txt"}},
        ReservationCase{"fileOntoFile", {"a.txt", "b.txt"}, "a.txt", "b.txt", false, false, RenameError::Exists,
                        {"a.txt", "b.txt"}},
        ReservationCase{"fileOntoEmptyFolder", {"a.txt", "E/"}, "a.txt", "E", false, false, RenameError::Exists,
                        {"E/", "a.txt"}},
        ReservationCase{"folder", {"F/", "F/x"}, "F", "G", false, false, RenameError::None, {"G/", "G/x"}},
        ReservationCase{"folderOntoEmptyFolder", {"F/", "F/x", "E/"}, "F", "E", false, false,
                        RenameError::Exists, {"E/", "F/", "F/x"}},
        ReservationCase{"folderWhereFoldersAreNotRenamedOntoFolders", {"F/", "F/x"}, "F", "G", true, false,
                        RenameError::None, {"G/", "G/x"}},
        ReservationCase{"fileReservationTakenMeanwhile", {"a.txt"}, "a.txt", "b.txt", false, true,
                        RenameError::TakenMeanwhile, {"a.txt", "b.txt"}},
        ReservationCase{"folderReservationTakenMeanwhile", {"F/", "F/x"}, "F", "G", false, true,
                        RenameError::TakenMeanwhile, {"F/", "F/x", "G/", "G/theirs/"}}),
    [](const auto& info) { return std::string(info.param.label); });

// A batch that may not reserve names (its journal says nothing of them) is refused where only a
// reservation would do, as before.
TEST(NoReplaceFallback, refusesWhereReservationsAreNotAllowed)
{
  TempTree tree({"a.txt", "F/"});
  const Seams seams(flagRefused, noLinks);
  fs::RenameWay way;
  way.noReservations = true;
  EXPECT_EQ(rename(tree, "a.txt", "b.txt", way).error, RenameError::NotSupported);
  EXPECT_EQ(rename(tree, "F", "G", way).error, RenameError::FolderNotSupported);
  fs::RenameWay unrecorded;
  unrecorded.reserve = [](const QByteArray&) { return false; }; // the journal could not record it
  EXPECT_EQ(rename(tree, "a.txt", "b.txt", unrecorded).error, RenameError::NotSupported);
  EXPECT_EQ(reservations, 0);
  EXPECT_EQ(tree.listing(), QStringList({"F/", "a.txt"}));
}

// Each reservation is announced, with its name, before it is made.
TEST(NoReplaceFallback, announcesEachReservationBeforeMakingIt)
{
  TempTree tree({"a.txt"});
  const Seams seams(flagRefused, noLinks);
  QList<QByteArray> announced;
  fs::RenameWay way;
  way.reserve = [&](const QByteArray& name) {
    EXPECT_FALSE(tree.exists(QString::fromUtf8(name)));
    announced.append(name);
    return true;
  };
  ASSERT_TRUE(rename(tree, "a.txt", "b.txt", way).ok());
  EXPECT_EQ(announced, QList<QByteArray>({"b.txt"}));
}

// A batch learns once that a disk lacks the flag and links, and asks no more; a name the disk
// cannot take teaches it nothing.
TEST(NoReplaceFallback, remembersWhatTheDiskLacks)
{
  TempTree tree({"1", "2", "3", "4"});
  const Seams seams(flagRefused, noLinks);
  fs::DiskWays ways;
  fs::RenameWay way;
  way.ways = &ways;
  EXPECT_EQ(rename(tree, "1", QString(300, 'x'), way).error, RenameError::TooLong);
  EXPECT_TRUE(ways.empty());
  flagCalls = linkCalls = 0;
  for (const char* name : {"1", "2", "3"})
    ASSERT_TRUE(rename(tree, name, QString::fromLatin1(name) + ".txt", way).ok());
  EXPECT_EQ(flagCalls, 1);
  EXPECT_EQ(linkCalls, 1);
  EXPECT_EQ(tree.listing(), QStringList({"1.txt", "2.txt", "3.txt", "4"}));
}

// Where links work, a file takes a link and no reservation.
TEST(NoReplaceFallback, linksWhereTheDiskHasThem)
{
  TempTree tree({"a.txt", "b.txt"});
  const Seams seams(flagRefused, countedLink);
  EXPECT_TRUE(rename(tree, "a.txt", "c.txt").ok());
  EXPECT_EQ(rename(tree, "c.txt", "b.txt").error, RenameError::Exists);
  EXPECT_EQ(reservations, 0);
  EXPECT_EQ(tree.listing(), QStringList({"b.txt", "c.txt"}));
}

// On a disk with the flag a rename is one call of it, and nothing else is tried.
TEST(NoReplaceFallback, oneCallWhereTheDiskHasTheFlag)
{
  TempTree tree({"a.txt", "b.txt", "F/"});
  const Seams seams(systemFlag, countedLink);
  fs::DiskWays ways;
  fs::RenameWay way;
  way.ways = &ways;
  EXPECT_TRUE(rename(tree, "a.txt", "c.txt", way).ok());
  EXPECT_TRUE(rename(tree, "F", "G", way).ok());
  EXPECT_EQ(rename(tree, "c.txt", "b.txt", way).error, RenameError::Exists);
  EXPECT_EQ(flagCalls, 3);
  EXPECT_EQ(linkCalls + plainCalls + reservations, 0);
  EXPECT_TRUE(ways.empty());
}

// What a cut-short rename may leave is removed only while it is what a reservation is made as.
TEST(NoReplaceFallback, removesOnlyWhatLooksReserved)
{
  TempTree tree({"empty", "full", "E/", "F/", "F/x"});
  QFile::resize(tree.abs("empty"), 0);
  const QByteArray root = QFile::encodeName(tree.root());
  EXPECT_TRUE(fs::removeReservation(-1, root, "empty"));
  EXPECT_TRUE(fs::removeReservation(-1, root, "E"));
  EXPECT_TRUE(fs::removeReservation(-1, root, "absent"));
  EXPECT_FALSE(fs::removeReservation(-1, root, "full"));
  EXPECT_FALSE(fs::removeReservation(-1, root, "F"));
  EXPECT_EQ(tree.listing(), QStringList({"F/", "F/x", "full"}));
}

// The type of a mount, from the mount table's lines.
TEST(NoReplaceFallback, readsTheMountTable)
{
  const QByteArray table = "22 1 0:21 / /proc rw - proc proc rw\n"
                           "46 28 0:41 / /media/card rw,nosuid shared:5 - fuse.fusefat fusefat rw\n"
                           "47 28 7:0 / /media/x rw - fuseblk /dev/loop0 rw,allow_other\n";
  EXPECT_EQ(fs::mountTypeIn(table, makedev(0, 41)), "fuse.fusefat");
  EXPECT_EQ(fs::mountTypeIn(table, makedev(7, 0)), "fuseblk");
  EXPECT_EQ(fs::mountTypeIn(table, makedev(8, 1)), "");
}

} // namespace
