// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ChainRun.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

namespace qf {

std::vector<ChainStep> chainSteps(const Chain& chain, const RenameSettings& base)
{
  std::vector<ChainStep> steps;
  for (qsizetype i = 0; i < qsizetype(chain.size()); ++i) {
    const Rule& rule = chain[size_t(i)];
    if (rule.enabled && rule.unknownOperationLine.isEmpty())
      steps.push_back({rule.operation, settingsFor(base, rule), i});
  }
  return steps;
}

namespace {

using Names = QHash<const FolderItem*, EarlierName>;
using Paths = QHash<const FolderItem*, QStringList>;

// Keeps what one rule made of every item it met, for the rule after it.
class StepRecorder final : public NameSink {
public:
  StepRecorder(Names& out, Paths* paths) : m_out(out), m_paths(paths) {}

  void named(const ItemRef& item, const QString& newName, ItemPlace) override
  {
    m_out.insert(item.get(), EarlierName{newName, RenameError::None, {}});
    if (m_paths)
      pathOf(*item).append(newName);
  }
  void skipped(const ItemRef& item, RenameError why, const QString& refusal, ItemPlace) override
  {
    // Items no rule would name (gone, hidden, a folder under "contents only") every rule skips alike.
    if (!item || why == RenameError::Vanished || why == RenameError::NotListed ||
        why == RenameError::ContentsOnly)
      return;
    m_out.insert(item.get(), EarlierName{std::nullopt, why, refusal});
  }

private:
  QStringList& pathOf(const FolderItem& item)
  {
    auto it = m_paths->find(&item);
    if (it == m_paths->end())
      it = m_paths->insert(&item, QStringList{item.name()});
    return *it;
  }
  Names& m_out;
  Paths* m_paths;
};

// Passes the last rule's results on, noting every item's way through the rules.
class TraceSink final : public NameSink {
public:
  // earlierNames gives an item's names before the last rule, its own first.
  TraceSink(NameSink& sink, std::function<QStringList(const FolderItem&)> earlierNames,
            std::vector<ItemSteps>& trace)
      : m_sink(sink), m_earlierNames(std::move(earlierNames)), m_trace(trace)
  {
  }
  void named(const ItemRef& item, const QString& newName, ItemPlace place) override
  {
    ItemSteps steps{item, place, m_earlierNames(*item), RenameError::None, {}};
    steps.names.append(newName);
    m_trace.push_back(std::move(steps));
    m_sink.named(item, newName, place);
  }
  void skipped(const ItemRef& item, RenameError why, const QString& refusal, ItemPlace place) override
  {
    if (item)
      m_trace.push_back({item, place, m_earlierNames(*item), why, refusal});
    m_sink.skipped(item, why, refusal, place);
  }

private:
  NameSink& m_sink;
  std::function<QStringList(const FolderItem&)> m_earlierNames;
  std::vector<ItemSteps>& m_trace;
};

// A step's pass: its tab's operation, or the names given it.
void runStep(Renamer& renamer, ItemList& items, const ChainStep& step, NameSink& sink)
{
  if (step.given)
    renamer.doGivenNames(items, step.given, sink);
  else
    runOperation(renamer, items, step.tab, sink);
}

// The last rule's pass into sink; with trace given, through a TraceSink that notes each item's way,
// the names before the last rule's coming from earlierNames.
void runLast(Renamer& renamer, ItemList& items, const ChainStep& step, NameSink& sink,
             std::vector<ItemSteps>* trace, std::function<QStringList(const FolderItem&)> earlierNames)
{
  if (!trace) {
    runStep(renamer, items, step, sink);
    return;
  }
  TraceSink traced(sink, std::move(earlierNames), *trace);
  runStep(renamer, items, step, traced);
}

// Whether every rule but the last has its part of the common walk (Number numbers in a walk of its own).
bool composable(std::span<const ChainStep> steps)
{
  return std::all_of(steps.begin(), steps.end(), [](const ChainStep& step) { return !step.given; }) &&
         std::all_of(steps.begin(), steps.end() - 1,
                     [](const ChainStep& step) { return findOperation(step.tab)->operation != nullptr; });
}

// One walk, the last rule's: for each item it meets, the rules before it give their names in turn,
// so there is neither a table of intermediate names nor a walk per rule.
ChainOutcome runComposed(std::span<const ChainStep> steps, ItemList& items, NameSink& sink,
                         const PassHooks& hooks, std::vector<ItemSteps>* trace)
{
  ChainOutcome outcome;
  std::vector<std::unique_ptr<Renamer>> renamers;
  std::vector<Renamer::Operation> operations;
  for (qsizetype i = 0; i + 1 < qsizetype(steps.size()); ++i) {
    const ChainStep& step = steps[size_t(i)];
    renamers.push_back(std::make_unique<Renamer>(step.settings));
    operations.push_back(findOperation(step.tab)->operation(*renamers.back()));
    if (!operations.back().guardPassed) {
      outcome.heldBy = i;
      return outcome;
    }
  }
  EarlierName earlier;
  // The names of the item the walk asked about last: the walk names or skips an item right after.
  const FolderItem* tracedItem = nullptr;
  QStringList tracedNames;
  PassHooks lastHooks = hooks;
  lastHooks.earlier = [&, tracing = trace != nullptr](const FolderItem& item) -> const EarlierName* {
    QString name = item.name();
    if (tracing) {
      tracedItem = &item;
      tracedNames = {name};
    }
    for (const Renamer::Operation& op : operations) {
      std::optional<QString> next = op.newName(item, name, op.tagsInUse);
      if (!next) {
        earlier.name.reset();
        const bool refused = op.refusal && !op.refusal->isEmpty();
        earlier.why = refused ? RenameError::Other : RenameError::EmptyName;
        earlier.refusal = refused ? std::exchange(*op.refusal, QString()) : QString();
        return &earlier;
      }
      name = std::move(*next);
      if (tracing)
        tracedNames.append(name);
    }
    earlier.name = std::move(name);
    return &earlier;
  };
  Renamer renamer(steps.back().settings, lastHooks);
  // Each answer is used once: an item the walk skipped unasked may sit where one asked about sat.
  runLast(renamer, items, steps.back(), sink, trace, [&](const FolderItem& item) {
    return &item == std::exchange(tracedItem, nullptr) ? tracedNames : QStringList{item.name()};
  });
  if (renamer.held())
    outcome.heldBy = qsizetype(steps.size()) - 1;
  return outcome;
}

} // namespace

ChainOutcome runChain(std::span<const ChainStep> steps, ItemList& items, NameSink& sink,
                      const PassHooks& hooks, std::vector<ItemSteps>* trace, ChainWalk walk)
{
  ChainOutcome outcome;
  if (steps.empty())
    return outcome;
  if (steps.size() > 1 && walk == ChainWalk::Shared && composable(steps))
    return runComposed(steps, items, sink, hooks, trace);

  // A chain of rules lists each folder once, so every rule meets the same items: what one rule
  // made of an item is found by the item's address.
  auto listings = std::make_shared<QHash<const FolderItem*, ItemList>>();
  Names earlier;
  Paths paths;
  PassHooks stepHooks = hooks;
  if (steps.size() > 1 || trace) {
    stepHooks.children = [listings, outer = hooks.children](const FolderItem& folder) {
      auto it = listings->find(&folder);
      if (it == listings->end())
        it = listings->insert(&folder, outer ? outer(folder) : folder.children());
      return *it;
    };
    stepHooks.earlier = [&earlier](const FolderItem& item) -> const EarlierName* {
      const auto it = earlier.constFind(&item);
      return it != earlier.constEnd() ? &*it : nullptr;
    };
  }

  for (qsizetype i = 0; i + 1 < qsizetype(steps.size()); ++i) {
    const ChainStep& step = steps[size_t(i)];
    Renamer renamer(step.settings, stepHooks);
    Names named;
    named.reserve(earlier.size() ? earlier.size() : qsizetype(items.size()));
    StepRecorder recorder(named, trace ? &paths : nullptr);
    runStep(renamer, items, step, recorder);
    if (renamer.held()) {
      outcome.heldBy = i;
      return outcome;
    }
    // A rule that did not meet an item (one that stays out of folders) leaves it as it was.
    for (auto it = named.cbegin(); it != named.cend(); ++it)
      earlier.insert(it.key(), it.value());
  }

  const ChainStep& last = steps.back();
  Renamer renamer(last.settings, stepHooks);
  runLast(renamer, items, last, sink, trace, [&paths](const FolderItem& item) {
    const auto it = paths.constFind(&item);
    return it != paths.constEnd() ? *it : QStringList{item.name()};
  });
  if (renamer.held())
    outcome.heldBy = qsizetype(steps.size()) - 1;
  return outcome;
}

bool chainRenames(std::span<const ChainStep> steps)
{
  if (steps.empty())
    return false;
  return steps.size() > 1 || steps.front().given || buttonRenames(steps.front().tab, steps.front().settings);
}

batch::Plan collectChainPlan(std::span<const ChainStep> steps, ItemList& items, const PassHooks& hooks,
                             ChainOutcome* outcome)
{
  batch::Plan plan;
  if (!chainRenames(steps))
    return plan;
  batch::PlanBuilder builder(plan, batch::PlanBuilder::Keep::NoItems);
  const ChainOutcome walked = runChain(steps, items, builder, hooks);
  if (outcome)
    *outcome = walked;
  return plan;
}

} // namespace qf
