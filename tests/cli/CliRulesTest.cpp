// SPDX-License-Identifier: GPL-3.0-or-later
// quillfern-cli with several rules: --then, rules files, presets, --steps, run in-process on real
// temporary folders with their own configuration and state folders.
#include "cli/CliRun.h"

#include "TempTree.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace qf;
using qf::testing::TempTree;

namespace {

// What one in-process run returned: the exit code from cli::run and everything it wrote to its
// output and error streams.
struct Outcome {
  int code = -1;
  QString out;
  QString err;
};

// The photos of a camera import, and a folder with one inside. Presets live in the tree's "config"
// (the user's) and "system" (read only); journals in its "state".
class CliRules : public ::testing::Test {
protected:
  // Each test gets a fresh tree with three photos in its root and one inside F. The configuration
  // and state folders named below need not exist yet; tests add presets under config or system as
  // they need them, and the journal appears under state only when a rename is applied.
  CliRules()
      : tree({QStringLiteral("a (draft).JPG"), QStringLiteral("b.JPG"), QStringLiteral("c.JPG"),
              QStringLiteral("F/in.JPG")})
  {
    // Pointing the user's configuration into the tree is what lets a file added at
    // config/quillfern/rules/NAME.qfrules be found by --preset NAME and listed by --list-presets.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tree.abs(QStringLiteral("config"))));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(tree.abs(QStringLiteral("system"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(tree.abs(QStringLiteral("state"))));
  }
  // Clears the two configuration variables; every fixture's constructor sets all three again
  // before its test runs.
  ~CliRules() override
  {
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_CONFIG_DIRS");
  }

  // Runs the CLI in this process, with the tree as the current directory so relative items such as
  // "b.JPG" and "../rules" resolve inside it.
  Outcome run(const QStringList& args)
  {
    // The current directory belongs to the whole test process, so it is put back after the run for
    // the tests that follow.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(tree.root());
    Outcome o;
    QTextStream out(&o.out), err(&o.err);
    // The exit code is what the tests check: 0 for a finished run, 2 when nothing was renamed
    // because of a usage or rules error.
    o.code = cli::run(args, out, err);
    QDir::setCurrent(previous);
    return o;
  }

  // The photos and the folder, without the configuration and state folders.
  QStringList photos() const
  {
    // Filters out everything under config, system and state, so a before/after comparison sees
    // only the photos. Adding presets or writing a journal therefore never changes this listing.
    QStringList listing = tree.listing();
    listing.removeIf([](const QString& path) {
      return path.startsWith(QLatin1String("config")) || path.startsWith(QLatin1String("system")) ||
             path.startsWith(QLatin1String("state"));
    });
    return listing;
  }

  // Built before the constructor's body runs, so tree.abs can already be used there to set the
  // environment.
  TempTree tree;
};

// Only the three loose photos; F is not named, so its contents stay as they were.
const QStringList photoArgs = {"a (draft).JPG", "b.JPG", "c.JPG"};
// Remove " (draft)", lower-case the extension, then number from 1 with three digits after "_".
const QStringList cameraImport = {"-f",     " (draft)", "-r", "",         "--then", "--case-ext",  "lower",
                                  "--then", "--number", "1",  "--digits", "3",      "--separator", "_"};

// One preview case: its name becomes the test's name, args is the whole command line, and out is
// the exact standard output expected.
struct SegmentCase {
  const char* name;
  QStringList args;
  QString out;
};

// Lets gtest name a failing case by its label instead of dumping the struct's bytes.
void PrintTo(const SegmentCase& c, std::ostream* os)
{
  *os << c.name;
}

// Adds the parameter to the fixture, so each case gets its own tree and environment.
class CliRuleSegments : public CliRules, public ::testing::WithParamInterface<SegmentCase> {};

} // namespace

