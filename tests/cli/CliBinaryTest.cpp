// The built quillfern-cli executable, run as a user would run it.
#include "TempTree.h"
#include "itemlist/PreviewDispatch.h"
#include "settings/Preferences.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

using namespace qf;
using qf::testing::TempTree;

namespace {

struct Finished {
  int code = -1;
  QByteArray out;
  QByteArray err;
};

Finished cli(const TempTree& tree, const QStringList& args)
{
  QProcess process;
  process.setWorkingDirectory(tree.root());
  process.start(QStringLiteral(QUILLFERN_CLI_PATH), args);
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
  const Finished r = cli(tree, {"--tab", "1", "--set", "addBeforePref=→ ", "--set", "prefixLeadingPref=false", "Ärger.txt",
                           "b.txt"});
  EXPECT_EQ(r.code, 0) << r.err.constData();
  EXPECT_EQ(r.out, QByteArray("→ Ärger.txt\n→ b.txt\n"));
  EXPECT_EQ(r.err, QByteArray());
  EXPECT_EQ(tree.listing(), (QStringList{"b.txt", "Ärger.txt"}));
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
  const Finished r = cli(tree, {"--apply", "--tab", "1", "--set", "addBeforePref=x_", "one.txt", "absent.txt"});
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
    preferenceClass saved;
    saved.constructor();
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
