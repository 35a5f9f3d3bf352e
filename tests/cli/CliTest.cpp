// SPDX-License-Identifier: GPL-3.0-or-later
// quillfern-cli run in-process on real temporary folders.
#include "cli/CliRun.h"

#include "batch/Batch.h"
#include "cli/CliOptions.h"
#include "cli/StopSignals.h"
#include "platform/FileSystem.h"

#include "FlagGuard.h"
#include "TempTree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <csignal>
#include <utility>

#include <linux/fs.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qf;
using qf::testing::TempTree;

namespace {

// The result of one in-process run. The code stays -1 unless cli::run returns.
struct Outcome {
  int code = -1;
  QString out;
  QString err;
};

// Relative arguments are taken inside root: every PATH and --settings file below names a file of the tree.
Outcome runIn(const TempTree& tree, const QStringList& args, const QString& folder = QStringLiteral("."))
{
  // Each test keeps its batches' journals to itself, away from the user's and from other tests' runs.
  static QTemporaryDir states;
  // Each test gets its own journal folder, named after the test, under one temporary folder shared
  // by every test in this process. Runs within one test share a journal folder, and later runs see
  // earlier runs' batches.
  qputenv("XDG_STATE_HOME", QFile::encodeName(states.filePath(QString::fromUtf8(
                                ::testing::UnitTest::GetInstance()->current_test_info()->name()))));
  // cli::run takes relative PATHs against the current folder, so runIn switches the process-wide
  // current folder into the tree and restores it afterwards. This makes the tests depend on
  // running one at a time.
  const QString previous = QDir::currentPath();
  QDir::setCurrent(tree.abs(folder));
  Outcome o;
  QTextStream out(&o.out), err(&o.err);
  // Both streams write into strings, so the tests can compare exact output without touching the
  // real standard output.
  o.code = cli::run(args, out, err);
  QDir::setCurrent(previous);
  return o;
}

// The duplicate warning, compared whole in the tests that expect it.
const QString duplicateWarning =
    QStringLiteral("These settings will result in duplicate file names. Some files will not be renamed.\n");

// One preview case. err defaults to empty, so most cases also check that nothing is printed on
// standard error.
struct PreviewCase {
  const char* name;
  QStringList args;
  QString out;
  QString err = {};
};

// GoogleTest calls this to print a parameter. A failure then shows the case's name instead of the
// bytes of the struct.
void PrintTo(const PreviewCase& c, std::ostream* os)
{
  *os << c.name;
}

class CliPreview : public ::testing::TestWithParam<PreviewCase> {};

} // namespace

// Previews each case on a fresh tree. It checks the exit code, both outputs, and that the tree's
// listing is exactly what it was before.
TEST_P(CliPreview, printsExactlyThePreviewRows)
{
  TempTree tree({QStringLiteral("ab.txt"), QStringLiteral("Cd.txt"), QStringLiteral("F/inner.txt")});
  // big.txt holds 100 bytes. The other files hold their own names, as the tests that read files
  // show, so ab.txt holds 6 bytes, and a descending size sort puts big.txt first.
  tree.add(QStringLiteral("big.txt"), QByteArray(100, 'x'));
  const QStringList before = tree.listing();
  const Outcome o = runIn(tree, GetParam().args);
  // On a failure, the program's standard error is printed with the message.
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  EXPECT_EQ(o.out, GetParam().out);
  EXPECT_EQ(o.err, GetParam().err);
  EXPECT_EQ(tree.listing(), before);
}

