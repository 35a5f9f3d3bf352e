// SPDX-License-Identifier: GPL-3.0-or-later
// Tags in the C locale and UTC (set by the test's environment).
#include "rename/Tags.h"
#include "PhotoFixtures.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <set>

using namespace qf;
using qf::testing::TempTree;

namespace {

TEST(Tags, vocabularyInMenuOrder)
{
  EXPECT_EQ(tagVocabulary.front().tag, "&filesize;");
  EXPECT_EQ(tagVocabulary.front().menuText, "File Size (bytes)");
  EXPECT_EQ(tagVocabulary[4].tag, "&createdate-long;");
  EXPECT_EQ(tagVocabulary[8].menuText, "Create Time-Hour");
  EXPECT_EQ(tagVocabulary[11].tag, "&moddate-long;");
  EXPECT_EQ(tagVocabulary[17].tag, "&modtime-second;");
  EXPECT_EQ(tagVocabulary[17].menuText, "Modification Time-Second");
  EXPECT_EQ(tagVocabulary[18].tag, "&capturedate-long;");
  EXPECT_EQ(tagVocabulary[24].tag, "&capturetime-second;");
  EXPECT_EQ(tagVocabulary[24].menuText, "Capture Time-Second");
  EXPECT_EQ(tagVocabulary[24].menus, TopMenu);
  EXPECT_NE(tagVocabulary[25].menus, TopMenu);
  std::set<std::string_view> distinct;
  for (const TagInfo& t : tagVocabulary) {
    distinct.insert(t.tag);
    EXPECT_TRUE(t.tag.starts_with('&') && t.tag.ends_with(';')) << t.tag;
    EXPECT_EQ(QString::fromLatin1(t.tag.data(), qsizetype(t.tag.size())).toLower().toStdString(), t.tag);
    EXPECT_FALSE(t.menuItem.empty()) << t.tag;
  }
  EXPECT_EQ(distinct.size(), tagVocabulary.size());
}

// The three date families have the same shape: long date, year, month, day, hour, minute, second.
TEST(Tags, dateFamiliesAlike)
{
  const TagField shape[] = {TagField::LongDate, TagField::Year,   TagField::Month, TagField::Day,
                            TagField::Hour,     TagField::Minute, TagField::Second};
  const std::pair<size_t, TagSource> families[] = {
      {4, TagSource::Created}, {11, TagSource::Modified}, {18, TagSource::Captured}};
  for (const auto& [first, source] : families) {
    for (size_t i = 0; i < std::size(shape); ++i) {
      EXPECT_EQ(tagVocabulary[first + i].source, source) << tagVocabulary[first + i].tag;
      EXPECT_EQ(tagVocabulary[first + i].field, shape[i]) << tagVocabulary[first + i].tag;
    }
  }
  EXPECT_TRUE(tagVocabulary[18].helpText.find("creation date") != std::string_view::npos);
}

struct CheckCase {
  const char* label;
  QString text;
  bool mayHoldTag;
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c)
{
  return out << c.label;
}

class CheckForTags : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckForTags, firstAmpersandBeforeFirstSemicolon)
{
  EXPECT_EQ(mayHoldTags(GetParam().text), GetParam().mayHoldTag);
}

