// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/ChainRun.h"

#include <memory>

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
  TraceSink(NameSink& sink, const Paths& paths, std::vector<ItemSteps>& trace)
      : m_sink(sink), m_paths(paths), m_trace(trace)
  {
  }
  void named(const ItemRef& item, const QString& newName, ItemPlace place) override
  {
    ItemSteps steps{item, place, earlierNames(*item), RenameError::None, {}};
    steps.names.append(newName);
    m_trace.push_back(std::move(steps));
    m_sink.named(item, newName, place);
  }
  void skipped(const ItemRef& item, RenameError why, const QString& refusal, ItemPlace place) override
  {
    if (item)
      m_trace.push_back({item, place, earlierNames(*item), why, refusal});
    m_sink.skipped(item, why, refusal, place);
  }

private:
  QStringList earlierNames(const FolderItem& item) const
  {
    const auto it = m_paths.constFind(&item);
    return it != m_paths.constEnd() ? *it : QStringList{item.name()};
  }
  NameSink& m_sink;
  const Paths& m_paths;
  std::vector<ItemSteps>& m_trace;
};

} // namespace

ChainOutcome runChain(std::span<const ChainStep> steps, ItemList& items, NameSink& sink,
                      const PassHooks& hooks, std::vector<ItemSteps>* trace)
{
  ChainOutcome outcome;
  if (steps.empty())
    return outcome;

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
    runOperation(renamer, items, step.tab, recorder);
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
  if (trace) {
    TraceSink traced(sink, paths, *trace);
    runOperation(renamer, items, last.tab, traced);
  } else {
    runOperation(renamer, items, last.tab, sink);
  }
  if (renamer.held())
    outcome.heldBy = qsizetype(steps.size()) - 1;
  return outcome;
}

bool chainRenames(std::span<const ChainStep> steps)
{
  if (steps.empty())
    return false;
  return steps.size() > 1 || buttonRenames(steps.front().tab, steps.front().settings);
}

batch::Plan collectChainPlan(std::span<const ChainStep> steps, ItemList& items, const PassHooks& hooks)
{
  batch::Plan plan;
  if (!chainRenames(steps))
    return plan;
  batch::PlanBuilder builder(plan);
  runChain(steps, items, builder, hooks);
  return plan;
}

} // namespace qf
