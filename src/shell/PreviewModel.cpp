// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PreviewModel.h"

#include "shell/Pictures.h"
#include "text/ShownText.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>

#include <limits>

namespace qf {

namespace {

QString unchangedReason()
{
  return QCoreApplication::translate("qf::PreviewModel", "the name stays as it is");
}

} // namespace

PreviewModel::PreviewModel(QObject* parent)
    : QAbstractListModel(parent), m_plan(std::make_shared<batch::PreviewPlan>())
{
}

PreviewModel::~PreviewModel() = default;

void PreviewModel::publish(std::shared_ptr<const batch::PreviewPlan> plan)
{
  // The rows the two previews share change in place; only the difference is inserted or removed,
  // so the view keeps its current row, its selection and where it is scrolled to.
  const int before = rowCount();
  const int after = int(qMin<qsizetype>(plan->rowCount(), std::numeric_limits<int>::max()));
  if (after < before) {
    beginRemoveRows({}, after, before - 1);
    m_plan.swap(plan);
    endRemoveRows();
  } else if (after > before) {
    beginInsertRows({}, before, after - 1);
    m_plan.swap(plan);
    endInsertRows();
  } else {
    m_plan.swap(plan);
  }
  if (const int shared = std::min(before, after); shared > 0)
    emit dataChanged(index(0), index(shared - 1));
}

PreviewModel::RowKind PreviewModel::kind(int row) const
{
  const batch::PlannedRename* r = m_plan->rename(row);
  if (!r)
    return m_plan->skipped(row) == RenameError::None ? RowKind::Rename : RowKind::Skipped;
  if (!m_plan->judged())
    return RowKind::Checking;
  switch (r->verdict) {
  case batch::Verdict::Rename:
    return RowKind::Rename;
  case batch::Verdict::Unchanged:
    return RowKind::Unchanged;
  case batch::Verdict::Refused:
    return RowKind::Refused;
  }
  return RowKind::Rename;
}

QString PreviewModel::rowReason(int row) const
{
  switch (kind(row)) {
  case RowKind::Unchanged:
    return unchangedReason();
  case RowKind::Checking:
    return tr("Not checked yet: whether it can be renamed is being found out");
  default:
    return m_plan->reason(row);
  }
}

int PreviewModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : int(qMin<qsizetype>(m_plan->rowCount(), std::numeric_limits<int>::max()));
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  const int row = index.row();
  switch (role) {
  case Qt::DisplayRole:
    return text::shownName(m_plan->text(row));
  case Qt::ToolTipRole:
  case Qt::AccessibleDescriptionRole: {
    const QString reason = rowReason(row);
    // A row that is renamed as shown keeps the name as its tooltip, for names too long to show.
    if (reason.isEmpty())
      return role == Qt::ToolTipRole ? QVariant(text::shownName(m_plan->text(row))) : QVariant();
    return text::shownName(reason);
  }
  case Qt::AccessibleTextRole: {
    // What the mark and the dimming show, for those who do not see them.
    const QString name = text::shownName(m_plan->text(row));
    switch (kind(row)) {
    case RowKind::Refused:
      return tr("%1, cannot be renamed").arg(name);
    case RowKind::Unchanged:
      return tr("%1, unchanged").arg(name);
    case RowKind::Skipped:
      return tr("%1, not renamed").arg(name);
    case RowKind::Checking:
      return tr("%1, not checked yet").arg(name);
    case RowKind::Rename:
      return name;
    }
    return {};
  }
  case Qt::DecorationRole:
    return kind(row) == RowKind::Refused ? Pictures::refusedMark() : Pictures::noMark();
  case Qt::ForegroundRole: {
    const QPalette palette = QGuiApplication::palette();
    switch (kind(row)) {
    case RowKind::Refused:
      return Pictures::refusedColour(palette.color(QPalette::Base));
    case RowKind::Unchanged:
    case RowKind::Skipped:
    case RowKind::Checking:
      return palette.color(QPalette::Disabled, QPalette::Text);
    case RowKind::Rename:
      return {};
    }
    return {};
  }
  case Qt::FontRole:
    // Dimmed like a row that keeps its name, and slanted apart from it.
    if (kind(row) == RowKind::Checking) {
      QFont font;
      font.setItalic(true);
      return font;
    }
    return {};
  case VerdictRole:
    return int(kind(row));
  default:
    return {};
  }
}

Qt::ItemFlags PreviewModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::ItemIsDropEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

} // namespace qf
