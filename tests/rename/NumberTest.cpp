// SPDX-License-Identifier: GPL-3.0-or-later
#include "PassFixture.h"
#include "rename/NumberRules.h"

#include <limits>

using namespace qf;
using namespace qf::testing;

namespace {

// Checks the numbering rename pass at several levels. The helpers covered are numberDigits,
// removeNumbers, numberTextLabel and autoDigitsRow, followed by the preview rows numberPass gives.
// The numbering() helper fills start, step, width row, joining text and placement on fresh
// settings, and some cases then set the mode, scope or space boxes. The nested tests apply the
// pass to a temporary tree to show scope and start-over. The last tests drive Renamer::doNumber
// directly. They show that its globalNumber carries across calls until resetGlobalNumber, and
// which settings are re-read when the pass yields.
TEST(NumberRules, digits)
{
  // The width is a minimum and counts the minus sign (-5 at width 3 gives "-05"). Longer numbers,
  // up to the qint64 maximum, are never cut.
  const std::tuple<qint64, qint64, QString> cases[] = {
      {7, 2, "07"},   {123, 2, "123"}, {0, 1, "0"},
      {98, 2, "98"},  {100, 2, "100"}, {1, 4, "0001"},
      {-5, 3, "-05"}, {-50, 2, "-50"}, {std::numeric_limits<qint64>::max(), 4, "9223372036854775807"},
  };
  for (const auto& [number, width, expected] : cases)
    EXPECT_EQ(numberDigits(number, width), expected) << number << " width " << width;
}

TEST(NumberRules, removeNumbers)
{
  // Every ASCII digit goes, including the 3 of the extension "mp3". Other scripts' digits are
  // left.
  EXPECT_EQ(removeNumbers("track 07.mp3"), "track .mp");
  EXPECT_EQ(removeNumbers("2024"), "");
  EXPECT_EQ(removeNumbers("١٢ abc"), "١٢ abc"); // only the digits 0 to 9
}

TEST(NumberRules, textLabel)
{
  // The label depends on placement only when a number is added. Replacing the name uses one label
  // either way.
  const std::tuple<qint64, qint64, QString> cases[] = {
      {NumberAddToName, NumberAfterName, "Text to insert before number:"},
      {NumberAddToName, NumberBeforeName, "Text to insert after number:"},
      {NumberRemoveNumbersFirst, NumberAfterName, "Text to insert before number:"},
      {NumberRemoveNumbersFirst, NumberBeforeName, "Text to insert after number:"},
      {NumberReplaceName, NumberAfterName, "Text to replace name with:"},
      {NumberReplaceName, NumberBeforeName, "Text to replace name with:"},
  };
  for (const auto& [mode, placement, expected] : cases)
    EXPECT_EQ(numberTextLabel(mode, placement), expected) << mode << "/" << placement;
}

TEST(NumberRules, automaticWidth)
{
  // The text of the field just changed, the other field's text, the current width row and the row
  // to switch to, if any.
  struct Case {
    QString changed, other;
    qint64 row;
    std::optional<qint64> expected;
  };
  // Row r means r + 1 digits. A new row is chosen only when the changed text is longer than both
  // the other field and the current width, and never narrower. "250" is longer than "1" and than
  // width 1, so the row is 2 (3 digits). Past four digits the widest row, 3, is chosen.
  const Case cases[] = {
      {"250", "1", 0, 2},    // typing 250 with step 1 and width 1 selects 3 digits
      {"98", "1", 0, 1},     // 98 selects 2 digits by itself
      {"10", "5", 0, 1},     // the step field, roles exchanged
      {"25", "250", 0, {}},  // not longer than the other field
      {"25", "1", 1, {}},    // not longer than the width
      {"25", "1", 3, {}},    // never narrows
      {"12345", "1", 0, 3},  // a fifth digit selects the widest row
      {"12345", "1", 3, {}}, // already the widest
      {"", "", 0, {}},       // an emptied field changes nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(autoDigitsRow(c.changed, c.other, c.row), c.expected)
        << c.changed.toStdString() << " row " << c.row;
}

// The row is the digit menu row, not a digit count, and the joining text goes between name and
// number.
void numbering(RenameSettings& s, const QString& start, const QString& step, qint64 row,
               const QString& joiner, qint64 placement = NumberAfterName)
{
  s.startNumPref = start;
  s.incrementNumPref = step;
  s.digitsMenuPref = row;
  s.preceedFieldPref = joiner;
  s.placementPref = placement;
}

class NumberPreview : public ::testing::TestWithParam<PreviewCase> {};

// Each case starts from default settings and changes only what its lambda sets.
TEST_P(NumberPreview, listsNewNames)
{
  RenameSettings s;
  GetParam().set(s);
  EXPECT_EQ(previewRows(s, numberPass(), GetParam().names), GetParam().rows);
}

// The width row picks zero padding: row 2 gives "001". A number longer than the width, such as 100
// at row 1, is kept whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberPreview,
    ::testing::Values(PreviewCase{"afterKeepExtension",
                                  [](RenameSettings& s) { numbering(s, "1", "1", 2, "_"); },
                                  {"a.txt", "b.txt"},
                                  {"a_001.txt", "b_002.txt"}},
                      PreviewCase{"beforeName",
                                  [](RenameSettings& s) { numbering(s, "1", "1", 2, "_", NumberBeforeName); },
                                  {"a.txt", "b.txt"},
                                  {"001_a.txt", "002_b.txt"}},
                      PreviewCase{"longerNumberNotCut",
                                  [](RenameSettings& s) { numbering(s, "98", "1", 1, "-"); },
                                  {"a", "b", "c"},
                                  {"a-98", "b-99", "c-100"}},
                      // Rows the popup does not have, as a settings file may hold them.
                      PreviewCase{"widthRowOutOfRange",
                                  [](RenameSettings& s) {
                                    // Starts with row 0, then overwrites the row with a value far
                                    // past the menu. The expected row shows twenty digits of
                                    // padding.
                                    numbering(s, "1", "1", 0, "_");
                                    s.digitsMenuPref = std::numeric_limits<qint64>::max();
                                    s.placementPref = NumberBeforeName;
                                  },
                                  {"a"},
                                  {"00000000000000000001_a"}},
                      PreviewCase{"negativeWidthRow",
                                  [](RenameSettings& s) { numbering(s, "7", "1", -3, "_"); },
                                  {"a"},
                                  {"a_7"}},
                      PreviewCase{"stepOfZero",
                                  [](RenameSettings& s) { numbering(s, "5", "", 0, " "); },
                                  {"a", "b"},
                                  {"a 5", "b 5"}},
                      PreviewCase{"largeStep",
                                  [](RenameSettings& s) { numbering(s, "99999", "99999", 3, ""); },
                                  {"a", "b"},
                                  {"a99999", "b199998"}},
                      PreviewCase{"removeNumbersFirst",
                                  [](RenameSettings& s) {
                                    // The digits are removed first, so "track 07.mp3" becomes
                                    // "track .mp". The trailing space is trimmed and " 01" is
                                    // added before the extension.
                                    numbering(s, "1", "1", 1, " ");
                                    s.removeNumbersFirstPref = NumberRemoveNumbersFirst;
                                  },
                                  {"track 07.mp3"},
                                  {"track 01.mp"}},
                      PreviewCase{"replaceNameKeepExtension",
                                  [](RenameSettings& s) {
                                    // In replace mode the joining text replaces the name. The
                                    // extension stays unless numberUseExtensionsPref is off, and a
                                    // name without one gets none.
                                    numbering(s, "1", "1", 0, "Photo");
                                    s.removeNumbersFirstPref = NumberReplaceName;
                                  },
                                  {"IMG_4711.JPG", "notes"},
                                  {"Photo1.JPG", "Photo2"}},
                      PreviewCase{"replaceNameWhole",
                                  [](RenameSettings& s) {
                                    numbering(s, "1", "1", 0, "Photo");
                                    s.removeNumbersFirstPref = NumberReplaceName;
                                    s.numberUseExtensionsPref = false;
                                  },
                                  {"IMG_4711.JPG"},
                                  {"Photo1"}},
                      PreviewCase{"beforeTrimsTrailingOnly",
                                  [](RenameSettings& s) { numbering(s, "1", "1", 0, " ", NumberBeforeName); },
                                  {" a ", " b.txt "},
                                  {"1  a", "2  b.txt"}},
                      PreviewCase{"afterKeepTrimsBaseAndStart",
                                  [](RenameSettings& s) { numbering(s, "1", "1", 0, "_"); },
                                  {" a .txt"},
                                  {"a_1.txt"}},
                      PreviewCase{"afterWholeNameTrimsStartOnly",
                                  [](RenameSettings& s) {
                                    numbering(s, "1", "1", 0, "_");
                                    s.numberUseExtensionsPref = false;
                                  },
                                  {" a "},
                                  {"a _1"}},
                      PreviewCase{"noTrimming",
                                  [](RenameSettings& s) {
                                    numbering(s, "1", "1", 0, "_");
                                    s.numberLeadingSpacesPref = false;
                                    s.numberTrailingSpacesPref = false;
                                  },
                                  {" a .txt"},
                                  {" a _1.txt"}},
                      PreviewCase{"invisibleTakesNoNumber",
                                  [](RenameSettings& s) { numbering(s, "1", "1", 0, "_"); },
                                  {"a", ".hidden", "b"},
                                  {"a_1", "b_2"}},
                      PreviewCase{"scope2FolderTakesNoNumber",
                                  [](RenameSettings& s) {
                                    // At scope 2 a folder is skipped and does not use up a number.
                                    // At scope 1 it is numbered like a file, with ".d" kept as its
                                    // extension.
                                    numbering(s, "1", "1", 0, "_");
                                    s.renameOptionsPref = 2;
                                  },
                                  {"a", "F/", "b"},
                                  {"a_1", "b_2"}},
                      PreviewCase{"scope1FolderNumbered",
                                  [](RenameSettings& s) {
                                    numbering(s, "1", "1", 0, "_");
                                    s.renameOptionsPref = 1;
                                  },
                                  {"a", "F.d/", "b"},
                                  {"a_1", "F_2.d", "b_3"}},
                      // The fixture's files hold their own relative path: "ab" is two bytes long.
                      PreviewCase{"joinerTagsPerItem",
                                  [](RenameSettings& s) { numbering(s, "1", "1", 0, "(&filesize;)"); },
                                  {"ab", "abc"},
                                  {"ab(2)1", "abc(3)2"}}),
    caseName);

// A scope, the start-over box and the full listing expected after applying the pass.
struct NestedCase {
  const char* label;
  qint64 scope;
  bool startOver;
  QStringList expected;
};

// gtest prints a failing parameter as its label.
std::ostream& operator<<(std::ostream& out, const NestedCase& c)
{
  return out << c.label;
}

class NumberNested : public ::testing::TestWithParam<NestedCase> {};

// All items of a list are numbered before any folder is entered; folders are entered in list order.
TEST_P(NumberNested, apply)
{
  RenameSettings s;
  numbering(s, "1", "1", 0, "_");
  s.renameOptionsPref = GetParam().scope;
  s.startOverPref = GetParam().startOver;
  const QStringList tree = {"x.txt", "F/y.txt", "F/S/z.txt", "G/w.txt"};
  // Only x.txt, F and G are chosen; what is numbered inside F and G depends on the scope.
  EXPECT_EQ(applyListing(s, numberPass(), tree, {"x.txt", "F", "G"}), GetParam().expected);
}

// At scope 1 the list x, F, G takes 1 to 3. F's contents take S 4 and y 5, then S's z takes 6
// before G's w takes 7. Starting over restarts each folder's contents at 1. Scope 2 numbers only
// files, and scope 0 numbers only the listed items.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberNested,
    ::testing::Values(
        NestedCase{"scope1RunsOn",
                   1,
                   false,
                   {"F_2/", "F_2/S_4/", "F_2/S_4/z_6.txt", "F_2/y_5.txt", "G_3/", "G_3/w_7.txt", "x_1.txt"}},
        NestedCase{"scope1StartsOver",
                   1,
                   true,
                   {"F_2/", "F_2/S_1/", "F_2/S_1/z_1.txt", "F_2/y_2.txt", "G_3/", "G_3/w_1.txt", "x_1.txt"}},
        NestedCase{"scope2FoldersTakeNoNumber",
                   2,
                   false,
                   {"F/", "F/S/", "F/S/z_3.txt", "F/y_2.txt", "G/", "G/w_4.txt", "x_1.txt"}},
        NestedCase{"scope0NoDescent",
                   0,
                   false,
                   {"F_2/", "F_2/S/", "F_2/S/z.txt", "F_2/y.txt", "G_3/", "G_3/w.txt", "x_1.txt"}}),
    [](const ::testing::TestParamInfo<NestedCase>& info) { return std::string(info.param.label); });

