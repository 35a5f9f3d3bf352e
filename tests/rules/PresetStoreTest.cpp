// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/PresetStore.h"

#include "TempTree.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qf;
using qf::testing::TempTree;

namespace {

// Builds a chain of one Number rule that has only startNumPref set, so the start value alone tells
// which file a load read: "100" for the system copy, "7" and "1" for the user's saves.
Chain numberChain(const QString& start)
{
  Rule r;
  r.operation = NumberTab;
  r.set("startNumPref", start);
  return {r};
}

} // namespace

// Every accepted name is saved as one file directly in the user's folder, with the suffix
// appended. Every refused name gets the same message from nameError, save and load, and leaves
// nothing on disk.
TEST(PresetStore, namesNeverLeaveTheFolder)
{
  // Dots inside a name, non-ASCII text, a backslash and 247 characters are all accepted. The
  // 248-character name in the refused list shows that 247 is the longest name allowed.
  const QString fine[] = {QStringLiteral("Camera import"), QStringLiteral("v1.2"), QStringLiteral("a..b"),
                          QStringLiteral("Fotos ä✓ 📷"),    QStringLiteral("x\\y"), QString(247, u'n')};
  // Refused names are the empty name, dot names, anything with a slash, a leading dot, control
  // characters, NUL, a leading or trailing space, a lone surrogate (0xD800) and 248 characters.
  const QString refused[] = {QString(),
                             QStringLiteral("."),
                             QStringLiteral(".."),
                             QStringLiteral("../escape"),
                             QStringLiteral("a/../../escape"),
                             QStringLiteral("/tmp/escape"),
                             QStringLiteral(".hidden"),
                             QStringLiteral("a\nb"),
                             QStringLiteral("tab\there"),
                             QString(QStringLiteral("nul")) + QChar(0) + QStringLiteral("x"),
                             QStringLiteral(" padded"),
                             QStringLiteral("padded "),
                             QString(1, QChar(0xD800)) + QStringLiteral("lone"),
                             QString(248, u'n')};
  TempTree tree({QStringLiteral("config/"), QStringLiteral("elsewhere/")});
  // The user folder config/rules does not exist yet and there are no system folders. The final
  // listing shows that the first save creates config/rules/.
  const PresetStore store(tree.abs(QStringLiteral("config/rules")), {});
  for (const QString& name : fine) {
    EXPECT_EQ(PresetStore::nameError(name), QString()) << name.toStdString();
    EXPECT_EQ(store.save(name, numberChain(QStringLiteral("1"))), QString()) << name.toStdString();
    EXPECT_TRUE(store.exists(name)) << name.toStdString();
  }
  for (const QString& name : refused) {
    const QString error = PresetStore::nameError(name);
    EXPECT_FALSE(error.isEmpty()) << name.toStdString();
    // The save must return exactly nameError's text, so a refusal reads the same whichever call
    // met the name first.
    EXPECT_EQ(store.save(name, numberChain(QStringLiteral("1"))), error) << name.toStdString();
    EXPECT_FALSE(store.exists(name));
    EXPECT_FALSE(store.find(name));
    EXPECT_EQ(store.load(name).error, error);
  }
  // The count matches the accepted names alone, so no refused name left an entry behind.
  EXPECT_EQ(store.list().size(), std::size(fine));
  QStringList expected = {QStringLiteral("config/"), QStringLiteral("config/rules/"),
                          QStringLiteral("elsewhere/")};
  // The name "x\\y" is expected as a single file in config/rules, not as a subfolder.
  for (const QString& name : fine)
    expected << QStringLiteral("config/rules/") + name + PresetStore::suffix;
  expected.sort();
  // The whole tree is compared, so nothing under elsewhere/ or outside config/rules may appear.
  EXPECT_EQ(tree.listing(), expected);
}

