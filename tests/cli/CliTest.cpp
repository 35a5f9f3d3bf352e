// quillfern-cli run in-process on real temporary folders.
#include "cli/CliRun.h"

#include "TempTree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qf;
using qf::testing::TempTree;

namespace {

struct Outcome {
  int code = -1;
  QString out;
  QString err;
};

// Relative arguments are taken inside root: every PATH and --settings file below names a file of the tree.
Outcome runIn(const TempTree& tree, const QStringList& args)
{
  const QString previous = QDir::currentPath();
  QDir::setCurrent(tree.root());
  Outcome o;
  QTextStream out(&o.out), err(&o.err);
  o.code = cli::run(args, out, err);
  QDir::setCurrent(previous);
  return o;
}

const QString duplicateWarning =
    QStringLiteral("These settings will result in duplicate file names. Some files will not be renamed.\n");

struct PreviewCase {
  const char* name;
  QStringList args;
  QString out;
};

void PrintTo(const PreviewCase& c, std::ostream* os)
{
  *os << c.name;
}

class CliPreview : public ::testing::TestWithParam<PreviewCase> {};

} // namespace

TEST_P(CliPreview, printsExactlyThePreviewRows)
{
  TempTree tree({QStringLiteral("ab.txt"), QStringLiteral("Cd.txt"), QStringLiteral("F/inner.txt")});
  tree.add(QStringLiteral("big.txt"), QByteArray(100, 'x'));
  const QStringList before = tree.listing();
  const Outcome o = runIn(tree, GetParam().args);
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  EXPECT_EQ(o.out, GetParam().out);
  EXPECT_EQ(o.err, QString());
  EXPECT_EQ(tree.listing(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Tabs, CliPreview,
    ::testing::Values(
        PreviewCase{"replace", {"--set", "oldTextPref=a", "--set", "newTextPref=Z ", "ab.txt", "Cd.txt"},
                    "Z b.txt\nCd.txt\n"},
        PreviewCase{"replaceFromDefaultTab",
                    {"--set", "defaultTab=0", "--set", "oldTextPref=.TXT", "--set", "newTextPref=.md", "ab.txt"},
                    "ab.md\n"},
        PreviewCase{"prefixSuffix",
                    {"--tab", "1", "--set", "addBeforePref=new ", "--set", "addAfterPref=-1", "ab.txt", "F"},
                    "new ab-1.txt\nnew F-1\n"},
        PreviewCase{"suffixWithoutExtension",
                    {"--tab=1", "--set=addAfterPref=_x", "--set", "suffixUseExtensionPref=FALSE", "ab.txt"},
                    "ab.txt_x\n"},
        PreviewCase{"remove", {"--tab", "2", "--set", "removeFieldPref=B", "ab.txt", "Cd.txt"}, "a.txt\nCd.txt\n"},
        PreviewCase{"stripByPosition",
                    {"--tab", "3", "--set", "stripStartPref=2", "--set", "stripLengthPref=1", "ab.txt"},
                    "a.txt\n"},
        PreviewCase{"stripCharacters", {"--tab", "3", "--set", "stripFieldPref=ac", "ab.txt", "Cd.txt"},
                    "b.txt\nd.txt\n"},
        PreviewCase{"changeCase", {"--tab", "4", "--set", "nameCasePref=3", "--set", "extensionCasePref=3", "ab.txt"},
                    "AB.TXT\n"},
        PreviewCase{"numberWithEmptyDefaults", {"--tab", "5", "ab.txt", "Cd.txt"}, "ab0.txt\nCd0.txt\n"},
        PreviewCase{"number",
                    {"--tab", "5", "--set", "startNumPref=9", "--set", "incrementNumPref=1", "--set",
                     "preceedFieldPref=_", "--set", "digitsMenuPref=1", "ab.txt", "Cd.txt"},
                    "ab_09.txt\nCd_10.txt\n"},
        PreviewCase{"numberSortedBySizeDescending",
                    {"--tab", "5", "--set", "startNumPref=1", "--set", "incrementNumPref=1", "--sort", "size",
                     "--descending", "ab.txt", "big.txt"},
                    "big1.txt\nab2.txt\n"},
        PreviewCase{"sortedByName", {"--tab", "1", "--set", "addBeforePref=-", "--sort", "name", "F", "Cd.txt", "ab.txt"},
                    "-ab.txt\n-Cd.txt\n-F\n"},
        PreviewCase{"scope2ListsNoFolder", {"--tab", "1", "--scope", "2", "--set", "addBeforePref=p", "F", "ab.txt"},
                    "pab.txt\n"},
        PreviewCase{"failedGuardListsNothing", {"ab.txt", "Cd.txt"}, ""},
        PreviewCase{"replaceRegex",
                    {"--set", "replaceRegexPref=true", "--set", R"(oldTextPref=^(\w)(\w))", "--set",
                     R"(newTextPref=\2\1)", "ab.txt", "Cd.txt"},
                    "ba.txt\ndC.txt\n"},
        PreviewCase{"removeRegex",
                    {"--tab", "2", "--set", "removeRegexPref=TRUE", "--set", R"(removeFieldPref=[a-c])",
                     "--set", "removeOptionPref=2", "ab.txt", "Cd.txt"},
                    ".txt\nd.txt\n"},
        PreviewCase{"sortedNaturally",
                    {"--tab", "1", "--set", "addBeforePref=-", "--sort", "natural", "big.txt", "F", "Cd.txt",
                     "ab.txt"},
                    "-ab.txt\n-big.txt\n-Cd.txt\n-F\n"},
        PreviewCase{"dashDashEndsOptions", {"--tab", "1", "--set", "addBeforePref=x", "--", "ab.txt"}, "xab.txt\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cli, duplicateNamesWarnOnStandardError)
{
  TempTree tree({QStringLiteral("a1.txt"), QStringLiteral("A2.txt")});
  const Outcome o = runIn(tree, {"--tab", "3", "--set", "stripFieldPref=12", "a1.txt", "A2.txt"});
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out, QStringLiteral("a.txt\nA.txt\n"));
  EXPECT_EQ(o.err, duplicateWarning);

  const Outcome twice = runIn(tree, {"--tab", "1", "a1.txt", "a1.txt"});
  EXPECT_EQ(twice.out, QStringLiteral("a1.txt\na1.txt\n"));
  EXPECT_EQ(twice.err, duplicateWarning);
}

TEST(Cli, settingsFileOfEitherVersionThenSet)
{
  TempTree tree({QStringLiteral("ab.txt")});
  QStringList v11 = {"Quillfern Preference version 1.1", "1", "true", "0", "", "", "0", "true", "true", "pre-",
                     "", "true", "true", "true"};
  while (v11.size() < 40)
    v11 << QString();
  tree.add(QStringLiteral("v11"), v11.join(u'\n').toUtf8() + '\n');
  QStringList v10 = v11;
  v10[0] = QStringLiteral("QUILLFERN PREFERENCE VERSION 1.0");
  v10[18] = QStringLiteral("x"); // stripFieldPref, then the three 1.1-only lines are missing
  tree.add(QStringLiteral("v10"), v10.join(u'\r').toUtf8());

  Outcome o = runIn(tree, {"--settings", "v11", "ab.txt"});
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out, QStringLiteral("pre-ab.txt\n"));
  o = runIn(tree, {"--settings", "v11", "--set", "addBeforePref=post-", "--set", "addBeforePref=again-", "ab.txt"});
  EXPECT_EQ(o.out, QStringLiteral("again-ab.txt\n"));
  o = runIn(tree, {"--settings", "v10", "--tab", "3", "ab.txt"});
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  EXPECT_EQ(o.out, QStringLiteral("ab.txt\n"));
}

// Under each folder scope, what --apply renames: listed items, folders, folder contents.
TEST(Cli, applyUnderEachFolderScope)
{
  const struct {
    const char* scope;
    QStringList listing;
  } cases[] = {
      {"0", {"p_F/", "p_F/S/", "p_F/S/b.txt", "p_F/a.txt", "p_x.txt"}},
      {"1", {"p_F/", "p_F/p_S/", "p_F/p_S/p_b.txt", "p_F/p_a.txt", "p_x.txt"}},
      {"2", {"F/", "F/S/", "F/S/p_b.txt", "F/p_a.txt", "p_x.txt"}},
  };
  for (const auto& c : cases) {
    TempTree tree({QStringLiteral("x.txt"), QStringLiteral("F/a.txt"), QStringLiteral("F/S/b.txt")});
    const Outcome o =
        runIn(tree, {"--apply", "--tab", "1", "--set", "addBeforePref=p_", "--scope", c.scope, "x.txt", "F"});
    EXPECT_EQ(o.code, 0) << c.scope << o.err.toStdString();
    EXPECT_EQ(o.out, QString());
    EXPECT_EQ(tree.listing(), c.listing) << c.scope;
  }
}

TEST(Cli, refusedRenameIsReportedAndBothFilesStay)
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt")});
  const Outcome o = runIn(tree, {"--apply", "--set", "oldTextPref=a", "--set", "newTextPref=b", "--set",
                                 "replaceOptionPref=2", "a.txt", "c.txt"});
  EXPECT_EQ(o.code, 1);
  EXPECT_EQ(o.out, QString());
  const QStringList lines = o.err.split(u'\n', Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 1) << o.err.toStdString();
  EXPECT_TRUE(lines[0].contains(tree.abs(QStringLiteral("a.txt")))) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains(QStringLiteral("\"b.txt\""))) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains(QStringLiteral("exist"), Qt::CaseInsensitive)) << lines[0].toStdString();
  EXPECT_EQ(tree.read(QStringLiteral("a.txt")), QByteArray("a.txt"));
  EXPECT_EQ(tree.read(QStringLiteral("b.txt")), QByteArray("b.txt"));
  EXPECT_EQ(tree.read(QStringLiteral("c.txt")), QByteArray("c.txt"));
}