// Each case is one tab or option, previewed with the expected rows. "number" starts at 9 with step
// 1, and digitsMenuPref=1 pads to two digits, so the rows read _09 and _10. "replaceRegex" swaps
// the first two word characters: ab becomes ba and Cd becomes dC. "failedGuardListsNothing" gives
// no options at all, and the preview prints no row. The names after each case become the test
// names.
INSTANTIATE_TEST_SUITE_P(
    Tabs, CliPreview,
    ::testing::Values(
        PreviewCase{"replace",
                    {"--set", "oldTextPref=a", "--set", "newTextPref=Z ", "ab.txt", "Cd.txt"},
                    "Z b.txt\nCd.txt\n"},
        PreviewCase{
            "replaceFromDefaultTab",
            {"--set", "defaultTab=0", "--set", "oldTextPref=.TXT", "--set", "newTextPref=.md", "ab.txt"},
            "ab.md\n"},
        PreviewCase{"prefixSuffix",
                    {"--tab", "1", "--set", "addBeforePref=new ", "--set", "addAfterPref=-1", "ab.txt", "F"},
                    "new ab-1.txt\nnew F-1\n"},
        PreviewCase{"suffixWithoutExtension",
                    {"--tab=1", "--set=addAfterPref=_x", "--set", "suffixUseExtensionPref=FALSE", "ab.txt"},
                    "ab.txt_x\n"},
        PreviewCase{
            "remove", {"--tab", "2", "--set", "removeFieldPref=B", "ab.txt", "Cd.txt"}, "a.txt\nCd.txt\n"},
        PreviewCase{"stripByPosition",
                    {"--tab", "3", "--set", "stripStartPref=2", "--set", "stripLengthPref=1", "ab.txt"},
                    "a.txt\n"},
        PreviewCase{"stripCharacters",
                    {"--tab", "3", "--set", "stripFieldPref=ac", "ab.txt", "Cd.txt"},
                    "b.txt\nd.txt\n"},
        PreviewCase{"changeCase",
                    {"--tab", "4", "--set", "nameCasePref=3", "--set", "extensionCasePref=3", "ab.txt"},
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
        PreviewCase{"sortedByName",
                    {"--tab", "1", "--set", "addBeforePref=-", "--sort", "name", "F", "Cd.txt", "ab.txt"},
                    "-ab.txt\n-Cd.txt\n-F\n"},
        PreviewCase{"scope2ListsNoFolder",
                    {"--tab", "1", "--scope", "2", "--set", "addBeforePref=p", "F", "ab.txt"},
                    "pab.txt\n",
                    "Inside the listed folders: 1 item will be renamed.\n"},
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
        PreviewCase{
            "dashDashEndsOptions", {"--tab", "1", "--set", "addBeforePref=x", "--", "ab.txt"}, "xab.txt\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Stripping the digits 1 and 2 turns a1.txt and A2.txt into a.txt and A.txt, and these already
// draw the warning. So the warning treats names that differ only in case as duplicates.
TEST(Cli, duplicateNamesWarnOnStandardError)
{
  TempTree tree({QStringLiteral("a1.txt"), QStringLiteral("A2.txt")});
  const Outcome o = runIn(tree, {"--tab", "3", "--set", "stripFieldPref=12", "a1.txt", "A2.txt"});
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out, QStringLiteral("a.txt\nA.txt\n"));
  EXPECT_EQ(o.err, duplicateWarning);

  // The same PATH given twice, with an empty prefix, keeps both names. The repeated name still
  // draws the warning.
  const Outcome twice = runIn(tree, {"--tab", "1", "a1.txt", "a1.txt"});
  EXPECT_EQ(twice.out, QStringLiteral("a1.txt\na1.txt\n"));
  EXPECT_EQ(twice.err, duplicateWarning);
}

// A 1.1 settings file and a 1.0 file are both read, and --set is applied on top of whatever file
// was read.
TEST(Cli, settingsFileOfEitherVersionThenSet)
{
  TempTree tree({QStringLiteral("ab.txt")});
  // The version 1.1 header and the first lines of the file, which together give a "pre-" prefix on
  // their own. Every other line is empty.
  QStringList v11 = {"Quillfern Preference version 1.1",
                     "1",
                     "true",
                     "0",
                     "",
                     "",
                     "0",
                     "true",
                     "true",
                     "pre-",
                     "",
                     "true",
                     "true",
                     "true"};
  // The file is padded with empty lines to 40.
  while (v11.size() < 40)
    v11 << QString();
  // The 1.1 file uses "\n" between lines and ends with one.
  tree.add(QStringLiteral("v11"), v11.join(u'\n').toUtf8() + '\n');
  QStringList v10 = v11;
  v10[0] = QStringLiteral("QUILLFERN PREFERENCE VERSION 1.0");
  v10[18] = QStringLiteral("x"); // stripFieldPref, then the three 1.1-only lines are missing
  // The 1.0 copy has an uppercase header and "\r" between lines, with no final line end. It is
  // read with the same result either way.
  tree.add(QStringLiteral("v10"), v10.join(u'\r').toUtf8());

  Outcome o = runIn(tree, {"--settings", "v11", "ab.txt"});
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out, QStringLiteral("pre-ab.txt\n"));
  // When --set names a field twice, the later value wins, so "again-" replaces both the file's
  // "pre-" and "post-".
  o = runIn(tree,
            {"--settings", "v11", "--set", "addBeforePref=post-", "--set", "addBeforePref=again-", "ab.txt"});
  EXPECT_EQ(o.out, QStringLiteral("again-ab.txt\n"));
  // ab.txt contains no "x", so stripping "x" leaves it as it is. The row shows the shorter 1.0
  // file is read without an error.
  o = runIn(tree, {"--settings", "v10", "--tab", "3", "ab.txt"});
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  EXPECT_EQ(o.out, QStringLiteral("ab.txt\n"));
}

// Under each folder scope, what --apply renames: listed items, folders, folder contents.
TEST(Cli, applyUnderEachFolderScope)
{
  // Scope 0 renames only the listed items. Scope 1 also renames everything inside a listed folder.
  // Scope 2 renames only the files inside it, while the listed folder and its subfolder keep their
  // names. The listed file x.txt is renamed under every scope.
  const struct {
    const char* scope;
    QStringList listing;
  } cases[] = {
      {"0", {"p_F/", "p_F/S/", "p_F/S/b.txt", "p_F/a.txt", "p_x.txt"}},
      {"1", {"p_F/", "p_F/p_S/", "p_F/p_S/p_b.txt", "p_F/p_a.txt", "p_x.txt"}},
      {"2", {"F/", "F/S/", "F/S/p_b.txt", "F/p_a.txt", "p_x.txt"}},
  };
  for (const auto& c : cases) {
    // Each scope starts from a fresh tree, so the cases do not affect one another.
    TempTree tree({QStringLiteral("x.txt"), QStringLiteral("F/a.txt"), QStringLiteral("F/S/b.txt")});
    const Outcome o =
        runIn(tree, {"--apply", "--tab", "1", "--set", "addBeforePref=p_", "--scope", c.scope, "x.txt", "F"});
    EXPECT_EQ(o.code, 0) << c.scope << o.err.toStdString();
    // --apply without -v prints nothing on standard output.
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
  // The line names the old name by its absolute path, the new name in quotes, and the reason,
  // which mentions that the item exists.
  EXPECT_TRUE(lines[0].contains(tree.abs(QStringLiteral("a.txt")))) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains(QStringLiteral("\"b.txt\""))) << lines[0].toStdString();
  EXPECT_TRUE(lines[0].contains(QStringLiteral("exist"), Qt::CaseInsensitive)) << lines[0].toStdString();
  // Each file holds its own name as content, so reading all three proves no file was overwritten
  // or swapped.
  EXPECT_EQ(tree.read(QStringLiteral("a.txt")), QByteArray("a.txt"));
  EXPECT_EQ(tree.read(QStringLiteral("b.txt")), QByteArray("b.txt"));
  EXPECT_EQ(tree.read(QStringLiteral("c.txt")), QByteArray("c.txt"));
}

// A pattern that is fine on one name and needs too many steps on another: that name is named on
// standard error and left as it is; the preview has no row for it and exits 0, an apply exits 1.
TEST(Cli, patternNeedingTooManyStepsIsARefusal)
{
  // Sixty "a"s then a "!" cannot match "(a+)+$". The nested quantifier makes a backtracking
  // matcher try the ways of splitting the run, a number that grows exponentially with its length,
  // so the matcher gives up. "aaa" matches at once and becomes "x".
  const QString pathological = QString(60, u'a') + u'!';
  TempTree tree({pathological, QStringLiteral("aaa")});
  const QStringList args = {"--set", "replaceRegexPref=true", "--set",      "oldTextPref=(a+)+$",
                            "--set", "newTextPref=x",         pathological, "aaa"};
  const QString reason =
      QStringLiteral("\"%1\": the regular expression needs too many steps\n").arg(tree.abs(pathological));
  Outcome o = runIn(tree, args);
  // The preview leaves out the refused name's row, gives its reason on standard error, and still
  // exits 0.
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out, QStringLiteral("x\n"));
  EXPECT_EQ(o.err, QStringLiteral("quillfern-cli: no new name for ") + reason);

  // --apply renames "aaa" to "x", leaves the other name alone, and exits 1 because one name could
  // not be renamed.
  o = runIn(tree, QStringList{"--apply"} + args);
  EXPECT_EQ(o.code, 1);
  EXPECT_EQ(o.err, QStringLiteral("quillfern-cli: cannot rename ") + reason);
  EXPECT_EQ(tree.listing(), QStringList({pathological, "x"}));
}

// The preview names on standard error every rename the disk would refuse for want of permission,
// with the folder that cannot be changed; the rows stay as they are.
TEST(Cli, previewNamesARenameInAFolderThatCannotBeChanged)
{
  // On Linux, the immutable flag on a folder makes renames inside it fail with a permission error.
  // Setting the flag needs privilege, so the test is skipped where that is not possible.
  TempTree tree({QStringLiteral("locked/a.txt"), QStringLiteral("b.txt")});
  const qf::testing::FlagGuard lock(tree.abs(QStringLiteral("locked")), FS_IMMUTABLE_FL);
  if (!lock.isSet())
    GTEST_SKIP() << "this file system or user cannot mark a folder immutable";
  // The preview does not try a rename, yet it still names the refusal. It keeps the row for
  // x_a.txt as well.
  const Outcome o = runIn(tree, {"--tab", "1", "--set", "addBeforePref=x_", "locked/a.txt", "b.txt"});
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out, QStringLiteral("x_a.txt\nx_b.txt\n"));
  // The curly quotes around the folder are the same ones the program prints.
  EXPECT_EQ(o.err,
            QStringLiteral("quillfern-cli: would not rename \"%1\" to \"x_a.txt\": permission denied: the "
                           "folder \u201C%2\u201D cannot be changed\n")
                .arg(tree.abs(QStringLiteral("locked/a.txt")), tree.abs(QStringLiteral("locked"))));
  EXPECT_EQ(tree.listing(), QStringList({"b.txt", "locked/", "locked/a.txt"}));
}

