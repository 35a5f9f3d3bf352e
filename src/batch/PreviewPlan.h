// SPDX-License-Identifier: GPL-3.0-or-later
// The plan behind the window's preview. The tab's pass writes into it: one row for every listed
// item, in list order, and under folder scopes 1 and 2 the renames inside the listed folders,
// which get no row. Its plan is the one the action button carries out, with the same verdicts;
// the rows without a new name say why their item gets none. The window shows it and never keeps
// a copy of its own.
#pragma once

#include "batch/Plan.h"
#include "rename/NameSink.h"

#include <QLocale>
#include <QStringList>

namespace qf::batch {

struct InsideCount {
  qsizetype renamed = 0;
  qsizetype refused = 0;
};

class PreviewPlan final : public NameSink {
public:
  PreviewPlan();
  ~PreviewPlan() override;
  PreviewPlan(const PreviewPlan&) = delete;
  PreviewPlan& operator=(const PreviewPlan&) = delete;

  // Room for so many rows, before a pass fills them.
  void reserve(qsizetype rows);

  void named(const ItemRef& item, const QString& newName, ItemPlace place) override;
  void skipped(const ItemRef& item, RenameError why, const QString& refusal, ItemPlace place) override;


  // Items judge looks at one by one (see Plan::lookCloser).
  void lookCloserAt(const QSet<QByteArray>& paths) { m_plan.lookCloser = paths; }

  // Gives the rows with a new name their verdicts, reading each folder once (or reusing the
  // listings kept from the last preview). listings and stopped as for batch::judge.
  void judge(ListingCache* listings = nullptr, const std::function<bool()>& stopped = {});
  // Whether the rows have their verdicts: a preview's first rows are shown before they do.
  bool judged() const { return m_judged; }

  const Plan& plan() const { return m_plan; }
  qsizetype rowCount() const { return qsizetype(m_rows.size()); }
  // The planned rename row stands for, or nullptr when its item gets no new name.
  const PlannedRename* rename(qsizetype row) const;
  // The text of a row: the new name, or the item's own name when it gets none.
  QString text(qsizetype row) const;
  // Why the row's item gets no new name (None when it gets one).
  RenameError skipped(qsizetype row) const;
  // The reason a row's item is not renamed, in the user's words: a refusal or why it gets no new
  // name; empty when it is renamed or keeps its name.
  QString reason(qsizetype row) const;

  // The rows the pass gave a new name, in order: what the preview showed before it had a row for
  // every item, and what the duplicate check compares.
  QStringList newNames() const;
  // The same rows, as pointers into the plan: what the duplicate check reads of a long preview.
  std::vector<const QString*> newNameRows() const;
  // Rows whose rename is refused.
  qsizetype refusedRows() const;
  // Of those, the rows whose new name the disk cannot hold (its rules for names).
  qsizetype refusedByDisk() const;
  // Whether a row stands for a folder (known once judged), so folder scopes 1 and 2 reach inside.
  bool listsFolders() const;
  // What the plan does inside the listed folders (once judged).
  InsideCount insideCount() const;
  // Listed items a regular expression could not be applied to, and the last one's reason.
  qsizetype patternRefusals() const { return m_patternRefusals; }
  const QString& lastPatternRefusal() const { return m_lastPatternRefusal; }

private:
  struct Skipped {
    QString name;
    RenameResult why;
    bool isFolder = false;
  };
  Plan m_plan;
  std::unique_ptr<PlanBuilder> m_builder;
  // The new names as text, by planned rename, for the rows and the duplicate check: a plan keeps
  // its names as bytes only.
  std::vector<QString, platform::LargeBlocks<QString>> m_newNames;
  native::NameBlocks m_texts;
  // Per row, an index into m_plan.renames, or -1 - k for m_skipped[k].
  std::vector<qsizetype> m_rows;
  std::vector<Skipped> m_skipped;
  qsizetype m_patternRefusals = 0;
  bool m_judged = false;
  QString m_lastPatternRefusal;
};

// What a plan does inside the listed folders, to the items that are not listed themselves.
InsideCount countInside(const Plan& plan);
// "1 item", "1,204 items": a number of items in locale, as the window's texts and the count's line
// say it.
QString itemCount(qsizetype n, const QLocale& locale);
// The count's line, as the window and the command line both say it: "Inside the listed folders:
// 1,204 items will be renamed, 3 items cannot be renamed." Numbers are written in locale.
QString insideCountLine(const InsideCount& count, const QLocale& locale);

} // namespace qf::batch
