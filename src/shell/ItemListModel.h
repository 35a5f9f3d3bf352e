// SPDX-License-Identifier: GPL-3.0-or-later
// "Items to be renamed:": a view of the item list by position. It keeps no names of its own; the
// row count is taken when the list refresh rebuilds it, so the view never sees the list change
// under it between two rebuilds.
#pragma once

#include "platform/FolderItem.h"

#include <QAbstractListModel>

namespace qf {

class ItemListModel : public QAbstractListModel {
  Q_OBJECT
public:
  explicit ItemListModel(const ItemList& items, QObject* parent = nullptr);

  // Shows the item list as it is now. generation is the list's (RenameSession::itemListGeneration):
  // while it is the one shown, the rows change in place; a list that changed is shown afresh.
  void rebuild(quint64 generation);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
  const ItemList& m_items;
  int m_rows = 0;
  quint64 m_generation = ~quint64(0);
};

} // namespace qf
