// SPDX-License-Identifier: GPL-3.0-or-later
// What the preview shows is what the button does: for every operation and folder scope, the plan
// behind the preview is the plan the batch carries out, and the disk ends as the preview said.
#include "PassFixture.h"

#include "batch/PreviewPlan.h"
#include "itemlist/Operations.h"
#include "rename/ChangeCase.h"
#include "rules/ChainRun.h"
#include "rules/RenameRun.h"

using namespace qf;
using namespace qf::testing;

namespace {

struct AgreementCase {
  const char* label;
  qint64 tab;
  std::function<void(RenameSettings&)> set;
};

std::ostream& operator<<(std::ostream& out, const AgreementCase& c)
{
  return out << c.label;
}

// A plan's entries as comparable text: the old path, the new name, the verdict, and whether the
// entry is inside a listed folder.
QStringList describe(const batch::Plan& plan)
{
  QStringList entries;
  for (qsizetype i = 0; i < qsizetype(plan.renames.size()); ++i) {
    const batch::PlannedRename& r = plan.renames[size_t(i)];
    entries << QString::fromUtf8(plan.oldPath(i)) + QStringLiteral(" -> ") + batch::Plan::newNameOf(r) + u' ' +
                   QString::number(int(r.verdict)) + (r.inside ? QStringLiteral(" inside") : QString());
  }
  return entries;
}

class PreviewApplyAgreement : public ::testing::TestWithParam<std::tuple<AgreementCase, qint64>> {};

TEST_P(PreviewApplyAgreement, thePreviewsPlanIsTheBatch)
{
  const auto& [c, scope] = GetParam();
  // Names every operation changes, and a folder with contents: a hidden file, a subfolder, and a
  // file that wants a name another holds after Change Case.
  TempTree tree({" Mixed-Case 12.TXT ", "report: Q3, final?.doc", "IMG_0042.jpeg", "Folder.d/inner 7.txt",
                 "Folder.d/INNER 7.txt", "Folder.d/Sub/Deep e1.md", "Folder.d/.hidden", "plain"});
  const QStringList listed = {" Mixed-Case 12.TXT ", "report: Q3, final?.doc", "IMG_0042.jpeg", "Folder.d",
                              "plain"};
  ItemList items = tree.items(listed);
  RenameSettings s;
  s.renameOptionsPref = scope;
  c.set(s);

  Renamer previewRenamer(s);
  batch::PreviewPlan preview;
  runOperation(previewRenamer, items, c.tab, preview);
  preview.judge();
  ASSERT_EQ(preview.rowCount(), qsizetype(items.size()));

  Renamer renamer(s);
  batch::Plan plan = RenameRun::ofTab(int(c.tab), renamer.settings()).plan(items);
  batch::judge(plan);
  EXPECT_EQ(describe(preview.plan()), describe(plan));
  EXPECT_FALSE(plan.renames.empty());

  // A chain of this one rule is the tab: the same rows, the same plan.
  const ChainStep step{OperationTab(c.tab), s};
  batch::PreviewPlan chained;
  runChain({&step, 1}, items, chained);
  chained.judge();
  ASSERT_EQ(chained.rowCount(), preview.rowCount());
  for (qsizetype row = 0; row < preview.rowCount(); ++row) {
    EXPECT_EQ(chained.text(row), preview.text(row));
    EXPECT_EQ(chained.skipped(row), preview.skipped(row));
  }
  EXPECT_EQ(describe(chained.plan()), describe(plan));
  batch::Plan chainPlan = collectChainPlan({&step, 1}, items);
  batch::judge(chainPlan);
  EXPECT_EQ(describe(chainPlan), describe(plan));
  if (scope != 0) {
    EXPECT_GT(batch::countInside(plan).renamed, 0) << "the walk went into the folders";
  }

  // What each listed item will be called, as the preview shows it.
  QStringList expected;
  for (qsizetype row = 0; row < preview.rowCount(); ++row) {
    const batch::PlannedRename* r = preview.rename(row);
    expected << (r && r->verdict == batch::Verdict::Rename ? batch::Plan::newNameOf(*r) : items[size_t(row)]->name());
  }
  const batch::InsideCount inside = preview.insideCount();

  QTemporaryDir journals;
  const batch::BatchReport report = batch::runBatch(plan, batch::JournalStore(journals.path()), {}, &items);
  EXPECT_TRUE(report.error.isEmpty());
  EXPECT_EQ(qsizetype(report.refused.size()), preview.plan().count(batch::Verdict::Refused));
  EXPECT_EQ(report.renamed, preview.plan().count(batch::Verdict::Rename));
  EXPECT_EQ(report.renamed - inside.renamed,
            std::count_if(preview.plan().renames.begin(), preview.plan().renames.end(),
                          [](const batch::PlannedRename& r) {
                            return !r.inside && r.verdict == batch::Verdict::Rename;
                          }));
  QStringList applied;
  for (const ItemRef& item : items) {
    EXPECT_TRUE(item->exists()) << item->path().toStdString();
    applied << item->name();
  }
  EXPECT_EQ(applied, expected);
}

const AgreementCase operationCases[] = {
    {"replace", ReplaceTab,
     [](RenameSettings& s) {
       s.oldTextPref = "e";
       s.newTextPref = "E";
       s.replaceOptionPref = 2;
     }},
    {"replaceRegex", ReplaceTab,
     [](RenameSettings& s) {
       s.replaceRegexPref = true;
       s.oldTextPref = R"((\d+)|(e))";
       s.newTextPref = R"(<\1\2>)";
       s.replaceOptionPref = 2;
     }},
    {"prefixSuffix", PrefixSuffixTab,
     [](RenameSettings& s) {
       s.addBeforePref = "&filesize; ";
       s.addAfterPref = " end";
     }},
    {"removeRegex", RemoveTab,
     [](RenameSettings& s) {
       s.removeRegexPref = true;
       s.removeFieldPref = "[aeiou]";
       s.removeOptionPref = 1;
     }},
    {"strip", StripTab, [](RenameSettings& s) { s.stripFieldPref = "?:, e"; }},
    {"stripByPosition", StripTab,
     [](RenameSettings& s) {
       s.stripLengthPref = "2";
       s.stripStartPref = "2";
     }},
    // Lower case makes "INNER 7.txt" want a name the folder holds: a refusal inside.
    {"changeCase", ChangeCaseTab,
     [](RenameSettings& s) {
       s.nameCasePref = NameLower;
       s.extensionCasePref = ExtensionLower;
     }},
    {"number", NumberTab,
     [](RenameSettings& s) {
       s.startNumPref = "7";
       s.incrementNumPref = "3";
       s.digitsMenuPref = 1;
       s.preceedFieldPref = " #";
       s.startOverPref = false;
     }},
};

INSTANTIATE_TEST_SUITE_P(Operations, PreviewApplyAgreement,
                         ::testing::Combine(::testing::ValuesIn(operationCases), ::testing::Values(0, 1, 2)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).label) + "_scope" +
                                  std::to_string(std::get<1>(info.param));
                         });

} // namespace
