// SPDX-License-Identifier: GPL-3.0-or-later
// The built quillfern-cli executable, run as a user would run it.
#include "TempTree.h"
#include "itemlist/Operations.h"
#include "rename/Tags.h"
#include "settings/Preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <termios.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qf;
using qf::testing::TempTree;

namespace {

struct Finished {
  int code = -1;
  QByteArray out;
  QByteArray err;
};

// Each test keeps its batches' journals to itself.
QString privateStateFolder()
{
  static QTemporaryDir dir;
  return dir.filePath(QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()));
}

Finished cli(const TempTree& tree, const QStringList& args,
             const QString& program = QStringLiteral(QUILLFERN_CLI_PATH), const QString& language = {})
{
  QProcess process;
  process.setWorkingDirectory(tree.root());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_STATE_HOME"), privateStateFolder());
  if (!language.isEmpty())
    env.insert(QStringLiteral("LANGUAGE"), language);
  process.setProcessEnvironment(env);
  process.start(program, args);
  Finished r;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
    return r;
  r.code = process.exitCode();
  r.out = process.readAllStandardOutput();
  r.err = process.readAllStandardError();
  return r;
}

} // namespace

TEST(CliBinary, previewIsUtf8RowsEndedByLineFeeds)
{
  TempTree tree({QStringLiteral("Ärger.txt"), QStringLiteral("b.txt")});
  const Finished r = cli(tree, {"--tab", "1", "--set", "addBeforePref=→ ", "--set", "prefixLeadingPref=false",
                                "Ärger.txt", "b.txt"});
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(r.out, QByteArray("→ Ärger.txt\n→ b.txt\n"));
  EXPECT_EQ(r.err, QByteArray());
  EXPECT_EQ(tree.listing(), (QStringList{"b.txt", "Ärger.txt"}));
}