INSTANTIATE_TEST_SUITE_P(Tags, CheckForTags,
                         ::testing::Values(CheckCase{"tag", "&filesize;", true},
                                           CheckCase{"semicolonFirst", "a;b &filesize;", false},
                                           CheckCase{"semicolonAfter", "&filesize; a;b", true},
                                           CheckCase{"unknownNameCounts", "x&foo;", true},
                                           CheckCase{"noSemicolon", "&filesize", false},
                                           CheckCase{"semicolonOnly", ";", false},
                                           CheckCase{"empty", "", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// A file of the given size (sparse, so large sizes cost nothing) modified at 2024-03-07 09:05:03 UTC.
ItemRef sizedFile(TempTree& tree, const QString& name, qint64 size)
{
  tree.add(name);
  const QByteArray path = QFile::encodeName(tree.abs(name));
  EXPECT_EQ(::truncate(path.constData(), size), 0);
  const timespec times[2] = {{1709802303, 0}, {1709802303, 0}};
  EXPECT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
  return tree.item(name);
}

struct ExpandCase {
  const char* label;
  qint64 size;
  QString text;
  QString expanded;
};

std::ostream& operator<<(std::ostream& out, const ExpandCase& c)
{
  return out << c.label;
}

class Expand : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(Expand, replacesEveryTag)
{
  TempTree tree;
  const ItemRef item = sizedFile(tree, "f", GetParam().size);
  EXPECT_EQ(expandMetaTags(GetParam().text, *item), GetParam().expanded);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, Expand,
    ::testing::Values(ExpandCase{"emptyFileBytes", 0, "&filesize;", "0"},
                      ExpandCase{"emptyFileKilo", 0, "&filesize-k;", "."},
                      ExpandCase{"kiloHalf", 1536, "&filesize-k;", "1.5"},
                      ExpandCase{"kiloWhole", 1024, "&filesize-k;", "1."},
                      ExpandCase{"kiloBelowOne", 512, "&filesize-k;", ".5"},
                      ExpandCase{"kiloTiny", 3, "&filesize-k;", "."},
                      ExpandCase{"mega", 3 * 1048576 + 104858, "&filesize-m;", "3.1"},
                      ExpandCase{"gigaLarge", 5368709120, "&filesize-g;", "5."},
                      ExpandCase{"bytesLargeNoGrouping", 5368709120, "&filesize;", "5368709120"},
                      ExpandCase{"modTime", 1, "&modtime-hour;:&modtime-minute;:&modtime-second;",
                                 "09:05:03"},
                      ExpandCase{"modDate", 1, "&moddate-year;-&moddate-month;-&moddate-day;", "2024-03-07"},
                      ExpandCase{"modLongUnchangedInC", 1, "&moddate-long;", "Thursday, 7 March 2024"},
                      ExpandCase{"caseIgnored", 1, "&MODDATE-YEAR; &FileSize;", "2024 1"},
                      ExpandCase{"sameTagTwice", 7, "&filesize;+&filesize;", "7+7"},
                      ExpandCase{"withoutSemicolonStays", 1, "&moddate-year", "&moddate-year"},
                      ExpandCase{"unknownNameStays", 1, "&size;", "&size;"},
                      ExpandCase{"loneAmpersandStays", 1, "a & b;", "a & b;"},
                      ExpandCase{"surroundingTextKept", 2, "Photo &filesize; bytes", "Photo 2 bytes"},
                      ExpandCase{"nonAsciiText", 4, "Größe &FileSize; &filesize;", "Größe 4 4"},
                      ExpandCase{"noTag", 1, "plain", "plain"}),
    [](const auto& info) { return std::string(info.param.label); });

// One pass from left to right: a value is never searched for tags, and an "&" that starts no tag
// stays while the one after it may start one.
TEST(Tags, expandedInOnePass)
{
  TempTree tree;
  tree.add("&filesize;/f");
  const ItemRef item = sizedFile(tree, "&filesize;/f", 7);
  EXPECT_EQ(expandMetaTags("&folder; &filesize;", *item), "&filesize; 7");
  EXPECT_EQ(expandMetaTags("&&filesize;;", *item), "&7;");
  EXPECT_EQ(expandMetaTags("&file&filesize;", *item), "&file7");
  EXPECT_EQ(maskMetaTags("&&folder;", u'_'), "&________");
}

// Without a settable birth time, the creation tags must agree with what the file layer reports.
TEST(Tags, creationTagsFollowCreationDate)
{
  TempTree tree;
  const ItemRef item = sizedFile(tree, "f", 1);
  const QDateTime created = item->creationDate();
  EXPECT_EQ(expandMetaTags("&createdate-year;", *item), QString::number(created.date().year()));
  EXPECT_EQ(expandMetaTags("&createdate-month;&createdate-day;", *item),
            created.toString(QStringLiteral("MMdd")));
  EXPECT_EQ(expandMetaTags("&createtime-hour;&createtime-minute;&createtime-second;", *item),
            created.toString(QStringLiteral("HHmmss")));
  EXPECT_EQ(expandMetaTags("&createdate-long;", *item),
            created.toString(QStringLiteral("dddd, d MMMM yyyy")));
}

TEST(Tags, vanishedItemExpandsToZeroAndEpoch)
{
  TempTree tree;
  const ItemRef item = sizedFile(tree, "f", 10);
  ASSERT_TRUE(QFile::remove(tree.abs("f")));
  EXPECT_EQ(expandMetaTags("&filesize;|&filesize-k;|&moddate-year;|&createtime-hour;", *item), "0|.|1970|00");
}

// Every row of the vocabulary expands, to a value that holds no "&"; over a plain file, a tag read
// from a file's data gives none and says why.
TEST(Tags, everyTagExpandsOrSaysWhyNot)
{
  TempTree tree;
  const ItemRef item = sizedFile(tree, "f", 1536);
  for (const TagInfo& info : tagVocabulary) {
    const QString tag = QString::fromLatin1(info.tag.data(), qsizetype(info.tag.size()));
    TagValues values(*item);
    const QString value = expandMetaTags(tag, values);
    EXPECT_FALSE(value.contains(u'&')) << info.tag;
    if (info.source == TagSource::Folder || info.source == TagSource::Content) {
      EXPECT_FALSE(value.isEmpty()) << info.tag;
    } else if (info.missing.empty()) {
      EXPECT_FALSE(value.isEmpty()) << info.tag;
      EXPECT_TRUE(values.missing().isEmpty()) << info.tag;
    } else {
      EXPECT_TRUE(value.isEmpty()) << info.tag;
      EXPECT_EQ(values.missing(), QString::fromLatin1(info.missing.data(), qsizetype(info.missing.size())))
          << info.tag;
    }
  }
}

const QString captureFamily =
    "&capturedate-year;-&capturedate-month;-&capturedate-day; &capturetime-hour;&capturetime-minute;"
    "&capturetime-second; &capturedate-long;";
const QString creationFamily =
    "&createdate-year;-&createdate-month;-&createdate-day; &createtime-hour;&createtime-minute;"
    "&createtime-second; &createdate-long;";

struct CaptureCase {
  const char* label;
  qf::testing::PhotoFormat format;
  std::string original;
  QString expanded; // empty: as the creation tags give it
};

std::ostream& operator<<(std::ostream& out, const CaptureCase& c)
{
  return out << c.label;
}

class CaptureTags : public ::testing::TestWithParam<CaptureCase> {};

// The date a photo was taken, as the camera wrote it (no time zone is applied), and the creation
// date for a file that has none.
TEST_P(CaptureTags, expandFromExifOrCreation)
{
  const CaptureCase& c = GetParam();
  TempTree tree;
  ASSERT_TRUE(qf::testing::writePhoto(tree.abs("photo"), c.format, c.original));
  const ItemRef item = tree.item("photo");
  const QString expected = c.expanded.isEmpty() ? expandMetaTags(creationFamily, *item) : c.expanded;
  EXPECT_EQ(expandMetaTags(captureFamily, *item), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, CaptureTags,
    ::testing::Values(CaptureCase{"jpeg", qf::testing::PhotoFormat::Jpeg, "2021:07:04 08:30:05",
                                  "2021-07-04 083005 Sunday, 4 July 2021"},
                      CaptureCase{"tiff", qf::testing::PhotoFormat::Tiff, "1999:12:31 23:59:58",
                                  "1999-12-31 235958 Friday, 31 December 1999"},
                      CaptureCase{"jpegWithoutExifFallsBack", qf::testing::PhotoFormat::Jpeg, "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Tags, damagedPhotoFallsBackToCreation)
{
  TempTree tree;
  ASSERT_TRUE(
      qf::testing::writePhoto(tree.abs("whole.jpg"), qf::testing::PhotoFormat::Jpeg, "2021:07:04 08:30:05"));
  const QByteArray photo = tree.read("whole.jpg");
  tree.add("damaged.jpg", photo.left(photo.indexOf("Exif") + 20));
  const ItemRef item = tree.item("damaged.jpg");
  EXPECT_EQ(expandMetaTags(captureFamily, *item), expandMetaTags(creationFamily, *item));
}

// One read of the item per TagValues, whatever the number of tags and fields: a photo rewritten
// in between does not change what the values already read say.
TEST(Tags, valuesReadOncePerItem)
{
  TempTree tree;
  ASSERT_TRUE(
      qf::testing::writePhoto(tree.abs("p.jpg"), qf::testing::PhotoFormat::Jpeg, "2021:07:04 08:30:05"));
  const ItemRef item = tree.item("p.jpg");
  TagValues values(*item);
  EXPECT_EQ(expandMetaTags("&capturedate-year;", values), "2021");
  ASSERT_TRUE(
      qf::testing::writePhoto(tree.abs("p.jpg"), qf::testing::PhotoFormat::Jpeg, "1980:01:02 03:04:05"));
  EXPECT_EQ(expandMetaTags("&capturedate-month;/&capturedate-year;", values), "07/2021");
  EXPECT_EQ(expandMetaTags("&capturedate-month;/&capturedate-year;", *item), "01/1980");
}

TEST(Tags, maskKeepsPositions)
{
  EXPECT_EQ(maskMetaTags("a&filesize;b&CaptureDate-Year;", u'_'),
            QString("a" + QString(10, u'_') + "b" + QString(18, u'_')));
  EXPECT_EQ(maskMetaTags("x &size; &filesize", u'_'), QString("x &size; &filesize"));
}

struct LongDateCase {
  const char* label;
  QString longDate;
  QString arranged;
};

std::ostream& operator<<(std::ostream& out, const LongDateCase& c)
{
  return out << c.label;
}

class ArrangeLongDate : public ::testing::TestWithParam<LongDateCase> {};

TEST_P(ArrangeLongDate, rearrangesOnlyTheUsShape)
{
  EXPECT_EQ(arrangeLongDate(GetParam().longDate), GetParam().arranged);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, ArrangeLongDate,
    ::testing::Values(LongDateCase{"us", "Monday, January 5, 2024", "2024, January 05, Monday"},
                      LongDateCase{"twoDigitDay", "Monday, January 15, 2024", "2024, January 15, Monday"},
                      LongDateCase{"extraSpaces", " Monday ,  January 5 , 2024 ", "2024, January 05, Monday"},
                      LongDateCase{"oneComma", "Montag, 5. Januar 2024", "Montag, 5. Januar 2024"},
                      LongDateCase{"threeCommas", "a, b c, d, e", "a, b c, d, e"},
                      LongDateCase{"threePiecesInMiddle", "Monday, 5 de January, 2024",
                                   "Monday, 5 de January, 2024"},
                      LongDateCase{"empty", "", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Tags, formatDigits)
{
  EXPECT_EQ(formatDigits("5"), "05");
  EXPECT_EQ(formatDigits(" 7 "), "07");
  EXPECT_EQ(formatDigits("12"), "12");
  EXPECT_EQ(formatDigits("123"), "123");
  EXPECT_EQ(formatDigits(""), "0");
}

TEST(Tags, formatTenths)
{
  EXPECT_EQ(formatTenths(0), ".");
  EXPECT_EQ(formatTenths(0.04), ".");
  EXPECT_EQ(formatTenths(0.96), "1.");
  EXPECT_EQ(formatTenths(12.34), "12.3");
  EXPECT_EQ(formatTenths(1234567.0), "1234567.");
  EXPECT_EQ(formatTenths(-2.5), "-2.5");
  EXPECT_EQ(formatTenths(18014398509481983.0), "18014398509481984.");
}

} // namespace