// A 1.1 file of 40 lines reads the literal text "\d", which a1.txt does not contain, so the name
// stays. Two extra lines, beginning with "true", switch the regular expression on, so "\d" matches
// the 1 and a1.txt becomes a#.txt. A later --set switches it off again.
TEST(Cli, settingsFileWithExtraLines)
{
  TempTree tree({QStringLiteral("a1.txt")});
  QStringList lines = {"Quillfern Preference version 1.1", "0", "true", "0", R"(\d)", "#"};
  while (lines.size() < 40)
    lines << QString();
  tree.add(QStringLiteral("v184"), lines.join(u'\n').toUtf8() + '\n');
  // This file is the 40 lines followed by the two extra lines, 42 lines in all.
  tree.add(QStringLiteral("regex"), (lines + QStringList{"true", "false"}).join(u'\n').toUtf8() + '\n');
  EXPECT_EQ(runIn(tree, {"--settings", "v184", "a1.txt"}).out, QStringLiteral("a1.txt\n"));
  EXPECT_EQ(runIn(tree, {"--settings", "regex", "a1.txt"}).out, QStringLiteral("a#.txt\n"));
  EXPECT_EQ(runIn(tree, {"--settings", "regex", "--set", "replaceRegexPref=false", "a1.txt"}).out,
            QStringLiteral("a1.txt\n"));
}

// A hand-edited file's popup rows outside their popups, or on Change Case's separator, run as the
// window shows them: the first row. Only --set is held to the rows.
TEST(Cli, settingsFilePopupsReadAsTheWindowShowsThem)
{
  // The popup lines hold values outside their rows: 9 for the tab, 5 for the scope, 7 for the
  // occurrence.
  TempTree tree({QStringLiteral("a.b.a.txt")});
  QStringList lines = {"Quillfern Preference version 1.1", "9", "true", "5", "a", "x", "7"};
  while (lines.size() < 40)
    lines << QString();
  // The comment on Change Case's separator calls row 1 a separator. It is placed in the name's
  // case field here.
  lines[24] = QStringLiteral("1"); // nameCasePref: the separator
  tree.add(QStringLiteral("odd"), lines.join(u'\n').toUtf8() + '\n');

  // defaultTab 9 shows Replace, replaceOptionPref 7 "first occurrence", scope 5 "listed only".
  Outcome o = runIn(tree, {"--settings", "odd", "a.b.a.txt"});
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  // Only the first "a" is replaced, so a.b.a.txt becomes x.b.a.txt.
  EXPECT_EQ(o.out, QStringLiteral("x.b.a.txt\n"));
  // nameCasePref 1 shows "No change": Change Case renames nothing, the name stays.
  o = runIn(tree, {"--settings", "odd", "--tab", "case", "--set", "extensionCasePref=3", "a.b.a.txt"});
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  // The name keeps its case and only the extension is raised, as the row 3 given by --set shows.
  EXPECT_EQ(o.out, QStringLiteral("a.b.a.TXT\n"));
  // The same out-of-range value given through --set is a usage error.
  EXPECT_EQ(runIn(tree, {"--settings", "odd", "--set", "replaceOptionPref=7", "a.b.a.txt"}).code, 2);
}

// Numbering follows the sort, not the order of the PATHs. "nine" holds 9 bytes and "ten" holds 10,
// so an ascending size sort gives nine-1 and ten-2, even though ten is listed first.
TEST(Cli, applyNumbersFromTheStartNumberInSortedOrder)
{
  TempTree tree;
  tree.add(QStringLiteral("ten"), QByteArray(10, 'x'));
  tree.add(QStringLiteral("nine"), QByteArray(9, 'x'));
  const Outcome o =
      runIn(tree, {"--apply", "--tab", "5", "--sort", "size", "--set", "startNumPref=1", "--set",
                   "incrementNumPref=1", "--set", "preceedFieldPref=-", "ten", "nine"});
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  EXPECT_EQ(tree.listing(), (QStringList{"nine-1", "ten-2"}));
}

// One usage error. "mentions" must appear somewhere in standard error, so the wording around it
// can change.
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
  // "foreign" has the header of a different program, and "empty" has no bytes at all. Both cases
  // expect "not a Quillfern".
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

