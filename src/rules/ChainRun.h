// SPDX-License-Identifier: GPL-3.0-or-later
// Running a chain of rules as one pass: every enabled rule works on the names the rule before gave,
// each with its own settings, and only the last rule's names (or why an item has none) reach the
// sink. No intermediate name is judged or renamed, so a chain is one plan and one batch.
#pragma once

#include "batch/Plan.h"
#include "rules/Rule.h"

#include <QHash>
#include <QStringList>

#include <span>
#include <vector>

namespace qf {

// One rule as it runs: its operation and the settings it runs with.
struct ChainStep {
  OperationTab tab = ReplaceTab;
  RenameSettings settings;
  qsizetype rule = 0; // its place in the chain it came from
  // Set for names given whole (no tab's operation): the step names each item as they say, with
  // the settings' folder scope. Such a step runs alone.
  std::shared_ptr<const GivenNames> given = nullptr;
};

// The rules of chain that run, with their settings: the enabled ones whose operation this version
// knows (fields it does not know are left out; rulesStopApply says when a rename must refuse).
std::vector<ChainStep> chainSteps(const Chain& chain, const RenameSettings& base);

// Every name an item had on its way through the rules, its own first; the last is its new name.
// An item a rule gave no name ends there, with why it has none.
struct ItemSteps {
  ItemRef item;
  ItemPlace place = ItemPlace::Listed;
  QStringList names;
  RenameError why = RenameError::None; // None when the last rule named it
  QString refusal;
};

struct ChainOutcome {
  // The rule (an index into the steps) whose guard held the chain: then nothing reached the sink.
  qsizetype heldBy = -1;
  bool held() const { return heldBy >= 0; }
};

// How a chain of several rules walks: in one walk, the last rule's, asking the rules before it
// for each item's name as it meets it (where every rule but the last uses the common walk), or in a
// walk per rule over the same listings, each handing its names on to the next. Both give the same
// names; the second is what a Number rule before the last needs.
enum class ChainWalk { Shared, PerRule };

// Runs the steps in order over items into sink. One step is exactly the tab's pass. A Number step
// counts from its own start field, numbering every item that reaches it; a rule whose guard fails
// holds the whole chain. With trace given, each item's names through the rules are gathered there,
// in the order the last rule met the items.
ChainOutcome runChain(std::span<const ChainStep> steps, ItemList& items, NameSink& sink,
                      const PassHooks& hooks = {}, std::vector<ItemSteps>* trace = nullptr,
                      ChainWalk walk = ChainWalk::Shared);

// Whether the chain's button renames anything: a single Change Case rule at "No change" does not,
// as its tab's button does not (buttonRenames); no step at all renames nothing.
bool chainRenames(std::span<const ChainStep> steps);

// The plan of the chain's button: only the last rule's names, and none at all where the button
// renames nothing (chainRenames). With outcome given, which step's guard held the walk.
batch::Plan collectChainPlan(std::span<const ChainStep> steps, ItemList& items, const PassHooks& hooks = {},
                             ChainOutcome* outcome = nullptr);

} // namespace qf
