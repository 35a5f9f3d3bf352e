// Where a pass in preview mode writes its rows: the preview list of the window, or a plain list.
#pragma once

#include <QString>
#include <QStringList>

namespace qf {

class RowSink {
public:
  virtual ~RowSink() = default;
  virtual void clearRows() = 0;
  virtual void addRow(const QString& row) = 0;
};

class StringRows final : public RowSink {
public:
  void clearRows() override { rows.clear(); }
  void addRow(const QString& row) override { rows.append(row); }
  QStringList rows;
};

} // namespace qf
