// SPDX-License-Identifier: GPL-3.0-or-later
// Replace and Remove with a regular expression: the replacement's group references, which matches
// the three rows take, empty matches as Perl's s///g takes them, Unicode without regard to case,
// tags taken literally, patterns that do not compile and patterns that need too many steps.
#include "PassFixture.h"
#include "rename/PatternReplacer.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

using namespace qf;
using namespace qf::testing;
using namespace Qt::StringLiterals;

namespace {

struct ReplaceCase {
  const char* label;
  QString name;
  QString pattern;
  QString replacement;
  qint64 row;
  QString expected;
};

std::ostream& operator<<(std::ostream& out, const ReplaceCase& c)
{
  return out << c.label;
}

class PatternReplace : public ::testing::TestWithParam<ReplaceCase> {};

TEST_P(PatternReplace, givesTheName)
{
  const ReplaceCase& c = GetParam();
  PatternReplacer replacer;
  const PatternOutcome outcome = replacer.replace(c.name, c.pattern, c.replacement, c.row);
  EXPECT_TRUE(outcome.ok()) << outcome.refusal.toStdString();
  EXPECT_EQ(outcome.name, c.expected);
}

// The rows: 0 first, 1 last, 2 every match. The empty-match rows are what Perl prints for
// $_ = NAME; s/x*/-/g (and /x*/ once for the first).
INSTANTIATE_TEST_SUITE_P(
    Regex, PatternReplace,
    ::testing::Values(
        ReplaceCase{"groupsSwapped", "a12-34.txt", R"((\d+)-(\d+))", R"(\2-\1)", 0, "a34-12.txt"},
        ReplaceCase{"wholeMatch", "x12y3", R"(\d+)", R"([\0])", 2, "x[12]y[3]"},
        ReplaceCase{"ninthGroup", "abcdefghi", "(a)(b)(c)(d)(e)(f)(g)(h)(i)", R"(\9\1)", 0, "ia"},
        ReplaceCase{"literalBackslash", "ab", "a", R"(\\)", 0, R"(\b)"},
        ReplaceCase{"otherBackslashKept", "ab", "a", R"(\n\)", 0, R"(\n\b)"},
        ReplaceCase{"missingGroupEmpty", "ab", "(a)", R"(<\5>)", 0, "<>b"},
        ReplaceCase{"groupNotTakingPart", "b", "(a)|(b)", R"([\1|\2])", 0, "[|b]"},
        ReplaceCase{"twoDigitsAreGroupThenDigit", "ab", "(a)", R"(\10)", 0, "a0b"},
        ReplaceCase{"first", "Banana.txt", "a", "", 0, "Bnana.txt"},
        ReplaceCase{"last", "Banana.txt", "a", "", 1, "Banan.txt"},
        ReplaceCase{"every", "Banana.txt", "a", "", 2, "Bnn.txt"},
        ReplaceCase{"lastIsTheLastOfTheScan", "IMG_2024_0042.jpg", R"(\d+)", "X", 1, "IMG_2024_X.jpg"},
        ReplaceCase{"noOverlap", "aaa", "aa", "b", 2, "ba"},
        ReplaceCase{"lastWithoutOverlap", "aaa", "aa", "b", 1, "ba"},
        ReplaceCase{"noMatchUnchanged", "notes.txt", R"(\d)", "X", 2, "notes.txt"},
        ReplaceCase{"otherRowUnchanged", "notes.txt", "o", "0", 7, "notes.txt"},
        ReplaceCase{"emptyEveryAbc", "abc", "x*", "-", 2, "-a-b-c-"},
        ReplaceCase{"emptyEveryAxx", "axx", "x*", "-", 2, "-a--"},
        ReplaceCase{"emptyEveryAbxd", "abxd", "x*", "-", 2, "-a-b--d-"},
        ReplaceCase{"emptyEveryXx", "xx", "x*", "-", 2, "--"},
        ReplaceCase{"emptyFirst", "axx", "x*", "-", 0, "-axx"},
        ReplaceCase{"emptyLast", "axx", "x*", "-", 1, "axx-"},
        ReplaceCase{"emptyEverySurrogatePair", u"a\U0001F600"_s, "x*", "-", 2, u"-a-\U0001F600-"_s},
        ReplaceCase{"lookaheadEmptyMatches", "abc", "(?=b)", "|", 2, "a|bc"},
        ReplaceCase{"caseIgnored", "NOTES.TXT", R"(\.txt$)", ".md", 0, "NOTES.md"},
        ReplaceCase{"accentedCaseIgnored", u"CAFÉ été"_s, u"é"_s, "e", 2, "CAFe ete"},
        ReplaceCase{"accentedUpperPattern", u"été.jpg"_s, u"ÉTÉ"_s, "summer", 0, "summer.jpg"},
        ReplaceCase{"greekCaseIgnored", u"ΣΟΦΙΑ"_s, u"σοφια"_s, "x", 0, "x"},
        ReplaceCase{"unicodeWordClass", u"Ünïcödé_1 x"_s, R"(^\w+)", "W", 0, "W x"},
        ReplaceCase{"unicodeDigits", u"track ٣٤"_s, R"(\d+)", "N", 0, "track N"},
        ReplaceCase{"escapedTagValueLiteral", "1x5 1.5", escapeForPattern("1.5"), "S", 2, "1x5 S"},
        ReplaceCase{"escapedReplacementLiteral", "a", "a", escapeForReplacement(R"(\1\\)"), 0, R"(\1\\)"}),
    [](const auto& info) { return std::string(info.param.label); });

// A pattern that backtracks without end on a long name is given up at the engine's match limit:
// the name is refused, quickly, in every row.
TEST(Regex, matchLimitRefusesTheName)
{
  const QString name = QString(60, u'a') + u'!';
  for (qint64 row : {0, 1, 2}) {
    PatternReplacer replacer;
    const PatternOutcome outcome = replacer.replace(name, "(a+)+$", "x", row);
    EXPECT_FALSE(outcome.ok()) << row;
    EXPECT_EQ(outcome.name, name);
    EXPECT_NE(outcome.refusal.indexOf(QLatin1String("too many steps")), -1) << outcome.refusal.toStdString();
    // The same pattern on a name where it needs few steps is fine.
    EXPECT_TRUE(replacer.replace("aaa", "(a+)+$", "x", row).ok());
  }
}

TEST(Regex, eachPatternCompiledOnce)
{
  PatternReplacer replacer;
  EXPECT_TRUE(replacer.check(R"(\d+)", false).ok);
  EXPECT_EQ(replacer.check("a(", false).message(), "missing closing parenthesis at position 3");
  EXPECT_EQ(replacer.compilations(), 2);
  for (int i = 0; i < 100; ++i)
    replacer.replace(QStringLiteral("name %1").arg(i), R"(\d+)", "#", 2);
  EXPECT_EQ(replacer.compilations(), 2);
  replacer.replace("x", "y", "", 0);
  EXPECT_EQ(replacer.compilations(), 3);
}

struct CheckCase {
  const char* label;
  QString pattern;
  bool tags;
  QString message; // empty: compiles
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c)
{
  return out << c.label;
}

class PatternCompiles : public ::testing::TestWithParam<CheckCase> {};

TEST_P(PatternCompiles, orSaysWhyNot)
{
  const PatternCheck check = checkPattern(GetParam().pattern, GetParam().tags);
  EXPECT_EQ(check.ok, GetParam().message.isEmpty());
  EXPECT_EQ(check.message(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Regex, PatternCompiles,
    ::testing::Values(
        CheckCase{"plain", "IMG_(\\d+)", false, ""},
        CheckCase{"openParenthesis", "a(b", false, "missing closing parenthesis at position 4"},
        CheckCase{"nothingToRepeat", "*x", false,
                  "quantifier does not follow a repeatable item at position 1"},
        CheckCase{"positionInCharacters", u"\U0001F600\U0001F600(b"_s, false,
                  "missing closing parenthesis at position 5"},
        // The engine counts UTF-16 code units; the position counts characters.
        CheckCase{"positionAfterAccents", u"été(b"_s, false, "missing closing parenthesis at position 6"},
        CheckCase{"positionAfterAstralAndAccent", u"\U0001F600é)x"_s, false,
                  "unmatched closing parenthesis at position 3"},
        CheckCase{"tagCountsAsItsText", "&filesize;(b", true, "missing closing parenthesis at position 13"},
        CheckCase{"tagNeverInvalid", "[&moddate-long;]+", true, ""},
        CheckCase{"tagTextItselfWhenNotExpanded", "&filesize;+", false, ""}),
    [](const auto& info) { return std::string(info.param.label); });

// The engine's message comes in Qt's own translation (qtbase), the position in ours.
TEST(Regex, errorTextTranslated)
{
  int argc = 1;
  char name[] = "rename_pattern_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  QTranslator qt;
  QTranslator own;
  ASSERT_TRUE(qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
  ASSERT_TRUE(own.load(QStringLiteral("quillfern_de"), QStringLiteral(QUILLFERN_QM_DIR)));
  QCoreApplication::installTranslator(&qt);
  QCoreApplication::installTranslator(&own);
  PatternReplacer replacer;
  EXPECT_EQ(replacer.check(u"é("_s, false).message(), u"fehlende schließende Klammer an Position 3"_s);
  EXPECT_EQ(checkPattern(u"&filesize;)"_s, true).message(),
            u"überzählige schließende Klammer an Position 11"_s);
  QCoreApplication::removeTranslator(&own);
  QCoreApplication::removeTranslator(&qt);
}

// Through the pass: Replace and Remove with their boxes ticked.
class ReplacePatternPass : public ::testing::TestWithParam<PreviewCase> {};
TEST_P(ReplacePatternPass, listsNewNames)
{
  RenameSettings s;
  GetParam().set(s);
  EXPECT_EQ(previewRows(s, replacePass(), GetParam().names), GetParam().rows);
}

class RemovePatternPass : public ::testing::TestWithParam<PreviewCase> {};
TEST_P(RemovePatternPass, listsNewNames)
{
  RenameSettings s;
  GetParam().set(s);
  EXPECT_EQ(previewRows(s, removePass(), GetParam().names), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    Regex, ReplacePatternPass,
    ::testing::Values(PreviewCase{"replaceGroups",
                                  [](RenameSettings& s) {
                                    s.replaceRegexPref = true;
                                    s.oldTextPref = R"(^(\w+) (\d+))";
                                    s.newTextPref = R"(\2 \1)";
                                  },
                                  {"Track 07.mp3", "intro.mp3"},
                                  {"07 Track.mp3", "intro.mp3"}},
                      PreviewCase{"replaceBoxClearIsPlainText",
                                  [](RenameSettings& s) {
                                    s.oldTextPref = R"(\d)";
                                    s.newTextPref = "#";
                                  },
                                  {"a1", R"(a\d)"},
                                  {"a1", "a#"}},
                      PreviewCase{"replaceInvalidListsNothing",
                                  [](RenameSettings& s) {
                                    s.replaceRegexPref = true;
                                    s.oldTextPref = "a(";
                                  },
                                  {"a(.txt", "b.txt"},
                                  {}},
                      PreviewCase{"replaceEmptyResultNoRow",
                                  [](RenameSettings& s) {
                                    s.replaceRegexPref = true;
                                    s.oldTextPref = ".*";
                                    s.replaceOptionPref = 0;
                                  },
                                  {"gone", "x"},
                                  {}},
                      PreviewCase{"replaceTrimsAfterwards",
                                  [](RenameSettings& s) {
                                    s.replaceRegexPref = true;
                                    s.oldTextPref = "[-_]";
                                    s.newTextPref = " ";
                                    s.replaceOptionPref = 2;
                                  },
                                  {"_my-notes_"},
                                  {"my notes"}},
                      // The file of 7 bytes: "&filesize-k;" is the decimal separator alone, "." in this
                      // locale; as a pattern it must match dots only, not every character.
                      PreviewCase{"replaceSizeTagLiteral",
                                  [](RenameSettings& s) {
                                    s.replaceRegexPref = true;
                                    s.oldTextPref = "&filesize-k;";
                                    s.newTextPref = "[&filesize;]";
                                    s.replaceOptionPref = 2;
                                  },
                                  {"0x .x ."},
                                  {"0x [7]x [7]"}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(Regex, RemovePatternPass,
                         ::testing::Values(PreviewCase{"removeEvery",
                                                       [](RenameSettings& s) {
                                                         s.removeRegexPref = true;
                                                         s.removeFieldPref = R"(\s*\(\d+\))";
                                                         s.removeOptionPref = 2;
                                                       },
                                                       {"photo (1) (2).jpg", "photo.jpg"},
                                                       {"photo.jpg", "photo.jpg"}},
                                           PreviewCase{"removeLast",
                                                       [](RenameSettings& s) {
                                                         s.removeRegexPref = true;
                                                         s.removeFieldPref = R"(_v\d+)";
                                                         s.removeOptionPref = 1;
                                                       },
                                                       {"plan_v1_v2.txt"},
                                                       {"plan_v1.txt"}},
                                           PreviewCase{"removeInvalidListsNothing",
                                                       [](RenameSettings& s) {
                                                         s.removeRegexPref = true;
                                                         s.removeFieldPref = "[a";
                                                       },
                                                       {"a.txt"},
                                                       {}}),
                         caseName);

// A name on which the pattern needs too many steps: no row but a skip with the pattern's reason,
// the plan keeps it apart and the batch leaves it as it is; the other names are done.
TEST(Regex, matchLimitInThePass)
{
  const QString pathological = QString(60, u'a') + u'!';
  RenameSettings s;
  s.replaceRegexPref = true;
  s.oldTextPref = "(a+)+$";
  s.newTextPref = "x";
  TempTree tree({pathological, "aaa"});
  ItemList items = tree.items({pathological, "aaa"});
  Renamer renamer(s);
  WalkRecord walk(tree);
  renamer.doReplace(items, walk);
  ASSERT_EQ(walk.entries.size(), 2);
  EXPECT_TRUE(walk.entries[0].startsWith(pathological + ": ")) << walk.entries[0].toStdString();
  EXPECT_FALSE(walk.entries[0].endsWith(": ")) << "the reason is given";
  EXPECT_EQ(walk.entries[1], "aaa -> x");

  batch::Plan plan;
  {
    batch::PlanBuilder builder(plan);
    renamer.doReplace(items, builder);
  }
  ASSERT_EQ(plan.unnamed.size(), 1u);
  EXPECT_EQ(plan.unnamed[0].item->name(), pathological);
  ASSERT_EQ(plan.renames.size(), 1u);
  QTemporaryDir journals;
  batch::runBatch(plan, batch::JournalStore(journals.path()), {});
  EXPECT_EQ(tree.listing(), QStringList({pathological, "x"}));
}

// An invalid pattern renames nothing, whatever the row.
TEST(Regex, invalidPatternRenamesNothing)
{
  RenameSettings s;
  s.removeRegexPref = true;
  s.removeFieldPref = "(";
  s.removeOptionPref = 2;
  EXPECT_EQ(applyListing(s, removePass(), {"(a", "b("}, {"(a", "b("}), QStringList({"(a", "b("}));
  s.removeRegexPref = false;
  EXPECT_EQ(applyListing(s, removePass(), {"(a", "b("}, {"(a", "b("}), QStringList({"a", "b"}));
}

} // namespace