// A pattern that is fine on one name and needs too many steps on another: that name is named on
// standard error and left as it is; the preview has no row for it and exits 0, an apply exits 1.
TEST(Cli, patternNeedingTooManyStepsIsARefusal)
{
  const QString pathological = QString(60, u'a') + u'!';
  TempTree tree({pathological, QStringLiteral("aaa")});
  const QStringList args = {"--set", "replaceRegexPref=true", "--set", "oldTextPref=(a+)+$",
                            "--set", "newTextPref=x",          pathological, "aaa"};
  const QString reason = QStringLiteral("\"%1\": the regular expression needs too many steps\n")
                             .arg(tree.abs(pathological));
  Outcome o = runIn(tree, args);
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out, QStringLiteral("x\n"));
  EXPECT_EQ(o.err, QStringLiteral("quillfern-cli: no new name for ") + reason);

  o = runIn(tree, QStringList{"--apply"} + args);
  EXPECT_EQ(o.code, 1);
  EXPECT_EQ(o.err, QStringLiteral("quillfern-cli: cannot rename ") + reason);
  EXPECT_EQ(tree.listing(), QStringList({pathological, "x"}));
}

TEST(Cli, settingsFileWithExtraLines)
{
  TempTree tree({QStringLiteral("a1.txt")});
  QStringList lines = {"Quillfern Preference version 1.1", "0", "true", "0", R"(\d)", "#"};
  while (lines.size() < 40)
    lines << QString();
  tree.add(QStringLiteral("v184"), lines.join(u'\n').toUtf8() + '\n');
  tree.add(QStringLiteral("regex"), (lines + QStringList{"true", "false"}).join(u'\n').toUtf8() + '\n');
  EXPECT_EQ(runIn(tree, {"--settings", "v184", "a1.txt"}).out, QStringLiteral("a1.txt\n"));
  EXPECT_EQ(runIn(tree, {"--settings", "regex", "a1.txt"}).out, QStringLiteral("a#.txt\n"));
  EXPECT_EQ(runIn(tree, {"--settings", "regex", "--set", "replaceRegexPref=false", "a1.txt"}).out,
            QStringLiteral("a1.txt\n"));
}

