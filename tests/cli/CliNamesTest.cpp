// SPDX-License-Identifier: GPL-3.0-or-later
// New names given as text to the built quillfern-cli: typed in an editor (a script of the test's
// own standing in for one), read from a list or a pipe, or as pairs of old path and new name.
#include "TempTree.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

using qf::testing::TempTree;

namespace {

struct Finished {
  int code = -1;
  QByteArray out;
  QByteArray err;
};

QString stateFolder()
{
  static QTemporaryDir dir;
  return dir.filePath(QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name()));
}

// What the program did, once it ended (a code of -1 when it did not end in time, or crashed).
Finished finished(QProcess& process)
{
  Finished r;
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
    return r;
  r.code = process.exitCode();
  r.out = process.readAllStandardOutput();
  r.err = process.readAllStandardError();
  return r;
}

// The editor: a script that writes the text it is given in place of the file's, and fails when
// told to. The environment carries the text, so one script serves every case.
QString editorScript()
{
  static QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("editor.sh"));
  if (!QFile::exists(path)) {
    QFile script(path);
    if (script.open(QIODevice::WriteOnly)) {
      script.write("#!/bin/sh\n[ -n \"$NAMES_FAIL\" ] && exit 3\nprintf '%s' \"$NAMES_TEXT\" > \"$1\"\n");
      script.close();
      script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
  }
  return path;
}

Finished cli(const TempTree& tree, const QList<QByteArray>& args, const QByteArray& edited = {},
             const QByteArray& input = {}, bool editorFails = false)
{
  QProcess process;
  process.setWorkingDirectory(tree.root());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_STATE_HOME"), stateFolder());
  env.insert(QStringLiteral("TMPDIR"), tree.root() + QStringLiteral("/.."));
  env.remove(QStringLiteral("VISUAL"));
  // "sh SCRIPT": the variable may hold a command with its arguments.
  env.insert(QStringLiteral("EDITOR"), QStringLiteral("sh ") + editorScript());
  env.insert(QStringLiteral("NAMES_TEXT"), QString::fromLocal8Bit(edited));
  if (editorFails)
    env.insert(QStringLiteral("NAMES_FAIL"), QStringLiteral("1"));
  process.setProcessEnvironment(env);
  QStringList arguments;
  for (const QByteArray& arg : args)
    arguments << QFile::decodeName(arg);
  process.start(QStringLiteral(QUILLFERN_CLI_PATH), arguments);
  process.write(input);
  process.closeWriteChannel();
  return finished(process);
}

// Each file's contents, by name: what a batch must keep whole while it shuffles names.
QStringList contents(const TempTree& tree)
{
  QStringList all;
  for (const QString& path : tree.listing())
    if (!path.endsWith(u'/'))
      all << path + u'=' + QString::fromUtf8(tree.read(path));
  return all;
}

struct EditCase {
  const char* label;
  QByteArray edited;
  QStringList after; // name=contents
};

std::ostream& operator<<(std::ostream& out, const EditCase& c)
{
  return out << c.label;
}

class EditNames : public ::testing::TestWithParam<EditCase> {};

// A plain rename, a swap, a shift onto a free name and a 3-cycle typed in the editor: one batch
// keeps every file's contents under its new name, and one --undo puts the tree back.
TEST_P(EditNames, renameAsTypedAndUndoOnce)
{
  TempTree tree;
  tree.add(QStringLiteral("a.txt"), "A");
  tree.add(QStringLiteral("b.txt"), "B");
  tree.add(QStringLiteral("c.txt"), "C");
  const QStringList before = contents(tree);
  const QList<QByteArray> items = {"a.txt", "b.txt", "c.txt"};
  Finished r = cli(tree, QList<QByteArray>{"--apply", "--edit"} + items, GetParam().edited);
  ASSERT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(contents(tree), GetParam().after);
  r = cli(tree, {"--undo"});
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(contents(tree), before);
}

INSTANTIATE_TEST_SUITE_P(
    CliNames, EditNames,
    ::testing::Values(EditCase{"plain", "a.txt\nbee.txt\nc.txt\n", {"a.txt=A", "bee.txt=B", "c.txt=C"}},
                      EditCase{"swap", "b.txt\na.txt\nc.txt\n", {"a.txt=B", "b.txt=A", "c.txt=C"}},
                      EditCase{"shift", "b.txt\nc.txt\nd.txt\n", {"b.txt=A", "c.txt=B", "d.txt=C"}},
                      EditCase{"cycleOfThree", "b.txt\r\nc.txt\r\na.txt", {"a.txt=C", "b.txt=A", "c.txt=B"}}),
    [](const auto& info) { return std::string(info.param.label); });