// Songs, photos and videos in one folder, renamed by their own tags: a song without an artist is
// refused with its reason in the preview and in the batch, and the rest are renamed.
TEST(CliBinary, mediaTagsInPreviewAndBatch)
{
  TempTree tree;
  const QStringList songs = {"tags.flac", "id3v24.mp3", "untagged.mp3", "slash.flac"};
  const QStringList shots = {"photo.jpg", "clip.mp4", "clip.mkv"};
  for (const QString& name : songs + shots) {
    QFile file(QStringLiteral(QUILLFERN_MEDIA_DIR "/") + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    tree.add(name, file.readAll());
  }
  const QStringList music = {"--prefix", "&artist; - &title; "};
  Finished r = cli(tree, music + songs);
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(r.out, "The Quiet Ferns - Third Silence tags.flac\nSigur Rós - Hoppípolla id3v24.mp3\n"
                   "Fern_Moss - Spores slash.flac\n");
  EXPECT_TRUE(r.err.contains("untagged.mp3\": no artist in its tags\n")) << r.err.constData();

  r = cli(tree, QStringList{"--prefix", "&capturedate-year;-&capturedate-month;-&capturedate-day; "} + shots);
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(r.out, "2024-07-14 photo.jpg\n2024-07-14 clip.mp4\n2024-07-14 clip.mkv\n");

  r = cli(tree, QStringList{"--apply"} + music + songs);
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("untagged.mp3\": no artist in its tags\n")) << r.err.constData();
  EXPECT_TRUE(tree.exists("The Quiet Ferns - Third Silence tags.flac"));
  EXPECT_TRUE(tree.exists("Fern_Moss - Spores slash.flac"));
  EXPECT_TRUE(tree.exists("untagged.mp3"));

  r = cli(tree, {"--list-tags"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.contains("&artist;\tMusic: Artist\t")) << r.out.constData();
  EXPECT_EQ(r.out.count('\n'), qsizetype(std::size(tagVocabulary)));
}

TEST(CliBinary, applyRenamesAndReportsRefusals)
{
  TempTree tree({QStringLiteral("one.txt"), QStringLiteral("two.txt"), QStringLiteral("x_two.txt")});
  const Finished r = cli(tree, {"--apply", "--tab", "1", "--set", "addBeforePref=x_", "one.txt", "two.txt"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, QByteArray());
  EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
  EXPECT_TRUE(r.err.contains("two.txt\" to \"x_two.txt\"")) << r.err.constData();
  EXPECT_EQ(tree.listing(), (QStringList{"two.txt", "x_one.txt", "x_two.txt"}));
  EXPECT_EQ(tree.read(QStringLiteral("x_two.txt")), QByteArray("x_two.txt"));
}

TEST(CliBinary, usageErrorExitsWith2BeforeRenaming)
{
  TempTree tree({QStringLiteral("one.txt")});
  const Finished r =
      cli(tree, {"--apply", "--tab", "1", "--set", "addBeforePref=x_", "one.txt", "absent.txt"});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.contains("absent.txt")) << r.err.constData();
  EXPECT_EQ(tree.listing(), QStringList{QStringLiteral("one.txt")});
}

TEST(CliBinary, helpExitsWith0)
{
  TempTree tree;
  const Finished r = cli(tree, {"--help"});
  EXPECT_EQ(r.code, 0);
  EXPECT_TRUE(r.out.startsWith("Usage: quillfern-cli"));
}

// Every file's path and content, folders included: what "byte for byte" compares.
QMap<QString, QByteArray> snapshot(const TempTree& tree)
{
  QMap<QString, QByteArray> all;
  for (const QString& path : tree.listing())
    all.insert(path, path.endsWith('/') ? QByteArray() : tree.read(path));
  return all;
}

// --help is laid out for an 80-column terminal in every language.
TEST(CliBinary, helpLinesFitIn79ColumnsInEveryLanguage)
{
  TempTree tree;
  for (const char* language : {"en", "de", "fr"}) {
    const Finished r = cli(tree, {"--help"}, QStringLiteral(QUILLFERN_CLI_PATH), QLatin1String(language));
    EXPECT_EQ(r.code, 0) << language;
    EXPECT_GT(r.out.count('\n'), 100) << language;
    for (const QString& line : QString::fromUtf8(r.out).split(u'\n'))
      EXPECT_LE(line.size(), 79) << language << ": " << line.toStdString();
  }
}

TEST(CliBinary, applyThenUndoRestoresTheTreeAndHistoryTellsTheStates)
{
  TempTree tree({QStringLiteral("2.txt"), QStringLiteral("3.txt"), QStringLiteral("F/a.txt"),
                 QStringLiteral("F/G/b.txt")});
  const QMap<QString, QByteArray> before = snapshot(tree);
  // A shift (a chain) over listed files, then a folder renamed with its contents.
  Finished r = cli(tree, {"--apply", "--tab", "5", "--sort", "name", "--set", "startNumPref=3", "--set",
                          "incrementNumPref=1", "--set", "removeNumbersFirstPref=2", "2.txt", "3.txt"});
  EXPECT_EQ(r.code, 0) << r.err.constData();
  r = cli(tree, {"--apply", "--scope", "1", "--tab", "1", "--set", "addBeforePref=x_", "F"});
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(tree.listing(),
            (QStringList{"3.txt", "4.txt", "x_F/", "x_F/x_G/", "x_F/x_G/x_b.txt", "x_F/x_a.txt"}));

  r = cli(tree, {"--history"});
  EXPECT_EQ(r.code, 0);
  QList<QByteArray> lines = r.out.trimmed().split('\n');
  ASSERT_EQ(lines.size(), 2) << r.out.constData();
  EXPECT_TRUE(lines[0].startsWith("2  ") && lines[0].endsWith("4 items  done")) << lines[0].constData();
  EXPECT_TRUE(lines[1].startsWith("1  ") && lines[1].endsWith("2 items  done")) << lines[1].constData();

  EXPECT_EQ(cli(tree, {"--undo"}).code, 0);
  EXPECT_EQ(cli(tree, {"--undo"}).code, 0);
  EXPECT_EQ(snapshot(tree), before);
  r = cli(tree, {"--undo"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("no batch to undo")) << r.err.constData();
  EXPECT_TRUE(cli(tree, {"--history"}).out.contains("items  undone"));

  EXPECT_EQ(cli(tree, {"--redo"}).code, 0);
  EXPECT_EQ(tree.listing(), (QStringList{"3.txt", "4.txt", "F/", "F/G/", "F/G/b.txt", "F/a.txt"}));
  EXPECT_EQ(cli(tree, {"--finish"}).code, 1); // nothing was interrupted
}

// Undo and redo as a stack; an undo that cannot put back every name says so, with exit status 1,
// and its batch is listed as partly undone; --undo N takes up the rest.
TEST(CliBinary, redoFollowsTheStackAndAPartialUndoSaysSo)
{
  TempTree tree({QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r")});
  const auto prefix = [&tree](const char* text, const char* path) {
    return cli(tree, {"--apply", "--prefix", QString::fromLatin1(text), QString::fromLatin1(path)});
  };
  EXPECT_EQ(prefix("a_", "p").code, 0);
  EXPECT_EQ(cli(tree, {"--undo"}).code, 0);
  EXPECT_EQ(prefix("b_", "q").code, 0);
  EXPECT_EQ(cli(tree, {"--undo"}).code, 0);
  Finished r = cli(tree, {"--redo"});
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(r.out, "Batch 2 redone: 1 item.\n");
  EXPECT_EQ(tree.listing(), (QStringList{"b_q", "p", "r"}));
  r = cli(tree, {"--redo"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("no undone batch to redo")) << r.err.constData();

  EXPECT_EQ(prefix("c_", "r").code, 0);
  tree.add(QStringLiteral("r"), "somebody else's");
  r = cli(tree, {"--undo"});
  EXPECT_EQ(r.code, 1);
  EXPECT_EQ(r.out, "Batch 3 partly undone: 0 items, 1 item skipped.\n");
  EXPECT_TRUE(r.err.contains("c_r\" to \"r\"")) << r.err.constData();
  EXPECT_FALSE(r.err.contains(".quillfern-"));
  EXPECT_TRUE(cli(tree, {"--history"}).out.split('\n').front().endsWith("1 item  partly-undone"));
  // The next undo moves on to the batch before.
  r = cli(tree, {"--undo"});
  EXPECT_EQ(r.out, "Batch 2 undone: 1 item.\n");
  QFile::remove(tree.abs(QStringLiteral("r")));
  r = cli(tree, {"--undo=3"});
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(r.out, "Batch 3 undone: 1 item.\n");
  EXPECT_EQ(tree.listing(), (QStringList{"p", "q", "r"}));
  EXPECT_EQ(cli(tree, {"--undo", "x"}).code, 2);
}

// Standard error speaks the user's language; standard output, which scripts read, stays English.
// The English texts are checked whole: the translations must not have changed a byte of them.
TEST(CliBinary, standardErrorIsTranslatedAndStandardOutputIsNot)
{
  TempTree tree({QStringLiteral("p"), QStringLiteral("q")});
  const QString program = QStringLiteral(QUILLFERN_CLI_PATH);
  ASSERT_EQ(cli(tree, {"--apply", "--prefix", "a_", "p"}).code, 0);
  ASSERT_EQ(cli(tree, {"--apply", "--prefix", "b_", "q"}).code, 0);
  const struct {
    const char* language;
    QStringList args;
    int code;
    QByteArray err;
  } cases[] = {
      {"en",
       {"--undo=1"},
       1,
       "quillfern-cli: batch 1 cannot be undone before batch 2, which is newer and not undone; undo that "
       "one first\n"},
      {"de",
       {"--undo=1"},
       1,
       "quillfern-cli: Stapel 1 kann nicht vor Stapel 2 rückgängig gemacht werden, der neuer und nicht "
       "rückgängig gemacht ist; machen Sie zuerst diesen rückgängig\n"},
      {"en", {"--undo=9"}, 1, "quillfern-cli: there is no such batch to undo\n"},
      {"fr", {"--undo=9"}, 1, "quillfern-cli: il n’y a aucun lot de ce numéro à défaire\n"},
      {"en",
       {"--undo=x"},
       2,
       "quillfern-cli: --undo takes a batch's number (see --history), got \"x\"\n"
       "Try 'quillfern-cli --help' for more.\n"},
      {"en", {""}, 2, "quillfern-cli: a PATH is empty (an unset variable?); it names no file or folder\n"},
      {"fr",
       {""},
       2,
       "quillfern-cli: un PATH est vide (une variable non définie ?) ; il ne désigne aucun fichier ni "
       "dossier\n"},
      {"en",
       {"/"},
       2,
       "quillfern-cli: \"/\" is the root folder, whose name never changes; name the items inside it "
       "instead\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language + (u' ' + c.args.join(u' ')).toStdString());
    const Finished r = cli(tree, c.args, program, QLatin1String(c.language));
    EXPECT_EQ(r.code, c.code);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, QByteArray());
  }
  const Finished undone = cli(tree, {"--undo"}, program, QStringLiteral("de"));
  EXPECT_EQ(undone.code, 0);
  EXPECT_EQ(undone.out, "Batch 2 undone: 1 item.\n");
  EXPECT_EQ(undone.err, QByteArray());
}

// A PATH whose folder's name is not UTF-8 is renamed with its bytes intact, beside a UTF-8 sibling;
// a file whose own name is not UTF-8 is refused (a new name made from it would be mangled).
TEST(CliBinary, pathsThatAreNotUtf8KeepTheirBytes)
{
  TempTree tree({QStringLiteral("b.txt")});
  const QByteArray root = QFile::encodeName(tree.root());
  ASSERT_EQ(::mkdir((root + "/d\xFF").constData(), 0755), 0);
  QFile inner(QString::fromUtf8(root) + QStringLiteral("/seed"));
  ASSERT_TRUE(inner.open(QIODevice::WriteOnly));
  inner.close();
  ASSERT_EQ(::rename((root + "/seed").constData(), (root + "/d\xFF/a.txt").constData()), 0);
  ASSERT_EQ(::close(::open((root + "/odd\xFE").constData(), O_CREAT | O_WRONLY, 0644)), 0);

  // The shell hands the bytes over as they are: printf writes them, and no QString comes between.
  const Finished r =
      cli(tree,
          {"-c",
           "exec \"$0\" --apply --tab 1 --set addBeforePref=x_ \"$(printf 'd\\377/a.txt')\" b.txt "
           "\"$(printf 'odd\\376')\"",
           QStringLiteral(QUILLFERN_CLI_PATH)},
          QStringLiteral("/bin/sh"));
  EXPECT_EQ(r.code, 1) << r.err.constData();
  EXPECT_TRUE(r.err.contains("not valid UTF-8")) << r.err.constData();
  EXPECT_EQ(r.err.count('\n'), 1) << r.err.constData();
  EXPECT_EQ(::access((root + "/d\xFF/x_a.txt").constData(), F_OK), 0);
  EXPECT_EQ(::access((root + "/odd\xFE").constData(), F_OK), 0);
  EXPECT_TRUE(tree.exists(QStringLiteral("x_b.txt")));
}

// Whether bytes a person reads hold nothing that could move, recolour or clear the terminal, nor
// break or reverse a line: no control but the line feed, no bidirectional or invisible character.
bool showsSafely(const QByteArray& bytes)
{
  for (const char32_t c : QString::fromUtf8(bytes).toUcs4())
    if ((c < 0x20 && c != '\n') || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
        (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF)
      return false;
  return true;
}

// quillfern-cli with its standard output on a terminal (a pseudo-terminal in raw mode, so that the
// terminal adds no carriage returns of its own); what the terminal received.
QByteArray outputOnTerminal(const TempTree& tree, const QStringList& args)
{
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
    return "no terminal";
  const int slave = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  termios raw = {};
  ::tcgetattr(slave, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(slave, TCSANOW, &raw);
  QList<QByteArray> argv{QByteArray(QUILLFERN_CLI_PATH)};
  for (const QString& arg : args)
    argv << arg.toUtf8();
  std::vector<char*> pointers;
  for (QByteArray& arg : argv)
    pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  const QByteArray folder = QFile::encodeName(tree.root());
  const QByteArray state = QFile::encodeName(privateStateFolder());
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(slave, STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO);
    if (::chdir(folder.constData()) != 0)
      ::_exit(127);
    ::setenv("XDG_STATE_HOME", state.constData(), 1);
    ::execv(pointers.front(), pointers.data());
    ::_exit(127);
  }
  ::close(slave);
  QByteArray received;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(master, buffer, sizeof buffer);
    if (n > 0)
      received.append(buffer, n);
    else if (n < 0 && errno == EINTR)
      continue;
    else
      break; // EIO once the program has closed the terminal
  }
  ::close(master);
  int status = 0;
  ::waitpid(child, &status, 0);
  return received;
}

// A name can hold a line feed, an escape sequence and a right-to-left override. Standard error and a
// terminal show them as plain escapes; a pipe gets the name's bytes, for scripts.
TEST(CliBinary, namesReachAPersonSafelyAndAScriptAsTheyAre)
{
  const QString name = QStringLiteral("a\x1b[2J\nb\u202Etxt.exe");
  TempTree tree({name, QStringLiteral("x_") + name});
  const QStringList prefix{"--tab", "1", "--set", "addBeforePref=y_", name};

  const Finished piped = cli(tree, prefix);
  EXPECT_EQ(piped.code, 0) << piped.err.constData();
  EXPECT_EQ(piped.out, (QStringLiteral("y_") + name + QLatin1Char('\n')).toUtf8());

  const QByteArray shown = outputOnTerminal(tree, prefix);
  EXPECT_TRUE(showsSafely(shown)) << shown.constData();
  EXPECT_EQ(shown, QByteArray("y_a\\e[2J\\nb<U+202E>txt.exe\n"));

  const Finished refused = cli(tree, {"--apply", "--tab", "1", "--set", "addBeforePref=x_", name});
  EXPECT_EQ(refused.code, 1);
  EXPECT_TRUE(showsSafely(refused.err)) << refused.err.constData();
  EXPECT_EQ(refused.err.count('\n'), 1) << refused.err.constData();
  EXPECT_TRUE(refused.err.contains(QStringLiteral("\u201Cx_a\\e[2J\\nb<U+202E>txt.exe\u201D already exists").toUtf8())) << refused.err.constData();
  EXPECT_TRUE(tree.exists(name));

  const Finished wouldNot = cli(tree, {"--tab", "1", "--set", "addBeforePref=x_", name});
  EXPECT_TRUE(showsSafely(wouldNot.err)) << wouldNot.err.constData();
  EXPECT_TRUE(wouldNot.err.contains("would not rename")) << wouldNot.err.constData();
}

TEST(CliBinary, nullRowsAreNulBytes)
{
  TempTree tree({QStringLiteral("a"), QStringLiteral("b")});
  const Finished r = cli(tree, {"-0", "--suffix", "_x", "a", "b"});
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(r.out, QByteArray("a_x\0b_x\0", 8));
}

namespace {

// The examples of docs/cli.md: the indented blocks after its line "Examples:", each a "# " comment
// and the command lines under it, as a shell reads them.
QStringList documentedExamples()
{
  QFile file(QStringLiteral(QUILLFERN_CLI_DOC));
  if (!file.open(QIODevice::ReadOnly))
    return {};
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
  QStringList examples;
  const qsizetype start = lines.indexOf(QStringLiteral("Examples:"));
  for (qsizetype i = start + 1; start >= 0 && i < lines.size(); ++i) {
    const QString& line = lines[i];
    if (line.isEmpty())
      continue;
    if (!line.startsWith(QStringLiteral("    ")))
      break;
    if (line.startsWith(QStringLiteral("    # ")))
      examples << QString();
    else if (!examples.isEmpty())
      examples.last() += line.mid(4) + u'\n';
  }
  return examples;
}

} // namespace

// Every example of the guide runs as written: in bash, in a folder with photos, with the window's
// settings saved in the home folder, and quillfern-cli found on PATH.
TEST(CliBinary, everyDocumentedExampleRunsAsWritten)
{
  const QStringList examples = documentedExamples();
  ASSERT_GE(examples.size(), 5);
  for (const QString& example : examples) {
    SCOPED_TRACE(example.toStdString());
    TempTree tree({QStringLiteral("photos/IMG_0001.jpg"), QStringLiteral("photos/IMG_0002.jpg"),
                   QStringLiteral("photos/Beach Day.JPG"), QStringLiteral("photos/2023/IMG_0100.jpg")});
    PreferencesRecord saved;
    saved.resetToFirstRunDefaults();
    saved.settings.defaultTab = PrefixSuffixTab;
    saved.settings.addBeforePref = QStringLiteral("saved ");
    saved.filePath = tree.abs(QStringLiteral("home/.config/Quillfern Preferences"));
    ASSERT_TRUE(saved.save(saved.settings));
    const auto photos = [&tree] {
      QStringList listing = tree.listing();
      listing.removeIf([](const QString& path) { return path.startsWith(QLatin1String("home/")); });
      return listing;
    };
    const QStringList before = photos();

    QProcess bash;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), tree.abs(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), tree.abs(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("XDG_STATE_HOME"), tree.abs(QStringLiteral("home/.local/state")));
    env.insert(QStringLiteral("PATH"), QFileInfo(QStringLiteral(QUILLFERN_CLI_PATH)).absolutePath() + u':' +
                                           env.value(QStringLiteral("PATH")));
    bash.setProcessEnvironment(env);
    bash.setWorkingDirectory(tree.root());
    bash.start(QStringLiteral("bash"), {"-c", "set -eo pipefail\n" + example});
    ASSERT_TRUE(bash.waitForFinished(120000));
    EXPECT_EQ(bash.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(bash.exitCode(), 0);
    EXPECT_EQ(bash.readAllStandardError(), QByteArray());
    // A preview prints rows and leaves the folder alone; --apply renames.
    if (example.contains(QStringLiteral("--apply"))) {
      EXPECT_NE(photos(), before);
    } else {
      EXPECT_NE(bash.readAllStandardOutput(), QByteArray());
      EXPECT_EQ(photos(), before);
    }
  }
}

namespace {

// A run of the binary that the test can signal while it works: started with fork and exec, its
// standard output and error sent to the descriptors given, its end read with waitpid.
class Started {
public:
  Started(const TempTree& tree, const QStringList& args, int outFd, int errFd)
  {
    QList<QByteArray> bytes{QByteArray(QUILLFERN_CLI_PATH)};
    for (const QString& arg : args)
      bytes << arg.toUtf8();
    std::vector<char*> argv;
    for (QByteArray& arg : bytes)
      argv.push_back(arg.data());
    argv.push_back(nullptr);
    const QByteArray folder = QFile::encodeName(tree.root());
    const QByteArray state = QFile::encodeName(privateStateFolder());
    m_pid = ::fork();
    if (m_pid == 0) {
      ::dup2(outFd, STDOUT_FILENO);
      ::dup2(errFd, STDERR_FILENO);
      ::setenv("XDG_STATE_HOME", state.constData(), 1);
      if (::chdir(folder.constData()) == 0)
        ::execv(argv[0], argv.data());
      ::_exit(127);
    }
  }
  pid_t pid() const { return m_pid; }
  int wait()
  {
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
  }

private:
  pid_t m_pid = -1;
};

// Files f0000.txt … in big/, each holding its own first name.
constexpr int bigCount = 3000;
QString bigName(int i)
{
  return QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0'));
}

// Every file of big/ is there exactly once, under its first name or the one given by prefix, with
// its own contents; nothing else is (no temporary name). Returns how many carry the prefix.
int checkEachFileOnce(const TempTree& tree, const QString& prefix)
{
  int renamed = 0;
  const QStringList entries = QDir(tree.abs(QStringLiteral("big"))).entryList(QDir::Files | QDir::Hidden);
  EXPECT_EQ(entries.size(), bigCount);
  for (int i = 0; i < bigCount; ++i) {
    const QString old = QStringLiteral("big/") + bigName(i);
    const QString now = QStringLiteral("big/") + prefix + bigName(i);
    const bool atOld = tree.exists(old), atNew = tree.exists(now);
    EXPECT_NE(atOld, atNew) << bigName(i).toStdString();
    if (atOld != atNew) {
      EXPECT_EQ(tree.read(atOld ? old : now), old.toUtf8());
    }
    renamed += atNew ? 1 : 0;
  }
  return renamed;
}

QByteArray readAll(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// SIGINT, SIGTERM or SIGHUP during a batch: the batch stops between renames, says so, and the
// process then dies of the signal, so a calling script stops too. Whether the signal comes before
// the last rename is up to the machine's speed: a batch that finished first is checked as such.
TEST(CliBinary, aSignalStopsTheBatchBetweenRenamesAndIsRaisedAgain)
{
  const struct {
    int signal;
    QStringList command;
  } cases[] = {
      {SIGINT, {"--apply", "--scope", "2", "--prefix", "x_", "big"}},
      {SIGTERM, {"--apply", "-v", "--scope", "2", "--prefix", "x_", "big"}},
      {SIGHUP, {"--undo"}},
  };
  // A batch takes a second or so here and the signal follows its first rename at once: that no
  // case at all stops part-way means the signal was not heard until the batch had ended.
  int stoppedPartWay = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.signal);
    TempTree tree;
    for (int i = 0; i < bigCount; ++i)
      tree.add(QStringLiteral("big/") + bigName(i), (QStringLiteral("big/") + bigName(i)).toUtf8());
    const bool undoing = c.command.contains(QStringLiteral("--undo"));
    if (undoing) {
      ASSERT_EQ(cli(tree, {"--apply", "--scope", "2", "--prefix", "x_", "big"}).code, 0);
    }
    // The first rename the batch makes; an undo goes from the last rename back.
    const QString watched = undoing ? tree.abs(QStringLiteral("big/") + bigName(bigCount - 1))
                                    : tree.abs(QStringLiteral("big/x_") + bigName(0));
    tree.abs(QStringLiteral("big/") + (undoing ? QString() : QStringLiteral("x_")) + bigName(0));

    QTemporaryDir logs;
    const int out =
        ::open(QFile::encodeName(logs.filePath(QStringLiteral("out"))).constData(), O_CREAT | O_WRONLY, 0644);
    const int err =
        ::open(QFile::encodeName(logs.filePath(QStringLiteral("err"))).constData(), O_CREAT | O_WRONLY, 0644);
    Started run(tree, c.command, out, err);
    ::close(out);
    ::close(err);
    ASSERT_GT(run.pid(), 0);
    const QByteArray watchedPath = QFile::encodeName(watched);
    int status = 0;
    pid_t ended = 0;
    // Until the first rename is seen, or the run ends without one (a failure shown below).
    while (::access(watchedPath.constData(), F_OK) != 0 &&
           (ended = ::waitpid(run.pid(), &status, WNOHANG)) == 0) {
    }
    if (ended == 0) {
      ::kill(run.pid(), c.signal);
      status = run.wait();
    }
    const QByteArray errText = readAll(logs.filePath(QStringLiteral("err")));
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        << errText.constData();

    const int renamed = checkEachFileOnce(tree, QStringLiteral("x_"));
    const int moved = undoing ? bigCount - renamed : renamed;
    if (WIFSIGNALED(status)) {
      EXPECT_EQ(WTERMSIG(status), c.signal);
      if (moved < bigCount) {
        ++stoppedPartWay;
        EXPECT_TRUE(errText.contains("cancelled")) << errText.constData();
        EXPECT_TRUE(errText.contains("--undo")) << errText.constData();
      }
    } else {
      EXPECT_EQ(moved, bigCount) << "exit 0 only after a whole batch";
    }
    if (c.command.contains(QStringLiteral("-v"))) {
      EXPECT_EQ(readAll(logs.filePath(QStringLiteral("out"))).count('\n'), moved) << "a line per rename made";
    }

    // What was done is taken back whole.
    const Finished undo = cli(tree, {"--undo"});
    if (!undoing || moved < bigCount) {
      EXPECT_EQ(undo.code, 0) << undo.err.constData();
      EXPECT_EQ(checkEachFileOnce(tree, QStringLiteral("x_")), 0);
    }
  }
  EXPECT_GT(stoppedPartWay, 0);
}

// A reader that stops early (--apply -v | head) never stops the batch: every rename is made, the
// write error is said once, and the exit status is 1.
TEST(CliBinary, aClosedStandardOutputNeverStopsTheBatch)
{
  TempTree tree;
  for (int i = 0; i < bigCount; ++i)
    tree.add(QStringLiteral("big/") + bigName(i), (QStringLiteral("big/") + bigName(i)).toUtf8());
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  ::close(pipeFds[0]);
  QTemporaryDir logs;
  const int err =
      ::open(QFile::encodeName(logs.filePath(QStringLiteral("err"))).constData(), O_CREAT | O_WRONLY, 0644);
  Started run(tree, {"--apply", "-v", "--scope", "2", "--prefix", "x_", "big"}, pipeFds[1], err);
  ::close(pipeFds[1]);
  ::close(err);
  const int status = run.wait();
  const QByteArray errText = readAll(logs.filePath(QStringLiteral("err")));
  ASSERT_TRUE(WIFEXITED(status)) << "died of signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(errText, QByteArray("quillfern-cli: cannot write to standard output: Broken pipe\n"));
  EXPECT_EQ(checkEachFileOnce(tree, QStringLiteral("x_")), bigCount);
}
