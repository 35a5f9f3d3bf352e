// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Text.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

using namespace qf::text;

namespace {

// Non-BMP letters: U+10400 DESERET CAPITAL LONG I and U+10428 its small form; U+1F600 an emoji.
const QString deseretUpper = QString::fromUcs4(U"\U00010400");
const QString deseretLower = QString::fromUcs4(U"\U00010428");
const QString emoji = QString::fromUcs4(U"\U0001F600");

struct FindCase {
  const char* label;
  QString source;
  QString find;
  qsizetype start;
  qsizetype first; // positionOf(source, find, start)
  qsizetype last;  // lastPositionOf(source, find)
};

std::ostream& operator<<(std::ostream& out, const FindCase& c) { return out << c.label; }

class Find : public ::testing::TestWithParam<FindCase> {};

TEST_P(Find, positionsCountCodePoints)
{
  const FindCase& c = GetParam();
  EXPECT_EQ(positionOf(c.source, c.find, c.start), c.first);
  EXPECT_EQ(lastPositionOf(c.source, c.find), c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Text, Find,
    ::testing::Values(
        FindCase{"plain", "Banana.txt", "a", 1, 2, 6},
        FindCase{"fromStart", "Banana.txt", "a", 3, 4, 6},
        FindCase{"startPastEnd", "abc", "c", 4, 0, 3},
        FindCase{"startBelowOne", "abc", "a", -5, 1, 1},
        FindCase{"caseAscii", "notes.txt", "TXT", 1, 7, 7},
        FindCase{"overlap", "aaa", "aa", 1, 1, 2},
        FindCase{"emptyFind", "abc", "", 1, 0, 0},
        FindCase{"emptySource", "", "a", 1, 0, 0},
        FindCase{"absent", "abc", "d", 1, 0, 0},
        FindCase{"findLongerThanSource", "ab", "abc", 1, 0, 0},
        FindCase{"afterSurrogatePair", emoji + "xa", "a", 1, 3, 3},
        FindCase{"surrogatePairItself", "a" + emoji + "b" + emoji, emoji, 1, 2, 4},
        FindCase{"nonBmpCase", "x" + deseretUpper + "y", deseretLower, 1, 2, 2},
        FindCase{"loneHighSurrogateCountsOne", QString(QChar(0xD800)) + "ab", "b", 1, 3, 3},
        FindCase{"sharpSFindsSs", "Straße", "SS", 1, 5, 5},
        FindCase{"ssFindsSharpS", "STRASSE", "ß", 1, 5, 5},
        FindCase{"capitalSharpS", u"STRA\u1E9EE"_qs, "ss", 1, 5, 5},
        FindCase{"halfOfSharpSNotFound", "Straße", "s", 1, 1, 1},
        FindCase{"sharpSShorterThanFind", "aß", "SS", 1, 2, 2},
        FindCase{"sharpSWhenFindLongerThanSource", "ß", "ss", 1, 1, 1},
        FindCase{"greek", "ΟΔΥΣΣΕΥΣ", "οδυσσευς", 1, 1, 1},
        FindCase{"greekFinalSigma", "λόγος", "Σ", 1, 5, 5},
        FindCase{"cyrillic", "Привет.txt", "ПРИВЕТ", 1, 1, 1},
        FindCase{"ligatureFi", "ﬁle", "FI", 1, 1, 1},
        FindCase{"accentedLatin", "CAFÉ café", "É", 1, 4, 9}),
    [](const auto& info) { return std::string(info.param.label); });

struct ReplaceCase {
  const char* label;
  QString source;
  QString find;
  QString replacement;
  QString first;
  QString last;
  QString all;
};

std::ostream& operator<<(std::ostream& out, const ReplaceCase& c) { return out << c.label; }

class ReplaceText : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(ReplaceText, firstLastAll)
{
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(replaceFirst(c.source, c.find, c.replacement), c.first);
  EXPECT_EQ(replaceLast(c.source, c.find, c.replacement), c.last);
  EXPECT_EQ(replaceAll(c.source, c.find, c.replacement), c.all);
}

INSTANTIATE_TEST_SUITE_P(
    Text, ReplaceText,
    ::testing::Values(
        ReplaceCase{"removeA", "Banana.txt", "a", "", "Bnana.txt", "Banan.txt", "Bnn.txt"},
        ReplaceCase{"replacementAsTyped", "notes.txt", "TXT", "Md", "notes.Md", "notes.Md", "notes.Md"},
        ReplaceCase{"keepsCaseOutside", "AbcABC", "b", "x", "AxcABC", "AbcAxC", "AxcAxC"},
        ReplaceCase{"overlap", "aaa", "aa", "b", "ba", "ab", "ba"},
        ReplaceCase{"absent", "abc", "z", "y", "abc", "abc", "abc"},
        ReplaceCase{"emptyFind", "abc", "", "y", "abc", "abc", "abc"},
        ReplaceCase{"wholeName", "abc", "ABC", "", "", "", ""},
        ReplaceCase{"replacementHoldsFind", "aXa", "a", "aa", "aaXa", "aXaa", "aaXaa"},
        ReplaceCase{"sharpS", "Straße Strasse", "SS", "s", "Strase Strasse", "Straße Strase", "Strase Strase"},
        ReplaceCase{"ssBySharpS", "MASSE", "ß", "x", "MAxE", "MAxE", "MAxE"},
        ReplaceCase{"surrogates", emoji + "a" + emoji, emoji, "b", "ba" + emoji, emoji + "ab", "bab"},
        ReplaceCase{"nonBmpCase", deseretUpper + deseretLower, deseretLower, "x", "x" + deseretLower,
                    deseretUpper + "x", "xx"},
        ReplaceCase{"cyrillic", "ЁЛКА ёлка", "ёлка", "tree", "tree ёлка", "ЁЛКА tree", "tree tree"}),
    [](const auto& info) { return std::string(info.param.label); });

struct SliceCase {
  const char* label;
  QString source;
  qsizetype len;
  QString left2;
  QString right2;
  QString mid2;   // charsFrom(source, 2)
  QString mid2_2; // charsFrom(source, 2, 2)
};

std::ostream& operator<<(std::ostream& out, const SliceCase& c) { return out << c.label; }

class Slices : public ::testing::TestWithParam<SliceCase> {};

TEST_P(Slices, countCodePoints)
{
  const SliceCase& c = GetParam();
  EXPECT_EQ(charCount(c.source), c.len);
  EXPECT_EQ(firstChars(c.source, 2), c.left2);
  EXPECT_EQ(lastChars(c.source, 2), c.right2);
  EXPECT_EQ(charsFrom(c.source, 2), c.mid2);
  EXPECT_EQ(charsFrom(c.source, 2, 2), c.mid2_2);
}

INSTANTIATE_TEST_SUITE_P(
    Text, Slices,
    ::testing::Values(SliceCase{"ascii", "abcd", 4, "ab", "cd", "bcd", "bc"},
                      SliceCase{"empty", "", 0, "", "", "", ""},
                      SliceCase{"short", "a", 1, "a", "a", "", ""},
                      SliceCase{"surrogates", emoji + emoji + "c" + emoji, 4, emoji + emoji, "c" + emoji,
                                emoji + "c" + emoji, emoji + "c"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Text, slicesOutOfRange)
{
  EXPECT_EQ(firstChars("abc", 0), "");
  EXPECT_EQ(firstChars("abc", -1), "");
  EXPECT_EQ(firstChars("abc", 10), "abc");
  EXPECT_EQ(lastChars("abc", 10), "abc");
  EXPECT_EQ(charsFrom("abc", 0), "abc");
  EXPECT_EQ(charsFrom("abc", 4), "");
  EXPECT_EQ(charsFrom("abc", 2, std::numeric_limits<qsizetype>::max()), "bc");
  EXPECT_EQ(charsFrom("abc", 2, 0), "");
  EXPECT_EQ(charsFrom("abc", std::numeric_limits<qsizetype>::max(), 5), "");
}

TEST(Text, trimsUnicodeWhiteSpace)
{
  const QString padded = u"\u00A0\u3000 \t x y \u2003\n\u2029"_qs;
  EXPECT_EQ(trimmedStart(padded), u"x y \u2003\n\u2029"_qs);
  EXPECT_EQ(trimmedEnd(padded), u"\u00A0\u3000 \t x y"_qs);
  EXPECT_EQ(padded.trimmed(), "x y"); // what the date tags use
  EXPECT_EQ(QString(" \t ").trimmed(), "");
  EXPECT_EQ(u"\u200Bx"_qs.trimmed(), u"\u200Bx"_qs); // a zero-width space is not white space
}

struct NumberCase {
  const char* label;
  QString text;
  double val;
  qint64 intVal;
};

std::ostream& operator<<(std::ostream& out, const NumberCase& c) { return out << c.label; }

class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, leadingNumber)
{
  const NumberCase& c = GetParam();
  EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.val);
  EXPECT_EQ(leadingInteger(c.text), c.intVal);
}

constexpr qint64 int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 int64Min = std::numeric_limits<qint64>::min();

INSTANTIATE_TEST_SUITE_P(
    Text, Numbers,
    ::testing::Values(NumberCase{"plain", "12", 12, 12},
                      NumberCase{"trailingText", "12abc", 12, 12},
                      NumberCase{"leadingSpaces", "  7", 7, 7},
                      NumberCase{"signs", "-3", -3, -3},
                      NumberCase{"plus", "+4", 4, 4},
                      NumberCase{"fraction", "2.75", 2.75, 2},
                      NumberCase{"negativeFractionTruncates", "-2.75", -2.75, -2},
                      NumberCase{"onlyFraction", ".5", 0.5, 0},
                      NumberCase{"exponent", "1.5e3x", 1500, 1500},
                      NumberCase{"negativeExponent", "125e-2", 1.25, 1},
                      NumberCase{"incompleteExponent", "3e", 3, 3},
                      NumberCase{"none", "abc", 0, 0},
                      NumberCase{"empty", "", 0, 0},
                      NumberCase{"signAlone", "-", 0, 0},
                      NumberCase{"dotAlone", ".", 0, 0},
                      NumberCase{"leadingZeros", "007", 7, 7},
                      NumberCase{"int64Max", "9223372036854775807", 9223372036854775807.0, int64Max},
                      NumberCase{"int64Min", "-9223372036854775808", -9223372036854775808.0, int64Min},
                      NumberCase{"nearMaxExact", "9007199254740993", 9007199254740993.0, 9007199254740993},
                      NumberCase{"overflowSaturates", "99999999999999999999", 1e20, int64Max},
                      NumberCase{"underflowSaturates", "-99999999999999999999", -1e20, int64Min},
                      NumberCase{"hugeExponent", "1e400", std::numeric_limits<double>::infinity(), int64Max},
                      NumberCase{"tinyExponent", "1e-400", 0, 0},
                      NumberCase{"localeIndependent", "1,5", 1, 1}),
    [](const auto& info) { return std::string(info.param.label); });

struct CaseCase {
  const char* label;
  QString a;
  QString b;
  bool equal;
};

std::ostream& operator<<(std::ostream& out, const CaseCase& c) { return out << c.label; }

class Equality : public ::testing::TestWithParam<CaseCase> {};

// equalIgnoringCase and caseFolded must agree: the duplicate check relies on the fold alone.
TEST_P(Equality, equalExactlyWhenFoldsEqual)
{
  const CaseCase& c = GetParam();
  EXPECT_EQ(equalIgnoringCase(c.a, c.b), c.equal);
  EXPECT_EQ(caseFolded(c.a) == caseFolded(c.b), c.equal);
  if (c.equal && !c.a.isEmpty()) {
    EXPECT_EQ(positionOf(c.a, c.b), 1);
    EXPECT_EQ(replaceAll(c.a, c.b, "x"), "x");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Text, Equality,
    ::testing::Values(CaseCase{"ascii", "README.md", "readme.MD", true},
                      CaseCase{"different", "a", "b", false},
                      CaseCase{"lengthDiffers", "ab", "a", false},
                      CaseCase{"empty", "", "", true},
                      CaseCase{"sharpS", "straße", "STRASSE", true},
                      CaseCase{"capitalSharpS", u"\u1E9E"_qs, "ss", true},
                      CaseCase{"greekSigmas", "ΣΑΣ", "σας", true},
                      CaseCase{"cyrillic", "ЖУК", "жук", true},
                      CaseCase{"kelvinSign", u"\u212A"_qs, "k", true},
                      CaseCase{"longS", u"\u017F"_qs, "S", true},
                      CaseCase{"nonBmp", deseretUpper, deseretLower, true},
                      CaseCase{"accentsMatter", "é", "e", false},
                      CaseCase{"combiningNotComposed", u"e\u0301"_qs, u"\u00E9"_qs, false}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Text, foldCaseLeavesLowerAsciiAlone)
{
  const QString s = "already lower.txt";
  EXPECT_EQ(caseFolded(s), s);
  EXPECT_EQ(caseFolded("MiXeD"), "mixed");
}

TEST(Text, upperAndLowerUseFullMappings)
{
  EXPECT_EQ(upper("straße"), "STRASSE");
  EXPECT_EQ(lower("ΑΒΓ"), "αβγ");
}

} // namespace