TEST(NumberApply, startOverInFolders)
{
  RenameSettings s;
  numbering(s, "1", "1", 0, "_");
  s.renameOptionsPref = 1;
  s.startOverPref = false;
  // Two files in the folder: starting over counts them 1, 2; carrying on counts them 3, 4.
  EXPECT_EQ(applyListing(s, numberPass(), {"x.txt", "F/y.txt", "F/z.txt"}, {"x.txt", "F"}),
            QStringList({"F_2/", "F_2/y_3.txt", "F_2/z_4.txt", "x_1.txt"}));
  // The same settings object is reused; only the start-over box changes between the two applies.
  s.startOverPref = true;
  EXPECT_EQ(applyListing(s, numberPass(), {"x.txt", "F/y.txt", "F/z.txt"}, {"x.txt", "F"}),
            QStringList({"F_2/", "F_2/y_1.txt", "F_2/z_2.txt", "x_1.txt"}));
}

// Without starting over the running number carries from call to call until it is reset.
TEST(NumberPass, globalNumberCarries)
{
  TempTree tree({"a", "b"});
  ItemList items = tree.items({"a", "b"});
  RenameSettings s;
  numbering(s, "10", "5", 0, "_");
  Renamer renamer(s);
  // Each call renames nothing and returns the rows doNumber listed for the two items.
  const auto rows = [&](bool startOver) {
    ListedNames names;
    renamer.doNumber(items, startOver, NumberAddToName, names);
    return names.names;
  };
  // The reset sets globalNumber to the start, 10.
  renamer.resetGlobalNumber();
  EXPECT_EQ(renamer.globalNumber, 10);
  // Two items at step 5 leave globalNumber at 10 + 2 × 5 = 20, where the next call carries on.
  EXPECT_EQ(rows(false), QStringList({"a_10", "b_15"}));
  EXPECT_EQ(renamer.globalNumber, 20);
  EXPECT_EQ(rows(false), QStringList({"a_20", "b_25"}));
  // A start-over call counts from the start again and leaves globalNumber at 30, where the
  // previous call left it.
  EXPECT_EQ(rows(true), QStringList({"a_10", "b_15"}));
  EXPECT_EQ(renamer.globalNumber, 30);
}