struct RefusedEdit {
  const char* label;
  QByteArray edited;
  bool editorFails;
  const char* says;
};

std::ostream& operator<<(std::ostream& out, const RefusedEdit& c)
{
  return out << c.label;
}

class RefusedEdits : public ::testing::TestWithParam<RefusedEdit> {};

// What makes the edited names unusable renames nothing and keeps the edited file, named.
TEST_P(RefusedEdits, renameNothingAndKeepTheText)
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("F/sub/y.txt")});
  const QStringList before = tree.listing();
  const RefusedEdit& c = GetParam();
  const Finished r = cli(tree, {"--apply", "--scope", "1", "--edit", "a.txt", "F"}, c.edited, {}, c.editorFails);
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.contains(c.says)) << r.err.constData();
  EXPECT_EQ(tree.listing(), before);
  const qsizetype at = r.err.indexOf("kept in \"");
  ASSERT_GE(at, 0) << r.err.constData();
  const QByteArray kept = r.err.mid(at + 9, r.err.indexOf('"', at + 9) - at - 9);
  QFile file(QFile::decodeName(kept));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kept.constData();
  if (!c.editorFails) {
    EXPECT_EQ(file.readAll(), c.edited);
  }
  file.remove();
}

INSTANTIATE_TEST_SUITE_P(
    CliNames, RefusedEdits,
    ::testing::Values(RefusedEdit{"lineMissing", "a.txt\nsub/y.txt\nsub\n", false, "3 lines for 4 items"},
                      RefusedEdit{"lineTooMany", "a.txt\nsub/y.txt\nsub\nF\nmore\n", false, "5 lines for 4 items"},
                      RefusedEdit{"emptyLine", "\nsub/y.txt\nsub\nF\n", false, "line 1 is empty"},
                      RefusedEdit{"folderPartChanged", "a.txt\nsab/y.txt\nsub\nF\n", false,
                                  "line 2: only the name may change, not the folder part \"sub/\""},
                      RefusedEdit{"moveOutOfItsFolder", "G/a.txt\nsub/y.txt\nsub\nF\n", false, "a rename never moves"},
                      RefusedEdit{"notUtf8", "a\\xff.txt\nsub/y.txt\nsub\nF\n", false,
                                  "line 1: the new name is not UTF-8"},
                      RefusedEdit{"editorFails", "", true, "the editor failed (exit status 3)"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(CliNames, optionsThatDoNotGoWithGivenNames)
{
  TempTree tree({QStringLiteral("a.txt")});
  for (const QList<QByteArray>& args :
       {QList<QByteArray>{"--edit", "--prefix", "x", "a.txt"}, {"--edit", "--then", "--prefix", "x", "a.txt"},
        {"--names-from", "list", "--rules", "r.qfrules", "a.txt"}, {"--names-from", "list", "--steps", "a.txt"},
        {"--edit", "--names-from", "-", "a.txt"}, {"--pairs", "p", "a.txt"}, {"--print-names", "--apply", "a.txt"},
        {"--edit", "--tab", "1", "a.txt"}}) {
    const Finished r = cli(tree, args);
    EXPECT_EQ(r.code, 2) << args.join(' ').constData();
    EXPECT_TRUE(tree.exists(QStringLiteral("a.txt")));
  }
}

// Runs script with sh in the tree, $Q the program: names that are not UTF-8 reach it as bytes.
Finished shell(const TempTree& tree, const QByteArray& script)
{
  QProcess process;
  process.setWorkingDirectory(tree.root());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_STATE_HOME"), stateFolder());
  env.insert(QStringLiteral("Q"), QStringLiteral(QUILLFERN_CLI_PATH));
  process.setProcessEnvironment(env);
  process.start(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromUtf8(script)});
  return finished(process);
}

// Names with a line feed, a tab, a backslash and bytes that are not UTF-8 are written escaped and
// read back as they were: --print-names, then --names-from of that list, renames nothing; a name
// typed with the escapes gets their bytes; -0 writes and reads the names raw. A name that is not
// UTF-8 may be renamed here.
TEST(CliNames, escapesRoundTrip)
{
  TempTree tree;
  // printf makes the names' bytes in the shell: a line feed, a tab, the byte 0xff.
  const QByteArray items =
      "\"$(printf 'line\\nfeed')\" \"$(printf 'tab\\there')\" 'back\\slash' \"$(printf 'bad\\377.txt')\"";
  Finished r = shell(tree, "touch -- " + items + " && \"$Q\" --print-names -- " + items);
  ASSERT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(r.out, "line\\nfeed\ntab\\there\nback\\\\slash\nbad\\xff.txt\n");
  const QStringList before = tree.listing();
  r = shell(tree, "\"$Q\" --print-names -- " + items + " > ../list && \"$Q\" --apply --names-from ../list -- " + items);
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(tree.listing(), before);
  // Its bytes, not a name that only reads the same.
  EXPECT_EQ(shell(tree, "test -e \"$(printf 'bad\\377.txt')\"").code, 0);

  r = shell(tree, "\"$Q\" --print-names -0 -- " + items);
  EXPECT_EQ(r.out, QByteArray("line\nfeed\0tab\there\0back\\slash\0bad\xff.txt\0", 39));
  r = shell(tree, "printf 'line\\nfeed\\0tab2\\there\\0back\\\\slash\\0good.txt\\0' | \"$Q\" --apply -0 --names-from - -- " +
                      items);
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_TRUE(tree.exists(QStringLiteral("tab2\there")));
  EXPECT_TRUE(tree.exists(QStringLiteral("good.txt")));

  r = cli(tree, {"--apply", "--names-from", "-", "--", "tab2\there"}, {}, "new\\nline\\\\x\n");
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_TRUE(tree.exists(QStringLiteral("new\nline\\x")));
}

// A list another program made, through a pipe: line i names item i, under the sort given.
TEST(CliNames, namesFromAPipeInTheSortedOrder)
{
  TempTree tree;
  tree.add(QStringLiteral("b.txt"), "B");
  tree.add(QStringLiteral("a.txt"), "A");
  const Finished r = cli(tree, {"--apply", "--sort", "name", "--names-from", "-", "b.txt", "a.txt"}, {}, "first.txt\nsecond.txt\n");
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(contents(tree), (QStringList{"first.txt=A", "second.txt=B"}));
}

// Under folder scope 1 the items inside a listed folder have lines of their own, their paths from
// that folder; a name changed there renames the item in its folder.
TEST(CliNames, insideItemsByTheirPathFromTheListedFolder)
{
  TempTree tree({QStringLiteral("F/sub/y.txt"), QStringLiteral("F/x.txt")});
  Finished r = cli(tree, {"--print-names", "--scope", "1", "F"});
  EXPECT_EQ(r.out, "sub/y.txt\nsub\nx.txt\nF\n");
  r = cli(tree, {"--apply", "--scope", "1", "--edit", "F"}, "sub/why.txt\nsub\nx.txt\nG\n");
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(tree.listing(), (QStringList{"G/", "G/sub/", "G/sub/why.txt", "G/x.txt"}));
}

// Pairs of OLD and NEW, as two columns of a spreadsheet: OLD relative or absolute, NEW a name or a
// path in OLD's folder; a NEW in another folder is refused, the others renamed.
TEST(CliNames, pairs)
{
  TempTree tree({QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"), QStringLiteral("F/")});
  QFile pairs(tree.root() + QStringLiteral("/../pairs"));
  ASSERT_TRUE(pairs.open(QIODevice::WriteOnly));
  pairs.write("a.txt\tapple.txt\n" + QFile::encodeName(tree.abs(QStringLiteral("b.txt"))) + "\t./banana.txt\r\n" +
              "c.txt\tF/cherry.txt\n");
  pairs.close();
  Finished r = cli(tree, {"--apply", "--pairs", "../pairs"});
  EXPECT_EQ(r.code, 1);
  EXPECT_TRUE(r.err.contains("\"F/cherry.txt\" is in another folder: a rename never moves an item")) << r.err.constData();
  EXPECT_EQ(tree.listing(), (QStringList{"F/", "apple.txt", "banana.txt", "c.txt"}));

  ASSERT_TRUE(pairs.open(QIODevice::WriteOnly));
  pairs.write("apple.txt\tx\napple.txt\ty\n");
  pairs.close();
  r = cli(tree, {"--apply", "--pairs", "../pairs"});
  EXPECT_EQ(r.code, 2);
  EXPECT_TRUE(r.err.contains("named twice")) << r.err.constData();
  EXPECT_TRUE(tree.exists(QStringLiteral("apple.txt")));
}

} // namespace
