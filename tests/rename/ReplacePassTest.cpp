// SPDX-License-Identifier: GPL-3.0-or-later
// The common walk through the Replace pass: preview rows, and batches of its plans on real folders.
#include "PassFixture.h"
#include "TempTree.h"
#include "rename/Renamer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>
#include <ostream>

#include <unistd.h>

using namespace qf;
using namespace qf::testing;

namespace {

void replace(RenameSettings& s, const QString& find, const QString& replacement, qint64 row = 0)
{
  s.oldTextPref = find;
  s.newTextPref = replacement;
  s.replaceOptionPref = row;
}

QStringList withoutSlashes(QStringList paths)
{
  for (QString& p : paths)
    if (p.endsWith(u'/'))
      p.chop(1);
  return paths;
}

struct PreviewCase {
  const char* label;
  std::function<void(RenameSettings&)> set;
  QStringList listed; // made as files, or folders when ending in "/"
  QStringList rows;
  QStringList inside{}; // more of the tree, not listed
};

std::ostream& operator<<(std::ostream& out, const PreviewCase& c)
{
  return out << c.label;
}

class ReplacePreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(ReplacePreview, listsNewNames)
{
  const PreviewCase& c = GetParam();
  RenameSettings s;
  c.set(s);
  TempTree tree(c.listed + c.inside);
  ItemList items = tree.items(withoutSlashes(c.listed));
  ListedNames rows;
  Renamer(s).doReplace(items, rows);
  EXPECT_EQ(rows.names, c.rows);
  EXPECT_EQ(tree.listing(), TempTree(c.listed + c.inside).listing()) << "a preview must not touch the disk";
}

INSTANTIATE_TEST_SUITE_P(
    Walk, ReplacePreview,
    ::testing::Values(
        PreviewCase{
            "first", [](RenameSettings& s) { replace(s, "a", "", 0); }, {"Banana.txt"}, {"Bnana.txt"}},
        PreviewCase{"last", [](RenameSettings& s) { replace(s, "a", "", 1); }, {"Banana.txt"}, {"Banan.txt"}},
        PreviewCase{"all", [](RenameSettings& s) { replace(s, "a", "", 2); }, {"Banana.txt"}, {"Bnn.txt"}},
        PreviewCase{"unknownRowUnchanged",
                    [](RenameSettings& s) { replace(s, "a", "", 7); },
                    {"Banana.txt"},
                    {"Banana.txt"}},
        PreviewCase{
            "caseIgnored", [](RenameSettings& s) { replace(s, "TXT", "md"); }, {"notes.txt"}, {"notes.md"}},
        PreviewCase{"overlapFirst", [](RenameSettings& s) { replace(s, "aa", "b", 0); }, {"aaa"}, {"ba"}},
        PreviewCase{"overlapLast", [](RenameSettings& s) { replace(s, "aa", "b", 1); }, {"aaa"}, {"ab"}},
        PreviewCase{"overlapAll", [](RenameSettings& s) { replace(s, "aa", "b", 2); }, {"aaa"}, {"ba"}},
        PreviewCase{"absentStillListed",
                    [](RenameSettings& s) { replace(s, "zzz", "y"); },
                    {"a.txt", "b.txt"},
                    {"a.txt", "b.txt"}},
        PreviewCase{"emptyResultNoRow",
                    [](RenameSettings& s) { replace(s, "abc", ""); },
                    {"abc", "x", "abcd"},
                    {"x", "d"}},
        PreviewCase{"hyphensToSpacesTrimmedAll",
                    [](RenameSettings& s) { replace(s, "-", " ", 2); },
                    {"-notes-"},
                    {"notes"}},
        PreviewCase{"hyphensToSpacesTrimmedFirst",
                    [](RenameSettings& s) { replace(s, "-", " ", 0); },
                    {"-notes-"},
                    {"notes-"}},
        PreviewCase{"spacesKeptWhenUnticked",
                    [](RenameSettings& s) {
                      replace(s, "-", " ", 2);
                      s.replaceLeadingPref = false;
                      s.replaceTrailingPref = false;
                    },
                    {"-notes-"},
                    {" notes "}},
        PreviewCase{"onlyTrailingTrimmed",
                    [](RenameSettings& s) {
                      replace(s, "-", " ", 2);
                      s.replaceLeadingPref = false;
                    },
                    {"-notes-"},
                    {" notes"}},
        PreviewCase{"emptySearchGuard", [](RenameSettings& s) { replace(s, "", "x"); }, {"a.txt"}, {}},
        PreviewCase{
            "invisibleNotListed", [](RenameSettings& s) { replace(s, "a", "b"); }, {".a", "a"}, {"b"}},
        PreviewCase{"tagInReplacement",
                    [](RenameSettings& s) { replace(s, "x", "&filesize;"); },
                    {"x.txt"},
                    {"5.txt"}},
        PreviewCase{"tagInSearch",
                    [](RenameSettings& s) { replace(s, "&FILESIZE;", "six"); },
                    {"f6.txt"},
                    {"fsix.txt"}},
        PreviewCase{"semicolonBeforeTagLiteral",
                    [](RenameSettings& s) { replace(s, "a;b &filesize;", "X"); },
                    {"a;b &filesize;.txt"},
                    {"X.txt"}},
        PreviewCase{"folderScope0Listed",
                    [](RenameSettings& s) {
                      replace(s, "a", "o", 2);
                      s.renameOptionsPref = 0;
                    },
                    {"Fa/", "a.txt"},
                    {"Fo", "o.txt"},
                    {"Fa/a.txt"}},
        PreviewCase{"folderScope1ListedContentsNeverShown",
                    [](RenameSettings& s) {
                      replace(s, "a", "o", 2);
                      s.renameOptionsPref = 1;
                    },
                    {"Fa/", "a.txt"},
                    {"Fo", "o.txt"},
                    {"Fa/a.txt", "Fa/S/b.a"}},
        PreviewCase{"folderScope2NoRowForFolder",
                    [](RenameSettings& s) {
                      replace(s, "a", "o", 2);
                      s.renameOptionsPref = 2;
                    },
                    {"Fa/", "a.txt"},
                    {"o.txt"},
                    {"Fa/a.txt"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Walk, emptyItemListGivesNothing)
{
  RenameSettings s;
  replace(s, "a", "b");
  ItemList items;
  ListedNames rows;
  Renamer(s).doReplace(items, rows);
  EXPECT_TRUE(rows.names.isEmpty());
}

// Counts the pass's yields, and lets a test act in one.
struct Recorder {
  PassHooks hooks()
  {
    PassHooks h;
    h.yield = [this] {
      if (onYield)
        onYield(yields);
      ++yields;
    };
    return h;
  }
  int yields = 0;
  std::function<void(int)> onYield;
};

QStringList namedOnly(const QStringList& entries)
{
  return entries.filter(QStringLiteral(" -> "));
}

struct ScopeCase {
  const char* label;
  qint64 scope;
  QStringList named;
  QStringList listing;
};

std::ostream& operator<<(std::ostream& out, const ScopeCase& c)
{
  return out << c.label;
}

class ApplyScope : public ::testing::TestWithParam<ScopeCase> {};

// A folder F1 holding a file a1 and then a subfolder S1 that holds b1, listed with a file x1: the
// walk names the contents before their folder, and the batch renames as the walk named.
TEST_P(ApplyScope, renamesInOrder)
{
  const ScopeCase& c = GetParam();
  TempTree tree({"F1/a1", "F1/S1/b1", "x1", "F1/.h1", "F1/.H1/c1"});
  RenameSettings s;
  replace(s, "1", "2", 2);
  s.renameOptionsPref = c.scope;
  ItemList items = tree.items({"F1", "x1"});
  Renamer renamer(s);
  WalkRecord walk(tree);
  renamer.doReplace(items, walk);
  EXPECT_EQ(namedOnly(walk.entries), c.named);
  const batch::BatchReport report = applyPass(renamer, replacePass(), items);
  EXPECT_EQ(tree.listing(), c.listing);
  EXPECT_TRUE(report.refused.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Walk, ApplyScope,
    ::testing::Values(
        ScopeCase{"listedOnly",
                  0,
                  {"F1 -> F2", "x1 -> x2"},
                  {"F2/", "F2/.H1/", "F2/.H1/c1", "F2/.h1", "F2/S1/", "F2/S1/b1", "F2/a1", "x2"}},
        ScopeCase{
            "foldersAfterContents",
            1,
            {"inside: F1/a1 -> a2", "inside: F1/S1/b1 -> b2", "inside: F1/S1 -> S2", "F1 -> F2", "x1 -> x2"},
            {"F2/", "F2/.H1/", "F2/.H1/c1", "F2/.h1", "F2/S2/", "F2/S2/b2", "F2/a2", "x2"}},
        ScopeCase{"contentsButNotFolders",
                  2,
                  {"inside: F1/a1 -> a2", "inside: F1/S1/b1 -> b2", "x1 -> x2"},
                  {"F1/", "F1/.H1/", "F1/.H1/c1", "F1/.h1", "F1/S1/", "F1/S1/b2", "F1/a2", "x2"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Walk, invisibleListedItemsAreNotRenamed)
{
  RenameSettings s;
  replace(s, "1", "2", 2);
  s.renameOptionsPref = 1;
  EXPECT_EQ(applyListing(s, replacePass(), {".a1", ".F1/b1"}, {".a1", ".F1"}),
            QStringList({".F1/", ".F1/b1", ".a1"}));
}

// Names given even when unchanged; an empty result is a skip; a rename the disk refuses leaves the
// item and the batch goes on.
TEST(Walk, applyOutcomesPerItem)
{
  TempTree tree({"a1", "a2", "b1", "keep", "zz"});
  RenameSettings s;
  replace(s, "1", "2", 2);
  ItemList items = tree.items({"a1", "a2", "b1", "keep"});
  Renamer renamer(s);
  WalkRecord walk(tree);
  renamer.doReplace(items, walk);
  EXPECT_EQ(walk.entries, QStringList({"a1 -> a2", "a2 -> a2", "b1 -> b2", "keep -> keep"}));
  const batch::BatchReport report = applyPass(renamer, replacePass(), items);
  ASSERT_EQ(report.refused.size(), 1u);
  EXPECT_EQ(report.refused[0].from, "a1");
  EXPECT_EQ(tree.listing(), QStringList({"a1", "a2", "b2", "keep", "zz"}));
  EXPECT_EQ(tree.read("a1"), "a1");
  EXPECT_EQ(tree.read("a2"), "a2");

  replace(s, "zz", "");
  ItemList empty = tree.items({"zz"});
  WalkRecord none(tree);
  renamer.doReplace(empty, none);
  EXPECT_TRUE(namedOnly(none.entries).isEmpty());
  EXPECT_EQ(none.entries.size(), 1);
  applyPass(renamer, replacePass(), empty);
  EXPECT_TRUE(tree.exists("zz"));
}

TEST(Walk, symlinkLoopTerminates)
{
  TempTree tree({"F1/a1"});
  ASSERT_EQ(::symlink(QFile::encodeName(tree.abs("F1")).constData(),
                      QFile::encodeName(tree.abs("F1/loop1")).constData()),
            0);
  RenameSettings s;
  replace(s, "1", "2", 2);
  s.renameOptionsPref = 1;
  ItemList items = tree.items({"F1"});
  Renamer renamer(s);
  applyPass(renamer, replacePass(), items);
  EXPECT_EQ(tree.listing(), QStringList({"F2/", "F2/a2", "F2/loop2"}));
}

QStringList numberedNames(int count, const char* suffix)
{
  QStringList names;
  for (int i = 0; i < count; ++i)
    names << QStringLiteral("n%1%2").arg(i, 2, 10, QLatin1Char('0')).arg(QLatin1StringView(suffix));
  return names;
}

TEST(Walk, listEmptiedDuringYield)
{
  TempTree tree(numberedNames(25, "_1"));
  RenameSettings s;
  replace(s, "_1", "_2");
  Recorder recorder;
  ItemList items = tree.items(numberedNames(25, "_1"));
  recorder.onYield = [&items](int call) {
    if (call == 1)
      items.clear();
  };
  Renamer renamer(s, recorder.hooks());
  const batch::BatchReport report = applyPass(renamer, replacePass(), items);
  EXPECT_EQ(recorder.yields, 2) << "before the first item and before the eleventh";
  EXPECT_EQ(report.renamed, 10);
  EXPECT_EQ(tree.listing(), numberedNames(10, "_2") + numberedNames(25, "_1").mid(10));
}

TEST(Walk, itemsAddedAndSettingsChangedDuringYieldApply)
{
  TempTree tree(numberedNames(12, "_1") + QStringList{"late_1"});
  RenameSettings s;
  replace(s, "_1", "_2");
  Recorder recorder;
  ItemList items = tree.items(numberedNames(12, "_1"));
  recorder.onYield = [&](int call) {
    if (call == 1) {
      items.push_back(tree.item("late_1"));
      s.newTextPref = "_3";
    }
  };
  Renamer renamer(s, recorder.hooks());
  applyPass(renamer, replacePass(), items);
  EXPECT_EQ(items.size(), 13u);
  EXPECT_EQ(tree.listing(),
            QStringList{"late_3"} + numberedNames(10, "_2") + numberedNames(12, "_3").mid(10));
}

} // namespace
