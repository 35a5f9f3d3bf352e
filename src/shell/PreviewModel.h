// "Preview:": the rows a pass in preview mode writes. The pass fills a fresh set of rows; the view
// switches to them in one step when the refresh publishes them, so a long refresh shows the
// previous preview (with the busy wheel turning) rather than a list that empties and grows.
#pragma once

#include "rename/RowSink.h"

#include <QAbstractListModel>
#include <QStringList>

namespace qf {

class PreviewModel : public QAbstractListModel, public RowSink {
  Q_OBJECT
public:
  explicit PreviewModel(QObject* parent = nullptr);

  void clearRows() override;
  void addRow(const QString& row) override;
  // Shows the rows written since the last clearRows. Nothing happens when no pass cleared the list.
  void publish();

  const QStringList& rows() const { return m_rows; }

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
  QStringList m_rows;
  QStringList m_pending;
  bool m_filling = false;
};

} // namespace qf
