// SPDX-License-Identifier: GPL-3.0-or-later
// Permission verdicts on real folders: judged before anything is renamed, and never different from
// what the kernel then does. The suite runs as root, whom mode bits do not bind, so the plan is
// judged and run in a forked child that has become an unprivileged user; the locks that bind root
// too (immutable, append-only) are tested as root.
#include "batch/Batch.h"

#include "FlagGuard.h"
#include "TempTree.h"
#include "platform/FileSystem.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <grp.h>
#include <linux/fs.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

using namespace qf;
using namespace qf::batch;
using qf::testing::FlagGuard;
using qf::testing::TempTree;

namespace {

constexpr uid_t nobody = 65534;

void setMode(const TempTree& tree, const QString& path, mode_t mode, uid_t owner = 0)
{
  const QByteArray p = QFile::encodeName(tree.abs(path));
  ASSERT_EQ(::chown(p.constData(), owner, owner), 0) << p.constData();
  ASSERT_EQ(::chmod(p.constData(), mode), 0) << p.constData();
}

// Each rename: "path -> verdict[: reason], then renamed|refused by the kernel". The verdicts come
// from judge, the second part from actually renaming, both as the unprivileged user.
std::string judgeAndRenameAs(uid_t user, const TempTree& tree,
                             const std::vector<std::pair<QString, QString>>& renames)
{
  int out[2];
  if (::pipe(out) != 0)
    return "SKIP no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    std::string text;
    if (::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0) {
      text = "SKIP cannot become an unprivileged user (the suite is not run as root)";
    } else if (::access(QFile::encodeName(tree.root()).constData(), X_OK) != 0) {
      text = "SKIP the temporary folder cannot be reached by an unprivileged user";
    } else {
      Plan plan;
      {
        PlanBuilder builder(plan);
        for (const auto& [from, to] : renames)
          builder.add(*FolderItem::fromPath(tree.abs(from)), to);
      }
      judge(plan);
      for (size_t i = 0; i < plan.renames.size(); ++i) {
        const PlannedRename& r = plan.renames[i];
        const PlanFolder& folder = plan.folders[size_t(r.folder)];
        text += renames[i].first.toStdString() + " -> " +
                (r.verdict == Verdict::Rename ? "rename" : "refused: " + plan.refusalOf(r).reason.toStdString());
        const bool renamed = fs::renameInFolder(-1, folder.path, r.oldName, r.newBytes, Plan::newNameOf(r)).ok();
        text += renamed ? ", then renamed\n" : ", then refused\n";
      }
    }
    const ssize_t written = ::write(out[1], text.data(), text.size());
    ::_exit(written == ssize_t(text.size()) ? 0 : 1);
  }
  ::close(out[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, size_t(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : "the child failed: " + text;
}

} // namespace

// Every verdict against the kernel's answer, as a user whom mode bits bind: a folder that cannot be
// written or searched refuses its items, one that cannot be read does not; a folder renamed within
// its own folder needs nothing of itself; in a sticky folder only the owner of an item, or of the
// folder, renames it.
TEST(PermissionVerdicts, matchWhatAnUnprivilegedUserCanRename)
{
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can give items to another user and then become that user";
  TempTree tree({"ro/a", "wx/b", "rw/c", "open/d", "open/F/", "open/F/in", "sticky/mine", "sticky/theirs",
                 "sticky/mine locked", "own sticky/theirs", "own/e"});
  setMode(tree, ".", 0755);
  setMode(tree, "ro", 0555);
  setMode(tree, "wx", 0333);
  setMode(tree, "rw", 0666);
  setMode(tree, "open", 0777);
  setMode(tree, "open/F", 0555);
  setMode(tree, "sticky", 01777);
  setMode(tree, "sticky/mine", 0644, nobody);
  setMode(tree, "sticky/theirs", 0666);
  setMode(tree, "sticky/mine locked", 0644, nobody);
  setMode(tree, "own sticky", 01755, nobody);
  setMode(tree, "own sticky/theirs", 0644);
  setMode(tree, "own", 0700, nobody);
  ASSERT_FALSE(HasFatalFailure());
  const FlagGuard locked(tree.abs("sticky/mine locked"), FS_IMMUTABLE_FL);

  const std::string result = judgeAndRenameAs(nobody, tree,
                                              {{"ro/a", "a2"},
                                               {"wx/b", "b2"},
                                               {"rw/c", "c2"},
                                               {"open/d", "d2"},
                                               {"open/F", "F2"},
                                               {"sticky/mine", "mine2"},
                                               {"sticky/theirs", "theirs2"},
                                               {"sticky/mine locked", "unlocked"},
                                               {"own sticky/theirs", "theirs2"},
                                               {"own/e", "e2"}});
  if (result.rfind("SKIP ", 0) == 0)
    GTEST_SKIP() << result.substr(5);
  const std::string root = tree.root().toStdString();
  const std::string lockedRow =
      locked.isSet()
          ? "sticky/mine locked -> refused: permission denied: the item is locked against changes, "
            "then refused\n"
          : "sticky/mine locked -> rename, then renamed\n";
  EXPECT_EQ(result, "ro/a -> refused: permission denied: the folder \u201C" + root +
                        "/ro\u201D cannot be changed, then refused\n"
                        "wx/b -> rename, then renamed\n"
                        "rw/c -> refused: permission denied: the folder \u201C" +
                        root +
                        "/rw\u201D cannot be changed, then refused\n"
                        "open/d -> rename, then renamed\n"
                        "open/F -> rename, then renamed\n"
                        "sticky/mine -> rename, then renamed\n"
                        "sticky/theirs -> refused: permission denied: in the folder \u201C" +
                        root + "/sticky\u201D only an item's owner can rename it, then refused\n" +
                        lockedRow +
                        "own sticky/theirs -> rename, then renamed\n"
                        "own/e -> rename, then renamed\n");
}

// Locks bind root too. A locked folder refuses every rename in it, seen in the preview; a locked
// file in an ordinary folder is found by the batch (a status call per item would slow every
// preview), which refuses it and renames the rest.
TEST(PermissionVerdicts, lockedFoldersAndFilesRefuseRootToo)
{
  TempTree tree({"immutable/a", "appending/b", "plain/locked", "plain/free"});
  const FlagGuard immutable(tree.abs("immutable"), FS_IMMUTABLE_FL);
  const FlagGuard appending(tree.abs("appending"), FS_APPEND_FL);
  const FlagGuard lockedFile(tree.abs("plain/locked"), FS_IMMUTABLE_FL);
  if (!immutable.isSet() || !appending.isSet() || !lockedFile.isSet())
    GTEST_SKIP() << "this file system or user cannot mark items immutable or append-only";

  Plan plan;
  {
    PlanBuilder builder(plan);
    builder.add(tree.item("immutable/a"), QStringLiteral("a2"));
    builder.add(tree.item("appending/b"), QStringLiteral("b2"));
    builder.add(tree.item("plain/locked"), QStringLiteral("locked2"));
    builder.add(tree.item("plain/free"), QStringLiteral("free2"));
  }
  judge(plan);
  const QString folder = QStringLiteral("permission denied: the folder \u201C%1\u201D cannot be changed");
  EXPECT_EQ(plan.refusalOf(plan.renames[0]).reason, folder.arg(tree.abs("immutable")));
  EXPECT_EQ(plan.refusalOf(plan.renames[1]).reason, folder.arg(tree.abs("appending")));
  EXPECT_EQ(plan.refusalOf(plan.renames[0]).error, RenameError::Permission);
  EXPECT_EQ(plan.renames[2].verdict, Verdict::Rename);
  EXPECT_EQ(plan.renames[3].verdict, Verdict::Rename);

  QTemporaryDir journals;
  const BatchReport report = runBatch(plan, JournalStore(journals.path()));
  EXPECT_EQ(report.renamed, 1);
  ASSERT_EQ(report.refused.size(), 3u);
  EXPECT_EQ(tree.listing(), QStringList({"appending/", "appending/b", "immutable/", "immutable/a", "plain/",
                                         "plain/free2", "plain/locked"}));
  const auto byDisk = std::find_if(report.refused.begin(), report.refused.end(),
                                   [](const Outcome& o) { return o.from == "locked"; });
  ASSERT_NE(byDisk, report.refused.end());
  EXPECT_EQ(byDisk->result.reason, QStringLiteral("permission denied"));

  // Told to look closer at what the batch was refused (as the window's next preview is), the
  // verdict finds the lock; the free item beside it is looked at no more than before.
  Plan again;
  {
    PlanBuilder builder(again);
    builder.add(tree.item("plain/locked"), QStringLiteral("locked2"));
    builder.add(tree.item("plain/free2"), QStringLiteral("free3"));
  }
  again.lookCloser.insert(QFile::encodeName(tree.abs("plain/locked")));
  judge(again);
  EXPECT_EQ(again.refusalOf(again.renames[0]).reason,
            QStringLiteral("permission denied: the item is locked against changes"));
  EXPECT_EQ(again.renames[1].verdict, Verdict::Rename);
}
