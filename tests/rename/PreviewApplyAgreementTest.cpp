// SPDX-License-Identifier: GPL-3.0-or-later
// The preview must show exactly what an apply run then does to the listed items.
#include "PassFixture.h"

using namespace qf;
using namespace qf::testing;

namespace {

struct AgreementCase {
  const char* label;
  std::function<void(RenameSettings&)> set;
  Pass pass;
};

std::ostream& operator<<(std::ostream& out, const AgreementCase& c)
{
  return out << c.label;
}

class PreviewApplyAgreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(PreviewApplyAgreement, topLevelNamesAgree)
{
  // Names that every operation below changes, a folder with contents, and nothing that comes out empty.
  const QStringList tree = {" Mixed-Case 12.TXT ", "report: Q3, final?.doc", "IMG_0042.jpeg",
                            "Folder.d/inner 7.txt", "plain"};
  const QStringList listed = {" Mixed-Case 12.TXT ", "report: Q3, final?.doc", "IMG_0042.jpeg", "Folder.d",
                              "plain"};
  TempTree t(tree);
  ItemList items = t.items(listed);
  RenameSettings s;
  s.renameOptionsPref = 1;
  GetParam().set(s);
  Renamer renamer(s);

  StringRows preview;
  GetParam().pass(renamer, items, true, &preview);
  StringRows again;
  GetParam().pass(renamer, items, true, &again);
  EXPECT_EQ(again.rows, preview.rows);

  GetParam().pass(renamer, items, false, nullptr);
  QStringList applied;
  for (const ItemRef& item : items) {
    EXPECT_TRUE(item->exists());
    applied << item->name();
  }
  EXPECT_EQ(applied, preview.rows);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, PreviewApplyAgreement,
    ::testing::Values(AgreementCase{"prefixSuffix",
                                    [](RenameSettings& s) {
                                      s.addBeforePref = "&filesize; ";
                                      s.addAfterPref = " end";
                                    },
                                    prefixSuffixPass()},
                      AgreementCase{"strip", [](RenameSettings& s) { s.stripFieldPref = "?:, e"; },
                                    stripPass()},
                      AgreementCase{"stripChars",
                                    [](RenameSettings& s) {
                                      s.stripLengthPref = "2";
                                      s.stripStartPref = "2";
                                    },
                                    stripCharsPass()},
                      AgreementCase{"changeCase",
                                    [](RenameSettings& s) {
                                      s.nameCasePref = 4;
                                      s.extensionCasePref = 4;
                                    },
                                    changeCasePass()},
                      AgreementCase{"number",
                                    [](RenameSettings& s) {
                                      s.startNumPref = "7";
                                      s.incrementNumPref = "3";
                                      s.digitsMenuPref = 1;
                                      s.preceedFieldPref = " #";
                                      s.startOverPref = false;
                                    },
                                    numberPass()},
                      AgreementCase{"replaceRegex",
                                    [](RenameSettings& s) {
                                      s.replaceRegexPref = true;
                                      s.oldTextPref = R"((\d+)|(e))";
                                      s.newTextPref = R"(<\1\2>)";
                                      s.replaceOptionPref = 2;
                                    },
                                    replacePass()},
                      AgreementCase{"removeRegex",
                                    [](RenameSettings& s) {
                                      s.removeRegexPref = true;
                                      s.removeFieldPref = "[aeiou]";
                                      s.removeOptionPref = 1;
                                    },
                                    removePass()}),
    [](const ::testing::TestParamInfo<AgreementCase>& info) { return std::string(info.param.label); });

} // namespace
