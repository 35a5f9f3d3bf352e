// SPDX-License-Identifier: GPL-3.0-or-later
// The built quillfern-cli renaming and undoing on small real disks of each kind, each mounted for
// the test: what is on the disk afterwards is compared byte for byte, and the disk's own checker
// has the last word.
#include "MountedDisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using qf::testing::MountedDisk;
using Kind = MountedDisk::Kind;

namespace {

struct Move {
  const char* from;
  const char* to;
};

struct Case {
  const char* name;
  // Made on the empty disk: "F/" is a folder, anything else a file holding its own bytes.
  std::vector<const char*> paths;
  // quillfern-cli --apply ARGS, run in the disk's root.
  std::vector<const char*> args;
  int status;
  // Where the batch leaves each path; a path not named keeps its name.
  std::vector<Move> moves;
  bool undo = true;
  // Unmounted and mounted again between the batch and its undo.
  bool remount = false;
};

const Case cases[] = {
    {"prefix",
     {"one.txt", "two.txt", "Folder/", "Folder/inner.txt"},
     {"--tab", "1", "--set", "addBeforePref=x ", "one.txt", "two.txt", "Folder"},
     0,
     {{"one.txt", "x one.txt"},
      {"two.txt", "x two.txt"},
      {"Folder/", "x Folder/"},
      {"Folder/inner.txt", "x Folder/inner.txt"}}},
    {"caseOnlyFile",
     {"Photo.JPG", "other.txt"},
     {"--case-name", "lower", "--case-ext", "lower", "Photo.JPG"},
     0,
     {{"Photo.JPG", "photo.jpg"}}},
    {"caseOnlyFolder",
     {"Album/", "Album/Inside.txt"},
     {"--case-name", "lower", "Album"},
     0,
     {{"Album/", "album/"}, {"Album/Inside.txt", "album/Inside.txt"}}},
    // 1 → 2 waits for 2 → 3, which waits for 3 → 4.
    {"shift",
     {"1.txt", "2.txt", "3.txt"},
     {"--number", "2", "--replace-name", "1.txt", "2.txt", "3.txt"},
     0,
     {{"1.txt", "2.txt"}, {"2.txt", "3.txt"}, {"3.txt", "4.txt"}}},
    // Three rules, one batch: a → c → b and b → a; only the last names are renamed.
    {"swap",
     {"a.txt", "b.txt"},
     {"-f", "a", "-r", "c", "--then", "-f", "b", "-r", "a", "--then", "-f", "c", "-r", "b", "a.txt", "b.txt"},
     0,
     {{"a.txt", "b.txt"}, {"b.txt", "a.txt"}}},
    {"takenNameRefused",
     {"a.txt", "x a.txt"},
     {"--tab", "1", "--set", "addBeforePref=x ", "a.txt"},
     1,
     {},
     false},
    {"undoAfterRemount",
     {"one.txt", "Folder/", "Folder/inner.txt"},
     {"--tab", "1", "--set", "addBeforePref=x ", "one.txt", "Folder"},
     0,
     {{"one.txt", "x one.txt"}, {"Folder/", "x Folder/"}, {"Folder/inner.txt", "x Folder/inner.txt"}},
     true,
     true},
};

void PrintTo(const Case& c, std::ostream* os)
{
  *os << c.name;
}

} // namespace

namespace qf::testing {
void PrintTo(MountedDisk::Kind kind, std::ostream* os)
{
  *os << MountedDisk::name(kind).toStdString();
}
} // namespace qf::testing

