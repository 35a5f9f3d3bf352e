// SPDX-License-Identifier: GPL-3.0-or-later
// "Preview:": one row for every listed item, read from the preview's plan. A refresh fills a fresh
// plan; the view switches to it in one step when the refresh publishes it, so a long refresh shows
// the previous preview (with the busy wheel turning) rather than a list that empties and grows.
//
// A row shows its verdict: a refused rename carries a mark and the colour of refusals, with its
// reason as tooltip and accessible description; a name that does not change, and an item that
// gets no new name (its own name then), are dimmed.
#pragma once

#include "batch/PreviewPlan.h"

#include <QAbstractListModel>
#include <QStringList>

#include <memory>

namespace qf {

class PreviewModel : public QAbstractListModel {
  Q_OBJECT
public:
  // What a row shows besides its text (VerdictRole).
  // Checking: a long list's first rows, shown with their new names before their verdicts.
  enum class RowKind { Rename, Unchanged, Refused, Skipped, Checking };
  static constexpr int VerdictRole = Qt::UserRole + 1;

  explicit PreviewModel(QObject* parent = nullptr);
  ~PreviewModel() override;

  // Shows plan in place of what was shown: the rows both have change in place, the rest are
  // inserted or removed, never a reset. The session holds the plan too: freeing a long one takes a
  // while, which it keeps apart from this.
  void publish(std::shared_ptr<const batch::PreviewPlan> plan);
  const batch::PreviewPlan& plan() const { return *m_plan; }

  RowKind kind(int row) const;
  // The reason a row's item is not renamed, or why its name stays: what its tooltip says.
  QString rowReason(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
  std::shared_ptr<const batch::PreviewPlan> m_plan;
};

} // namespace qf
