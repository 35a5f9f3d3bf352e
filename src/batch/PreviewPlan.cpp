// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/PreviewPlan.h"

#include <QCoreApplication>

#include <algorithm>

namespace qf::batch {

PreviewPlan::PreviewPlan() : m_builder(std::make_unique<PlanBuilder>(m_plan)) {}

PreviewPlan::~PreviewPlan() = default;

void PreviewPlan::reserve(qsizetype rows)
{
  m_rows.reserve(size_t(rows));
  m_plan.renames.reserve(size_t(rows));
  m_newNames.reserve(size_t(rows));
}

void PreviewPlan::named(const ItemRef& item, const QString& newName, ItemPlace place)
{
  // An inside item gets a plan entry but no row. A listed row holds its entry's index, taken
  // before the add, so it matches the entry about to be appended.
  if (place == ItemPlace::Listed)
    m_rows.push_back(qsizetype(m_plan.renames.size()));
  // The FolderItem overload is used, so the preview's entries keep no reference to the items.
  m_builder->add(*item, newName, place == ItemPlace::Inside);
  // m_newNames grows once per named call, as m_plan.renames does, so index k names renames[k].
  m_newNames.push_back(m_texts.text(newName));
}

void PreviewPlan::skipped(const ItemRef& item, RenameError why, const QString& refusal, ItemPlace place)
{
  // Inside the listed folders only what is renamed counts.
  if (place == ItemPlace::Inside)
    return;
  Skipped s;
  const bool refused = !refusal.isEmpty();
  if (refused) {
    ++m_patternRefusals;
    m_lastPatternRefusal = refusal;
  }
  // A refusal text becomes an Other failure carrying that text. RenameError::None is turned into
  // Other, so a skipped row is never given None.
  s.why = refused ? renameFailure(RenameError::Other, {}, refusal)
                  : renameFailure(why == RenameError::None ? RenameError::Other : why);
  if (item) {
    s.name = item->displayName();
    // A folder whose own new name is empty still has its contents renamed under scopes 1 and 2.
    s.isFolder = why == RenameError::ContentsOnly ||
                 ((why == RenameError::EmptyName || refused) && item->isDirectory());
  }
  // Skipped rows are stored as -1 - index, which is always negative: skipped entry 0 is -1 and
  // entry 2 is -3. The other accessors decode with -1 - k.
  m_rows.push_back(-1 - qsizetype(m_skipped.size()));
  m_skipped.push_back(std::move(s));
}

void PreviewPlan::judge(ListingCache* listings, const std::function<bool()>& stopped)
{
  batch::judge(m_plan, {}, listings, stopped);
  // stopped is asked again after judging, so m_judged is false when judging may have been cut
  // short.
  m_judged = !stopped || !stopped();
}

const PlannedRename* PreviewPlan::rename(qsizetype row) const
{
  const qsizetype k = m_rows[size_t(row)];
  // Skipped rows have no planned rename and give nullptr.
  return k >= 0 ? &m_plan.renames[size_t(k)] : nullptr;
}

QString PreviewPlan::text(qsizetype row) const
{
  const qsizetype k = m_rows[size_t(row)];
  // A skipped row shows its item's display name, which stays empty when there was no item.
  return k >= 0 ? m_newNames[size_t(k)] : m_skipped[size_t(-1 - k)].name;
}

RenameError PreviewPlan::skipped(qsizetype row) const
{
  const qsizetype k = m_rows[size_t(row)];
  return k >= 0 ? RenameError::None : m_skipped[size_t(-1 - k)].why.error;
}

QString PreviewPlan::reason(qsizetype row) const
{
  if (const PlannedRename* r = rename(row))
    return r->verdict == Verdict::Refused ? reasonText(m_plan.refusalOf(*r)) : QString();
  const qsizetype k = m_rows[size_t(row)];
  const RenameResult& why = m_skipped[size_t(-1 - k)].why;
  return why.ok() ? QString() : reasonText(why);
}

QStringList PreviewPlan::newNames() const
{
  QStringList names;
  const std::vector<const QString*> rows = newNameRows();
  names.reserve(qsizetype(rows.size()));
  for (const QString* name : rows)
    names.append(*name);
  return names;
}

std::vector<const QString*> PreviewPlan::newNameRows() const
{
  std::vector<const QString*> names;
  names.reserve(m_rows.size());
  // A skipped row contributes its old name only when its result is ok; failed skips are left out,
  // so the list can be shorter than the rows. The pointers stay valid while the plan is unchanged.
  for (const qsizetype k : m_rows) {
    if (k >= 0)
      names.push_back(&m_newNames[size_t(k)]);
    else if (m_skipped[size_t(-1 - k)].why.ok())
      names.push_back(&m_skipped[size_t(-1 - k)].name);
  }
  return names;
}

qsizetype PreviewPlan::refusedRows() const
{
  // Only listed rows count; entries inside listed folders are counted by countInside instead.
  return std::count_if(m_plan.renames.begin(), m_plan.renames.end(),
                       [](const PlannedRename& r) { return !r.inside && r.verdict == Verdict::Refused; });
}

qsizetype PreviewPlan::refusedByDisk() const
{
  return std::count_if(m_plan.renames.begin(), m_plan.renames.end(), [this](const PlannedRename& r) {
    return !r.inside && r.verdict == Verdict::Refused && m_plan.refusalOf(r).error == RenameError::DiskNameRule;
  });
}

bool PreviewPlan::listsFolders() const
{
  return std::any_of(m_plan.renames.begin(), m_plan.renames.end(),
                     [](const PlannedRename& r) { return !r.inside && r.isFolder; }) ||
         std::any_of(m_skipped.begin(), m_skipped.end(), [](const Skipped& s) { return s.isFolder; });
}

InsideCount PreviewPlan::insideCount() const
{
  return countInside(m_plan);
}

InsideCount countInside(const Plan& plan)
{
  InsideCount count;
  for (const PlannedRename& r : plan.renames) {
    if (!r.inside)
      continue;
    // Unchanged entries inside count as neither renamed nor refused.
    if (r.verdict == Verdict::Rename)
      ++count.renamed;
    else if (r.verdict == Verdict::Refused)
      ++count.refused;
  }
  return count;
}

// The window's words, in its translations' context: the window and the command line say them alike.
QString itemCount(qsizetype n, const QLocale& locale)
{
  // n is passed to translate so that translations can choose a plural form. The leading space
  // joins the word to the locale-formatted number.
  return locale.toString(qlonglong(n)) + (n == 1 ? QCoreApplication::translate("qf::texts", " item", nullptr, 1)
                                                 : QCoreApplication::translate("qf::texts", " items", nullptr, int(n)));
}

QString insideCountLine(const InsideCount& count, const QLocale& locale)
{
  const auto items = [&locale](qsizetype n) { return itemCount(n, locale); };
  // With nothing refused, the shorter sentence leaves out the refused count.
  if (count.refused == 0)
    return QCoreApplication::translate("qf::texts", "Inside the listed folders: %1 will be renamed.")
        .arg(items(count.renamed));
  return QCoreApplication::translate("qf::texts",
                                     "Inside the listed folders: %1 will be renamed, %2 cannot be renamed.")
      .arg(items(count.renamed), items(count.refused));
}

} // namespace qf::batch
