// SPDX-License-Identifier: GPL-3.0-or-later
// The capture date of photos written by the test: JPEG, TIFF and PNG with Exif dates, photos without
// them, and files that are damaged or are no photos at all.
#include "exif/CaptureDate.h"
#include "PhotoFixtures.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <ostream>

using namespace qf;
using qf::testing::PhotoFormat;
using qf::testing::TempTree;

namespace {

QByteArray nativePath(const TempTree& tree, const QString& name)
{
  return QFile::encodeName(tree.abs(name));
}

std::string shown(const std::optional<CaptureDate>& d)
{
  if (!d)
    return "none";
  return QStringLiteral("%1 %2")
      .arg(d->date.toString(Qt::ISODate), d->time.toString(Qt::ISODate))
      .toStdString();
}

struct PhotoCase {
  const char* label;
  PhotoFormat format;
  std::string original;
  std::string digitized;
  std::string expected; // "YYYY-MM-DD HH:MM:SS", or "none"
};

std::ostream& operator<<(std::ostream& out, const PhotoCase& c)
{
  return out << c.label;
}

class CapturedPhoto : public ::testing::TestWithParam<PhotoCase> {};

TEST_P(CapturedPhoto, readsTheExifDate)
{
  const PhotoCase& c = GetParam();
  TempTree tree;
  ASSERT_TRUE(qf::testing::writePhoto(tree.abs("photo"), c.format, c.original, c.digitized));
  EXPECT_EQ(shown(readCaptureDate(nativePath(tree, "photo"))), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    CaptureDate, CapturedPhoto,
    ::testing::Values(
        PhotoCase{"jpegOriginal", PhotoFormat::Jpeg, "2021:07:04 18:30:15", "", "2021-07-04 18:30:15"},
        PhotoCase{"jpegOriginalBeforeDigitized", PhotoFormat::Jpeg, "2021:07:04 18:30:15",
                  "2022:01:02 03:04:05", "2021-07-04 18:30:15"},
        PhotoCase{"jpegDigitizedOnly", PhotoFormat::Jpeg, "", "2022:01:02 03:04:05", "2022-01-02 03:04:05"},
        PhotoCase{"jpegBlankOriginalFallsToDigitized", PhotoFormat::Jpeg,
                  "    :  :     :  :  ", "2022:01:02 03:04:05", "2022-01-02 03:04:05"},
        PhotoCase{"jpegZeroedOnly", PhotoFormat::Jpeg, "0000:00:00 00:00:00", "", "none"},
        PhotoCase{"jpegWithoutExif", PhotoFormat::Jpeg, "", "", "none"},
        PhotoCase{"tiffOriginal", PhotoFormat::Tiff, "1999:12:31 23:59:58", "", "1999-12-31 23:59:58"},
        PhotoCase{"tiffWithoutExif", PhotoFormat::Tiff, "", "", "none"},
        PhotoCase{"pngOriginal", PhotoFormat::Png, "2020:02:29 12:00:00", "", "2020-02-29 12:00:00"}),
    [](const auto& info) { return std::string(info.param.label); });

// A photo with Exif, damaged in a way the test names; reading it must end without a date and
// without a crash.
struct DamageCase {
  const char* label;
  std::function<QByteArray(const QByteArray& photo)> damage;
};

std::ostream& operator<<(std::ostream& out, const DamageCase& c)
{
  return out << c.label;
}

class DamagedPhoto : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedPhoto, hasNoCaptureDate)
{
  TempTree tree;
  ASSERT_TRUE(qf::testing::writePhoto(tree.abs("whole.jpg"), PhotoFormat::Jpeg, "2021:07:04 18:30:15"));
  const QByteArray photo = tree.read("whole.jpg");
  ASSERT_TRUE(photo.contains("Exif"));
  tree.add("damaged.jpg", GetParam().damage(photo));
  EXPECT_EQ(shown(readCaptureDate(nativePath(tree, "damaged.jpg"))), "none");
}

// Where the Exif block's TIFF header starts ("II*\0" or "MM\0*" after "Exif\0\0").
qsizetype exifHeaderAt(const QByteArray& photo)
{
  return photo.indexOf("Exif") + 6;
}

INSTANTIATE_TEST_SUITE_P(
    CaptureDate, DamagedPhoto,
    ::testing::Values(
        DamageCase{"cutInsideTheExifBlock", [](const QByteArray& p) { return p.left(exifHeaderAt(p) + 20); }},
        DamageCase{"cutAfterTheMarker", [](const QByteArray& p) { return p.left(4); }},
        DamageCase{"directoryOffsetOutOfRange",
                   [](const QByteArray& p) {
                     QByteArray d = p;
                     const qsizetype at = exifHeaderAt(p) + 4; // the first directory's offset
                     d[at] = char(0xff);
                     d[at + 1] = char(0xff);
                     d[at + 2] = char(0xff);
                     d[at + 3] = char(0x7f);
                     return d;
                   }},
        DamageCase{"entryCountsScrambled",
                   [](const QByteArray& p) {
                     QByteArray d = p;
                     for (qsizetype i = exifHeaderAt(p) + 8; i < exifHeaderAt(p) + 200 && i < d.size();
                          i += 12)
                       d[i] = char(0xee);
                     return d;
                   }},
        DamageCase{"segmentLengthBeyondTheFile",
                   [](const QByteArray& p) {
                     QByteArray d = p;
                     const qsizetype app1 = p.indexOf("\xff\xe1");
                     d[app1 + 2] = char(0xff);
                     d[app1 + 3] = char(0xff);
                     return d.left(app1 + 40);
                   }},
        DamageCase{"notAPhoto", [](const QByteArray&) { return QByteArray("Exif 2021:07:04 18:30:15"); }},
        DamageCase{"empty", [](const QByteArray&) { return QByteArray(); }}),
    [](const auto& info) { return std::string(info.param.label); });

// A comment segment of the given size (at most 65,533 bytes of text).
QByteArray commentSegment(int size)
{
  QByteArray segment("\xff\xfe", 2);
  segment.append(char((size + 2) >> 8));
  segment.append(char((size + 2) & 0xff));
  segment.append(QByteArray(size, 'c'));
  return segment;
}

// Photos larger than the part read first: the date near the start, and the date far from it
// (behind 180 KiB of comments), where the rest of the file is read.
TEST(CaptureDate, largePhotos)
{
  TempTree tree;
  ASSERT_TRUE(qf::testing::writePhoto(tree.abs("small.jpg"), PhotoFormat::Jpeg, "2021:07:04 18:30:15"));
  const QByteArray photo = tree.read("small.jpg");
  const QByteArray comments = commentSegment(60000) + commentSegment(60000) + commentSegment(60000);
  // The photo's own segments, then comments, then the rest: the date comes first.
  const qsizetype afterExif = photo.indexOf("\xff\xdb"); // the first quantization table
  ASSERT_GT(afterExif, 0);
  tree.add("dateFirst.jpg", photo.left(afterExif) + comments + photo.mid(afterExif));
  // Comments right after the start of image: the date comes after them.
  tree.add("dateLate.jpg", photo.left(2) + comments + photo.mid(2));
  tree.add("noDate.jpg", qf::testing::plainPhoto(PhotoFormat::Jpeg).left(2) + comments +
                             qf::testing::plainPhoto(PhotoFormat::Jpeg).mid(2));
  EXPECT_EQ(shown(readCaptureDate(nativePath(tree, "dateFirst.jpg"))), "2021-07-04 18:30:15");
  EXPECT_EQ(shown(readCaptureDate(nativePath(tree, "dateLate.jpg"))), "2021-07-04 18:30:15");
  EXPECT_EQ(shown(readCaptureDate(nativePath(tree, "noDate.jpg"))), "none");

  // A relative path that looks like an address is a file name all the same, also where the rest
  // of the file is read.
  QDir(tree.root()).mkpath(QStringLiteral("http:/example.org"));
  tree.add("http:/example.org/late.jpg", tree.read("dateLate.jpg"));
  const QByteArray previous = QFile::encodeName(QDir::currentPath());
  ASSERT_EQ(::chdir(QFile::encodeName(tree.root()).constData()), 0);
  const std::string taken = shown(readCaptureDate("http://example.org/late.jpg"));
  ASSERT_EQ(::chdir(previous.constData()), 0);
  EXPECT_EQ(taken, "2021-07-04 18:30:15");
}

// Items that are no regular files are not opened at all: a pipe would block the read.
TEST(CaptureDate, onlyRegularFilesAreRead)
{
  TempTree tree({"folder/"});
  ASSERT_TRUE(qf::testing::writePhoto(tree.abs("photo.jpg"), PhotoFormat::Jpeg, "2021:07:04 18:30:15"));
  ASSERT_EQ(::mkfifo(nativePath(tree, "pipe").constData(), 0600), 0);
  ASSERT_EQ(::symlink(nativePath(tree, "photo.jpg").constData(), nativePath(tree, "link.jpg").constData()),
            0);
  EXPECT_EQ(shown(readCaptureDate(nativePath(tree, "pipe"))), "none");
  EXPECT_EQ(shown(readCaptureDate(nativePath(tree, "folder"))), "none");
  EXPECT_EQ(shown(readCaptureDate(nativePath(tree, "link.jpg"))), "none");
  EXPECT_EQ(shown(readCaptureDate(nativePath(tree, "missing.jpg"))), "none");
  EXPECT_EQ(shown(readCaptureDate(nativePath(tree, "photo.jpg"))), "2021-07-04 18:30:15");
}

struct TextCase {
  const char* text;
  const char* expected;
};

class ExifDateText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ExifDateText, parses)
{
  EXPECT_EQ(shown(parseExifDateTime(GetParam().text)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(CaptureDate, ExifDateText,
                         ::testing::Values(TextCase{"2021:07:04 18:30:15", "2021-07-04 18:30:15"},
                                           TextCase{"2021-07-04 18:30:15", "2021-07-04 18:30:15"},
                                           TextCase{"2021:07:04T18:30:15", "2021-07-04 18:30:15"},
                                           TextCase{"2021:07:04 18:30:15.25", "2021-07-04 18:30:15"},
                                           TextCase{"2021:02:30 18:30:15", "none"},
                                           TextCase{"2021:07:04 24:00:00", "none"},
                                           TextCase{"0000:00:00 00:00:00", "none"},
                                           TextCase{"    :  :     :  :  ", "none"},
                                           TextCase{"2021:07:04", "none"}, TextCase{"", "none"}));

} // namespace
