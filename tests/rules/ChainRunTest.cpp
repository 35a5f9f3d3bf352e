// SPDX-License-Identifier: GPL-3.0-or-later
// A chain of rules as one pass: each rule works on the name the one before gave, only the last name
// is judged and renamed, and the whole chain is one batch.
#include "rules/ChainRun.h"
#include "TempTree.h"
#include "batch/Batch.h"
#include "batch/PreviewPlan.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace qf;
using namespace qf::testing;

inline void PrintTo(const QString& text, std::ostream* out)
{
  *out << '"' << text.toStdString() << '"';
}

namespace {

Rule rule(OperationTab operation, std::initializer_list<std::pair<const char*, const char*>> fields,
          bool enabled = true)
{
  Rule r;
  r.operation = operation;
  r.enabled = enabled;
  for (const auto& [name, value] : fields)
    r.set(name, QString::fromUtf8(value));
  return r;
}

struct ChainCase {
  const char* label;
  QStringList files;
  QStringList listed;
  qint64 scope;
  Chain chain;
  QStringList rows;  // what the preview shows for each listed item
  QStringList after; // the tree after the chain's batch; empty when it renames nothing
};

std::ostream& operator<<(std::ostream& out, const ChainCase& c)
{
  return out << c.label;
}

const Rule removeDraft = rule(RemoveTab, {{"removeFieldPref", " (draft)"}});
const Rule lowerExtension = rule(ChangeCaseTab, {{"extensionCasePref", "2"}});
const Rule numberAfter = rule(
    NumberTab,
    {{"startNumPref", "1"}, {"incrementNumPref", "1"}, {"digitsMenuPref", "2"}, {"preceedFieldPref", "_"}});

const ChainCase chainCases[] = {
    {"threeRules",
     {"Beach (draft).JPG", "Dune.JPG"},
     {"Beach (draft).JPG", "Dune.JPG"},
     ScopeListedOnly,
     {removeDraft, lowerExtension, numberAfter},
     {"Beach_001.jpg", "Dune_002.jpg"},
     {"Beach_001.jpg", "Dune_002.jpg"}},
    {"orderMatters",
     {"photo"},
     {"photo"},
     ScopeListedOnly,
     {rule(PrefixSuffixTab, {{"addBeforePref", "x-"}}), rule(ChangeCaseTab, {{"nameCasePref", "3"}})},
     {"X-PHOTO"},
     {"X-PHOTO"}},
    {"orderMattersReversed",
     {"photo"},
     {"photo"},
     ScopeListedOnly,
     {rule(ChangeCaseTab, {{"nameCasePref", "3"}}), rule(PrefixSuffixTab, {{"addBeforePref", "x-"}})},
     {"x-PHOTO"},
     {"x-PHOTO"}},
    // "a.txt" passes through "b.txt", which is taken: only the last name is judged.
    {"intermediateNameNeverJudged",
     {"a.txt", "b.txt"},
     {"a.txt"},
     ScopeListedOnly,
     {rule(ReplaceTab, {{"oldTextPref", "a"}, {"newTextPref", "b"}}),
      rule(ReplaceTab, {{"oldTextPref", "b"}, {"newTextPref", "c"}})},
     {"c.txt"},
     {"b.txt", "c.txt"}},
    // Every rule reads the item's own attributes (the file holds its name: 1 byte), not a file under an
    // intermediate name.
    {"tagsTheSameInEveryRule",
     {"a"},
     {"a"},
     ScopeListedOnly,
     {rule(PrefixSuffixTab, {{"addBeforePref", "&filesize;-"}}),
      rule(PrefixSuffixTab, {{"addBeforePref", "&filesize;-"}})},
     {"1-1-a"},
     {"1-1-a"}},
    // "b" becomes empty in the first rule: it keeps its name and the numbers go on without it.
    {"refusedItemTakesNoNumber",
     {"a", "b", "c"},
     {"a", "b", "c"},
     ScopeListedOnly,
     {rule(RemoveTab, {{"removeFieldPref", "b"}}), numberAfter},
     {"a_001", "b", "c_002"},
     {"a_001", "b", "c_002"}},
    {"eachNumberRuleItsOwnCounter",
     {"a", "b"},
     {"a", "b"},
     ScopeListedOnly,
     {numberAfter, rule(NumberTab, {{"startNumPref", "10"},
                                    {"incrementNumPref", "5"},
                                    {"preceedFieldPref", "-"},
                                    {"placementPref", "1"}})},
     {"10-a_001", "15-b_002"},
     {"10-a_001", "15-b_002"}},
    {"failingGuardHoldsTheChain",
     {"a", "b"},
     {"a", "b"},
     ScopeListedOnly,
     {rule(PrefixSuffixTab, {{"addBeforePref", "x"}}), rule(ReplaceTab, {{"oldTextPref", ""}})},
     {},
     {}},
    {"patternThatDoesNotCompileHoldsTheChain",
     {"a"},
     {"a"},
     ScopeListedOnly,
     {rule(ReplaceTab, {{"oldTextPref", "("}, {"replaceRegexPref", "true"}}), numberAfter},
     {},
     {}},
    {"disabledRuleSkipped",
     {"a"},
     {"a"},
     ScopeListedOnly,
     {rule(ReplaceTab, {{"oldTextPref", ""}}, false), rule(PrefixSuffixTab, {{"addBeforePref", "x"}}),
      rule(PrefixSuffixTab, {{"addAfterPref", "y"}}, false)},
     {"xa"},
     {"xa"}},
    // Inside a folder every rule meets the same entries, numbering starts over in each folder, and
    // children are renamed before their folder.
    {"insideFolders",
     {"F/one", "F/two"},
     {"F"},
     ScopeFoldersAndContents,
     {rule(PrefixSuffixTab, {{"addBeforePref", "p-"}}), numberAfter},
     {"p-F_001"},
     {"p-F_001/", "p-F_001/p-one_001", "p-F_001/p-two_002"}},
};

class ChainRun : public ::testing::TestWithParam<ChainCase> {};

TEST_P(ChainRun, previewShowsTheLastNameAndOneBatchRenamesToIt)
{
  const ChainCase& c = GetParam();
  TempTree tree(c.files);
  ItemList items = tree.items(c.listed);
  RenameSettings base;
  base.renameOptionsPref = c.scope;
  const std::vector<ChainStep> steps = chainSteps(c.chain, base);

  batch::PreviewPlan preview;
  runChain(steps, items, preview);
  preview.judge();
  QStringList rows;
  for (qsizetype row = 0; row < preview.rowCount(); ++row)
    rows << preview.text(row);
  EXPECT_EQ(rows, c.rows);

  // A walk per rule ends where the one walk does, name for name on the way.
  std::vector<ItemSteps> sharedTrace;
  batch::PreviewPlan traced;
  runChain(steps, items, traced, {}, &sharedTrace);
  batch::PreviewPlan perRule;
  std::vector<ItemSteps> perRuleTrace;
  runChain(steps, items, perRule, {}, &perRuleTrace, ChainWalk::PerRule);
  perRule.judge();
  ASSERT_EQ(perRule.rowCount(), preview.rowCount());
  for (qsizetype row = 0; row < preview.rowCount(); ++row)
    EXPECT_EQ(perRule.text(row), preview.text(row));
  ASSERT_EQ(perRuleTrace.size(), sharedTrace.size());
  for (size_t i = 0; i < sharedTrace.size(); ++i) {
    EXPECT_EQ(perRuleTrace[i].item->nativePath(), sharedTrace[i].item->nativePath());
    EXPECT_EQ(perRuleTrace[i].names, sharedTrace[i].names);
    EXPECT_EQ(perRuleTrace[i].why, sharedTrace[i].why);
  }

  batch::Plan plan = collectChainPlan(steps, items);
  batch::judge(plan);
  QTemporaryDir journals;
  const batch::JournalStore store(journals.path());
  const QStringList before = tree.listing();
  const batch::BatchReport report = batch::runBatch(plan, store, {}, &items);
  EXPECT_TRUE(report.error.isEmpty());
  if (c.after.isEmpty()) {
    EXPECT_EQ(report.renamed, 0);
    EXPECT_EQ(tree.listing(), before);
    return;
  }
  QStringList after = c.after;
  after.sort();
  EXPECT_EQ(tree.listing(), after);
  EXPECT_TRUE(report.refused.empty());

  // The whole chain is one batch: one undo puts every name back.
  ASSERT_EQ(batch::history(store).size(), 1u);
  const batch::BatchReport undone = batch::undoLatest(store);
  EXPECT_TRUE(undone.error.isEmpty());
  EXPECT_EQ(undone.renamed, report.renamed);
  EXPECT_EQ(tree.listing(), before);
}

INSTANTIATE_TEST_SUITE_P(Chains, ChainRun, ::testing::ValuesIn(chainCases),
                         [](const auto& info) { return std::string(info.param.label); });

// --steps and the window's path line: every name an item had, in order.
TEST(ChainTrace, everyNameOnTheWayAndWhereARefusalStopsIt)
{
  TempTree tree({"Beach (draft).JPG", "zz"});
  ItemList items = tree.items({"Beach (draft).JPG", "zz"});
  const Chain chain{removeDraft, rule(RemoveTab, {{"removeFieldPref", "zz"}}), lowerExtension};
  const std::vector<ChainStep> steps = chainSteps(chain, RenameSettings{});
  batch::PreviewPlan preview;
  std::vector<ItemSteps> trace;
  runChain(steps, items, preview, {}, &trace);
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].names, (QStringList{"Beach (draft).JPG", "Beach.JPG", "Beach.JPG", "Beach.jpg"}));
  EXPECT_EQ(trace[0].why, RenameError::None);
  EXPECT_EQ(trace[1].names, (QStringList{"zz", "zz"})); // its own name, then the first rule's
  EXPECT_EQ(trace[1].why, RenameError::EmptyName);
}

} // namespace

