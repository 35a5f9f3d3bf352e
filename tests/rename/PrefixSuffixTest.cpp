// SPDX-License-Identifier: GPL-3.0-or-later
#include "PassFixture.h"

using namespace qf;
using namespace qf::testing;

namespace {

class PrefixSuffixPreview : public ::testing::TestWithParam<PreviewCase> {};

TEST_P(PrefixSuffixPreview, listsNewNames)
{
  RenameSettings s;
  GetParam().set(s);
  EXPECT_EQ(previewRows(s, prefixSuffixPass(), GetParam().names), GetParam().rows);
}

void prefix2024(RenameSettings& s)
{
  s.addBeforePref = "2024-";
  s.addAfterPref = "_v2";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrefixSuffixPreview,
    ::testing::Values(
        PreviewCase{"keepExtension", prefix2024, {"report.txt"}, {"2024-report_v2.txt"}},
        PreviewCase{"wholeName",
                    [](RenameSettings& s) {
                      prefix2024(s);
                      s.suffixUseExtensionPref = false;
                    },
                    {"report.txt"},
                    {"2024-report.txt_v2"}},
        PreviewCase{"noDotSuffixAtEnd", prefix2024, {"README"}, {"2024-README_v2"}},
        PreviewCase{"lastDotOnly",
                    [](RenameSettings& s) { s.addAfterPref = "_old"; },
                    {"archive.tar.gz"},
                    {"archive.tar_old.gz"}},
        PreviewCase{"emptyTextsOnlyTrim",
                    [](RenameSettings&) {},
                    {" padded .txt", "plain.txt"},
                    {"padded.txt", "plain.txt"}},
        PreviewCase{"emptyTextsNoTrim",
                    [](RenameSettings& s) {
                      s.prefixLeadingPref = false;
                      s.prefixTrailingPref = false;
                    },
                    {" padded .txt"},
                    {" padded .txt"}},
        PreviewCase{
            "prefixSpaceTrimmed", [](RenameSettings& s) { s.addBeforePref = " x"; }, {"a.txt"}, {"xa.txt"}},
        PreviewCase{"suffixSpaceTrimmedBeforeExtension",
                    [](RenameSettings& s) { s.addAfterPref = " "; },
                    {"a.txt"},
                    {"a.txt"}},
        // A base that comes out empty is skipped; the rows after it move up.
        PreviewCase{
            "emptyBaseSkipped", [](RenameSettings&) {}, {"a.txt", "  .txt", "b.txt"}, {"a.txt", "b.txt"}},
        PreviewCase{"folderRenamedLikeFile",
                    [](RenameSettings& s) { s.addBeforePref = "new "; },
                    {"Old.Stuff/"},
                    {"new Old.Stuff"}},
        PreviewCase{"scope2FolderNotListed",
                    [](RenameSettings& s) {
                      s.renameOptionsPref = 2;
                      s.addBeforePref = "p-";
                    },
                    {"a.txt", "F/", "b"},
                    {"p-a.txt", "p-b"}},
        PreviewCase{"invisibleNotListed",
                    [](RenameSettings& s) { s.addBeforePref = "p-"; },
                    {".hidden", "a"},
                    {"p-a"}},
        // The fixture's files hold their own relative path, so a.txt is five bytes long.
        PreviewCase{"tagsInEitherField",
                    [](RenameSettings& s) { s.addAfterPref = "_&filesize;"; },
                    {"a.txt", "bb.txt"},
                    {"a_5.txt", "bb_6.txt"}}),
    caseName);

TEST(PrefixSuffixApply, scope2RenamesContentsButNoFolder)
{
  RenameSettings s;
  s.renameOptionsPref = 2;
  s.addBeforePref = "p-";
  const QStringList listing =
      applyListing(s, prefixSuffixPass(), {"a.txt", "F/b.txt", "F/S/c.txt"}, {"a.txt", "F"});
  EXPECT_EQ(listing, QStringList({"F/", "F/S/", "F/S/p-c.txt", "F/p-b.txt", "p-a.txt"}));
}

TEST(PrefixSuffixApply, scope0LeavesContents)
{
  RenameSettings s;
  s.addAfterPref = "_x";
  const QStringList listing = applyListing(s, prefixSuffixPass(), {"a.txt", "F.d/b.txt"}, {"a.txt", "F.d"});
  EXPECT_EQ(listing, QStringList({"F_x.d/", "F_x.d/b.txt", "a_x.txt"}));
}

} // namespace
