// The built quillfern-cli executable, run as a user would run it.
#include "TempTree.h"

#include <QProcess>

#include <gtest/gtest.h>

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
