// SPDX-License-Identifier: GPL-3.0-or-later
// One run of the rename pipeline, as both front ends use it: a tab is a chain of one rule.
//
//   walk ─▶ sink ─▶ plan ─▶ judge ─▶ steps ─▶ journal ─▶ rename ─▶ report
//
// preview() walks into a PreviewPlan (rows, plan, each item's way through the rules); plan() walks
// into the plan a batch carries out; apply() runs such a plan as one batch and gives the report
// with the names the walk could not compute first among its refusals; act() undoes, redoes or
// finishes a recorded batch. Nothing here waits for events: the hooks given decide that.
#pragma once

#include "batch/Batch.h"
#include "batch/BatchKind.h"
#include "batch/PreviewPlan.h"
#include "rules/ChainRun.h"

#include <memory>
#include <vector>

namespace qf {

// What a preview found.
struct RunPreview {
  std::unique_ptr<batch::PreviewPlan> plan;
  std::vector<ItemSteps> trace; // each item's names through the rules, when asked for
  qsizetype heldStep = -1;      // the step whose guard held the run (steps()[heldStep].rule in the chain)
};

class RenameRun {
public:
  // The tab's operation with the live settings, as the tab's button runs it.
  static RenameRun ofTab(int tab, const RenameSettings& settings);
  // The enabled rules of chain, each on base with its own fields.
  static RenameRun ofChain(const Chain& chain, const RenameSettings& base);
  explicit RenameRun(std::vector<ChainStep> steps) : m_steps(std::move(steps)) {}

  const std::vector<ChainStep>& steps() const { return m_steps; }
  // Whether the run's button renames anything: Change Case at "No change" alone does not
  // (buttonRenames), though its preview shows the names.
  bool renames() const { return chainRenames(m_steps); }
  // Whether a text of the run holds a tag read from inside the files (a song's tags, a photo's
  // camera, a digest): such a run opens every file it names.
  bool readsFileData() const;

  // The walk alone, into any sink: each item's new name or why it has none. Returns the step whose
  // guard held it (-1: none); with trace given, each item's names through the rules go there.
  qsizetype walk(ItemList& items, NameSink& sink, const PassHooks& hooks = {},
                 std::vector<ItemSteps>* trace = nullptr) const;
  RunPreview preview(ItemList& items, const PassHooks& hooks = {}, bool trace = false) const;
  // The plan the button carries out; heldStep as for the preview.
  batch::Plan plan(ItemList& items, const PassHooks& hooks = {}, qsizetype* heldStep = nullptr) const;

  // Runs plan as one batch (or reports it cancelled before the first rename, with nothing journaled).
  // The names the walk could not compute lead the report's refusals; unnamed says how many.
  struct Applied {
    batch::BatchReport report;
    qsizetype unnamed = 0;
  };
  static Applied apply(batch::Plan& plan, const batch::JournalStore& store, const batch::RunHooks& hooks,
                       ItemList* listed = nullptr, bool cancelledBeforeStart = false);
  // Undoes (batch number, or the newest that stands when 0), redoes or finishes.
  static batch::BatchReport act(batch::BatchKind kind, qint64 number, const batch::JournalStore& store,
                                const batch::RunHooks& hooks);

private:
  std::vector<ChainStep> m_steps;
};

} // namespace qf