// The start, step and width are read when a call starts; the joining text and boxes for every item.
TEST(NumberPass, settingsChangedWhileYielding)
{
  TempTree tree;
  QStringList names;
  for (int i = 0; i < 21; ++i) {
    // Zero-padded names keep the items in order: "n00" to "n20".
    names << QStringLiteral("n%1").arg(i, 2, 10, QChar(u'0'));
    tree.add(names.last());
  }
  ItemList items = tree.items(names);
  RenameSettings s;
  numbering(s, "1", "1", 0, "_");
  int yields = 0;
  PassHooks hooks;
  // The change is made on the second yield, partway through the list.
  hooks.yield = [&] {
    if (++yields == 2) {
      s.preceedFieldPref = "-";
      s.startNumPref = "500";
      s.digitsMenuPref = 3;
    }
  };
  Renamer renamer(s, hooks);
  ListedNames rows;
  renamer.resetGlobalNumber();
  renamer.doNumber(items, true, NumberAddToName, rows);
  // 21 items lead to three yields.
  EXPECT_EQ(yields, 3);
  ASSERT_EQ(rows.names.size(), 21);
  // Item 9 still uses "_", while item 10 already uses "-". The joining text is re-read per item,
  // but its number, 11, keeps the original start and width.
  EXPECT_EQ(rows.names[9], "n09_10");
  EXPECT_EQ(rows.names[10], "n10-11");
}

TEST(NumberPass, emptyListGivesNothing)
{
  RenameSettings s;
  Renamer renamer(s);
  ItemList none;
  ListedNames rows;
  // An empty list gives no rows.
  renamer.doNumber(none, true, NumberAddToName, rows);
  EXPECT_TRUE(rows.names.isEmpty());
}

} // namespace
