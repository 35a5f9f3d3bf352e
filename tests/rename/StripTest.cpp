// SPDX-License-Identifier: GPL-3.0-or-later
#include "PassFixture.h"
#include "rename/StripCharacters.h"

using namespace qf;
using namespace qf::testing;

namespace {

void charset(RenameSettings& s, const QString& set, bool keep = true)
{
  s.stripFieldPref = set;
  s.stripKeepExtensionsPref = keep;
}

void positions(RenameSettings& s, const QString& count, const QString& start, bool keep = true)
{
  s.stripLengthPref = count;
  s.stripStartPref = start;
  s.stripKeepExtensionsPref = keep;
}

class StripPreview : public ::testing::TestWithParam<PreviewCase> {};

// The tab's choice between the two passes: the character set while it holds text.
TEST_P(StripPreview, listsNewNames)
{
  RenameSettings s;
  GetParam().set(s);
  const Pass pass = s.stripFieldPref.isEmpty() ? stripCharsPass() : stripPass();
  EXPECT_EQ(previewRows(s, pass, GetParam().names), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    CharacterSet, StripPreview,
    ::testing::Values(
        PreviewCase{"twoCharacters",
                    [](RenameSettings& s) { charset(s, "-_"); },
                    {"my-file_name.txt"},
                    {"myfilename.txt"}},
        PreviewCase{
            "withoutRegardToCase", [](RenameSettings& s) { charset(s, "e"); }, {"Eve.txt"}, {"v.txt"}},
        PreviewCase{
            "beyondAsciiCase", [](RenameSettings& s) { charset(s, "é"); }, {"CAFÉ été.txt"}, {"CAF t.txt"}},
        PreviewCase{
            "fullCaseFolding", [](RenameSettings& s) { charset(s, "ß"); }, {"STRASSE.txt"}, {"STRAE.txt"}},
        PreviewCase{"dotKeepExtension", [](RenameSettings& s) { charset(s, "."); }, {"a.b.txt"}, {"ab.txt"}},
        PreviewCase{
            "dotWholeName", [](RenameSettings& s) { charset(s, ".", false); }, {"a.b.txt"}, {"abtxt"}},
        PreviewCase{
            "extensionAloneListed", [](RenameSettings& s) { charset(s, "abc"); }, {"abc.txt"}, {".txt"}},
        PreviewCase{"wholeNameEmptySkipped",
                    [](RenameSettings& s) { charset(s, "abc.tx", false); },
                    {"abc.txt", "y"},
                    {"y"}},
        PreviewCase{"baseTrimmed", [](RenameSettings& s) { charset(s, "_"); }, {"_ a _.txt"}, {"a.txt"}},
        PreviewCase{"baseNotTrimmed",
                    [](RenameSettings& s) {
                      charset(s, "_");
                      s.stripLeadingSpacesPref = false;
                      s.stripTrailingSpacesPref = false;
                    },
                    {"_ a _.txt"},
                    {" a .txt"}},
        // The fixture's files hold their own relative path: "a18b.txt" is eight bytes long, "x3y" three.
        PreviewCase{"tagExpandedPerItem",
                    [](RenameSettings& s) { charset(s, "&filesize;"); },
                    {"a18b.txt", "x3y"},
                    {"a1b.txt", "xy"}},
        PreviewCase{"presetReport",
                    [](RenameSettings& s) { charset(s, stripMacCharacters.toString()); },
                    {"Report: Q3, final?.doc"},
                    {"Report Q3 final.doc"}},
        PreviewCase{"presetBaseOnlyFromSet",
                    [](RenameSettings& s) { charset(s, stripMacCharacters.toString()); },
                    {"???.txt"},
                    {".txt"}},
        PreviewCase{"presetKeepsExtension",
                    [](RenameSettings& s) { charset(s, stripMacCharacters.toString()); },
                    {"a,b.c;d"},
                    {"ab.c;d"}}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Positions, StripPreview,
    ::testing::Values(
        PreviewCase{"threeFromStart",
                    [](RenameSettings& s) { positions(s, "3", "1"); },
                    {"IMG_0001.jpg"},
                    {"_0001.jpg"}},
        PreviewCase{
            "pastTheEnd", [](RenameSettings& s) { positions(s, "10", "5"); }, {"IMG_0001.jpg"}, {"IMG_.jpg"}},
        PreviewCase{"startBeyondBase",
                    [](RenameSettings& s) { positions(s, "3", "20"); },
                    {"IMG_0001.jpg"},
                    {"IMG_0001.jpg"}},
        PreviewCase{"wholeNameKeepsDot",
                    [](RenameSettings& s) { positions(s, "3", "10", false); },
                    {"IMG_0001.jpg"},
                    {"IMG_0001."}},
        PreviewCase{"countsCharactersNotUnits",
                    [](RenameSettings& s) { positions(s, "1", "2"); },
                    {"a😀b.txt"},
                    {"ab.txt"}},
        PreviewCase{
            "integerPartOfNumber", [](RenameSettings& s) { positions(s, "2.9", "1"); }, {"abc"}, {"c"}},
        PreviewCase{"baseGoneExtensionListed",
                    [](RenameSettings& s) { positions(s, "999", "1"); },
                    {"abc.txt"},
                    {".txt"}},
        PreviewCase{"emptyCountNoRows", [](RenameSettings& s) { positions(s, "", "1"); }, {"abc"}, {}},
        PreviewCase{"zeroStartNoRows", [](RenameSettings& s) { positions(s, "2", "0"); }, {"abc"}, {}},
        PreviewCase{"notANumberNoRows", [](RenameSettings& s) { positions(s, "x", "1"); }, {"abc"}, {}},
        PreviewCase{"hugeNumbersFromAFile",
                    [](RenameSettings& s) { positions(s, "9223372036854775807", "2"); },
                    {"abc"},
                    {"a"}}),
    caseName);

TEST(StripCharacters, presetIsTheFifteenCharacters)
{
  EXPECT_EQ(stripMacCharacters.size(), 15);
  EXPECT_EQ(stripMacCharacters, QStringLiteral("?[]/\\=+<>:;\",*|"));
}

TEST(StripApply, baseGoneLeavesExtensionAsName)
{
  RenameSettings s;
  charset(s, "abc");
  EXPECT_EQ(applyListing(s, stripPass(), {"abc.txt", "cab.md"}, {"abc.txt", "cab.md"}),
            QStringList({".md", ".txt"}));
}

TEST(StripApply, scope1RenamesContentsFirst)
{
  RenameSettings s;
  s.renameOptionsPref = 1;
  charset(s, "-");
  EXPECT_EQ(applyListing(s, stripPass(), {"a-F/b-S/c-d.txt", "a-F/e-f"}, {"a-F"}),
            QStringList({"aF/", "aF/bS/", "aF/bS/cd.txt", "aF/ef"}));
}

// The count and the start are read when the pass starts; the boxes for every item.
TEST(StripChars, countReadOnceBoxesPerItem)
{
  TempTree tree;
  QStringList names;
  for (int i = 0; i < 12; ++i) {
    names << QStringLiteral("ab%1 .txt").arg(QChar(u'A' + i));
    tree.add(names.last());
  }
  ItemList items = tree.items(names);
  RenameSettings s;
  positions(s, "1", "1");
  int yields = 0;
  PassHooks hooks;
  hooks.yield = [&] {
    if (++yields == 2) {
      s.stripLengthPref = "2";
      s.stripTrailingSpacesPref = false;
    }
  };
  Renamer renamer(s, hooks);
  ListedNames rows;
  renamer.stripByPosition(items, rows);
  EXPECT_EQ(yields, 2);
  ASSERT_EQ(rows.names.size(), 12);
  EXPECT_EQ(rows.names[9], "bJ.txt");
  EXPECT_EQ(rows.names[10], "bK .txt");
}

} // namespace
