// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename/ChangeCase.h"
#include "PassFixture.h"

using namespace qf;
using namespace qf::testing;

namespace {

// Checks the change-case rename pass at three levels: the word helper wordCap, the whole-title
// helper titleCaps, and the rows and renames that changeCasePass gives for chosen name and
// extension case rows. The preview and apply tests start from fresh RenameSettings. Each fills
// them through rules(), which sets the two case menu rows and the two space-trimming boxes. The
// fixture's previewRows, buttonListing and applyListing then run the pass over made-up names or a
// temporary tree. The table tests loop over their cases and print the failing input beside each
// mismatch.
struct WordCase {
  QString word;
  qint64 position;
  QString expected;
};

// The position decides small words: "of" stays lower at 3 but becomes "Of" at 0. Other words get
// an upper first letter and lower rest ("mcDONALD" to "Mcdonald"), each hyphen part on its own
// ("a-b" to "A-B"), and letters beyond ASCII are mapped too ("ÀB" at 3 to "àb").
TEST(ChangeCase, wordCap)
{
  const WordCase cases[] = {
      {"well-known", 1, "Well-Known"},
      {"-", 2, "-"},
      {"of", 3, "of"},
      {"of", 0, "Of"},
      {"mcDONALD", 1, "Mcdonald"},
      {"AND", 2, "and"},
      {"The", 5, "the"},
      {"song", 4, "Song"},
      {"a-b", 3, "A-B"},
      {"", 2, ""},
      {"élan", 2, "Élan"},
      {"ÀB", 3, "àb"},
  };
  // Each failure names the word and its position, since several cases share a word.
  for (const WordCase& c : cases)
    EXPECT_EQ(wordCap(c.word, c.position), c.expected) << c.word.toStdString() << " at " << c.position;
}

// The first and last words are capitalised even when small ("x of" gives "X Of", "  of a" gives "
// Of A"). Inner small words stay lower. Runs of spaces and the spaces at the ends are kept as they
// are. A dash does not start a new title, so "a" after " - " stays lower.
TEST(ChangeCase, titleCaps)
{
  const std::pair<QString, QString> cases[] = {
      {"the lord of the rings", "The Lord of the Rings"},
      {"war of the worlds ii", "War of the Worlds Ii"},
      {"THE END", "The End"},
      {"Artist - a song of ice", "Artist - a Song of Ice"},
      {" two  spaces ", " Two  Spaces "},
      {"  of a", "  Of A"},
      {"x of", "X Of"},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(titleCaps(text), expected) << text.toStdString();
}

// The rows the cases use: 0 and 1 leave the case alone, 2 lowers, 3 raises, 4 capitalises each
// word and 5 capitalises only the first letter. Both space boxes default to trimming.
void rules(RenameSettings& s, qint64 name, qint64 extension, bool leading = true, bool trailing = true)
{
  s.nameCasePref = name;
  s.extensionCasePref = extension;
  s.caseLeadingSpacesPref = leading;
  s.caseTrailingSpacesPref = trailing;
}

// Parameterised by PreviewCase: a label, a lambda that sets the settings, the input names and the
// expected preview rows.
class ChangeCasePreview : public ::testing::TestWithParam<PreviewCase> {};

// Each case starts from default settings and changes only what its lambda sets.
TEST_P(ChangeCasePreview, listsNewNames)
{
  RenameSettings s;
  GetParam().set(s);
  EXPECT_EQ(previewRows(s, changeCasePass(), GetParam().names), GetParam().rows);
}

// Only the last dot splits off the extension. A folder's trailing slash is dropped from its row. A
// name that trims to nothing gives no row at all. Full Unicode mapping can lengthen a name ("ß" to
// "SS"). With rows 0 and 0 the preview still trims the leading space.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeCasePreview,
    ::testing::Values(
        PreviewCase{"titleAndLowerExtension",
                    [](RenameSettings& s) { rules(s, 4, 2); },
                    {"my photo.JPG"},
                    {"My Photo.jpg"}},
        PreviewCase{"initialCapsExtensionKeepsDot",
                    [](RenameSettings& s) { rules(s, 4, 4); },
                    {"my photo.JPG"},
                    {"My Photo.Jpg"}},
        PreviewCase{"lastDotSplits",
                    [](RenameSettings& s) { rules(s, 3, 0); },
                    {"archive.tar.gz"},
                    {"ARCHIVE.TAR.gz"}},
        PreviewCase{"noDotNoExtension", [](RenameSettings& s) { rules(s, 5, 3); }, {"README"}, {"Readme"}},
        PreviewCase{"initialCapsName",
                    [](RenameSettings& s) { rules(s, 5, 0); },
                    {"my Big file.TXT"},
                    {"My big file.TXT"}},
        PreviewCase{
            "upperBeyondAscii", [](RenameSettings& s) { rules(s, 3, 3); }, {"straße.txt"}, {"STRASSE.TXT"}},
        PreviewCase{
            "lowerBeyondAscii", [](RenameSettings& s) { rules(s, 2, 2); }, {"ÉTÉ.JPEG"}, {"été.jpeg"}},
        PreviewCase{"spacesKept",
                    [](RenameSettings& s) { rules(s, 4, 0, false, false); },
                    {" two  spaces "},
                    {" Two  Spaces "}},
        PreviewCase{
            "spacesTrimmed", [](RenameSettings& s) { rules(s, 4, 0); }, {" two  spaces "}, {"Two  Spaces"}},
        PreviewCase{"onlySpacesSkipped",
                    [](RenameSettings& s) { rules(s, 4, 0, true, false); },
                    {"a", "   ", "b"},
                    {"A", "B"}},
        // The split is made for folders too.
        PreviewCase{
            "folderHasExtension", [](RenameSettings& s) { rules(s, 3, 2); }, {"Old.Stuff/"}, {"OLD.stuff"}},
        PreviewCase{"separatorRowsAreNoChange",
                    [](RenameSettings& s) { rules(s, 1, 1); },
                    {"MiXed .Case"},
                    {"MiXed .Case"}},
        PreviewCase{"previewRunsWithoutChange",
                    [](RenameSettings& s) { rules(s, 0, 0); },
                    {" a.TXT", "B.txt"},
                    {"a.TXT", "B.txt"}}),
    caseName);

// A name row and an extension row, both meaning no case change in the cases below.
struct GateCase {
  qint64 name;
  qint64 extension;
};

// With no case change asked, the button renames nothing: not even the space boxes act.
TEST(ChangeCaseApply, gateWithoutChange)
{
  // Rows 0 and 1 both mean no change, so every pair here must leave the tree as it was. The
  // leading spaces in the tree are what trimming would otherwise remove. The listing includes the
  // folder " F /" itself, sorted.
  for (const GateCase c : {GateCase{0, 0}, GateCase{1, 0}, GateCase{1, 1}}) {
    RenameSettings s;
    s.renameOptionsPref = 1;
    rules(s, c.name, c.extension);
    const QStringList tree = {" a .txt", " F /b .TXT"};
    EXPECT_EQ(buttonListing(s, ChangeCaseTab, tree, {" a .txt", " F "}),
              QStringList({" F /", " F /b .TXT", " a .txt"}))
        << c.name << "/" << c.extension;
  }
}

// Scope 1 also renames the folders' contents at every depth. The folder "f.D" gets an upper name
// and a lower extension, and the space before the dot in " a .TXT" stays.
TEST(ChangeCaseApply, scope1RenamesContentsAndFolders)
{
  RenameSettings s;
  s.renameOptionsPref = 1;
  rules(s, 3, 2);
  EXPECT_EQ(applyListing(s, changeCasePass(), {" a .TXT", "f.D/b .TXT", "f.D/s/c"}, {" a .TXT", "f.D"}),
            QStringList({"A .txt", "F.d/", "F.d/B .txt", "F.d/S/", "F.d/S/C"}));
}

} // namespace