namespace {

const Kind kinds[] = {Kind::Fat, Kind::Exfat, Kind::Ntfs, Kind::Sshfs, Kind::Ext4};

// Why this machine skips the kind: only when QUILLFERN_SKIP_DISK_TESTS=1 allows it, else never.
std::string skipped(Kind kind)
{
  return MountedDisk::skippingAllowed() ? MountedDisk::skipReason(kind).toStdString() : std::string();
}

// Every path below the root (folders ending in "/") with its bytes; exact spellings, hidden names included.
using Snapshot = std::map<std::string, std::string>;

// Each file's bytes are its own: its path and a few that are not text.
QByteArray contentsOf(const QString& path)
{
  return path.toUtf8() + QByteArray("\0\xff\n", 3);
}

struct Finished {
  int code = -1;
  std::string out;
  std::string err;
};

// quillfern-cli run in folder, with the journals in state.
Finished runCli(const QString& folder, const QString& state, const QStringList& args)
{
  QProcess process;
  process.setWorkingDirectory(folder);
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("XDG_STATE_HOME"), state);
  process.setProcessEnvironment(env);
  process.start(QStringLiteral(QUILLFERN_CLI_PATH), args);
  Finished r;
  if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
    return r;
  r.code = process.exitCode();
  r.out = process.readAllStandardOutput().toStdString();
  r.err = process.readAllStandardError().toStdString();
  return r;
}

class DiskRename : public ::testing::TestWithParam<std::tuple<Kind, Case>> {
protected:
  void SetUp() override
  {
    const Kind kind = std::get<0>(GetParam());
    if (const std::string why = skipped(kind); !why.empty())
      GTEST_SKIP() << why;
    m_disk = std::make_unique<MountedDisk>(kind);
    ASSERT_TRUE(m_disk->ok()) << m_disk->error().toStdString();
  }

  void make(const QString& path)
  {
    const QString abs = QDir(m_disk->root()).filePath(path);
    if (path.endsWith('/')) {
      ASSERT_TRUE(QDir().mkpath(abs)) << abs.toStdString();
      return;
    }
    QFile file(abs);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << abs.toStdString();
    ASSERT_EQ(file.write(contentsOf(path)), contentsOf(path).size());
  }

  Snapshot snapshot() const
  {
    Snapshot all;
    const QDir root(m_disk->root());
    QDirIterator it(root.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QFileInfo info = it.nextFileInfo();
      QString path = root.relativeFilePath(info.filePath());
      if (path == QStringLiteral("lost+found")) // ext4's own
        continue;
      QByteArray bytes;
      if (info.isDir()) {
        path += '/';
      } else {
        QFile file(info.filePath());
        bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
      }
      all[path.toStdString()] = bytes.toStdString();
    }
    return all;
  }

  static std::vector<std::string> leftovers(const Snapshot& snapshot)
  {
    std::vector<std::string> found;
    for (const auto& [path, bytes] : snapshot) {
      if (QString::fromStdString(path).contains(QStringLiteral(".quillfern-")))
        found.push_back(path);
    }
    return found;
  }

  Finished cli(const QStringList& args) { return runCli(m_disk->root(), m_state.path(), args); }

  std::unique_ptr<MountedDisk> m_disk;
  QTemporaryDir m_state; // the batches' journals, off the disk under test
};

// FAT through FUSE loses a renamed folder's contents: there a folder keeps its name, and says why.
bool keepsFolders(Kind kind)
{
  return kind == Kind::Fat;
}

