// SPDX-License-Identifier: GPL-3.0-or-later
// Where a pass in preview mode writes its rows: the preview list of the window, or a plain list.
#pragma once

#include "platform/RenameReasons.h"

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
  // An item the pass gives no row, with the reason (a hidden item, an empty new name, a folder that
  // keeps its name). A sink that shows a row for every listed item (the window's preview) overrides it.
  virtual void addSkippedRow(const FolderItem* item, RenameError reason)
  {
    (void)item;
    (void)reason;
  }
};

class StringRows final : public RowSink {
public:
  void clearRows() override { rows.clear(); }
  void addRow(const QString& row) override { rows.append(row); }
  QStringList rows;
};

} // namespace qf
