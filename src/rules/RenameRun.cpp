// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RenameRun.h"

#include "rename/Tags.h"

#include "platform/Allocator.h"
#include "platform/NativeName.h"
#include "platform/RenameReasons.h"

namespace qf {

// A tab with no operation gives a run of no steps; otherwise the run is one step carrying the live
// settings as they are.
RenameRun RenameRun::ofTab(int tab, const RenameSettings& settings)
{
  const OperationInfo* operation = findOperation(tab);
  if (!operation)
    return RenameRun({});
  return RenameRun({{operation->tab, settings, 0}});
}

RenameRun RenameRun::ofChain(const Chain& chain, const RenameSettings& base)
{
  return RenameRun(chainSteps(chain, base));
}

// Of the chain's outcome only the step whose guard held the run is kept; the names themselves have
// already gone to the sink.
qsizetype RenameRun::walk(ItemList& items, NameSink& sink, const PassHooks& hooks,
                          std::vector<ItemSteps>* trace) const
{
  return runChain(m_steps, items, sink, hooks, trace).heldBy;
}

RunPreview RenameRun::preview(ItemList& items, const PassHooks& hooks, bool trace) const
{
  RunPreview preview;
  preview.plan = std::make_unique<batch::PreviewPlan>();
  // One row per item is reserved up front, so the plan does not regrow as a long walk fills it.
  preview.plan->reserve(qsizetype(items.size()));
  preview.heldStep = walk(items, *preview.plan, hooks, trace ? &preview.trace : nullptr);
  return preview;
}

batch::Plan RenameRun::plan(ItemList& items, const PassHooks& hooks, qsizetype* heldStep) const
{
  // The items a walk lists inside a folder go one by one as the plan grows: their memory is handed
  // back to the system now and then, so that a folder's items and its plan are not resident side
  // by side (a million of each).
  PassHooks walkHooks = hooks;
  // The counter lives in the lambda and starts at zero for each plan() call, so every 16384th
  // offer (the 16384th, the 32768th and so on) returns freed memory first; the caller's own yield
  // still runs on every offer, and only if one was given.
  walkHooks.yield = [yield = hooks.yield, offers = quint64(0)]() mutable {
    if (++offers % 16384 == 0)
      platform::returnFreedMemory();
    if (yield)
      yield();
  };
  ChainOutcome outcome;
  batch::Plan plan = collectChainPlan(m_steps, items, walkHooks, &outcome);
  if (heldStep)
    *heldStep = outcome.heldBy;
  return plan;
}

RenameRun::Applied RenameRun::apply(batch::Plan& plan, const batch::JournalStore& store,
                                    const batch::RunHooks& hooks, ItemList* listed, bool cancelledBeforeStart)
{
  Applied applied;
  if (cancelledBeforeStart)
    applied.report.cancelled = true; // nothing renamed, nothing journaled
  else
    applied.report = batch::runBatch(plan, store, hooks, listed);
  // Items the walk could not name become refusals: their folder, their current name, an empty new
  // name and the walk's reason. They are built even when the batch was cancelled before it
  // started.
  std::vector<batch::Outcome> unnamed;
  unnamed.reserve(plan.unnamed.size());
  for (const batch::Unnamed& u : plan.unnamed)
    unnamed.push_back({native::parentOf(u.item->nativePath()), u.item->nativeName(), QString(),
                       renameFailure(RenameError::Other, {}, u.reason)});
  applied.unnamed = qsizetype(unnamed.size());
  std::vector<batch::Outcome>& refused = applied.report.refused;
  // Inserting at the front puts the unnamed items ahead of the batch's own refusals, and unnamed
  // records how many of the leading entries they are.
  refused.insert(refused.begin(), std::make_move_iterator(unnamed.begin()), std::make_move_iterator(unnamed.end()));
  return applied;
}

batch::BatchReport RenameRun::act(batch::BatchKind kind, qint64 number, const batch::JournalStore& store,
                                  const batch::RunHooks& hooks)
{
  return batch::actOn(store, kind, hooks, number);
}

bool RenameRun::readsFileData() const
{
  // Seven text fields of every step are checked, enabled or not, and the first one holding a
  // file-data tag settles the answer.
  for (const ChainStep& step : m_steps) {
    const RenameSettings& s = step.settings;
    for (const QString* text : {&s.oldTextPref, &s.newTextPref, &s.addBeforePref, &s.addAfterPref,
                                &s.removeFieldPref, &s.stripFieldPref, &s.preceedFieldPref})
      if (qf::readsFileData(*text))
        return true;
  }
  return false;
}

} // namespace qf
