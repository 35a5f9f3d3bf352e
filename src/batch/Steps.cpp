// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/Steps.h"

#include "batch/NameIndex.h"
#include "platform/NativeName.h"
#include "text/Text.h"

#include <QHash>

#include <QRandomGenerator>

#include <map>

namespace qf::batch {

QByteArray temporaryName(const PlanFolder& folder)
{
  for (;;) {
    const quint64 n = QRandomGenerator::global()->generate64();
    QByteArray name = ".quillfern-" + QByteArray::number(n, 16).rightJustified(16, '0') + ".tmp";
    if (folder.path.isEmpty() || !fs::statusOf(native::joined(folder.path, name)))
      return name;
  }
}

namespace {

class Scheduler {
public:
  Scheduler(const Plan& plan, const std::function<void()>& yield)
      : m_plan(plan), m_yield(yield), m_done(plan.renames.size(), false)
  {
    // Within a folder, which rename moves a name away (a name has at most one: a second rename of
    // the same item is refused).
    m_movedAway.resize(plan.folders.size());
    for (qsizetype f = 0; f < qsizetype(plan.folders.size()); ++f) {
      m_byPath.emplace(plan.folders[size_t(f)].path, f);
      m_movedAway[size_t(f)].reserve(qsizetype(plan.folders[size_t(f)].renames.size()));
      for (const qsizetype index : plan.folders[size_t(f)].renames) {
        const PlannedRename& r = plan.renames[size_t(index)];
        if (r.verdict == Verdict::Rename)
          m_movedAway[size_t(f)].insert(r.oldName, index);
      }
      // Where the disk ignores case, a name is held by its item under any spelling.
      if (plan.folders[size_t(f)].ignoresCase) {
        auto& folded = m_movedAwayFolded[f];
        for (const qsizetype index : plan.folders[size_t(f)].renames) {
          const PlannedRename& r = plan.renames[size_t(index)];
          if (r.verdict == Verdict::Rename)
            folded.insert(text::caseFolded(native::decodeName(r.oldName)), index);
        }
      }
    }
  }

  Steps run()
  {
    m_steps.reserve(m_plan.renames.size());
    for (qsizetype i = 0; i < qsizetype(m_plan.renames.size()); ++i) {
      if (m_yield && i % 8192 == 8191)
        m_yield();
      schedule(i);
    }
    return std::move(m_steps);
  }

private:
  // The rename that has to leave before index can take its new name, if it is still to come.
  qsizetype waitsFor(qsizetype index) const
  {
    const PlannedRename& r = m_plan.renames[size_t(index)];
    qsizetype holder = m_movedAway[size_t(r.folder)].find(
        r.newBytes, [this](qsizetype i) { return QByteArrayView(m_plan.renames[size_t(i)].oldName); });
    if (holder < 0 && !m_movedAwayFolded.empty()) {
      const auto folder = m_movedAwayFolded.find(r.folder);
      if (folder != m_movedAwayFolded.end())
        holder = folder->second.value(text::caseFolded(Plan::newNameOf(r)), -1);
    }
    if (holder < 0 || holder == index || m_done[size_t(holder)])
      return -1;
    return holder;
  }

  void schedule(qsizetype first)
  {
    if (m_done[size_t(first)] || m_plan.renames[size_t(first)].verdict != Verdict::Rename)
      return;
    // Most renames wait for none.
    const qsizetype waited = waitsFor(first);
    if (waited < 0 && m_plan.renames[size_t(first)].viaTemporary) {
      // A change of case on a disk that ignores case: a ring of one.
      const qsizetype parked = addStep(first, Step::Role::Park);
      const qsizetype unparked = addStep(first, Step::Role::Unpark);
      m_steps[size_t(parked)].partner = unparked;
      m_steps[size_t(unparked)].partner = parked;
      m_steps[size_t(unparked)].from = m_steps[size_t(parked)].to;
      return;
    }
    if (waited < 0) {
      addStep(first, Step::Role::Rename);
      return;
    }
    // Follow the chain of renames that must go first; it ends, or comes back to where it began.
    std::vector<qsizetype> chain{first};
    bool ring = false;
    for (qsizetype next = waited; next >= 0; next = waitsFor(next)) {
      if (next == first) {
        ring = true;
        break;
      }
      chain.push_back(next);
    }
    qsizetype parked = -1;
    if (ring)
      parked = addStep(first, Step::Role::Park);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      if (*it == first && ring)
        continue;
      addStep(*it, Step::Role::Rename);
    }
    if (ring) {
      const qsizetype unparked = addStep(first, Step::Role::Unpark);
      m_steps[size_t(parked)].partner = unparked;
      m_steps[size_t(unparked)].partner = parked;
      m_steps[size_t(unparked)].from = m_steps[size_t(parked)].to;
    }
  }

  // Everything still to come inside the folder that index renames goes before it.
  void emptyFolderFirst(qsizetype index)
  {
    const PlannedRename& r = m_plan.renames[size_t(index)];
    if (!r.isFolder)
      return;
    const QByteArray inside = m_plan.oldPath(index);
    const QByteArray below = inside + '/';
    for (auto it = m_byPath.lower_bound(inside);
         it != m_byPath.end() && (it->first == inside || it->first.startsWith(below)); ++it)
      for (const qsizetype contained : m_plan.folders[size_t(it->second)].renames)
        schedule(contained);
  }

  qsizetype addStep(qsizetype index, Step::Role role)
  {
    const PlannedRename& r = m_plan.renames[size_t(index)];
    if (role != Step::Role::Unpark)
      emptyFolderFirst(index);
    Step step;
    step.role = role;
    step.folder = r.folder;
    step.id = r.id;
    step.entry = index;
    step.isFolder = r.isFolder;
    step.from = role == Step::Role::Unpark ? QByteArray() : r.oldName;
    step.to = role == Step::Role::Park ? temporaryName(m_plan.folders[size_t(r.folder)]) : r.newBytes;
    if (role != Step::Role::Park)
      m_done[size_t(index)] = true;
    m_steps.push_back(std::move(step));
    return qsizetype(m_steps.size()) - 1;
  }

  const Plan& m_plan;
  const std::function<void()>& m_yield;
  std::vector<bool> m_done;
  std::vector<NameIndex> m_movedAway;       // renames by their old names
  std::map<qsizetype, QHash<QString, qsizetype>> m_movedAwayFolded; // the same by folded name, by folder
  std::map<QByteArray, qsizetype> m_byPath; // folders by path, so a folder's subfolders follow it
  Steps m_steps;
};

} // namespace

Steps orderSteps(const Plan& plan, const std::function<void()>& yield)
{
  return Scheduler(plan, yield).run();
}

} // namespace qf::batch