// Without --apply the run only prints the new names: photos() must be unchanged. For cameraImport,
// "a (draft).JPG" loses " (draft)" to give "a.JPG", its extension is lower-cased to "a.jpg", and
// the counter adds "_001" to give "a_001.jpg". "b.JPG" still gets 002 from the third rule.
TEST_P(CliRuleSegments, eachRuleWorksOnTheNamesTheOneBeforeGave)
{
  const QStringList before = photos();
  const Outcome o = run(GetParam().args);
  EXPECT_EQ(o.code, 0) << o.err.toStdString();
  EXPECT_EQ(o.out, GetParam().out);
  EXPECT_EQ(photos(), before);
}

// In twoCounters the first rule turns b and c into b1 and c2. The second counts 7, 9 and puts its
// number before the name with "-", so the expected output reads "7:2" as start 7 and step 2.
INSTANTIATE_TEST_SUITE_P(
    Chains, CliRuleSegments,
    ::testing::Values(
        // b is numbered though the first rule left its name as it was.
        SegmentCase{"cameraImport", cameraImport + photoArgs, "a_001.jpg\nb_002.jpg\nc_003.jpg\n"},
        SegmentCase{"prefixThenUpper",
                    {"--prefix", "x", "--then", "--case-name", "upper", "a (draft).JPG"},
                    "XA (DRAFT).JPG\n"},
        SegmentCase{"upperThenPrefix",
                    {"--case-name", "upper", "--then", "--prefix", "x", "a (draft).JPG"},
                    "xA (DRAFT).JPG\n"},
        // The second rule starts from the defaults, not from the first rule's prefix.
        SegmentCase{"eachRuleFromTheBase",
                    {"--prefix", "x", "--then", "--tab", "1", "--suffix", "y", "b.JPG"},
                    "xby.JPG\n"},
        SegmentCase{"setBelongsToItsRule",
                    {"--tab", "1", "--set", "addBeforePref=p", "--then", "--set", "addAfterPref=s", "--tab",
                     "prefix-suffix", "b.JPG"},
                    "pbs.JPG\n"},
        // Two Number rules, each with its own counter.
        SegmentCase{
            "twoCounters",
            {"--number", "1", "--then", "--number", "7:2", "--before", "--separator", "-", "b.JPG", "c.JPG"},
            "7-b1.JPG\n9-c2.JPG\n"},
        // --sort, --descending and -0 in the second rule are the run's.
        SegmentCase{"runOptionsAnywhere",
                    {"--suffix", "_s", "--then", "--sort", "name", "--descending", "-0", "--case-ext",
                     "lower", "b.JPG", "c.JPG"},
                    QString::fromLatin1("c_s.jpg\0b_s.jpg\0", 16)},
        // The folder scope given in the second rule renames the folder's contents for both rules.
        SegmentCase{"scopeAnywhere",
                    {"--suffix", "_s", "--then", "--contents", "-v", "--case-ext", "lower", "F"},
                    "F/in.JPG -> F/in_s.jpg\nF -> F_s\n"},
        SegmentCase{
            "scopeFieldAnywhere",
            {"--suffix", "_s", "--then", "--set", "renameOptionsPref=2", "-v", "--case-ext", "lower", "F"},
            "F/in.JPG -> F/in_s.jpg\n"},
        SegmentCase{"steps", cameraImport + QStringList{"--steps"} + photoArgs,
                    "a (draft).JPG -> a.JPG -> a.jpg -> a_001.jpg\nb.JPG -> b.JPG -> b.jpg -> b_002.jpg\n"
                    "c.JPG -> c.JPG -> c.jpg -> c_003.jpg\n"},
        SegmentCase{"stepsNulEnded",
                    {"--steps", "-0", "--suffix", "_s", "--then", "--case-ext", "lower", "b.JPG", "c.JPG"},
                    QStringLiteral("b.JPG -> b_s.JPG -> b_s.jpg") + QChar(u'\0') +
                        QStringLiteral("c.JPG -> c_s.JPG -> c_s.jpg") + QChar(u'\0')},
        SegmentCase{"stepsOfOneRule", {"--steps", "--suffix", "_s", "b.JPG"}, "b.JPG -> b_s.JPG\n"}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.name); });

