// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FolderItem.h"
#include "TempTree.h"
#include "platform/FileSystem.h"
#include "platform/NativeName.h"
#include "text/Text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>

using namespace qf;
using qf::testing::names;
using qf::testing::TempTree;

namespace {

// A file whose name is the given bytes, made without going through a QString.
QByteArray makeRawFile(const TempTree& tree, const QByteArray& name)
{
  // Only the root passes through QFile::encodeName; the name is joined as raw bytes, so bytes that
  // are not UTF-8 reach the file system unchanged.
  const QByteArray path = QFile::encodeName(tree.root()) + '/' + name;
  // With O_EXCL the call fails on a name that already exists instead of opening it, so a clash
  // shows up as a failed expectation.
  const int fd = ::open(path.constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
  EXPECT_GE(fd, 0);
  if (fd >= 0) {
    EXPECT_EQ(::write(fd, "raw", 3), 3);
    ::close(fd);
  }
  // The full native path is returned so the caller can check the file and unlink it by its bytes.
  return path;
}

// Each TempTree file holds its own name as content, so the reads show that neither file was
// replaced, and the item still reports its old name.
TEST(FolderItem, renameOntoSiblingFailsAndLeavesBoth)
{
  TempTree tree({"a.txt", "b.txt"});
  const ItemRef a = tree.item("a.txt");
  const RenameResult result = a->setName("b.txt");
  EXPECT_EQ(result.error, RenameError::Exists);
  EXPECT_TRUE(result.reason.contains(u"already exists"_qs)) << result.reason.toStdString();
  EXPECT_EQ(tree.read("a.txt"), "a.txt");
  EXPECT_EQ(tree.read("b.txt"), "b.txt");
  EXPECT_EQ(a->name(), "a.txt");
}

// label names the generated test; name is the refused new name.
struct InvalidNameCase {
  const char* label;
  QString name;
};

std::ostream& operator<<(std::ostream& out, const InvalidNameCase& c)
{
  return out << c.label;
}

class InvalidName : public ::testing::TestWithParam<InvalidNameCase> {};

// Every name in the table is refused with InvalidName before the disk is touched: the listing and
// a.txt's content stay as they were.
TEST_P(InvalidName, refusedAndFileUntouched)
{
  TempTree tree({"F/", "a.txt"});
  const ItemRef a = tree.item("a.txt");
  EXPECT_EQ(a->setName(GetParam().name).error, RenameError::InvalidName);
  EXPECT_EQ(tree.listing(), QStringList({"F/", "a.txt"}));
  EXPECT_EQ(tree.read("a.txt"), "a.txt");
}

// The cases cover the empty name, "." and "..", a path separator, an embedded NUL, and surrogates
// that are unpaired or out of order in every position.
INSTANTIATE_TEST_SUITE_P(FolderItem, InvalidName,
                         ::testing::Values(InvalidNameCase{"empty", ""}, InvalidNameCase{"dot", "."},
                                           InvalidNameCase{"dotDot", ".."},
                                           InvalidNameCase{"slash", "F/a.txt"},
                                           InvalidNameCase{"nul", QString("x") + QChar(0) + "y"},
                                           InvalidNameCase{"loneSurrogate", QString(QChar(0xDC00)) + "x"},
                                           InvalidNameCase{"highSurrogateLast", "x" + QString(QChar(0xD800))},
                                           InvalidNameCase{"highSurrogateBeforeLetter",
                                                           QString(QChar(0xD83D)) + "x"},
                                           InvalidNameCase{"surrogatesSwapped",
                                                           QString(QChar(0xDE00)) + QChar(0xD83D)},
                                           InvalidNameCase{"twoLowSurrogates",
                                                           QString(QChar(0xDE00)) + QChar(0xDE00)}),
                         [](const auto& info) { return std::string(info.param.label); });

// Dots are refused only as the whole names "." and "..", a backslash is an ordinary character, and
// a properly paired surrogate (an emoji) is valid.
TEST(FolderItem, namesThatLookLikeInvalidOnesAreValid)
{
  for (const QString& name : {QStringLiteral("..."), QStringLiteral(".a"), QStringLiteral("a."),
                              QStringLiteral("..a"), QStringLiteral("a\\b"), QStringLiteral("\U0001F600"),
                              QStringLiteral("x\U0001F600y")})
    EXPECT_TRUE(isValidNewName(name)) << name.toStdString();
}

// A name whose bytes are not UTF-8 is still listed and still exists, but every rename of it is
// refused.
TEST(FolderItem, undecodableNameListedButNeverRenamed)
{
  TempTree tree({"z.txt"});
  const QByteArray raw = makeRawFile(tree, "bad\xff.txt");
  const ItemList children = FolderItem::fromPath(tree.root())->children();
  ASSERT_EQ(children.size(), 2u);
  // Children come sorted, and "bad…" sorts before "z.txt", so index 0 is the raw file.
  const ItemRef bad = children[0];
  EXPECT_EQ(bad->nativePath(), raw);
  // The shown name puts U+FFFD where the byte 0xFF was, while nativePath keeps the raw bytes.
  EXPECT_EQ(bad->name(), u"bad\uFFFD.txt"_qs);
  EXPECT_FALSE(bad->hasDecodableName());
  EXPECT_TRUE(bad->exists());
  EXPECT_EQ(bad->setName("good.txt").error, RenameError::UndecodableName);
  // Even the name it displays is refused rather than treated as no change, since that name's bytes
  // are not the file's.
  EXPECT_EQ(bad->setName(bad->name()).error, RenameError::UndecodableName);
  EXPECT_EQ(::access(raw.constData(), F_OK), 0);
  EXPECT_FALSE(tree.exists("good.txt"));
  EXPECT_TRUE(children[1]->hasDecodableName());
  ::unlink(raw.constData()); // the temporary folder's own clean-up cannot see such a name
}

// A folder moves with everything under it, and the item's nativePath follows it to the new name.
TEST(FolderItem, renamesFolderWithItsContents)
{
  TempTree tree({"F/x.txt", "F/S/"});
  const ItemRef f = tree.item("F");
  EXPECT_TRUE(f->isDirectory());
  ASSERT_TRUE(f->setName("G").ok());
  EXPECT_EQ(tree.listing(), QStringList({"G/", "G/S/", "G/x.txt"}));
  EXPECT_EQ(f->name(), "G");
  EXPECT_EQ(f->nativePath(), QFile::encodeName(tree.abs("G")));
}

// After a rename the item points at the new name, so a second setName starts from there, and only
// "c.txt" remains.
TEST(FolderItem, renamePointsItemAtNewName)
{
  TempTree tree({"a.txt"});
  const ItemRef a = tree.item("a.txt");
  ASSERT_TRUE(a->setName("Ünïcödé name.txt").ok());
  EXPECT_EQ(a->name(), "Ünïcödé name.txt");
  EXPECT_EQ(tree.read("Ünïcödé name.txt"), "a.txt");
  EXPECT_FALSE(tree.exists("a.txt"));
  // Renaming again starts from the new name.
  ASSERT_TRUE(a->setName("c.txt").ok());
  EXPECT_EQ(tree.listing(), QStringList({"c.txt"}));
}

// Renaming to the current name succeeds and changes nothing on disk.
TEST(FolderItem, sameNameIsANoOp)
{
  TempTree tree({"a.txt"});
  const ItemRef a = tree.item("a.txt");
  EXPECT_TRUE(a->setName("a.txt").ok());
  EXPECT_EQ(tree.read("a.txt"), "a.txt");
  EXPECT_EQ(a->name(), "a.txt");
}

// A leading byte order mark is kept as part of the name. It is neither stripped when the name is
// read nor added or dropped when the name is written.
TEST(FolderItem, byteOrderMarkIsPartOfTheName)
{
  TempTree tree({u"\uFEFFa.txt"_qs});
  const ItemRef a = tree.item(u"\uFEFFa.txt"_qs);
  EXPECT_EQ(a->name(), u"\uFEFFa.txt"_qs);
  EXPECT_TRUE(a->setName(a->name()).ok());
  EXPECT_EQ(tree.listing(), QStringList({u"\uFEFFa.txt"_qs}));
  ASSERT_TRUE(a->setName(u"\uFEFFb.txt"_qs).ok());
  EXPECT_EQ(tree.listing(), QStringList({u"\uFEFFb.txt"_qs}));
}

// The temporary tree's disk tells case apart (the next test holds "a.txt" and "A.TXT" side by
// side), so a change of case alone is a real rename.
TEST(FolderItem, caseOnlyChangeRenames)
{
  TempTree tree({"a.txt"});
  const ItemRef a = tree.item("a.txt");
  EXPECT_TRUE(a->setName("A.TXT").ok());
  EXPECT_EQ(tree.listing(), QStringList({"A.TXT"}));
}

// When the other case is a separate file, the rename is refused as Exists and both contents stay.
TEST(FolderItem, caseOnlyChangeOntoAnotherItemRefused)
{
  TempTree tree({"a.txt", "A.TXT"});
  EXPECT_EQ(tree.item("a.txt")->setName("A.TXT").error, RenameError::Exists);
  EXPECT_EQ(tree.read("a.txt"), "a.txt");
  EXPECT_EQ(tree.read("A.TXT"), "A.TXT");
}

// Once the file is gone, every rename reports Vanished, the renamed-to name included, and length
// and attributes read as absent.
TEST(FolderItem, vanishedItemReportsIt)
{
  TempTree tree({"a.txt"});
  const ItemRef a = tree.item("a.txt");
  ASSERT_TRUE(QFile::remove(tree.abs("a.txt")));
  EXPECT_FALSE(a->exists());
  EXPECT_EQ(a->setName("b.txt").error, RenameError::Vanished);
  EXPECT_EQ(a->setName("a.txt").error, RenameError::Vanished);
  EXPECT_EQ(a->length(), 0u);
  EXPECT_FALSE(a->attributes().exists);
  EXPECT_FALSE(tree.exists("b.txt"));
}

// 300 units is past the 255 that the name rules allow, so the rename is refused as TooLong and the
// disk is left alone.
TEST(FolderItem, tooLongNameRefused)
{
  TempTree tree({"a.txt"});
  const ItemRef a = tree.item("a.txt");
  EXPECT_EQ(a->setName(QString(300, u'x')).error, RenameError::TooLong);
  EXPECT_EQ(tree.listing(), QStringList({"a.txt"}));
}

// Locks a folder against changes: by its mode bits, or for the superuser, whom those do not bind,
// by the file system's immutable flag where it has one.
class FolderLock {
public:
  // Without root, mode 0555 removes write permission on the folder, so no entry in it can be
  // renamed. Root ignores mode bits, so the folder is opened and FS_IOC_SETFLAGS adds the
  // immutable flag, which works only where the file system supports it. m_locked is set only when
  // the chosen way succeeds.
  explicit FolderLock(const QString& path) : m_path(QFile::encodeName(path))
  {
    if (::geteuid() != 0) {
      m_locked = ::chmod(m_path.constData(), 0555) == 0;
      return;
    }
    m_fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    if (m_fd >= 0 && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags |= FS_IMMUTABLE_FL;
      m_locked = ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
  }
  // m_fd stays -1 on the mode-bit path, so write permission is restored with 0755 and the tree can
  // clean up. The immutable flag is cleared only if it was set.
  ~FolderLock()
  {
    if (m_fd < 0) {
      ::chmod(m_path.constData(), 0755);
      return;
    }
    int flags = 0;
    if (m_locked && ::ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(m_fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(m_fd);
  }
  // When this is false, nothing was locked and the test skips.
  bool locked() const { return m_locked; }

private:
  QByteArray m_path;
  // The folder's descriptor, opened only on the superuser path, and -1 otherwise.
  int m_fd = -1;
  bool m_locked = false;
};

// If the disk cannot lock the folder, the test is skipped rather than failed. Otherwise the rename
// inside F must report Permission with the plain reason "permission denied" and leave the file in
// place.
TEST(FolderItem, permissionRefused)
{
  TempTree tree({"F/a.txt"});
  const FolderLock lock(tree.abs("F"));
  if (!lock.locked())
    GTEST_SKIP() << "this file system cannot lock the folder";
  const RenameResult result = tree.item("F/a.txt")->setName("b.txt");
  EXPECT_EQ(result.error, RenameError::Permission);
  EXPECT_EQ(result.reason, "permission denied");
  EXPECT_TRUE(tree.exists("F/a.txt"));
}

// Children are ordered without regard to case, with "A" before "a" on their bytes, and the
// non-ASCII "Ärger" last. Dot-files are listed but not visible, and a plain file has no children.
TEST(FolderItem, childrenSortedWithoutRegardToCaseHiddenIncluded)
{
  TempTree tree({"F/b", "F/A", "F/c/", "F/a", "F/.hidden", "F/Ärger"});
  const ItemList children = tree.item("F")->children();
  EXPECT_EQ(names(children), QStringList({".hidden", "A", "a", "b", "c", "Ärger"}));
  EXPECT_FALSE(children[0]->isVisible());
  EXPECT_TRUE(children[1]->isVisible());
  EXPECT_TRUE(children[4]->isDirectory());
  EXPECT_TRUE(tree.item("F/b")->children().empty());
}

namespace {

// The names made in a folder, in the order its listing gives them.
void expectChildrenInFoldedOrder(const QList<QByteArray>& made)
{
  // Each name is made from its raw bytes, so names that are not UTF-8 can be made as well.
  TempTree tree({"F/"});
  const QByteArray folder = QFile::encodeName(tree.abs("F"));
  for (const QByteArray& name : made) {
    const int fd = ::open((folder + '/' + name).constData(), O_CREAT | O_WRONLY | O_EXCL, 0644);
    ASSERT_GE(fd, 0) << name.toStdString();
    ::close(fd);
  }
  QList<QByteArray> expected = made;
  // The expected order compares the case-folded decoded names and breaks ties on the raw bytes.
  // For example, "A" and "a" fold alike, and 'A' (0x41) is less than 'a' (0x61), so "A" comes
  // first.
  std::sort(expected.begin(), expected.end(), [](const QByteArray& a, const QByteArray& b) {
    const QString x = text::caseFolded(native::decodeName(a));
    const QString y = text::caseFolded(native::decodeName(b));
    return x != y ? x.compare(y) < 0 : a < b;
  });
  QList<QByteArray> listed;
  for (const ItemRef& item : tree.item("F")->children())
    listed.append(item->nativeName());
  EXPECT_EQ(listed, expected);
  // The non-UTF-8 name is unlinked by its bytes, because the temporary folder's own clean-up
  // cannot see it.
  if (made.contains("bad\xff"))
    ::unlink((folder + "/bad\xff").constData()); // the temporary folder's own clean-up cannot see such a name
}

} // namespace

// The walk's order is the order of the case-folded names, ties broken by the bytes. Most names are
// ASCII and sorted without a folded copy: the table mixes them with names that are not, around the
// places where folding and bytes disagree ('_' lies between 'Z' and 'a'; 'ß' folds to "ss").
TEST(FolderItem, childrenOrderIsTheFoldedNamesWhateverTheirScript)
{
  // In raw bytes, "_x" and "[b" fall between "Zeta" and "zeta". Folded, both zetas become "zeta",
  // and the two punctuation names sort before them. "~" sorts after every letter both ways.
  expectChildrenInFoldedOrder({"_x",
                                  "Zeta",
                                  "zeta",
                                  "[b",
                                  "a",
                                  "A",
                                  "ab",
                                  "aB",
                                  "\xc3\xa9t\xc3\xa9",
                                  "Et\xc3\xa9",
                                  "ss",
                                  "SS",
                                  "\xc3\x9f",
                                  "Stra\xc3\x9f"
                                  "e",
                                  "STRASSE",
                                  "strasse",
                                  "\xef\xbb\xbf"
                                  "a",
                                  "bad\xff",
                                  "\xc3\x84rger",
                                  "~",
                                  "z~"});
}

// A folder of ASCII names alone is sorted by eight folded bytes past the start the names share:
// names that end within those bytes, that differ only beyond them, or only in case.
TEST(FolderItem, childrenOrderOfAsciiNamesPastTheirCommonStart)
{
  // "photo_00100000000a", "photo_00100000000B" and "PHOTO_00100000000b" first differ twelve bytes
  // past the shared "photo_". That is beyond the eight folded bytes, so their order must still
  // come out as folded names: "a" first, then the two that fold alike, ordered by their bytes.
  expectChildrenInFoldedOrder({"photo_001.jpg", "photo_0010.jpg", "Photo_001.JPG", "photo_001", "photo_",
                               "photo_00100000000a", "photo_00100000000B", "PHOTO_00100000000b", "photo_0",
                               "photo__", "photo_Z", "photo_z", "photo_[", "photo_~"});
}

// A new name's bytes are exactly what toUtf8 gives, in a block no larger than they are.
TEST(NativeName, encodedNameIsItsUtf8AndNoLarger)
{
  // The cases include the empty name and a lone surrogate, so the result is checked against
  // whatever toUtf8 gives even for text that is not well formed.
  const QString loneSurrogate(QChar(0xD800));
  for (const QString& name : {QString(), QStringLiteral("photo 0000001.jpg"), QStringLiteral("\u00e9t\u00e9"),
                              QStringLiteral("x \U0001F600 y"), QStringLiteral("a") + loneSurrogate + "b",
                              QStringLiteral("\u007f\u0080")}) {
    const QByteArray bytes = native::encodeName(name);
    EXPECT_EQ(bytes, name.toUtf8()) << name.toStdString();
    // No spare room may be reserved past the bytes.
    EXPECT_EQ(bytes.capacity(), bytes.size()) << name.toStdString();
  }
}

// The names outlive their blocks' writer, each reads as a C string, and a name changed after the
// others are gone, or while they live, leaves them as they were.
TEST(NativeName, namesInBlocksAreWholeTerminatedAndIndependent)
{
  const QString loneSurrogate(QChar(0xD800));
  const QString longName(5000, u'n');
  const std::vector<QString> texts = {QStringLiteral("photo 0000001.jpg"), QStringLiteral("\u00e9t\u00e9"),
                                      QStringLiteral("x \U0001F600 y"), QStringLiteral("a") + loneSurrogate + "b",
                                      QString(), longName};
  std::vector<QByteArray> bytes, encoded;
  std::vector<QString> copies;
  {
    // The blocks are destroyed at the end of this scope, and every name taken from them is checked
    // after that.
    native::NameBlocks blocks;
    // Enough names to fill several blocks.
    for (int round = 0; round < 20000; ++round) {
      const QString& t = texts[size_t(round) % texts.size()];
      bytes.push_back(blocks.bytes(t.toUtf8()));
      encoded.push_back(blocks.encoded(t));
      copies.push_back(blocks.text(t));
    }
    for (const auto& [folder, name] : {std::pair<QByteArray, QByteArray>{"/a/b", "c d"}, {"/", "c"}, {"x/", "y"},
                                       {QByteArray(5000, 'f'), "g"}}) {
      // joined must match native::joined for root, trailing-slash and long folders. qstrlen equal
      // to size means the path ends in a NUL with none inside it.
      const QByteArray path = blocks.joined(folder, name);
      EXPECT_EQ(path, native::joined(folder, name));
      EXPECT_EQ(qstrlen(path.constData()), size_t(path.size())) << path.toStdString();
    }
    // Longer than a block.
    const QByteArray huge(300000, 'h');
    const QByteArray inOwnBlock = blocks.bytes(huge);
    EXPECT_EQ(inOwnBlock, huge);
    EXPECT_EQ(qstrlen(inOwnBlock.constData()), size_t(huge.size()));
    EXPECT_EQ(blocks.text(QString::fromLatin1(huge)), QString::fromLatin1(huge));
  }
  // Entry i holds text i mod 6, as a byte copy, an encoded name and a QString, and each is
  // NUL-terminated just past its end.
  for (size_t i = 0; i < bytes.size(); ++i) {
    const QString& t = texts[i % texts.size()];
    ASSERT_EQ(bytes[i], t.toUtf8()) << i;
    ASSERT_EQ(encoded[i], native::encodeName(t)) << i;
    ASSERT_EQ(copies[i], t) << i;
    ASSERT_EQ(bytes[i].constData()[bytes[i].size()], '\0') << i;
    ASSERT_EQ(encoded[i].constData()[encoded[i].size()], '\0') << i;
    ASSERT_EQ(copies[i].constData()[copies[i].size()], QChar(0)) << i;
    ASSERT_EQ(qstrlen(encoded[i].constData()), size_t(encoded[i].size())) << i;
  }
  // Entry 6 repeats text 0, so changing entry 0 must leave entry 6 and the encoded copy of entry 0
  // untouched.
  bytes[0].append("-changed");
  copies[0].append(u"-changed");
  EXPECT_EQ(bytes[texts.size()], texts[0].toUtf8());
  EXPECT_EQ(encoded[0], texts[0].toUtf8());
  EXPECT_EQ(copies[texts.size()], texts[0]);
  // 19999 mod 6 is 1, so the last entries hold the second text. Once every other entry is cleared,
  // these are the only names left in their blocks, and appending to them must still work.
  QByteArray alone = std::move(bytes.back());
  QString aloneText = std::move(copies.back());
  bytes.clear();
  encoded.clear();
  copies.clear();
  // Now the only names left in their blocks, changed where the others were.
  alone.append("+more");
  aloneText.append(u"+more");
  EXPECT_EQ(alone, texts[(20000 - 1) % texts.size()].toUtf8() + "+more");
  EXPECT_EQ(aloneText, texts[(20000 - 1) % texts.size()] + "+more");
}

// The link points back at its own folder, yet it is reported as a link: it is not a folder, it has
// no children and its type is "inode/symlink". Renaming it renames the link itself, and F/x is
// untouched.
TEST(FolderItem, symlinkIsItselfNotAFolder)
{
  TempTree tree({"F/x"});
  ASSERT_EQ(::symlink(QFile::encodeName(tree.abs("F")).constData(),
                      QFile::encodeName(tree.abs("F/loop")).constData()),
            0);
  const ItemRef link = tree.item("F/loop");
  EXPECT_TRUE(link->exists());
  EXPECT_FALSE(link->isDirectory());
  EXPECT_TRUE(link->children().empty());
  EXPECT_EQ(link->typeName(), "inode/symlink");
  ASSERT_TRUE(link->setName("link").ok());
  EXPECT_EQ(tree.listing(), QStringList({"F/", "F/link", "F/x"}));
}

// utimensat sets the modification time in whole seconds, which attributes reports in milliseconds:
// 1709802303 × 1000 gives 1709802303000. typeName gives a MIME type name for both the file and the
// folder.
TEST(FolderItem, attributes)
{
  TempTree tree({"F/"});
  tree.add("F/notes.txt", QByteArray(1536, 'x'));
  const ItemRef file = tree.item("F/notes.txt");
  // 2024-03-07 09:05:03 UTC
  const timespec times[2] = {{1709802303, 0}, {1709802303, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, file->nativePath().constData(), times, 0), 0);
  EXPECT_EQ(file->length(), 1536u);
  EXPECT_EQ(file->modificationDate().toUTC(), QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3), Qt::UTC));
  EXPECT_TRUE(file->creationDate().isValid());
  const FolderItem::Attributes a = file->attributes();
  EXPECT_TRUE(a.exists);
  EXPECT_EQ(a.length, 1536u);
  EXPECT_EQ(a.modificationMSecs, 1709802303000);
  EXPECT_EQ(file->typeName(), "text/plain");
  EXPECT_EQ(tree.item("F")->typeName(), "inode/directory");
}

// A relative path is anchored at the working directory when fromPath is called, so it still names
// F/a.txt after that directory is restored. A trailing slash does not change the folder's name.
TEST(FolderItem, pathsAnchoredAndTrailingSlashIgnored)
{
  TempTree tree({"F/a.txt"});
  const QString saved = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(tree.abs("F")));
  const ItemRef relative = FolderItem::fromPath("a.txt");
  ASSERT_TRUE(QDir::setCurrent(saved));
  EXPECT_EQ(relative->nativePath(), QFile::encodeName(tree.abs("F/a.txt")));
  EXPECT_TRUE(relative->exists());
  const ItemRef folder = FolderItem::fromPath(tree.abs("F") + "/");
  EXPECT_EQ(folder->name(), "F");
  EXPECT_TRUE(folder->isDirectory());
}

} // namespace

namespace {

// A file system without an atomic no-replace rename, for as long as it is in scope.
class WithoutNoReplaceRename {
public:
  // The no-replace rename is swapped for one that always fails with ENOSYS, and the previous one
  // is restored on destruction. Renames in the meantime have to use the fallbacks.
  WithoutNoReplaceRename()
      : m_previous(fs::setNoReplaceRename([](int, const char*, const char*) {
          errno = ENOSYS;
          return -1;
        }))
  {
  }
  ~WithoutNoReplaceRename() { fs::setNoReplaceRename(m_previous); }

private:
  // The rename that was installed before, put back on destruction.
  fs::NoReplaceRename m_previous;
};

// error is the expected result, and after is the sorted listing the tree must hold afterwards.
struct FallbackCase {
  const char* label;
  QStringList tree;
  QString from;
  QString to;
  RenameError error;
  QStringList after;
};

std::ostream& operator<<(std::ostream& out, const FallbackCase& c)
{
  return out << c.label;
}

class LinkFallback : public ::testing::TestWithParam<FallbackCase> {};

// The fallbacks (a link, or a reservation for a folder) refuse what the no-replace rename refuses,
// and never lose a file.
TEST_P(LinkFallback, refusesWhatTheRenameWouldAndKeepsEveryFile)
{
  const FallbackCase& c = GetParam();
  TempTree tree(c.tree);
  const WithoutNoReplaceRename without;
  EXPECT_EQ(tree.item(c.from)->setName(c.to).error, c.error);
  EXPECT_EQ(tree.listing(), c.after);
  for (const QString& path : tree.listing()) {
    if (!path.endsWith('/')) {
      EXPECT_TRUE(c.tree.contains(QString::fromUtf8(tree.read(path)))) << path.toStdString();
    }
  }
}

// The fallbacks must refuse a sibling, a case-only clash and a folder onto a folder exactly as the
// no-replace rename would, while plain files and folders still move.
INSTANTIATE_TEST_SUITE_P(
    FolderItem, LinkFallback,
    ::testing::Values(
        FallbackCase{"renames", {"a.txt"}, "a.txt", "b.txt", RenameError::None, {"b.txt"}},
        FallbackCase{
            "ontoSibling", {"a.txt", "b.txt"}, "a.txt", "b.txt", RenameError::Exists, {"a.txt", "b.txt"}},
        FallbackCase{"caseOnlyOntoAnotherItem",
                     {"a.txt", "A.TXT"},
                     "a.txt",
                     "A.TXT",
                     RenameError::Exists,
                     {"A.TXT", "a.txt"}},
        FallbackCase{"folderByReservation", {"F/", "F/x"}, "F", "G", RenameError::None, {"G/", "G/x"}},
        FallbackCase{"folderOntoFolder", {"F/", "F/x", "G/"}, "F", "G", RenameError::Exists, {"F/", "F/x", "G/"}}),
    [](const auto& info) { return std::string(info.param.label); });

// A symbolic link renamed by the fallback stays a link to the same target, not a second name of
// the target itself.
TEST(FolderItem, linkFallbackRenamesALinkItself)
{
  // The relative target "target.txt" is 10 bytes long, which is the length readlink must return
  // for the moved link.
  TempTree tree({"target.txt"});
  ASSERT_EQ(::symlink("target.txt", QFile::encodeName(tree.abs("link")).constData()), 0);
  const WithoutNoReplaceRename without;
  EXPECT_TRUE(tree.item("link")->setName("moved").ok());
  // lstat looks at the link itself, so S_ISLNK shows that the rename did not leave a hard link to
  // the target.
  struct stat sb {};
  ASSERT_EQ(::lstat(QFile::encodeName(tree.abs("moved")).constData(), &sb), 0);
  EXPECT_TRUE(S_ISLNK(sb.st_mode));
  char target[64] = {};
  EXPECT_EQ(::readlink(QFile::encodeName(tree.abs("moved")).constData(), target, sizeof target - 1), 10);
  EXPECT_STREQ(target, "target.txt");
  EXPECT_FALSE(tree.exists("link"));
}

} // namespace