TEST_P(DiskRename, appliesThenUndoes)
{
  const Case& c = std::get<1>(GetParam());
  for (const char* path : c.paths)
    ASSERT_NO_FATAL_FAILURE(make(QString::fromUtf8(path)));
  const Snapshot before = snapshot();
  std::vector<Move> moves = c.moves;
  int status = c.status;
  if (keepsFolders(std::get<0>(GetParam()))) {
    const auto inFolder = [&](const Move& m) {
      for (const Move& f : c.moves)
        if (std::string(f.from).back() == '/' && std::string(m.from).rfind(f.from, 0) == 0)
          return true;
      return false;
    };
    const size_t all = moves.size();
    moves.erase(std::remove_if(moves.begin(), moves.end(), inFolder), moves.end());
    if (moves.size() != all)
      status = 1;
  }
  Snapshot expected = before;
  for (const Move& move : moves)
    expected.erase(move.from);
  for (const Move& move : moves)
    expected[move.to] = before.at(move.from);

  QStringList args{QStringLiteral("--apply")};
  for (const char* arg : c.args)
    args << QString::fromUtf8(arg);
  const Finished applied = cli(args);
  EXPECT_EQ(applied.code, status) << applied.err;
  if (moves.size() != c.moves.size()) {
    EXPECT_NE(applied.err.find("loses the contents of a renamed folder"), std::string::npos) << applied.err;
  }
  const Snapshot after = snapshot();
  EXPECT_EQ(after, expected);
  EXPECT_EQ(leftovers(after), std::vector<std::string>{});

  if (c.remount) {
    const MountedDisk::CheckResult checked = m_disk->check();
    EXPECT_TRUE(checked.clean) << checked.output.toStdString();
    ASSERT_TRUE(m_disk->mount()) << m_disk->error().toStdString();
    EXPECT_EQ(snapshot(), after);
  }
  if (c.undo && !moves.empty()) {
    const Finished undone = cli({QStringLiteral("--undo")});
    EXPECT_EQ(undone.code, 0) << undone.out << undone.err;
    const Snapshot back = snapshot();
    EXPECT_EQ(back, before) << undone.out << undone.err;
    EXPECT_EQ(leftovers(back), std::vector<std::string>{});
  }

  const MountedDisk::CheckResult checked = m_disk->check();
  EXPECT_TRUE(checked.clean) << checked.output.toStdString();
}

// Names a disk made for Windows cannot hold, and a name taken but for case: refused in the preview
// and by the batch with the rule's reason, nothing renamed; the same names renamed on ext4 and sshfs.
class DiskNames : public ::testing::TestWithParam<Kind> {};