// In clusterEndsWithAValueLetter, the letter f takes a value and nothing follows it, so the error
// names --find. In valueJoinedOrAfterEquals and its opposites, --apply=yes and --before=yes are
// refused because those options take no value. In undoBeyondAnyBatch, the number is too large for
// a batch's number and is refused at parsing. The stripAt and number cases check the bounds of
// each field, both at zero and beyond the field.
INSTANTIATE_TEST_SUITE_P(
    Errors, CliUsageError,
    ::testing::Values(
        UsageCase{"unknownOption", {"--bogus", "a.txt"}, "--bogus"},
        UsageCase{"shortOption", {"-x", "a.txt"}, "-x"},
        UsageCase{"unknownLetterInACluster", {"-vx", "a.txt"}, "unknown option -x"},
        UsageCase{"dashInACluster", {"-v-0", "a.txt"}, "unknown option -v-0"},
        UsageCase{"clusterEndsWithAValueLetter", {"a.txt", "-vf"}, "--find"},
        UsageCase{"unknownField", {"--set", "colourPref=red", "a.txt"}, "colourPref"},
        UsageCase{"setWithoutEquals", {"--set", "addBeforePref", "a.txt"}, "FIELD=VALUE"},
        UsageCase{"missingValue", {"a.txt", "--set"}, "--set"},
        UsageCase{"missingTabValue", {"a.txt", "--tab"}, "--tab"},
        UsageCase{"tabOutOfRange", {"--tab", "6", "a.txt"}, "--tab"},
        UsageCase{"tabNotANumber", {"--tab", "one", "a.txt"}, "--tab"},
        UsageCase{"scopeOutOfRange", {"--scope", "3", "a.txt"}, "--scope"},
        UsageCase{"unknownSortKey", {"--sort", "colour", "a.txt"}, "colour"},
        UsageCase{"descendingWithoutSort", {"--descending", "a.txt"}, "--sort"},
        UsageCase{"flagWithValue", {"--apply=yes", "a.txt"}, "--apply"},
        UsageCase{"missingPath", {"a.txt", "missing.txt"}, "missing.txt"},
        UsageCase{"noPaths", {}, "no files"},
        UsageCase{"unreadableSettings", {"--settings", "nowhere", "a.txt"}, "nowhere"},
        UsageCase{"settingsIsAFolder", {"--settings", "dir", "a.txt"}, "dir"},
        UsageCase{"foreignSettings", {"--settings", "foreign", "a.txt"}, "not a Quillfern"},
        UsageCase{"emptySettings", {"--settings", "empty", "a.txt"}, "not a Quillfern"},
        UsageCase{"defaultTabOutOfRange", {"--set", "defaultTab=9", "a.txt"}, "defaultTab"},
        UsageCase{"scopeFieldOutOfRange", {"--set", "renameOptionsPref=-1", "a.txt"}, "renameOptionsPref"},
        UsageCase{"caseRowOutOfRange", {"--set", "nameCasePref=9", "a.txt"}, "nameCasePref"},
        UsageCase{"extensionCaseHasNoRow5", {"--set", "extensionCasePref=5", "a.txt"}, "extensionCasePref"},
        UsageCase{"digitsRowOutOfRange", {"--set", "digitsMenuPref=4", "a.txt"}, "digitsMenuPref"},
        UsageCase{"placementOutOfRange", {"--set", "placementPref=2", "a.txt"}, "placementPref"},
        UsageCase{
            "numberModeOutOfRange", {"--set", "removeNumbersFirstPref=3", "a.txt"}, "removeNumbersFirstPref"},
        UsageCase{"occurrenceBelowRange", {"--set", "replaceOptionPref=-1", "a.txt"}, "replaceOptionPref"},
        UsageCase{"twoTabs", {"--find", "a", "--prefix", "b", "a.txt"}, "different tabs"},
        UsageCase{"tabDisagrees", {"--tab", "2", "-f", "a", "a.txt"}, "--tab"},
        UsageCase{"tabNameDisagrees", {"--strip", "a", "--tab", "number", "a.txt"}, "--strip"},
        UsageCase{"unknownTabName", {"--tab", "rename", "a.txt"}, "--tab"},
        UsageCase{"occurrenceWithoutTab", {"--all", "a.txt"}, "--all"},
        UsageCase{"occurrenceOnPrefixTab", {"--prefix", "x", "--last", "a.txt"}, "--last"},
        UsageCase{"keepSpacesWithoutTab", {"--keep-spaces", "a.txt"}, "--keep-spaces"},
        UsageCase{"noExtensionOnReplace", {"-f", "a", "--no-extension", "a.txt"}, "--no-extension"},
        UsageCase{"firstAndLast", {"--remove", "a", "--first", "--last", "a.txt"}, "contradict"},
        UsageCase{"stripAndStripAt", {"--strip", "x", "--strip-at", "1:2", "a.txt"}, "contradict"},
        UsageCase{"stripAtPositionZero", {"--strip-at", "0:2", "a.txt"}, "--strip-at takes POS and LEN"},
        UsageCase{"stripAtLengthZero", {"--strip-at", "1:0", "a.txt"}, "--strip-at"},
        UsageCase{"stripAtBeyondTheField", {"--strip-at", "1000:1", "a.txt"}, "--strip-at"},
        UsageCase{"numberBeyondTheField", {"--number", "100000", "a.txt"}, "--number takes START and STEP"},
        UsageCase{"numberStepBeyondTheField", {"--number", "1:123456789012345678", "a.txt"}, "--number"},
        UsageCase{"digitsZero", {"--digits", "0", "a.txt"}, "--digits"},
        UsageCase{"undoZero", {"--undo", "0"}, "batch's number"},
        UsageCase{"undoBeyondAnyBatch", {"--undo=99999999999999999999"}, "batch's number"},
        UsageCase{"twoNumberModes", {"--replace-name", "--remove-numbers", "a.txt"}, "contradict"},
        UsageCase{"contentsAndScope", {"--contents", "--scope", "2", "a.txt"}, "--scope"},
        UsageCase{"contentsAndContentsOnly", {"--contents-only", "--contents", "a.txt"}, "contradict"},
        UsageCase{"findTwice", {"--find", "a", "-f", "b", "a.txt"}, "twice"},
        UsageCase{"unknownCase", {"--case-name", "Upper", "a.txt"}, "--case-name"},
        UsageCase{"extensionHasNoTitleCaps", {"--case-ext", "title", "a.txt"}, "--case-ext"},
        UsageCase{"numberWithoutStep", {"--number", "1:", "a.txt"}, "--number"},
        UsageCase{"numberNotANumber", {"--number", "one", "a.txt"}, "--number"},
        UsageCase{"digitsOutOfRange", {"--digits", "5", "a.txt"}, "--digits"},
        UsageCase{"stripAtWithoutLength", {"--strip-at", "3", "a.txt"}, "POS:LEN"},
        UsageCase{"shorthandWithoutValue", {"a.txt", "--find"}, "--find"},
        UsageCase{"popupTextIsNoSortKey", {"--sort", "Name (natural)", "a.txt"}, "natural"},
        UsageCase{"replacePatternDoesNotCompile",
                  {"--tab", "0", "--set", "replaceRegexPref=true", "--set", "oldTextPref=a(", "a.txt"},
                  "missing closing parenthesis at position 3"},
        UsageCase{"removePatternDoesNotCompile",
                  {"--tab", "2", "--set", "removeRegexPref=true", "--set", "removeFieldPref=*", "a.txt"},
                  "quantifier does not follow a repeatable item at position 1"},
        UsageCase{"shorthandFlagWithValue", {"--before=yes", "a.txt"}, "--before"}),
    [](const auto& info) { return std::string(info.param.name); });

// --help starts with the usage line and names options, fields, sort keys and backreferences.
// --version prints one exact line. Both exit 0.
TEST(Cli, helpAndVersion)
{
  TempTree tree;
  Outcome o = runIn(tree, {"--help"});
  EXPECT_EQ(o.code, 0);
  EXPECT_TRUE(o.out.startsWith(QStringLiteral("Usage: quillfern-cli [OPTION]... [--] PATH...\n")));
  // Each word is checked on its own, so a failure names the word that is missing.
  for (const char* word : {"--settings FILE", "--set FIELD=VALUE", "--tab N", "--scope N", "--sort KEY",
                           "--descending", "--apply", "startNumPref", "numberTrailingSpacesPref", "natural",
                           "replaceRegexPref", "removeRegexPref", "\\1 to \\9"})
    EXPECT_TRUE(o.out.contains(QString::fromLatin1(word))) << word;
  EXPECT_EQ(o.err, QString());

  o = runIn(tree, {"--version"});
  EXPECT_EQ(o.code, 0);
  EXPECT_EQ(o.out, QStringLiteral("quillfern-cli 1.8.4\n"));
}

// The options named for what they do: each is the fields it names, in the order given.
struct ShortCase {
  // The case name is used both as the test name and in failure messages.
  const char* name;
  // The option named for what it does, given without PATHs.
  QStringList shortForm;
  // The --tab, --scope and --set options it must equal, in the order they set fields.
  QStringList fieldForm;
};

void PrintTo(const ShortCase& c, std::ostream* os)
{
  *os << c.name;
}

class CliShortOption : public ::testing::TestWithParam<ShortCase> {};

namespace {

// Lists each parsed --set as "name=value" in the order it was recorded. Comparing two lists then
// checks the same fields, the same order, and the same repeats.
QStringList fieldSets(const cli::CliOptions& o)
{
  QStringList sets;
  for (const auto& [field, value] : o.sets)
    sets << QString::fromLatin1(field->name.data(), qsizetype(field->name.size())) + u'=' + value;
  return sets;
}

} // namespace