// Three rules over three photos are applied as one batch: the journal gets one entry and a single
// --undo restores every name.
TEST_F(CliRules, aChainIsOneBatchThatOneUndoReverts)
{
  const QStringList before = photos();
  const Outcome applied = run(QStringList{"--apply"} + cameraImport + photoArgs);
  ASSERT_EQ(applied.code, 0) << applied.err.toStdString();
  EXPECT_EQ(photos(), (QStringList{"F/", "F/in.JPG", "a_001.jpg", "b_002.jpg", "c_003.jpg"}));

  const Outcome history = run({"--history"});
  // A single line in --history means exactly one batch was recorded, not one per rule.
  EXPECT_EQ(history.out.count(u'\n'), 1) << history.out.toStdString();
  EXPECT_TRUE(history.out.contains(QLatin1String("3 items  done"))) << history.out.toStdString();

  const Outcome undone = run({"--undo"});
  EXPECT_EQ(undone.code, 0) << undone.err.toStdString();
  EXPECT_EQ(photos(), before);
}

// --print-rules writes what --rules and --preset read back, with more rules after them.
TEST_F(CliRules, savedRulesStandWhereTheyAreGiven)
{
  // The printed rules begin with the format header. The same text is then saved as a plain file in
  // the tree, as a user preset and as a system preset.
  const Outcome printed = run(QStringList{"--print-rules"} + cameraImport);
  ASSERT_EQ(printed.code, 0) << printed.err.toStdString();
  EXPECT_TRUE(printed.out.startsWith(QLatin1String("Quillfern rules 1"))) << printed.out.toStdString();
  tree.add(QStringLiteral("camera.qfrules"), printed.out.toUtf8());
  tree.add(QStringLiteral("config/quillfern/rules/Camera import.qfrules"), printed.out.toUtf8());
  tree.add(QStringLiteral("system/quillfern/rules/Shared.qfrules"), printed.out.toUtf8());

  const QStringList more = {"--then", "--prefix", "X"};
  // The reference result: the same rules typed out, then one more rule adding "X". Each saved form
  // below must give identical output and errors.
  const Outcome given = run(cameraImport + more + photoArgs);
  ASSERT_EQ(given.out, "Xa_001.jpg\nXb_002.jpg\nXc_003.jpg\n");
  for (const QStringList& saved :
       {QStringList{"--rules", "camera.qfrules"}, QStringList{"--preset", "Camera import"},
        QStringList{"--preset", "Shared"}}) {
    const Outcome o = run(saved + more + photoArgs);
    EXPECT_EQ(o.code, 0) << o.err.toStdString();
    EXPECT_EQ(o.out, given.out) << saved.join(u' ').toStdString();
    EXPECT_EQ(o.err, given.err);
  }
  // Rules before the saved ones, and the file printed again from the file.
  EXPECT_EQ(run(QStringList{"--prefix", "Y", "--then", "--rules", "camera.qfrules"} + photoArgs).out,
            "Ya_001.jpg\nYb_002.jpg\nYc_003.jpg\n");
  // Printing the rules read from the file gives back the same text, so a save, load and save round
  // trip is stable.
  EXPECT_EQ(run({"--print-rules", "--rules", "camera.qfrules"}).out, printed.out);

  // The expected output lists the user's preset before the system one. With -v each name is
  // followed by a tab and its file's absolute path, and with -0 each entry ends in NUL instead of
  // a line feed.
  EXPECT_EQ(run({"--list-presets"}).out, "Camera import\nShared\n");
  EXPECT_EQ(run({"--list-presets", "-v", "-0"}).out,
            "Camera import\t" + tree.abs(QStringLiteral("config/quillfern/rules/Camera import.qfrules")) +
                QChar(u'\0') + "Shared\t" +
                tree.abs(QStringLiteral("system/quillfern/rules/Shared.qfrules")) + QChar(u'\0'));
  // The completion's list of names.
  EXPECT_EQ(run({"--words", "--preset"}).out, "Camera import\nShared\n");
}

