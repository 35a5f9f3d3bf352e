// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ItemListModel.h"

#include "shell/Pictures.h"
#include "text/ShownText.h"

#include <limits>

namespace qf {

ItemListModel::ItemListModel(const ItemList& items, QObject* parent)
    : QAbstractListModel(parent), m_items(items)
{
}

void ItemListModel::rebuild(quint64 generation)
{
  const int rows = int(qMin<size_t>(m_items.size(), size_t(std::numeric_limits<int>::max())));
  if (m_generation == generation && rows == m_rows) {
    // The same items in the same order, renamed perhaps: the rows change in place, and the view
    // keeps its current row, its selection and where it is scrolled to.
    if (rows > 0)
      emit dataChanged(index(0), index(rows - 1));
    return;
  }
  beginResetModel();
  m_rows = rows;
  m_generation = generation;
  endResetModel();
}

int ItemListModel::rowCount(const QModelIndex& parent) const
{
  return parent.isValid() ? 0 : m_rows;
}

QVariant ItemListModel::data(const QModelIndex& index, int role) const
{
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  // The list may have shrunk since the last rebuild (Clear): such rows stay blank until the next one.
  const size_t row = size_t(index.row());
  if (row >= m_items.size() || !m_items[row])
    return {};
  const FolderItem& item = *m_items[row];
  switch (role) {
  case Qt::DisplayRole:
    return text::shownName(item.displayName());
  case Qt::DecorationRole:
    return item.isDirectory() ? Pictures::foldericonmac() : Pictures::docicon();
  case Qt::ToolTipRole:
    return text::shownName(item.path());
  default:
    return {};
  }
}

Qt::ItemFlags ItemListModel::flags(const QModelIndex& index) const
{
  if (!index.isValid())
    return Qt::ItemIsDropEnabled;
  return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

} // namespace qf