// Parses both forms and checks they give the same fields, tab and scope. It then previews both on
// the same tree and checks for identical output and no change on disk.
TEST_P(CliShortOption, setsExactlyItsFieldsAndPreviewsAsTheFieldFormDoes)
{
  QStringList shortArgs = GetParam().shortForm, fieldArgs = GetParam().fieldForm;
  // The names include a leading space, a space with a digit, and a folder, so options about
  // spaces, numbers and scope produce rows that differ.
  const QStringList paths = {"ab.txt", "Cd 7.txt", " lead.txt", "F"};
  shortArgs << paths;
  fieldArgs << paths;

  const cli::CliOptions shortOptions = cli::CliOptions::parse(shortArgs);
  const cli::CliOptions fieldOptions = cli::CliOptions::parse(fieldArgs);
  ASSERT_EQ(shortOptions.error, QString());
  ASSERT_EQ(fieldOptions.error, QString());
  EXPECT_EQ(fieldSets(shortOptions), fieldSets(fieldOptions));
  EXPECT_EQ(shortOptions.tab, fieldOptions.tab);
  EXPECT_EQ(shortOptions.scope, fieldOptions.scope);

  TempTree tree({QStringLiteral("ab.txt"), QStringLiteral("Cd 7.txt"), QStringLiteral(" lead.txt"),
                 QStringLiteral("F/in.txt")});
  const QStringList before = tree.listing();
  const Outcome viaShort = runIn(tree, shortArgs);
  const Outcome viaFields = runIn(tree, fieldArgs);
  EXPECT_EQ(viaShort.code, 0) << viaShort.err.toStdString();
  // An empty preview would make the two forms agree trivially, so at least one row is required.
  EXPECT_FALSE(viaShort.out.isEmpty());
  EXPECT_EQ(viaShort.out, viaFields.out);
  EXPECT_EQ(viaShort.err, viaFields.err);
  EXPECT_EQ(tree.listing(), before);
}

// In shorthandAfterSetWins and setAfterShorthandWins, both values are recorded in the order given,
// so the later one wins. In stripAtEmptiesTheCharacters, --strip-at also sets stripFieldPref to
// empty, replacing an earlier "x". In valueJoinedOrAfterEquals, "-f=a" gives "a", while in
// "-vrZ=9" everything after r is the value, "Z=9". --contents is scope 1, and --contents-only
// agrees with an explicit scope 2.
INSTANTIATE_TEST_SUITE_P(
    Shorthands, CliShortOption,
    ::testing::Values(
        ShortCase{"findReplace",
                  {"-f", "a", "-r", "Z"},
                  {"--tab", "0", "--set", "oldTextPref=a", "--set", "newTextPref=Z"}},
        ShortCase{"lettersCombined",
                  {"-v0f", "a", "-rZ"},
                  {"--verbose", "--null", "--tab", "0", "--set", "oldTextPref=a", "--set", "newTextPref=Z"}},
        ShortCase{"valueJoinedOrAfterEquals",
                  {"-f=a", "-vrZ=9"},
                  {"-v", "--tab", "0", "--set", "oldTextPref=a", "--set", "newTextPref=Z=9"}},
        ShortCase{"findAllLongForms",
                  {"--find", "t", "--replace=T", "--all"},
                  {"--tab", "0", "--set", "oldTextPref=t", "--set", "newTextPref=T", "--set",
                   "replaceOptionPref=2"}},
        ShortCase{"findKeepSpaces",
                  {"-f", "a", "--keep-spaces"},
                  {"--tab", "0", "--set", "oldTextPref=a", "--set", "replaceLeadingPref=false", "--set",
                   "replaceTrailingPref=false"}},
        ShortCase{"removeLast",
                  {"--remove", "t", "--last"},
                  {"--tab", "2", "--set", "removeFieldPref=t", "--set", "removeOptionPref=1"}},
        ShortCase{"occurrenceByTabNameBeforeSet",
                  {"--tab", "remove", "--first", "--set", "removeFieldPref=t"},
                  {"--tab", "2", "--set", "removeOptionPref=0", "--set", "removeFieldPref=t"}},
        ShortCase{"prefixSuffixWholeName",
                  {"--prefix", "p-", "--suffix", "-s", "--no-extension"},
                  {"--tab", "1", "--set", "addBeforePref=p-", "--set", "addAfterPref=-s", "--set",
                   "suffixUseExtensionPref=false"}},
        ShortCase{"prefixKeepSpaces",
                  {"--keep-spaces", "--prefix", "_"},
                  {"--tab", "1", "--set", "prefixLeadingPref=false", "--set", "prefixTrailingPref=false",
                   "--set", "addBeforePref=_"}},
        ShortCase{"shorthandAfterSetWins",
                  {"--set", "addBeforePref=x", "--prefix", "y"},
                  {"--tab", "1", "--set", "addBeforePref=x", "--set", "addBeforePref=y"}},
        ShortCase{"setAfterShorthandWins",
                  {"--prefix", "y", "--set", "addBeforePref=x"},
                  {"--tab", "1", "--set", "addBeforePref=y", "--set", "addBeforePref=x"}},
        ShortCase{"stripCharacters",
                  {"--strip", "ac", "--no-extension"},
                  {"--tab", "3", "--set", "stripFieldPref=ac", "--set", "stripKeepExtensionsPref=false"}},
        ShortCase{"stripAtEmptiesTheCharacters",
                  {"--set", "stripFieldPref=x", "--strip-at", "2:1", "--keep-spaces"},
                  {"--tab", "3", "--set", "stripFieldPref=x", "--set", "stripStartPref=2", "--set",
                   "stripLengthPref=1", "--set", "stripFieldPref=", "--set", "stripLeadingSpacesPref=false",
                   "--set", "stripTrailingSpacesPref=false"}},
        ShortCase{"caseUpperLower",
                  {"--case-name", "upper", "--case-ext", "lower"},
                  {"--tab", "4", "--set", "nameCasePref=3", "--set", "extensionCasePref=2"}},
        ShortCase{"caseTitleInitial",
                  {"--case-ext", "initial", "--case-name", "title"},
                  {"--tab", "4", "--set", "extensionCasePref=4", "--set", "nameCasePref=4"}},
        ShortCase{"caseNoneOnTheCaseTab",
                  {"--tab", "case", "--case-name", "none", "--case-ext", "upper"},
                  {"--tab", "4", "--set", "nameCasePref=0", "--set", "extensionCasePref=3"}},
        ShortCase{"numberStepOneByDefault",
                  {"--number", "9", "--digits", "2", "--separator", "_"},
                  {"--tab", "5", "--set", "startNumPref=9", "--set", "incrementNumPref=1", "--set",
                   "digitsMenuPref=1", "--set", "preceedFieldPref=_"}},
        ShortCase{"numberBeforeInPlaceOfTheName",
                  {"--number", "5:10", "--before", "--replace-name"},
                  {"--tab", "5", "--set", "startNumPref=5", "--set", "incrementNumPref=10", "--set",
                   "placementPref=1", "--set", "removeNumbersFirstPref=2"}},
        ShortCase{"numberRemoveNumbersWholeName",
                  {"--number", "1", "--remove-numbers", "--no-extension"},
                  {"--tab", "5", "--set", "startNumPref=1", "--set", "incrementNumPref=1", "--set",
                   "removeNumbersFirstPref=1", "--set", "numberUseExtensionsPref=false"}},
        ShortCase{"contents",
                  {"--contents", "--prefix", "p"},
                  {"--scope", "1", "--tab", "1", "--set", "addBeforePref=p"}},
        ShortCase{"contentsOnlyAgreeingWithScope",
                  {"--scope", "2", "--contents-only", "--suffix", "s"},
                  {"--scope", "2", "--tab", "1", "--set", "addAfterPref=s"}},
        ShortCase{"tabByName", {"--tab", "number"}, {"--tab", "5"}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the completion offers after an option that takes a word of a fixed list.
TEST(Cli, wordsOfTheOptionsThatTakeAFixedList)
{
  // Each option with its words, in the order printed. --find and --set take free text, so they
  // print none.
  TempTree tree;
  const std::pair<const char*, const char*> cases[] = {
      {"--tab", "0 1 2 3 4 5 replace prefix-suffix remove strip case number"},
      {"--scope", "0 1 2"},
      {"--sort", "name created modified size type natural"},
      {"--case-name", "none lower upper title initial"},
      {"--case-ext", "none lower upper initial"},
      {"--digits", "1 2 3 4"},
      {"--find", ""},
      {"--set", ""},
  };
  for (const auto& [option, words] : cases) {
    const Outcome o = runIn(tree, {"--words", option});
    EXPECT_EQ(o.code, 0) << option;
    // The words are printed one per line, and they are joined with spaces here to compare with the
    // expected string.
    EXPECT_EQ(o.out.split(u'\n', Qt::SkipEmptyParts).join(u' '), QLatin1String(words)) << option;
    EXPECT_EQ(o.err, QString()) << option;
  }
}

TEST(Cli, tabByEveryName)
{
  // Each name's index is the tab number it must give, so replace is 0 and number is 5.
  const char* names[] = {"replace", "prefix-suffix", "remove", "strip", "case", "number"};
  for (qint64 tab = 0; tab < 6; ++tab) {
    const cli::CliOptions o = cli::CliOptions::parse(QStringList{"--tab", names[tab], "a"});
    EXPECT_EQ(o.error, QString()) << names[tab];
    EXPECT_EQ(o.tab, tab) << names[tab];
  }
}

// Parsing accepts every row of each popup, including the separator row 1 of nameCasePref, and the
// readings "2.9" and "abc". Only the parse error is checked here, not the value read.
TEST(Cli, setTakesEveryRowOfAPopupAndTheTolerantReadings)
{
  for (const char* set :
       {"defaultTab=5", "renameOptionsPref=2", "replaceOptionPref=2", "removeOptionPref=0", "nameCasePref=5",
        "nameCasePref=1", "extensionCasePref=4", "digitsMenuPref=3", "placementPref=1",
        "removeNumbersFirstPref=2", "nameCasePref=2.9", "nameCasePref=abc"}) {
    const cli::CliOptions o = cli::CliOptions::parse(QStringList{"--set", set, "a"});
    EXPECT_EQ(o.error, QString()) << set;
  }
}

// With -v, each row is old path, " -> ", new path. The folder given as an absolute path also
// prints as F, relative to the working folder.
TEST(Cli, verboseRowsAreOldArrowNewAsPaths)
{
  TempTree tree({QStringLiteral("ab.txt"), QStringLiteral("F/in.txt"), QStringLiteral("F/S/x.txt")});
  Outcome o = runIn(tree, {"-v", "--prefix", "p_", "ab.txt", "F/in.txt", tree.abs(QStringLiteral("F"))});
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  EXPECT_EQ(o.out, QStringLiteral("ab.txt -> p_ab.txt\nF/in.txt -> F/p_in.txt\nF -> p_F\n"));

  // With --contents, the items inside a folder come before the folder itself, and deeper items
  // come first. Each old path in a row therefore still exists when its rename is made.
  o = runIn(tree, {"--apply", "--verbose", "--contents", "--prefix", "p_", "ab.txt", "F"});
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  EXPECT_EQ(o.out.split(u'\n', Qt::SkipEmptyParts),
            (QStringList{"ab.txt -> p_ab.txt", "F/in.txt -> F/p_in.txt", "F/S/x.txt -> F/S/p_x.txt",
                         "F/S -> F/p_S", "F -> p_F"}));
  EXPECT_EQ(tree.listing(), (QStringList{"p_F/", "p_F/p_S/", "p_F/p_S/p_x.txt", "p_F/p_in.txt", "p_ab.txt"}));
}

// b.txt cannot become x_b.txt because that name exists. With -v, only a.txt's rename is printed,
// and the run exits 1.
TEST(Cli, verboseApplyListsOnlyTheRenamesMade)
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("x_b.txt")});
  const Outcome o = runIn(tree, {"--apply", "-v", "--prefix", "x_", "a.txt", "b.txt"});
  EXPECT_EQ(o.code, 1);
  EXPECT_EQ(o.out, QStringLiteral("a.txt -> x_a.txt\n"));
  EXPECT_TRUE(o.err.contains(QStringLiteral("x_b.txt"))) << o.err.toStdString();
}

