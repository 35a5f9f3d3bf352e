// Tags in the C locale and UTC (set by the test's environment).
#include "TempTree.h"
#include "rename/Tags.h"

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
  EXPECT_EQ(tagVocabulary.back().tag, "&modtime-second;");
  EXPECT_EQ(tagVocabulary.back().menuText, "Modification Time-Second");
  std::set<std::string_view> distinct;
  for (const TagInfo& t : tagVocabulary) {
    distinct.insert(t.tag);
    EXPECT_TRUE(t.tag.starts_with('&') && t.tag.ends_with(';')) << t.tag;
  }
  EXPECT_EQ(distinct.size(), 18u);
}

struct CheckCase {
  const char* label;
  QString text;
  bool mayHoldTag;
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c) { return out << c.label; }

class CheckForTags : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckForTags, firstAmpersandBeforeFirstSemicolon)
{
  EXPECT_EQ(ckForAttributes(GetParam().text), GetParam().mayHoldTag);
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

std::ostream& operator<<(std::ostream& out, const ExpandCase& c) { return out << c.label; }

class Expand : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(Expand, replacesEveryTag)
{
  TempTree tree;
  const ItemRef item = sizedFile(tree, "f", GetParam().size);
  EXPECT_EQ(expandMetaTags(GetParam().text, *item), GetParam().expanded);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, Expand,
    ::testing::Values(
        ExpandCase{"emptyFileBytes", 0, "&filesize;", "0"},
        ExpandCase{"emptyFileKilo", 0, "&filesize-k;", "."},
        ExpandCase{"kiloHalf", 1536, "&filesize-k;", "1.5"},
        ExpandCase{"kiloWhole", 1024, "&filesize-k;", "1."},
        ExpandCase{"kiloBelowOne", 512, "&filesize-k;", ".5"},
        ExpandCase{"kiloTiny", 3, "&filesize-k;", "."},
        ExpandCase{"mega", 3 * 1048576 + 104858, "&filesize-m;", "3.1"},
        ExpandCase{"gigaLarge", 5368709120, "&filesize-g;", "5."},
        ExpandCase{"bytesLargeNoGrouping", 5368709120, "&filesize;", "5368709120"},
        ExpandCase{"modTime", 1, "&modtime-hour;:&modtime-minute;:&modtime-second;", "09:05:03"},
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
  EXPECT_EQ(expandMetaTags("&createdate-long;", *item), created.toString(QStringLiteral("dddd, d MMMM yyyy")));
}

TEST(Tags, vanishedItemExpandsToZeroAndEpoch)
{
  TempTree tree;
  const ItemRef item = sizedFile(tree, "f", 10);
  ASSERT_TRUE(QFile::remove(tree.abs("f")));
  EXPECT_EQ(expandMetaTags("&filesize;|&filesize-k;|&moddate-year;|&createtime-hour;", *item), "0|.|1970|00");
}

struct LongDateCase {
  const char* label;
  QString longDate;
  QString arranged;
};

std::ostream& operator<<(std::ostream& out, const LongDateCase& c) { return out << c.label; }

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
                      LongDateCase{"threePiecesInMiddle", "Monday, 5 de January, 2024", "Monday, 5 de January, 2024"},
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
