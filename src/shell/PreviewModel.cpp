#include "shell/PreviewModel.h"

namespace qf {

PreviewModel::PreviewModel(QObject* parent) : QAbstractListModel(parent) {}

void PreviewModel::clearRows()
{
  m_pending.clear();
  m_filling = true;
}

void PreviewModel::addRow(const QString& row)
{
  m_pending.append(row);
}

void PreviewModel::publish()
{
  if (!m_filling)
    return;
  beginResetModel();
  m_rows.swap(m_pending);
  m_pending.clear();
  m_filling = false;
  endResetModel();
}

int PreviewModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant PreviewModel::data(const QModelIndex& index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
    return m_rows.at(index.row());
  return {};
}

Qt::ItemFlags PreviewModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::ItemIsDropEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

} // namespace qf