// The names end in a line break, so only a NUL can separate the rows. Each row "a.txt\n\0" is 7
// bytes, 14 for two. The -v row "a.txt -> xa.txt" is 15 bytes plus a NUL, 16.
TEST(Cli, nullEndsEveryRow)
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt")});
  Outcome o = runIn(tree, {"-0", "--suffix", "\n", "--keep-spaces", "--no-extension", "a.txt", "b.txt"});
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  EXPECT_EQ(o.out, QString::fromUtf8("a.txt\n\0b.txt\n\0", 14));
  o = runIn(tree, {"--null", "-v", "--prefix", "x", "a.txt"});
  EXPECT_EQ(o.out, QString::fromUtf8("a.txt -> xa.txt\0", 16));
}

// A PATH that is empty (an unset variable) or names the root is a usage error in the preview and
// with --apply. A PATH ending in "." or ".." names a folder whose own name never changes; under
// folder scopes 1 and 2 its contents are renamed. Run in w/photos, with the disk checked after.
TEST(Cli, emptyRootAndDotPaths)
{
  // The whole tree as made. Every preview and every case without a change must leave exactly this.
  const QStringList untouched = {
      "w/", "w/other.txt", "w/photos/", "w/photos/a.txt", "w/photos/sub/", "w/photos/sub/b.txt"};
  // From w/photos, "." and "sub/.." name w/photos, while ".." names w. Under scope 1, the folder's
  // contents are renamed, subfolders included. Under scope 2, only the files inside are renamed.
  // Under scope 0, nothing is renamed, since the named folder itself keeps its name.
  const struct {
    QString path;
    const char* scope;
    int code;
    const char* message; // in the usage error
    QStringList after;   // with --apply
  } cases[] = {
      {"", "1", 2, "empty", untouched},
      {".", "0", 0, nullptr, untouched},
      {".",
       "1",
       0,
       nullptr,
       {"w/", "w/other.txt", "w/photos/", "w/photos/x_a.txt", "w/photos/x_sub/", "w/photos/x_sub/x_b.txt"}},
      {"./",
       "2",
       0,
       nullptr,
       {"w/", "w/other.txt", "w/photos/", "w/photos/sub/", "w/photos/sub/x_b.txt", "w/photos/x_a.txt"}},
      {"sub/..",
       "1",
       0,
       nullptr,
       {"w/", "w/other.txt", "w/photos/", "w/photos/x_a.txt", "w/photos/x_sub/", "w/photos/x_sub/x_b.txt"}},
      {"..",
       "2",
       0,
       nullptr,
       {"w/", "w/photos/", "w/photos/sub/", "w/photos/sub/x_b.txt", "w/photos/x_a.txt", "w/x_other.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("PATH \"" + c.path.toStdString() + "\" --scope " + c.scope);
    TempTree tree({QStringLiteral("w/other.txt"), QStringLiteral("w/photos/a.txt"),
                   QStringLiteral("w/photos/sub/b.txt")});
    // Each case first previews and then applies on the same tree. The preview must leave the tree
    // as made, so the apply starts from the same state.
    for (const bool apply : {false, true}) {
      QStringList args = {"--prefix", "x_", "--scope", c.scope, c.path};
      if (apply)
        args.prepend(QStringLiteral("--apply"));
      // The run happens inside w/photos, so "." and ".." are taken from there.
      const Outcome o = runIn(tree, args, QStringLiteral("w/photos"));
      EXPECT_EQ(o.code, c.code) << o.err.toStdString();
      if (c.message) {
        EXPECT_TRUE(o.err.contains(QLatin1String(c.message))) << o.err.toStdString();
      }
      // The folder named by place never gets a row of its own.
      EXPECT_EQ(o.out, QString());
      EXPECT_EQ(tree.listing(), apply ? c.after : untouched);
    }
  }
  // The root, however spelled. The operation would keep every name, so that the machine's files are
  // safe even were the check gone.
  for (const QString path : {"/", "//", "/./", "/..", "/tmp/..", "../../../../../../../../../../../../.."}) {
    SCOPED_TRACE("PATH \"" + path.toStdString() + "\"");
    // The root must be refused both by --apply and by a preview with --verbose. Each run uses a
    // fresh empty tree.
    for (const char* apply : {"--apply", "--verbose"}) {
      // The temporary TempTree lives until the end of the full expression, which covers the whole
      // runIn call.
      const Outcome o =
          runIn(TempTree(), {apply, "-f", "quillfern-test-nowhere", "-r", "x", "--scope", "0", path});
      EXPECT_EQ(o.code, 2);
      EXPECT_TRUE(o.err.contains(QLatin1String("root folder"))) << o.err.toStdString();
    }
  }
}

// Under folder scopes 1 and 2 the preview says what --apply will do inside the listed folders: the
// window's count line on standard error, and with -v the very lines --apply -v prints. The plain
// rows stay those of the listed items.
TEST(Cli, previewCountsAndListsTheRenamesInsideFolders)
{
  // Under scope 1, a1.txt and Fa are renamed, and inside are a2.txt, Sa and a3.txt: 2 + 3 = 5 rows
  // with -v. Under scope 2, only a1.txt is renamed among the listed items, plus the files a2.txt
  // and a3.txt: 1 + 2 = 3. In both scopes, a4.txt is the one refusal.
  const struct {
    const char* scope;
    QString plainRows;
    QString countLine;
    int renames; // listed and inside
  } cases[] = {
      {"1", "b1.txt\nFb\n", "Inside the listed folders: 3 items will be renamed, 1 item cannot be renamed.\n",
       5},
      {"2", "b1.txt\n", "Inside the listed folders: 2 items will be renamed, 1 item cannot be renamed.\n", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scope);
    // Fa/a4.txt is refused: its new name is held by a file that keeps its name.
    TempTree tree({QStringLiteral("a1.txt"), QStringLiteral("Fa/a2.txt"), QStringLiteral("Fa/Sa/a3.txt"),
                   QStringLiteral("Fa/a4.txt"), QStringLiteral("Fa/b4.txt")});
    const QStringList before = tree.listing();
    // "-f a -r b" turns each "a" into "b". a4.txt would then become b4.txt, the name of a file
    // that has no "a" and keeps it.
    const QStringList operation = {"--scope", c.scope, "-f", "a", "-r", "b", "a1.txt", "Fa"};
    const Outcome plain = runIn(tree, operation);
    EXPECT_EQ(plain.code, 0);
    EXPECT_EQ(plain.out, c.plainRows);
    EXPECT_TRUE(plain.err.endsWith(c.countLine)) << plain.err.toStdString();
    EXPECT_TRUE(plain.err.contains(QStringLiteral("would not rename"))) << plain.err.toStdString();
    // -v adds rows to standard output only. Standard error must be exactly that of the plain
    // preview.
    const Outcome verbose = runIn(tree, QStringList{"-v"} + operation);
    EXPECT_EQ(verbose.err, plain.err);
    EXPECT_EQ(tree.listing(), before);

    // --apply exits 1 because of the refused item. Its -v lines must match the -v preview's lines
    // one for one.
    const Outcome applied = runIn(tree, QStringList{"--apply", "-v"} + operation);
    EXPECT_EQ(applied.code, 1);
    EXPECT_EQ(verbose.out, applied.out);
    EXPECT_EQ(applied.out.count(u'\n'), c.renames);
  }
}

// Without a folder among the PATHs, or under scope 0, there is nothing inside to count.
TEST(Cli, previewHasNoCountLineWithoutFoldersToEnter)
{
  // The first run lists no folder. The second run uses scope 0, so the folder F is listed but not
  // entered.
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("F/b.txt")});
  EXPECT_EQ(runIn(tree, {"--scope", "1", "--prefix", "x_", "a.txt"}).err, QString());
  EXPECT_EQ(runIn(tree, {"--scope", "0", "--prefix", "x_", "a.txt", "F"}).err, QString());
}