// What a file holds that this version does not know: a preview says where and goes on without
// it; --apply refuses the whole run, but not for a rule that is switched off.
TEST_F(CliRules, aPreviewWarnsOfWhatItDoesNotKnowAndARenameRefusesIt)
{
  tree.add(QStringLiteral("newer.qfrules"), "Quillfern rules 1.4\n"
                                            "rule prefix-suffix\n"
                                            "addAfterPref=\"_s\"\n"
                                            "sparkleLevel=3\n"
                                            "rule sparkle\n"
                                            "rule case off\n"
                                            "nameCasePref=9\n"
                                            "rule case\n"
                                            "extensionCasePref=2\n");
  const Outcome preview = run({"--rules", "newer.qfrules", "b.JPG"});
  EXPECT_EQ(preview.code, 0);
  EXPECT_EQ(preview.out, "b_s.jpg\n");
  for (const char* line : {"newer.qfrules:4: ", "newer.qfrules:5: ", "newer.qfrules:7: "})
    EXPECT_TRUE(preview.err.contains(QLatin1String(line))) << line << '\n' << preview.err.toStdString();

  const QStringList before = photos();
  const Outcome applied = run({"--apply", "--rules", "newer.qfrules", "b.JPG"});
  EXPECT_EQ(applied.code, 2);
  EXPECT_TRUE(applied.err.contains(QLatin1String("newer.qfrules:4: "))) << applied.err.toStdString();
  EXPECT_TRUE(applied.err.contains(QLatin1String("newer.qfrules:5: "))) << applied.err.toStdString();
  EXPECT_FALSE(applied.err.contains(QLatin1String("newer.qfrules:7: "))) << applied.err.toStdString();
  EXPECT_EQ(photos(), before);
  // A refused --apply wrote no journal, so no state folder was created.
  EXPECT_FALSE(tree.exists(QStringLiteral("state")));
}

// A popup row its popup does not have is refused by the preview as by --apply, with the same words:
// no preview shows names that no rename would make.
TEST_F(CliRules, aRowOutOfItsPopupIsRefusedByThePreviewAsByARename)
{
  // digitsMenuPref is out of the popup's rows 0 to 3. The preview and --apply must both exit 2,
  // print no names and give identical error text.
  tree.add(QStringLiteral("digits.qfrules"), "Quillfern rules 1.0\n"
                                             "rule number\n"
                                             "digitsMenuPref=7\n");
  const QStringList before = photos();
  const Outcome preview = run({"--rules", "digits.qfrules", "b.JPG"});
  const Outcome applied = run({"--apply", "--rules", "digits.qfrules", "b.JPG"});
  for (const Outcome* o : {&preview, &applied}) {
    EXPECT_EQ(o->code, 2);
    EXPECT_EQ(o->out, QString());
    EXPECT_TRUE(o->err.contains(QLatin1String("digits.qfrules:3: digitsMenuPref=7: digitsMenuPref is a row of "
                                              "its popup, 0 to 3")))
        << o->err.toStdString();
  }
  EXPECT_EQ(preview.err, applied.err);
  EXPECT_EQ(photos(), before);
}

namespace {

// One usage error; "says" need only appear somewhere in the error output.
struct UsageCase {
  const char* name;
  QStringList args;
  const char* says; // a part of the message
};

void PrintTo(const UsageCase& c, std::ostream* os)
{
  *os << c.name;
}

class CliRuleErrors : public CliRules, public ::testing::WithParamInterface<UsageCase> {};

} // namespace

