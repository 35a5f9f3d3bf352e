// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's whole answer, option family by option family: the built quillfern-cli run over
// real files, each row's standard output, standard error and exit status compared byte for byte.
#include "TempTree.h"
#include "itemlist/Operations.h"
#include "settings/Preferences.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qf;
using qf::testing::TempTree;

namespace {

// Ends an expected standard output that is compared only as far as it goes.
const QByteArray andMore = "<and more>";

// One run of the command line and its whole expected answer. The rows never fill listing for usage
// errors or for rows that only preview. An empty listing means the tree is not checked after that
// row.
struct Row {
  QStringList args; // "<HOME>" stands for the folder of the settings, rules and journals
  // An out that ends in andMore is compared only up to that marker. The rest of what the program
  // prints is then ignored.
  QByteArray out;   // "<TREE>" and "<HOME>" for the folders, "<DATE>" for a date and time
  QByteArray err;
  // The expected exit code. In the rows, 0 is success, 1 is a refused rename or a journal command
  // with nothing to act on, and 2 is a usage error.
  int status;
  // These are the paths as TempTree::listing gives them, relative to the tree root, with a
  // trailing slash on folders, as the untouched and applied lists show.
  QStringList listing; // the tree after the row, when given
};

// The status stays -1 when the program did not finish in time or did not exit normally. That way
// no expected status can match a crash or a hang.
struct Finished {
  int status = -1;
  QByteArray out;
  QByteArray err;
};

// The files and the home folder of the table: three files and a folder with contents, a settings
// file, a rules file, and a preset; the journals start empty.
class Fixture {
public:
  // The tree's five files also create the folders F and F/G. The body then fills the home folder,
  // which every row shares through run.
  Fixture()
      : m_tree({QStringLiteral("IMG_0001.jpg"), QStringLiteral("IMG_0002.JPG"),
                QStringLiteral("Beach Day.txt"), QStringLiteral("F/a.txt"), QStringLiteral("F/G/b.txt")})
  {
    // The rules folder sits under config. run points XDG_CONFIG_HOME at home/config, and the
    // --list-presets -v row expects the preset at exactly this path.
    QDir(m_home.path()).mkpath(QStringLiteral("config/quillfern/rules"));
    // This file lies outside the presets folder, so it is reached only through --rules
    // <HOME>/lower.qfrules. Its two rules lower the name and then add "_r", as its row shows:
    // IMG_0002.JPG becomes img_0002_r.JPG.
    write(QStringLiteral("lower.qfrules"),
          "Quillfern rules 1.0\n\nrule case\nnameCasePref=2\n\nrule prefix-suffix\naddAfterPref=\"_r\"\n");
    // The only preset, named after its file, is what --preset Camera and --list-presets find. It
    // turns "IMG_" into "Cam ".
    write(QStringLiteral("config/quillfern/rules/Camera.qfrules"),
          "Quillfern rules 1.0\n\nrule replace\noldTextPref=\"IMG_\"\nnewTextPref=\"Cam \"\n");
    // A settings file starts from the first-run defaults, with the Prefix/Suffix tab and a prefix
    // of "saved ". The rows that pass --settings <HOME>/prefs read it, and those rows expect
    // "saved " in front of each name.
    PreferencesRecord saved;
    saved.resetToFirstRunDefaults();
    saved.settings.defaultTab = PrefixSuffixTab;
    saved.settings.addBeforePref = QStringLiteral("saved ");
    saved.filePath = m_home.filePath(QStringLiteral("prefs"));
    // A failed save fails the test here, instead of surfacing later as a puzzling mismatch in the
    // --settings rows.
    EXPECT_TRUE(saved.save(saved.settings));
  }

  const TempTree& tree() const { return m_tree; }