namespace {

// The file layer's rename, and a signal raised once right after the first rename it makes: as if
// Ctrl+C or kill came at that moment, with no timing involved.
fs::NoReplaceRename systemRename = nullptr;
// The signal waiting to be raised, 0 when none is waiting. std::exchange clears it, so it is
// raised at most once, after the first rename.
int signalAtFirstRename = 0;

// Makes the real rename first, so exactly one rename exists on disk, then raises the waiting
// signal. It returns the real result.
int renameThenSignal(int folderFd, const char* from, const char* to)
{
  const int result = systemRename(folderFd, from, to);
  if (const int signal = std::exchange(signalAtFirstRename, 0))
    ::raise(signal);
  return result;
}

// Runs the command in a child process with the signal at its first rename, as main does: the batch
// reports what it did, then the process dies of the signal (the shell's 128 + its number).
struct Stopped {
  int signal = 0; // what the child died of
  QString err;
};

// Forks, so that the signal kills a child and not the test process. The child's streams are
// strings, so its standard error is passed back through a file opened before the fork, which the
// child writes and the parent reads from the start.
Stopped stoppedAtFirstRename(const TempTree& tree, const QStringList& args, int signal)
{
  QTemporaryFile errFile;
  // Without the file, a default Stopped is returned. Its signal is 0, so the test's signal check
  // fails.
  if (!errFile.open())
    return {};
  const pid_t child = ::fork();
  if (child == 0) {
    QDir::setCurrent(tree.root());
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    // The rename is replaced only in the child, and the previous function is kept so the wrapper
    // can call it. The parent keeps the real rename.
    systemRename = fs::setNoReplaceRename(renameThenSignal);
    signalAtFirstRename = signal;
    const int code = cli::run(args, out, err);
    err.flush();
    errFile.write(errText.toUtf8());
    errFile.flush();
    // If this returns without ending the child, _exit uses the run's code. The child then dies of
    // no signal, and the check of s.signal fails.
    cli::StopSignals::raiseCaught();
    ::_exit(code);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  Stopped s;
  // The signal is 0 when the child exited normally.
  s.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
  errFile.seek(0);
  s.err = QString::fromUtf8(errFile.readAll());
  return s;
}

// Counts the names in the tree's listing that start with "x_". Each match adds 1.
qsizetype prefixed(const TempTree& tree)
{
  qsizetype n = 0;
  for (const QString& name : tree.listing())
    n += name.startsWith(QStringLiteral("x_"));
  return n;
}

} // namespace

// SIGINT or SIGTERM at the first rename of --apply, --undo or --redo: that one rename is made and no
// other, the batch says it was cancelled, no item is left under a temporary name, and the process
// dies of the signal (exit status 130 or 143 in the shell).
TEST(Cli, aSignalAtTheFirstRenameStopsTheBatchThere)
{
  const QStringList files{"a", "b", "c", "d", "e"};
  const QStringList apply = QStringList{"--apply", "--prefix", "x_"} + files;
  // prefixedAfter is how many names carry "x_" after the one rename. --apply renames a single
  // file, giving 1. --undo of a batch of five puts one back, giving 4. --redo after a full undo
  // renames one again, giving 1.
  const struct {
    const char* command;
    int signal;
    qsizetype prefixedAfter;
  } cases[] = {{"--apply", SIGINT, 1},  {"--apply", SIGTERM, 1}, {"--undo", SIGINT, 4},
               {"--undo", SIGTERM, 4},  {"--redo", SIGINT, 1},   {"--redo", SIGTERM, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.command << " signal " << c.signal);
    // Each case gets a fresh tree of five files.
    TempTree tree(files);
    // Journals of this case alone.
    QTemporaryDir journals;
    // The journal folder is set here because the run lambda below does not set XDG_STATE_HOME
    // itself.
    qputenv("XDG_STATE_HOME", QFile::encodeName(journals.path()));
    // Like runIn, but it leaves XDG_STATE_HOME alone and returns only the code.
    const auto run = [&tree](const QStringList& args) {
      const QString previous = QDir::currentPath();
      QDir::setCurrent(tree.root());
      QString outText, errText;
      QTextStream out(&outText), err(&errText);
      const int code = cli::run(args, out, err);
      QDir::setCurrent(previous);
      return code;
    };
    const QString command = QLatin1String(c.command);
    if (command != QLatin1String("--apply")) {
      // --undo needs a finished batch, and --redo also needs that batch undone first. Both are
      // made in this process before the fork.
      ASSERT_EQ(run(apply), 0);
    }
    if (command == QLatin1String("--redo")) {
      ASSERT_EQ(run({"--undo"}), 0);
    }
    const Stopped s = stoppedAtFirstRename(tree, command == QLatin1String("--apply") ? apply : QStringList{command},
                                           c.signal);
    EXPECT_EQ(s.signal, c.signal) << s.err.toStdString();
    EXPECT_EQ(prefixed(tree), c.prefixedAfter);
    // The same number of items before and after shows that no file was lost or created on the way.
    EXPECT_EQ(tree.listing().size(), files.size());
    EXPECT_TRUE(s.err.contains(QStringLiteral("cancelled"))) << s.err.toStdString();
    for (const QString& name : tree.listing())
      EXPECT_FALSE(name.startsWith(QStringLiteral(".quillfern-"))) << name.toStdString();
    // What was done is taken back whole.
    EXPECT_EQ(run({"--undo"}), 0);
    // After the undo, no name carries the prefix, whatever the interrupted command had done.
    EXPECT_EQ(prefixed(tree), 0);
  }
}

// A batch whose journal cannot be read past some line: --history says it cannot be finished and what
// --undo N puts back, --finish says the same on standard error, and --undo N does it.
TEST(Cli, aDamagedJournalIsToldAlikeByHistoryFinishAndUndo)
{
  TempTree tree({"a", "b", "c"});
  ASSERT_EQ(runIn(tree, {"--apply", "--prefix", "x_", "a", "b", "c"}).code, 0);
  // The store is read with the XDG_STATE_HOME that runIn left in the environment, so it lists this
  // test's one batch.
  const std::vector<batch::JournalStore::Entry> journals = batch::JournalStore().list();
  ASSERT_EQ(journals.size(), 1u);
  const qint64 number = journals.front().number;
  {
    // Cut short before its end, then a line no version writes.
    QFile f(journals.front().path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // The journal is damaged in two steps. First the final line end is dropped. Then the text is
    // cut just after the last remaining line end, which removes the last line. For example,
    // "…\nlast\n" becomes "…\n", and an unknown line is added after it.
    QByteArray text = f.readAll();
    ASSERT_TRUE(text.endsWith('\n'));
    text.chop(1);
    text.truncate(text.lastIndexOf('\n') + 1);
    // If the cut had left an "end" line as the last one, the batch would not be incomplete, and
    // the test would not reach the damaged case.
    ASSERT_FALSE(text.endsWith("end\n"));
    text += "scrambled 7\n";
    f.resize(0);
    f.write(text);
  }
  // The phrase that --history and --finish must share, naming the batch's own number.
  const QString said = QStringLiteral("--undo %1 puts back the 3 renames").arg(number);
  const Outcome history = runIn(tree, {"--history"});
  EXPECT_EQ(history.code, 0);
  EXPECT_TRUE(history.out.contains(QStringLiteral("  3 items  interrupted  (journal damaged: line "))) << history.out.toStdString();
  EXPECT_TRUE(history.out.contains(QStringLiteral("; cannot be finished; ") + said + QStringLiteral(" recorded)")))
      << history.out.toStdString();

  const Outcome finish = runIn(tree, {"--finish"});
  EXPECT_EQ(finish.code, 1);
  EXPECT_TRUE(finish.err.contains(QStringLiteral("batch %1 cannot be finished: its journal is damaged").arg(number)))
      << finish.err.toStdString();
  EXPECT_TRUE(finish.err.contains(said)) << finish.err.toStdString();
  // --finish leaves the renamed names as they are.
  EXPECT_EQ(tree.listing(), QStringList({"x_a", "x_b", "x_c"}));

  const Outcome undo = runIn(tree, {QStringLiteral("--undo=%1").arg(number)});
  EXPECT_EQ(undo.code, 0) << undo.err.toStdString();
  EXPECT_EQ(undo.out, QStringLiteral("Batch %1 undone: 3 items.\n").arg(number));
  EXPECT_EQ(tree.listing(), QStringList({"a", "b", "c"}));
  // Once the undo has run, --history no longer reports the batch as damaged.
  EXPECT_FALSE(runIn(tree, {"--history"}).out.contains(QStringLiteral("damaged")));
}
