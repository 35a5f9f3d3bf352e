// Where a pass in preview mode writes its rows: the preview list of the window, or a plain list.
#pragma once

#include <QString>
#include <QStringList>

namespace qf {

class FolderItem;

class RowSink {
public:
  virtual ~RowSink() = default;
  virtual void clearRows() = 0;
  virtual void addRow(const QString& row) = 0;
  // The row of one item; a sink that needs to know whose row it is (quillfern-cli --verbose) overrides it.
  virtual void addItemRow(const FolderItem& item, const QString& row)
  {
    (void)item;
    addRow(row);
  }
};

class StringRows final : public RowSink {
public:
  void clearRows() override { rows.clear(); }
  void addRow(const QString& row) override { rows.append(row); }
  QStringList rows;
};

} // namespace qf