  // Starts the built program in the tree's root, so relative PATHs in the rows name the tree's
  // files. It waits for the program to end and returns its status and both outputs with folders
  // and dates masked.
  Finished run(const QStringList& args) const
  {
    QStringList given;
    for (const QString& arg : args)
      given << QString(arg).replace(QStringLiteral("<HOME>"), m_home.path());
    QProcess process;
    process.setWorkingDirectory(m_tree.root());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANGUAGE=en keeps the messages in English, the language of the expected texts.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    // Journals go under home/state, so batches from the user or from earlier runs never show in
    // --history or --undo.
    env.insert(QStringLiteral("XDG_STATE_HOME"), m_home.filePath(QStringLiteral("state")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
    // The configuration search list points at a folder that is never created. By the XDG
    // convention, only home/config is then searched for presets.
    env.insert(QStringLiteral("XDG_CONFIG_DIRS"), m_home.filePath(QStringLiteral("none")));
    process.setProcessEnvironment(env);
    // QStringLiteral needs a string literal, so QUILLFERN_CLI_PATH must be one at compile time.
    process.start(QStringLiteral(QUILLFERN_CLI_PATH), given);
    Finished r;
    // The wait is 120000 ms, two minutes. On a timeout or a crash, r keeps status -1 and empty
    // outputs.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
      return r;
    r.status = process.exitCode();
    r.out = masked(process.readAllStandardOutput());
    r.err = masked(process.readAllStandardError());
    return r;
  }

private:
  // Writes text to a file under the home folder. A failed open fails the test, and the QFile
  // closes the file when it goes out of scope.
  void write(const QString& name, const QByteArray& text)
  {
    QFile file(m_home.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  // Makes output independent of the temporary folders and of the clock. It replaces each
  // occurrence of the tree's path with <TREE>, then the home path with <HOME>, then each
  // date-and-time of the form four digits, two, two, then hh:mm:ss with <DATE>.
  QByteArray masked(QByteArray text) const
  {
    static const QRegularExpression date(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"));
    // QFile::encodeName gives the paths in the same local 8-bit encoding the program prints, so
    // the replacements work on raw bytes.
    text.replace(QFile::encodeName(m_tree.root()), "<TREE>")
        .replace(QFile::encodeName(m_home.path()), "<HOME>");
    // QRegularExpression works on QString, so the text goes to UTF-8 and back. The curly quotes in
    // some messages survive the round trip.
    return QString::fromUtf8(text).replace(date, QStringLiteral("<DATE>")).toUtf8();
  }

  // m_tree is declared before m_home, so it is built first. Both exist before the constructor body
  // writes into the home folder.
  TempTree m_tree;
  QTemporaryDir m_home;
};

// The tree with every original name, sorted, with folders ending in "/". The rows that must leave
// the disk unchanged expect this listing.
const QStringList untouched = {"Beach Day.txt", "F/",           "F/G/",        "F/G/b.txt",
                               "F/a.txt",       "IMG_0001.jpg", "IMG_0002.JPG"};
// The listing after the --apply row that adds "_v" to F, everything inside it, and IMG_0001.jpg.
// The two items that row does not name keep their names.
const QStringList applied = {"Beach Day.txt", "F_v/",           "F_v/G_v/",    "F_v/G_v/b_v.txt",
                             "F_v/a_v.txt",   "IMG_0001_v.jpg", "IMG_0002.JPG"};

} // namespace

// The rows run in order on one tree and one journal folder: the journal's commands act on the
// batches the rows before them made.
TEST(CliTable, everyOptionFamilyAnswersAsRecorded)
{
  // Every error about the options ends with this hint. Errors about a PATH or a file that cannot
  // be read, such as an empty PATH or an absent rules file, end without it.
  const QByteArray usage = "\nTry 'quillfern-cli --help' for more.\n";
  // The rows run in order, so their order matters. The --history, --undo and --redo rows act on
  // the batch made by the --apply row before them. Worked example: "--number 7:2 --digits 3"
  // starts at 7 and steps by 2, giving 007 and 009. Under "--sort name --descending", the three
  // files are numbered in the order IMG_0002, IMG_0001, Beach Day, so they get 1, 2 and 3.
  const Row rows[] = {
      // Each operation's shorthands.
      {{"-f", "IMG_", "-r", "Photo ", "--all", "IMG_0001.jpg", "IMG_0002.JPG"},
       "Photo 0001.jpg\nPhoto 0002.JPG\n",
       "",
       0,
       {}},
      {{"--first", "--find", "G", "--replace", "g", "IMG_0001.jpg"}, "IMg_0001.jpg\n", "", 0, {}},
      {{"--prefix", "x ", "--suffix", "_y", "IMG_0001.jpg", "Beach Day.txt"},
       "x IMG_0001_y.jpg\nx Beach Day_y.txt\n",
       "",
       0,
       {}},
      {{"--remove", "a", "--last", "Beach Day.txt"}, "Beach Dy.txt\n", "", 0, {}},
      {{"--strip", " a", "Beach Day.txt"}, "BechDy.txt\n", "", 0, {}},
      {{"--strip-at", "2:3", "Beach Day.txt"}, "Bh Day.txt\n", "", 0, {}},
      {{"--case-name", "upper", "--case-ext", "lower", "IMG_0002.JPG", "Beach Day.txt"},
       "IMG_0002.jpg\nBEACH DAY.txt\n",
       "",
       0,
       {}},
      {{"--number", "7:2", "--digits", "3", "--separator", "_", "--before", "IMG_0001.jpg", "IMG_0002.JPG"},
       "007_IMG_0001.jpg\n009_IMG_0002.JPG\n",
       "",
       0,
       {}},
      {{"--number", "1", "--replace-name", "IMG_0001.jpg", "IMG_0002.JPG"}, "1.jpg\n2.JPG\n", "", 0, {}},
      {{"--number", "1", "--remove-numbers", "--no-extension", "IMG_0001.jpg"}, "IMG_.jpg1\n", "", 0, {}},
      // The settings' own terms.
      {{"--tab", "1", "--set", "addBeforePref= a ", "--keep-spaces", "IMG_0001.jpg"},
       " a IMG_0001.jpg\n",
       "",
       0,
       {}},
      {{"--tab", "prefix-suffix", "--set", "addAfterPref=-s", "IMG_0001.jpg"}, "IMG_0001-s.jpg\n", "", 0, {}},
      {{"--set=defaultTab=4", "--set", "nameCasePref=3", "IMG_0001.jpg"}, "IMG_0001.jpg\n", "", 0, {}},
      {{"--settings", "<HOME>/prefs", "IMG_0001.jpg"}, "saved IMG_0001.jpg\n", "", 0, {}},
      {{"--settings", "<HOME>/prefs", "--set", "addAfterPref=_z", "Beach Day.txt"},
       "saved Beach Day_z.txt\n",
       "",
       0,
       {}},
      // Rules.
      {{"--prefix", "a_", "--then", "--case-name", "upper", "--then", "--number", "1", "--separator", "-",
        "IMG_0001.jpg", "Beach Day.txt"},
       "A_IMG_0001-1.jpg\nA_BEACH DAY-2.txt\n",
       "",
       0,
       {}},
      {{"--steps", "--prefix", "a_", "--then", "--case-name", "upper", "IMG_0001.jpg"},
       "IMG_0001.jpg -> a_IMG_0001.jpg -> A_IMG_0001.jpg\n",
       "",
       0,
       {}},
      {{"--rules", "<HOME>/lower.qfrules", "IMG_0002.JPG"}, "img_0002_r.JPG\n", "", 0, {}},
      {{"--print-rules", "--rules", "<HOME>/lower.qfrules", "--then", "--number", "3:2"},
       "Quillfern rules 1.0\n\nrule case\nnameCasePref=2\n\nrule prefix-suffix\naddAfterPref=\"_r\"\n\nrule "
       "number\nstartNumPref=\"3\"\nincrementNumPref=\"2\"\n",
       "",
       0,
       {}},
      {{"--preset", "Camera", "--then", "--suffix", "_z", "IMG_0001.jpg"}, "Cam 0001_z.jpg\n", "", 0, {}},
      {{"--list-presets"}, "Camera\n", "", 0, {}},
      {{"--list-presets", "-v"}, "Camera\t<HOME>/config/quillfern/rules/Camera.qfrules\n", "", 0, {}},
      // Folder scopes, over a folder with files and a file.
      {{"--scope", "0", "--prefix", "x_", "F", "IMG_0001.jpg"}, "x_F\nx_IMG_0001.jpg\n", "", 0, {}},
      {{"--scope", "1", "--prefix", "x_", "F", "IMG_0001.jpg"},
       "x_F\nx_IMG_0001.jpg\n",
       "Inside the listed folders: 3 items will be renamed.\n",
       0,
       {}},
      {{"--scope", "2", "--prefix", "x_", "F", "IMG_0001.jpg"},
       "x_IMG_0001.jpg\n",
       "Inside the listed folders: 2 items will be renamed.\n",
       0,
       {}},
      {{"--contents", "--prefix", "x_", "-v", "F"},
       "F/a.txt -> F/x_a.txt\nF/G/b.txt -> F/G/x_b.txt\nF/G -> F/x_G\nF -> x_F\n",
       "Inside the listed folders: 3 items will be renamed.\n",
       0,
       {}},
      {{"--contents-only", "--case-name", "upper", "-v", "F"},
       "F/a.txt -> F/A.txt\nF/G/b.txt -> F/G/B.txt\n",
       "Inside the listed folders: 2 items will be renamed.\n",
       0,
       {}},
      // Order and rows.
      {{"--sort", "name", "--descending", "--number", "1", "IMG_0002.JPG", "Beach Day.txt", "IMG_0001.jpg"},
       "IMG_00021.JPG\nIMG_00012.jpg\nBeach Day3.txt\n",
       "",
       0,
       {}},
      {{"--sort", "natural", "--number", "1", "IMG_0002.JPG", "Beach Day.txt", "IMG_0001.jpg"},
       "Beach Day1.txt\nIMG_00012.jpg\nIMG_00023.JPG\n",
       "",
       0,
       {}},
      {{"-0", "--suffix", "_n", "IMG_0001.jpg", "IMG_0002.JPG"},
       QByteArrayLiteral("IMG_0001_n.jpg\0IMG_0002_n.JPG\0"),
       "",
       0,
       {}},
      {{"-v0", "--suffix", "_n", "IMG_0001.jpg"},
       QByteArrayLiteral("IMG_0001.jpg -> IMG_0001_n.jpg\0"),
       "",
       0,
       {}},
      // What the preview warns of.
      {{"-f", "0001", "-r", "0002", "IMG_0001.jpg", "IMG_0002.JPG"},
       "IMG_0002.jpg\nIMG_0002.JPG\n",
       "These settings will result in duplicate file names. Some files will not be renamed.\n",
       0,
       {}},
      {{"-f", "2.JPG", "-r", "1.jpg", "IMG_0002.JPG"},
       "IMG_0001.jpg\n",
       "quillfern-cli: would not rename \"<TREE>/IMG_0002.JPG\" to \"IMG_0001.jpg\": an item named "
       "“IMG_0001.jpg” already exists\n",
       0,
       untouched},
      // The journal's commands with no batch yet.
      {{"--history"}, "", "", 0, {}},
      {{"--undo"}, "", "quillfern-cli: there is no batch to undo\n", 1, {}},
      {{"--redo"}, "", "quillfern-cli: there is no undone batch to redo\n", 1, {}},
      {{"--finish"}, "", "quillfern-cli: there is no interrupted batch to finish\n", 1, {}},
      // A batch, then back and forth.
      {{"--apply", "-v", "--contents", "--suffix", "_v", "F", "IMG_0001.jpg"},
       "F/a.txt -> F/a_v.txt\nF/G/b.txt -> F/G/b_v.txt\nF/G -> F/G_v\nF -> F_v\nIMG_0001.jpg -> "
       "IMG_0001_v.jpg\n",
       "",
       0,
       applied},
      {{"--history"}, "1  <DATE>  5 items  done\n", "", 0, {}},
      {{"--undo"}, "Batch 1 undone: 5 items.\n", "", 0, untouched},
      {{"--history"}, "1  <DATE>  5 items  undone\n", "", 0, {}},
      {{"--redo"}, "Batch 1 redone: 5 items.\n", "", 0, applied},
      {{"--finish"}, "", "quillfern-cli: there is no interrupted batch to finish\n", 1, {}},
      {{"--undo=1"}, "Batch 1 undone: 5 items.\n", "", 0, untouched},
      {{"--undo", "5"}, "", "quillfern-cli: there is no such batch to undo\n", 1, {}},
      {{"--apply", "-f", "2.JPG", "-r", "1.jpg", "IMG_0002.JPG", "Beach Day.txt"},
       "",
       "quillfern-cli: cannot rename \"<TREE>/IMG_0002.JPG\" to \"IMG_0001.jpg\": an item named "
       "“IMG_0001.jpg” already exists\n",
       1,
       untouched},
      {{"--history"}, "1  <DATE>  5 items  undone\n", "", 0, {}},
      // Help and version.
      {{"--help"}, "Usage: quillfern-cli [OPTION]... [--] PATH...\n" + andMore, "", 0, {}},
      {{"-V"}, "quillfern-cli " + andMore, "", 0, {}},
      {{"--words", "--sort"}, "name\ncreated\nmodified\nsize\ntype\nnatural\n", "", 0, {}},
      // Usage errors, one of each kind.
      {{"--bogus", "IMG_0001.jpg"}, "", "quillfern-cli: unknown option --bogus" + usage, 2, {}},
      {{"-x", "IMG_0001.jpg"}, "", "quillfern-cli: unknown option -x" + usage, 2, {}},
      {{"--tab", "9", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --tab must be a number from 0 to 5, got \"9\"" + usage,
       2,
       {}},
      {{"--scope", "3", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --scope must be 0, 1 or 2, got \"3\"" + usage,
       2,
       {}},
      {{"--sort", "colour", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --sort must be name, natural, created, modified, size or type, got \"colour\"" + usage,
       2,
       {}},
      {{"--number", "100000", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --number takes START and STEP from 0 to 99999, got \"100000\"" + usage,
       2,
       {}},
      {{"--undo=x"},
       "",
       "quillfern-cli: --undo takes a batch's number (see --history), got \"x\"" + usage,
       2,
       {}},
      {{"--tab"}, "", "quillfern-cli: option --tab needs a value" + usage, 2, {}},
      {{"--help=1"}, "", "quillfern-cli: option --help takes no value" + usage, 2, {}},
      {{"--find", "a", "--prefix", "b", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --find (Replace) and --prefix (Prefix/Suffix) belong to different tabs; one call runs "
       "one operation" +
           usage,
       2,
       {}},
      {{"--tab", "0", "--prefix", "b", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --prefix belongs to the Prefix/Suffix tab, but --tab says Replace" + usage,
       2,
       {}},
      {{"--first", "--last", "--find", "a", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --first and --last contradict each other" + usage,
       2,
       {}},
      {{"--prefix", "a", ""},
       "",
       "quillfern-cli: a PATH is empty (an unset variable?); it names no file or folder\n",
       2,
       {}},
      {{"--prefix", "a", "/"},
       "",
       "quillfern-cli: \"/\" is the root folder, whose name never changes; name the items inside it "
       "instead\n",
       2,
       {}},
      {{"--prefix", "a", "absent.txt"}, "", "quillfern-cli: \"absent.txt\" does not exist\n", 2, {}},
      {{"--prefix", "a"}, "", "quillfern-cli: no files or folders given" + usage, 2, {}},
      {{"--set", "nameCasePref=9", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --set nameCasePref=9: nameCasePref is a row of its popup, 0 to 5" + usage,
       2,
       {}},
      {{"--set", "noSuchPref=1", "IMG_0001.jpg"},
       "",
       "quillfern-cli: unknown settings field \"noSuchPref\" (see --help for the field names)" + usage,
       2,
       {}},
      {{"--set", "nameCasePref", "IMG_0001.jpg"},
       "",
       "quillfern-cli: option --set needs FIELD=VALUE, got \"nameCasePref\"" + usage,
       2,
       {}},
      {{"--settings", "<HOME>/absent", "IMG_0001.jpg"},
       "",
       "quillfern-cli: cannot read the settings file \"<HOME>/absent\": No such file or directory\n",
       2,
       {}},
      {{"--descending", "--prefix", "a", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --descending needs --sort" + usage,
       2,
       {}},
      {{"--undo", "--apply"},
       "",
       "quillfern-cli: --undo, --redo, --finish and --history take no PATH and no --apply" + usage,
       2,
       {}},
      {{"--history", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --undo, --redo, --finish and --history take no PATH and no --apply" + usage,
       2,
       {}},
      {{"--steps", "--apply", "--prefix", "a", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --steps only previews; it takes no --apply" + usage,
       2,
       {}},
      {{"--then", "--prefix", "a", "IMG_0001.jpg"},
       "",
       "quillfern-cli: rule 1 is empty: --then stands between the options of two rules, never at the start, "
       "at the end or twice in a row" +
           usage,
       2,
       {}},
      {{"--rules", "<HOME>/lower.qfrules", "--prefix", "a", "IMG_0001.jpg"},
       "",
       "quillfern-cli: --rules gives rules of its own: put --then between it and the options of another "
       "rule" +
           usage,
       2,
       {}},
      {{"--preset", "Nope", "IMG_0001.jpg"},
       "",
       "quillfern-cli: There is no preset named \"Nope\".\n",
       2,
       {}},
      {{"--rules", "<HOME>/absent.qfrules", "IMG_0001.jpg"},
       "",
       "quillfern-cli: cannot read the rules file <HOME>/absent.qfrules: No such file or directory\n",
       2,
       {}},
      {{"--set", "replaceRegexPref=true", "-f", "a(", "IMG_0001.jpg"},
       "",
       "quillfern-cli: the regular expression \"a(\" does not compile: missing closing parenthesis at "
       "position 3\n",
       2,
       {}},
  };
  // There is one fixture for the whole table. Its tree and journal folder carry over from row to
  // row, which the journal rows rely on. run is const, so a const fixture is enough.
  const Fixture fixture;
  for (const Row& row : rows) {
    // A failing check then names the arguments of its row.
    SCOPED_TRACE(row.args.join(u' ').toStdString());
    const Finished r = fixture.run(row.args);
    EXPECT_EQ(r.status, row.status);
    // "whole" is false only for rows ending in andMore. For those, only the text before the marker
    // is kept as the expected output.
    const bool whole = !row.out.endsWith(andMore);
    const QByteArray out = whole ? row.out : row.out.chopped(andMore.size());
    // As text, so that a difference shows as one.
    EXPECT_EQ((whole ? r.out : r.out.first(std::min(r.out.size(), out.size()))).toStdString(),
              out.toStdString());
    // Standard error is always compared whole. A row with an empty err expects the program to
    // print nothing there.
    EXPECT_EQ(r.err.toStdString(), row.err.toStdString());
    // Only rows that give a listing look at the disk, so preview rows cost no directory walk.
    if (!row.listing.isEmpty()) {
      EXPECT_EQ(fixture.tree().listing(), row.listing);
    }
  }
}