TEST_P(DiskNames, refusedWhereTheDiskCannotHoldThem)
{
  const Kind kind = GetParam();
  if (const std::string why = skipped(kind); !why.empty())
    GTEST_SKIP() << why;
  MountedDisk disk(kind);
  ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
  QTemporaryDir state;
  const bool windows = kind == Kind::Fat || kind == Kind::Exfat || kind == Kind::Ntfs;
  const QString label = kind == Kind::Fat ? "FAT" : kind == Kind::Exfat ? "exFAT" : "NTFS";
  struct Name {
    QString name;
    QString rule; // the reason's end where the disk is made for Windows
    bool passesElsewhere = true;
    QString shown = {}; // the name as standard error shows it, where that differs
  };
  // The longest first: fusefat cannot extend a folder by the twenty entries a name of 255 takes.
  const Name names[] = {
      {QString(256, 'n'), "a name longer than 255 UTF-16 units", false},
      {QString(255, 'n'), {}}, // as long as a name may be
      {"a\"b", "the character “\"”"}, {"a*b", "the character “*”"}, {"a:b", "the character “:”"},
      {"a<b", "the character “<”"}, {"a>b", "the character “>”"}, {"a?b", "the character “?”"},
      {"a\\b", "the character “\\”"}, {"a|b", "the character “|”"},
      {"a\x01" "b", "the control character U+0001", true, "a\\x01b"}, {"b.txt.", "a name ending in a dot"},
      {"b.txt ", "a name ending in a space"}, {"CON", "“CON” is the name of a device"},
      {"con.txt", "“con” is the name of a device"}, {"Lpt1.log", "“Lpt1” is the name of a device"},
  };
  const QDir root(disk.root());
  int n = 0;
  for (const Name& c : names) {
    SCOPED_TRACE(c.name.toStdString());
    const QString item = QStringLiteral("item%1").arg(n++);
    QFile file(root.filePath(item));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QStringList args{"--tab", "0", "--set", "oldTextPref=" + item, "--set", "newTextPref=" + c.name,
                           "--set", "replaceLeadingPref=false", "--set", "replaceTrailingPref=false", item};
    const Finished preview = runCli(disk.root(), state.path(), args);
    const Finished applied = runCli(disk.root(), state.path(), QStringList{"--apply"} + args);
    if (windows && !c.rule.isEmpty()) {
      const std::string reason =
          ("“" + (c.shown.isEmpty() ? c.name : c.shown) + "” cannot be used on this disk (" + label + "): " + c.rule)
              .toStdString();
      EXPECT_EQ(preview.code, 0);
      EXPECT_NE(preview.err.find("would not rename"), std::string::npos) << preview.err;
      EXPECT_NE(preview.err.find(reason), std::string::npos) << preview.err;
      EXPECT_EQ(applied.code, 1);
      EXPECT_NE(applied.err.find(reason), std::string::npos) << applied.err;
      // Counted once, last.
      EXPECT_TRUE(QByteArray::fromStdString(applied.err).endsWith("1 rename refused: a name the disk cannot hold\n"))
          << applied.err;
      EXPECT_TRUE(QFile::exists(root.filePath(item)));
    } else if (c.passesElsewhere) {
      EXPECT_EQ(applied.code, 0) << applied.err;
      EXPECT_TRUE(QFile::exists(root.filePath(c.name)));
    }
  }
  // Taken but for case: Windows cannot tell the two names apart, even where the disk could.
  for (const char* name : {"Report.txt", "x1.txt"}) {
    QFile file(root.filePath(QString::fromUtf8(name)));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(name);
  }
  const Finished taken = runCli(disk.root(), state.path(),
                                {"--apply", "--tab", "0", "--set", "oldTextPref=x1", "--set", "newTextPref=REPORT",
                                 "x1.txt"});
  if (windows) {
    EXPECT_EQ(taken.code, 1);
    EXPECT_NE(taken.err.find("an item named “REPORT.txt” already exists"), std::string::npos) << taken.err;
    EXPECT_TRUE(QFile::exists(root.filePath("x1.txt")));
  } else {
    EXPECT_EQ(taken.code, 0) << taken.err;
    EXPECT_TRUE(root.entryList(QDir::Files).contains("REPORT.txt"));
  }
  const MountedDisk::CheckResult checked = disk.check();
  EXPECT_TRUE(checked.clean) << checked.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskNames, ::testing::ValuesIn(kinds),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           return MountedDisk::name(info.param).toStdString();
                         });

// The checker is no formality: a disk whose first blocks are gone fails it.
class DiskCheck : public ::testing::TestWithParam<Kind> {};

TEST_P(DiskCheck, failsADamagedDisk)
{
  if (const std::string why = skipped(GetParam()); !why.empty())
    GTEST_SKIP() << why;
  MountedDisk disk(GetParam());
  ASSERT_TRUE(disk.ok()) << disk.error().toStdString();
  QFile file(QDir(disk.root()).filePath(QStringLiteral("kept.txt")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write("kept"), 4);
  file.close();
  MountedDisk::CheckResult checked = disk.check();
  ASSERT_TRUE(checked.clean) << checked.output.toStdString();

  QFile device(disk.device());
  ASSERT_TRUE(device.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
      << device.errorString().toStdString();
  ASSERT_EQ(device.write(QByteArray(64 * 1024, '\0')), 64 * 1024);
  device.close();
  checked = disk.check();
  EXPECT_FALSE(checked.clean) << checked.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskCheck, ::testing::Values(Kind::Fat, Kind::Exfat, Kind::Ntfs, Kind::Ext4),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                           return MountedDisk::name(info.param).toStdString();
                         });

INSTANTIATE_TEST_SUITE_P(Disks, DiskRename,
                         ::testing::Combine(::testing::ValuesIn(kinds), ::testing::ValuesIn(cases)),
                         [](const ::testing::TestParamInfo<DiskRename::ParamType>& info) {
                           return MountedDisk::name(std::get<0>(info.param)).toStdString() + '_' +
                                  std::get<1>(info.param).name;
                         });

} // namespace