// The fixture files cover each way a rules file can be unusable: no header, a newer major version,
// and an unreadable header in a user preset. Each case runs once as a preview and once with
// --apply. Both runs must exit 2, print nothing on standard output, leave the photos alone and
// never create the journal's state folder.
TEST_P(CliRuleErrors, renameNothingAndExitTwo)
{
  tree.add(QStringLiteral("notrules.qfrules"), "rule replace\n");
  tree.add(QStringLiteral("future.qfrules"), "Quillfern rules 2.0\nrule replace\n");
  tree.add(QStringLiteral("config/quillfern/rules/Broken.qfrules"), "Quillfern rules 7\n");
  const QStringList before = photos();
  for (const bool apply : {false, true}) {
    const Outcome o = run((apply ? QStringList{"--apply"} : QStringList{}) + GetParam().args);
    EXPECT_EQ(o.code, 2) << apply << ' ' << o.out.toStdString();
    EXPECT_TRUE(o.err.contains(QLatin1String(GetParam().says))) << apply << ' ' << o.err.toStdString();
    EXPECT_TRUE(o.out.isEmpty()) << o.out.toStdString();
    EXPECT_EQ(photos(), before);
  }
  EXPECT_FALSE(tree.exists(QStringLiteral("state")));
}

// Several cases name a preset or rules file that is broken or missing but expect a message about
// option placement instead, such as "--then" or "go alone". In the three rule-emptiness cases,
// --then with nothing after it, two --then in a row, and run options such as --contents and --sort
// alone all count as an empty rule.
INSTANTIATE_TEST_SUITE_P(
    Usage, CliRuleErrors,
    ::testing::Values(
        UsageCase{"twoTabsInOneRule",
                  {"--suffix", "x", "--then", "--prefix", "y", "--find", "z", "b.JPG"},
                  "one rule runs one operation (--then starts the next rule)"},
        UsageCase{"tabAgainstShorthand",
                  {"--suffix", "x", "--then", "--tab", "0", "--prefix", "y", "b.JPG"},
                  "--prefix belongs to the Prefix/Suffix tab, but --tab says Replace"},
        UsageCase{"leadingThen", {"--then", "--suffix", "x", "b.JPG"}, "rule 1 is empty"},
        UsageCase{"trailingThen", {"--suffix", "x", "--then", "b.JPG"}, "rule 2 is empty"},
        UsageCase{
            "thenThen", {"--suffix", "x", "--then", "--then", "--prefix", "y", "b.JPG"}, "rule 2 is empty"},
        UsageCase{"runOptionsOnlyAreNoRule",
                  {"--suffix", "x", "--then", "--contents", "--sort", "name", "b.JPG"},
                  "rule 2 is empty"},
        UsageCase{"unknownPreset", {"--preset", "Nowhere", "b.JPG"}, "Nowhere"},
        UsageCase{
            "unreadablePreset", {"--suffix", "x", "--then", "--preset", "Broken", "b.JPG"}, "Broken.qfrules"},
        UsageCase{"presetOutOfItsFolder", {"--preset", "../rules/Broken", "b.JPG"}, "cannot contain"},
        UsageCase{"missingRulesFile", {"--rules", "missing.qfrules", "b.JPG"}, "missing.qfrules"},
        UsageCase{"rulesFileIsAFolder", {"--rules", "F", "b.JPG"}, "F"},
        UsageCase{"notARulesFile", {"--rules", "notrules.qfrules", "b.JPG"}, "notrules.qfrules"},
        UsageCase{"newerFormat", {"--rules", "future.qfrules", "b.JPG"}, "future.qfrules:1: "},
        UsageCase{"optionsBesideAPreset", {"--preset", "Broken", "--suffix", "x", "b.JPG"}, "--then"},
        UsageCase{"twoFilesInOneRule", {"--rules", "a.qfrules", "--rules", "b.qfrules", "b.JPG"}, "--then"},
        UsageCase{"patternOfASecondRule",
                  {"--suffix", "x", "--then", "--set", "replaceRegexPref=true", "--find", "(", "b.JPG"},
                  "does not compile"},
        UsageCase{"printRulesWithAPath", {"--print-rules", "--suffix", "x", "b.JPG"}, "--print-rules"},
        UsageCase{"journalCommandAlone", {"--undo", "--preset", "Broken"}, "go alone"},
        UsageCase{"stepsOnlyPreview", {"--steps", "--apply", "--suffix", "x", "b.JPG"}, "--steps"}),
    [](const ::testing::TestParamInfo<UsageCase>& info) { return std::string(info.param.name); });