TEST(Cli, applyNumbersFromTheStartNumberInSortedOrder)
{
  TempTree tree;
  tree.add(QStringLiteral("ten"), QByteArray(10, 'x'));
  tree.add(QStringLiteral("nine"), QByteArray(9, 'x'));
  const Outcome o = runIn(tree, {"--apply", "--tab", "5", "--sort", "size", "--set", "startNumPref=1", "--set",
                                 "incrementNumPref=1", "--set", "preceedFieldPref=-", "ten", "nine"});
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  EXPECT_EQ(tree.listing(), (QStringList{"nine-1", "ten-2"}));
}

struct UsageCase {
  const char* name;
  QStringList args;
  const char* mentions;
};

void PrintTo(const UsageCase& c, std::ostream* os)
{
  *os << c.name;
}

class CliUsageError : public ::testing::TestWithParam<UsageCase> {};

TEST_P(CliUsageError, exitsWith2AndRenamesNothing)
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("dir/")});
  tree.add(QStringLiteral("foreign"), "Featherquill Preference version 1.1\n0\n");
  tree.add(QStringLiteral("empty"), {});
  const QStringList before = tree.listing();
  QStringList args = {"--apply", "--set", "defaultTab=1", "--set", "addBeforePref=p"};
  args << GetParam().args;
  const Outcome o = runIn(tree, args);
  EXPECT_EQ(o.code, 2);
  EXPECT_EQ(o.out, QString());
  EXPECT_TRUE(o.err.contains(QString::fromUtf8(GetParam().mentions))) << o.err.toStdString();
  EXPECT_EQ(tree.listing(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CliUsageError,
    ::testing::Values(UsageCase{"unknownOption", {"--bogus", "a.txt"}, "--bogus"},
                      UsageCase{"shortOption", {"-x", "a.txt"}, "-x"},
                      UsageCase{"unknownField", {"--set", "colourPref=red", "a.txt"}, "colourPref"},
                      UsageCase{"setWithoutEquals", {"--set", "addBeforePref", "a.txt"}, "FIELD=VALUE"},
                      UsageCase{"missingValue", {"a.txt", "--set"}, "--set"},
                      UsageCase{"missingTabValue", {"a.txt", "--tab"}, "--tab"},
                      UsageCase{"tabOutOfRange", {"--tab", "6", "a.txt"}, "--tab"},
                      UsageCase{"tabNotANumber", {"--tab", "one", "a.txt"}, "--tab"},
                      UsageCase{"scopeOutOfRange", {"--scope", "3", "a.txt"}, "--scope"},
                      UsageCase{"unknownSortKey", {"--sort", "colour", "a.txt"}, "colour"},
                      UsageCase{"popupTextIsNoSortKey", {"--sort", "Name (natural)", "a.txt"}, "natural"},
                      UsageCase{"replacePatternDoesNotCompile",
                                {"--tab", "0", "--set", "replaceRegexPref=true", "--set", "oldTextPref=a(",
                                 "a.txt"},
                                "missing closing parenthesis at position 3"},
                      UsageCase{"removePatternDoesNotCompile",
                                {"--tab", "2", "--set", "removeRegexPref=true", "--set", "removeFieldPref=*",
                                 "a.txt"},
                                "quantifier does not follow a repeatable item at position 1"},
                      UsageCase{"descendingWithoutSort", {"--descending", "a.txt"}, "--sort"},
                      UsageCase{"flagWithValue", {"--apply=yes", "a.txt"}, "--apply"},
                      UsageCase{"missingPath", {"a.txt", "missing.txt"}, "missing.txt"},
                      UsageCase{"noPaths", {}, "no files"},
                      UsageCase{"unreadableSettings", {"--settings", "nowhere", "a.txt"}, "nowhere"},
                      UsageCase{"settingsIsAFolder", {"--settings", "dir", "a.txt"}, "dir"},
                      UsageCase{"foreignSettings", {"--settings", "foreign", "a.txt"}, "not a Quillfern"},
                      UsageCase{"emptySettings", {"--settings", "empty", "a.txt"}, "not a Quillfern"},
                      UsageCase{"defaultTabOutOfRange", {"--set", "defaultTab=9", "a.txt"}, "defaultTab"},
                      UsageCase{"scopeFieldOutOfRange", {"--set", "renameOptionsPref=-1", "a.txt"},
                                "renameOptionsPref"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Cli, helpAndVersion)
{
  TempTree tree;
  Outcome o = runIn(tree, {"--help"});
  EXPECT_EQ(o.code, 0);
  EXPECT_TRUE(o.out.startsWith(QStringLiteral("Usage: quillfern-cli [OPTION]... [--] PATH...\n")));
  for (const char* word : {"--settings FILE", "--set FIELD=VALUE", "--tab N", "--scope N", "--sort KEY",
                           "--descending", "--apply", "startNumPref", "numberTrailingSpacesPref", "natural",
                           "replaceRegexPref", "removeRegexPref", "\\1 to \\9"})
    EXPECT_TRUE(o.out.contains(QString::fromLatin1(word))) << word;
  EXPECT_EQ(o.err, QString());

  o = runIn(tree, {"--version"});
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out, QStringLiteral("quillfern-cli 1.8.4\n"));
}