TEST(PresetStore, listLoadSaveRenameAndDelete)
{
  // The system folder also holds a hidden preset and a file without the suffix. The single list
  // entry shows that both are skipped.
  TempTree tree({QStringLiteral("user/"), QStringLiteral("system/quillfern/rules/Shared.qfrules"),
                 QStringLiteral("system/quillfern/rules/.hidden.qfrules"),
                 QStringLiteral("system/quillfern/rules/notes.txt")});
  const QString userFolder = tree.abs(QStringLiteral("user/rules"));
  const QString systemFolder = tree.abs(QStringLiteral("system/quillfern/rules"));
  // This overwrites the TempTree entry with a valid rules text, so the system preset starts its
  // numbers at 100.
  QFile shared(systemFolder + QStringLiteral("/Shared.qfrules"));
  ASSERT_TRUE(shared.open(QIODevice::WriteOnly));
  shared.write(rulesText(numberChain(QStringLiteral("100"))));
  shared.close();
  // The missing system folder comes first and is passed over without error.
  const PresetStore store(userFolder, {tree.abs(QStringLiteral("missing")), systemFolder});

  ASSERT_EQ(store.list().size(), 1u);
  EXPECT_TRUE(store.list()[0].readOnly);
  EXPECT_EQ(store.load(QStringLiteral("Shared")).chain, numberChain(QStringLiteral("100")));
  // Load finds the system copy, but exists is false, so exists looks in the user folder alone.
  EXPECT_FALSE(store.exists(QStringLiteral("Shared"))); // saving would make the user's own
  // Lookup is case-sensitive, and the error quotes the name as it was asked for.
  EXPECT_TRUE(store.load(QStringLiteral("shared")).error.contains(u"no preset named \"shared\""));

  // The user's preset of the same name hides the system's.
  ASSERT_EQ(store.save(QStringLiteral("Shared"), numberChain(QStringLiteral("7"))), QString());
  ASSERT_EQ(store.save(QStringLiteral("camera"), numberChain(QStringLiteral("1"))), QString());
  const std::vector<PresetStore::Preset> listed = store.list();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].name, u"camera");
  // "camera" is listed before "Shared", so the order is not by code unit, where 'S' (0x53) would
  // come before 'c' (0x63).
  EXPECT_EQ(listed[1].name, u"Shared");
  // Once the user saves a preset of the same name, it takes the system one's place in the list and
  // is writable.
  EXPECT_FALSE(listed[1].readOnly);
  EXPECT_EQ(store.load(QStringLiteral("Shared")).chain, numberChain(QStringLiteral("7")));

  // Renaming never replaces a preset; deleting the user's shows the system's again.
  EXPECT_TRUE(store.rename(QStringLiteral("camera"), QStringLiteral("Shared")).contains(u"exists already"));
  // A refused rename leaves the source preset in place with its contents.
  EXPECT_EQ(store.load(QStringLiteral("camera")).chain, numberChain(QStringLiteral("1")));
  EXPECT_EQ(store.rename(QStringLiteral("camera"), QStringLiteral("Camera import")), QString());
  EXPECT_FALSE(store.exists(QStringLiteral("camera")));
  EXPECT_EQ(store.load(QStringLiteral("Camera import")).chain, numberChain(QStringLiteral("1")));
  // Rename targets pass through the same name checks as saves.
  EXPECT_FALSE(store.rename(QStringLiteral("Camera import"), QStringLiteral("../out")).isEmpty());
  EXPECT_EQ(store.remove(QStringLiteral("Shared")), QString());
  // Removing the user's "Shared" makes load fall back to the system copy, which starts at 100.
  EXPECT_EQ(store.load(QStringLiteral("Shared")).chain, numberChain(QStringLiteral("100")));
  // Only the system copy is left now, so a second remove is refused, and so is a rename.
  EXPECT_TRUE(store.remove(QStringLiteral("Shared")).contains(u"comes with the system"));
  EXPECT_TRUE(
      store.rename(QStringLiteral("Shared"), QStringLiteral("Mine")).contains(u"comes with the system"));
  EXPECT_TRUE(store.remove(QStringLiteral("nothing")).contains(u"no preset named"));
  // The system file stays on disk after every refused call.
  EXPECT_TRUE(QFile::exists(systemFolder + QStringLiteral("/Shared.qfrules")));

  // A damaged preset is never replaced by a save.
  QFile damaged(userFolder + QStringLiteral("/Damaged.qfrules"));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  // The header's major version 9 is beyond what the reader knows.
  damaged.write("Quillfern rules 9.0\nrule future\n");
  damaged.close();
  // An unreadable file still counts as existing, and load reports it as NewerFormat rather than
  // missing.
  EXPECT_TRUE(store.exists(QStringLiteral("Damaged")));
  EXPECT_EQ(store.load(QStringLiteral("Damaged")).status, RulesRead::NewerFormat);
  // The save is refused, and the read-back shows the damaged bytes unchanged.
  EXPECT_FALSE(store.save(QStringLiteral("Damaged"), numberChain(QStringLiteral("1"))).isEmpty());
  ASSERT_TRUE(damaged.open(QIODevice::ReadOnly));
  EXPECT_EQ(damaged.readAll(), "Quillfern rules 9.0\nrule future\n");
}

// The system folders and the working-chain path are built from the XDG environment variables. Each
// variable is restored afterwards.
TEST(PresetStore, foldersFollowTheEnvironment)
{
  const QByteArray saved = qgetenv("XDG_CONFIG_DIRS");
  // This value holds a relative entry, an empty entry and a trailing slash. Only the absolute
  // entries are kept, each with quillfern/rules appended and no doubled slash.
  qputenv("XDG_CONFIG_DIRS", "/opt/a:relative::/opt/b/");
  EXPECT_EQ(PresetStore::defaultSystemFolders(), QStringList({QStringLiteral("/opt/a/quillfern/rules"),
                                                              QStringLiteral("/opt/b/quillfern/rules")}));
  qunsetenv("XDG_CONFIG_DIRS");
  // With the variable unset, the single default /etc/xdg is used.
  EXPECT_EQ(PresetStore::defaultSystemFolders(), QStringList{QStringLiteral("/etc/xdg/quillfern/rules")});
  // isNull tells "unset" apart from "set but empty", so a variable that was unset stays unset.
  if (!saved.isNull())
    qputenv("XDG_CONFIG_DIRS", saved);
  // The working chain lives with the journals.
  const QByteArray state = qgetenv("XDG_STATE_HOME");
  qputenv("XDG_STATE_HOME", "/var/tmp/state");
  // The path is XDG_STATE_HOME followed by quillfern/window.qfrules.
  EXPECT_EQ(workingChainPath(), QStringLiteral("/var/tmp/state/quillfern/window.qfrules"));
  if (state.isNull())
    qunsetenv("XDG_STATE_HOME");
  else
    qputenv("XDG_STATE_HOME", state);
}
