// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/Plan.h"

#include "platform/NativeName.h"

#include <algorithm>

namespace qf::batch {

// Which folder of the plan a path's folder is: spellings of one folder ("a/./b", a link to it)
// meet at its canonical path, so that every rename in it is judged against the others.
class FolderIndex {
public:
  explicit FolderIndex(Plan& plan) : m_plan(plan)
  {
    for (qsizetype i = 0; i < qsizetype(plan.folders.size()); ++i)
      m_byCanonical.insert(plan.folders[size_t(i)].path, i);
  }

  // The folder of an item's path. Consecutive items mostly share one, which is then found without
  // copying the path.
  qsizetype ofItem(const QByteArray& itemPath)
  {
    const qsizetype slash = native::lastSeparator(itemPath);
    if (slash > 0 && m_last >= 0 && QByteArrayView(itemPath).first(slash) == QByteArrayView(m_lastPath))
      return m_last;
    return of(native::parentOf(itemPath));
  }

  qsizetype of(const QByteArray& folder)
  {
    if (folder == m_lastPath)
      return m_last;
    auto known = m_byPath.constFind(folder);
    if (known == m_byPath.cend()) {
      const QByteArray canonical = fs::canonicalFolder(folder);
      auto same = m_byCanonical.constFind(canonical);
      qsizetype index;
      if (same != m_byCanonical.cend()) {
        index = same.value();
      } else {
        index = qsizetype(m_plan.folders.size());
        m_plan.folders.push_back({});
        m_plan.folders.back().path = canonical;
        m_byCanonical.insert(canonical, index);
      }
      known = m_byPath.insert(folder, index);
    }
    m_lastPath = folder;
    m_last = known.value();
    return m_last;
  }

private:
  Plan& m_plan;
  QHash<QByteArray, qsizetype> m_byPath;
  QHash<QByteArray, qsizetype> m_byCanonical;
  QByteArray m_lastPath;
  qsizetype m_last = -1;
};

qsizetype Plan::count(Verdict verdict) const
{
  return std::count_if(renames.begin(), renames.end(),
                       [verdict](const PlannedRename& r) { return r.verdict == verdict; });
}

void Plan::refuse(PlannedRename& r, RenameResult why)
{
  r.verdict = Verdict::Refused;
  if (r.refusal >= 0) {
    refusals[size_t(r.refusal)] = std::move(why);
    return;
  }
  r.refusal = qint32(refusals.size());
  refusals.push_back(std::move(why));
}

const RenameResult& Plan::refusalOf(const PlannedRename& r) const
{
  static const RenameResult none;
  return r.refusal >= 0 && r.verdict == Verdict::Refused ? refusals[size_t(r.refusal)] : none;
}

QString Plan::newNameOf(const PlannedRename& r)
{
  return native::decodeName(r.newBytes);
}

QByteArray Plan::oldPath(qsizetype index) const
{
  const PlannedRename& r = renames[size_t(index)];
  return native::joined(folders[size_t(r.folder)].path, r.oldName);
}

void releasePlan(Plan& plan, const std::function<void()>& yield)
{
  platform::destroyInPieces(plan.renames, yield);
  platform::destroyInPieces(plan.unnamed, yield);
  plan = {};
}

PlanBuilder::PlanBuilder(Plan& plan, Keep keep)
    : m_plan(plan), m_folders(std::make_unique<FolderIndex>(plan)), m_keep(keep)
{
}

PlanBuilder::~PlanBuilder() = default;

void PlanBuilder::add(const ItemRef& item, const QString& newName, bool inside)
{
  PlannedRename& r = entry(*item, newName, inside);
  if (m_keep == Keep::Items)
    r.item = item;
}

void PlanBuilder::add(const FolderItem& item, const QString& newName, bool inside)
{
  entry(item, newName, inside);
}

void PlanBuilder::named(const ItemRef& item, const QString& newName, ItemPlace place)
{
  add(item, newName, place == ItemPlace::Inside);
}

void PlanBuilder::skipped(const ItemRef& item, RenameError why, const QString& refusal, ItemPlace place)
{
  (void)why;
  if (item && !refusal.isEmpty())
    m_plan.unnamed.push_back({item, refusal, place == ItemPlace::Inside});
}

PlannedRename& PlanBuilder::entry(const FolderItem& item, const QString& newName, bool inside)
{
  const qsizetype folder = m_folders->ofItem(item.nativePath());
  PlanFolder& f = m_plan.folders[size_t(folder)];
  f.renames.push_back(qsizetype(m_plan.renames.size()));
  if (!f.walked) {
    f.walked = item.listing();
    // The walk is about to name the folder's entries: room for them at once, still doubling.
    if (f.walked) {
      const size_t wanted = m_plan.renames.size() + f.walked->entries.size();
      if (wanted > m_plan.renames.capacity())
        m_plan.renames.reserve(std::max(wanted, 2 * m_plan.renames.capacity()));
    }
  }
  // Made in place: a plan of a million renames moves no entry but when its vector grows.
  PlannedRename& r = m_plan.renames.emplace_back();
  r.inside = inside;
  r.folder = qint32(folder);
  // A listed item outlives the plan's use of its name (its list holds it), so the name is a part of
  // the item's path; an item inside a listed folder, or one a plan to be run lets go, gets a copy
  // in the plan's blocks of names, so that its path does not stay alive for a name.
  const QByteArray path = item.nativePath();
  if (m_keep == Keep::Items && !inside)
    r.oldName = native::sharedNameOf(path);
  else
    r.oldName = m_names.bytes(QByteArrayView(path).sliced(native::lastSeparator(path) + 1));
  r.newBytes = m_names.encoded(newName);
  r.validName = isValidNewName(newName);
  return r;
}

} // namespace qf::batch
