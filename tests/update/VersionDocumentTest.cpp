// SPDX-License-Identifier: GPL-3.0-or-later
#include "update/VersionDocument.h"

#include <gtest/gtest.h>

namespace {

using qf::VersionDocument;

struct ParseCase {
  const char* name;
  const char* body;
  const char* version;
  const char* downloadUrl;
  const char* notes;
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
  *os << c.name;
}

class ParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseTest, TakesLinesTwoToFourAsTheyStand)
{
  const ParseCase& c = GetParam();
  const VersionDocument document = VersionDocument::parse(QString::fromUtf8(c.body));
  EXPECT_EQ(document.version, QString::fromUtf8(c.version));
  EXPECT_EQ(document.downloadUrl, QString::fromUtf8(c.downloadUrl));
  EXPECT_EQ(document.notes, QString::fromUtf8(c.notes));
}

INSTANTIATE_TEST_SUITE_P(
    Documents, ParseTest,
    ::testing::Values(ParseCase{"full", "Quillfern\n1.8.5\nhttps://example.org/get\nFaster previews.\n",
                                "1.8.5", "https://example.org/get", "Faster previews."},
                      ParseCase{"extraLinesIgnored", "x\n1.9\nu\nn\nmore\nand more", "1.9", "u", "n"},
                      ParseCase{"twoLines", "Quillfern\n1.8.5", "1.8.5", "", ""},
                      ParseCase{"oneLine", "Quillfern", "", "", ""},
                      ParseCase{"nothingTrimmed", "a\n 1.8.5 \n url\r\nnotes\t", " 1.8.5 ", " url\r",
                                "notes\t"},
                      ParseCase{"emptyLinesKeepTheirPlace", "\n\n\nnotes", "", "", "notes"},
                      ParseCase{"carriageReturnIsNotALineEnd", "a\r1.8.5\r\nu\n", "u", "", ""}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

struct CompareCase {
  const char* a;
  const char* b;
  bool greater; // a > b
};

void PrintTo(const CompareCase& c, std::ostream* os)
{
  *os << '"' << c.a << "\" > \"" << c.b << '"';
}

class GreaterTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(GreaterTest, ComparesAsTextWithoutRegardToCase)
{
  const CompareCase& c = GetParam();
  EXPECT_EQ(qf::versionIsGreater(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.greater)
      << c.a << " > " << c.b;
}

INSTANTIATE_TEST_SUITE_P(
    Versions, GreaterTest,
    ::testing::Values(CompareCase{"1.8.5", "1.8.4", true}, CompareCase{"1.8.4", "1.8.5", false},
                      CompareCase{"1.8.4", "1.8.4", false},
                      // Textual: "1" < "9" at the third character.
                      CompareCase{"1.10", "1.9", false}, CompareCase{"1.9", "1.10", true},
                      // A beginning of a longer text is the smaller.
                      CompareCase{"1.8", "1.8.1", false}, CompareCase{"1.8.1", "1.8", true},
                      CompareCase{"1.8.4", "", true}, CompareCase{"", "", false},
                      CompareCase{"1.9B", "1.9a", true}, CompareCase{"1.9A", "1.9a", false},
                      CompareCase{"1.9a", "1.9A", false},
                      // The character beyond the Basic Multilingual Plane counts as one.
                      CompareCase{"1.\U0001F600", "1.\uFFFF", true}));

TEST(SameVersion, IgnoresCaseOnly)
{
  EXPECT_TRUE(qf::sameVersion(QStringLiteral("1.9b2"), QStringLiteral("1.9B2")));
  EXPECT_TRUE(qf::sameVersion(QStringLiteral("1.8.4"), QStringLiteral("1.8.4")));
  EXPECT_FALSE(qf::sameVersion(QStringLiteral("1.8.4"), QStringLiteral("1.8.4 ")));
  EXPECT_FALSE(qf::sameVersion(QStringLiteral("1.8.4"), QStringLiteral("1.8.40")));
}

struct OfferCase {
  const char* name;
  const char* offered;
  const char* running;
  const char* lastChecked;
  bool offer;
};

void PrintTo(const OfferCase& c, std::ostream* os)
{
  *os << c.name;
}

class OfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(OfferTest, OffersOnlyANewerUnignoredVersion)
{
  const OfferCase& c = GetParam();
  EXPECT_EQ(qf::offersNewVersion(QString::fromUtf8(c.offered), QString::fromUtf8(c.running),
                                 QString::fromUtf8(c.lastChecked)),
            c.offer);
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, OfferTest,
    ::testing::Values(OfferCase{"runningVersion", "1.8.4", "1.8.4", "1.8.0", false},
                      OfferCase{"runningVersionOtherCase", "1.8.4B", "1.8.4b", "1.0", false},
                      OfferCase{"nextVersion", "1.8.5", "1.8.4", "1.8.4", true},
                      OfferCase{"ignoredVersion", "1.8.5", "1.8.4", "1.8.5", false},
                      OfferCase{"afterIgnored", "1.8.6", "1.8.4", "1.8.5", true},
                      OfferCase{"textualTenAfterNine", "1.10", "1.8.4", "1.9", false},
                      OfferCase{"olderThanRunningButNewerThanChecked", "1.8.3", "1.8.4", "1.8.0", true},
                      OfferCase{"emptyVersion", "", "1.8.4", "1.8.4", false}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return std::string(info.param.name); });

TEST(Addresses, AreFixedPathsOnTheServer)
{
  EXPECT_EQ(qf::versionDocumentUrl(QStringLiteral("https://quillfern.invalid")),
            QStringLiteral("https://quillfern.invalid/versions/Quillfern%20Version%20Information.txt"));
  EXPECT_EQ(qf::productPageUrl(QStringLiteral("http://127.0.0.1:8080")),
            QStringLiteral("http://127.0.0.1:8080/quillfern.html"));
}

TEST(WindowTexts, NameBothVersionsAndHeadTheNotes)
{
  EXPECT_EQ(qf::versionLineText(QStringLiteral("1.8.4"), QStringLiteral("1.8.5")),
            QStringLiteral("You are currently using version 1.8.4, the new version is 1.8.5."));
  EXPECT_EQ(qf::whatsNewText(QStringLiteral("1.8.5"), QStringLiteral("Faster.")),
            QStringLiteral("What's new in version 1.8.5:\n\nFaster."));
  EXPECT_EQ(qf::whatsNewText(QStringLiteral("1.8.5"), QString()),
            QStringLiteral("What's new in version 1.8.5:\n\n"));
}

} // namespace