namespace {

struct CountingSink final : NameSink {
  void named(const ItemRef&, const QString&, ItemPlace) override { ++calls; }
  void skipped(const ItemRef&, RenameError, const QString&, ItemPlace) override { ++calls; }
  int calls = 0;
};

} // namespace

// A walk asked to stop ends at its next look, in a tab's walk, in Number's, inside a listed folder
// and in every rule of a chain; a walk never asked goes to its end.
TEST(ChainStop, aStoppedWalkEndsAtItsNextLook)
{
  QStringList files{"F/"};
  for (int i = 0; i < 100; ++i)
    files << QStringLiteral("top%1.txt").arg(i) << QStringLiteral("F/in%1.txt").arg(i);
  TempTree tree(files);
  QStringList listed{"F"};
  for (int i = 0; i < 100; ++i)
    listed << QStringLiteral("top%1.txt").arg(i);
  RenameSettings base;
  base.renameOptionsPref = ScopeFoldersAndContents;
  const Rule prefix = rule(PrefixSuffixTab, {{"addBeforePref", "p-"}});
  const std::pair<const char*, Chain> chains[] = {
      {"tab", {prefix}},
      {"number", {numberAfter}},
      {"chain", {removeDraft, prefix, numberAfter}},
      {"chainEndingInPrefix", {numberAfter, prefix}},
  };
  for (const auto& [label, chain] : chains) {
    for (const ChainWalk walk : {ChainWalk::Shared, ChainWalk::PerRule}) {
      ItemList items = tree.items(listed);
      const std::vector<ChainStep> steps = chainSteps(chain, base);
      CountingSink whole;
      runChain(steps, items, whole, {}, nullptr, walk);
      EXPECT_EQ(whole.calls, 201) << label;
      // Stopped at the third look: the first twenty items of the first pass at most.
      int looks = 0;
      PassHooks hooks;
      hooks.stopped = [&looks] { return ++looks > 2; };
      CountingSink stopped;
      runChain(steps, items, stopped, hooks, nullptr, walk);
      EXPECT_LE(stopped.calls, 20) << label;
    }
  }
}

// Judging asked to stop leaves the folders it had not reached unjudged.
TEST(ChainStop, aStoppedJudgeLeavesTheRestUnjudged)
{
  TempTree tree({"a", "b"});
  ItemList items = tree.items({"a"});
  RenameSettings s;
  s.oldTextPref = QStringLiteral("a");
  s.newTextPref = QStringLiteral("b");
  const std::vector<ChainStep> steps{{ReplaceTab, s, 0}};
  batch::Plan judged = collectChainPlan(steps, items);
  batch::judge(judged);
  ASSERT_EQ(judged.renames.size(), size_t(1));
  EXPECT_EQ(judged.renames.front().verdict, batch::Verdict::Refused);
  batch::Plan stopped = collectChainPlan(steps, items);
  batch::judge(stopped, {}, nullptr, [] { return true; });
  EXPECT_EQ(stopped.renames.front().verdict, batch::Verdict::Rename);
}
