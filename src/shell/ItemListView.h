// SPDX-License-Identifier: GPL-3.0-or-later
// The two lists of the main window. Both accept files dropped from outside (local files only) and
// let the user drag a row to another place; what either means for the item list is the window's
// business, so the view only reports where things were pressed and dropped.
#pragma once

#include <QList>
#include <QListView>
#include <QUrl>

class QLabel;
class QMimeData;

namespace qf {

class ItemListView : public QListView {
  Q_OBJECT
public:
  explicit ItemListView(QWidget* parent = nullptr);

  // The type of a row being dragged within a list; the data names the list it came from.
  static QString rowMimeType();
  // Keeps the two lists at the same place, row against row: scrolling either scrolls the other.
  static void scrollTogether(ItemListView* a, ItemListView* b);
  QMimeData* rowDragData(int row) const;

  // The place a dragged row would be inserted at, counted before the move (0 to rowCount).
  int insertionRowAt(const QPoint& viewportPos) const;
  // True while a mouse button is held on the list or a row is being dragged: a rebuild of the
  // model now would cancel the drag.
  bool isHoldingRow() const;

  void setModel(QAbstractItemModel* model) override;

  // A short text in the middle of the list while it has no rows (objectName "emptyListHint").
  void setEmptyHint(const QString& text);

signals:
  void rowPressed(int row);
  void urlsDropped(const QList<QUrl>& urls);
  void rowDropped(int insertionRow);

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  bool isOwnRowDrag(const QMimeData* data) const;
  bool acceptsDrop(const QMimeData* data) const;
  void rememberCurrentRow();
  void restoreCurrentRow();
  void updateEmptyHint();

  QLabel* m_emptyHint = nullptr;
  int m_pressedRow = -1;
  bool m_mouseHeld = false;
  bool m_dragging = false;
  int m_dropIndicatorRow = -1;
  int m_keptCurrentRow = -1;
  bool m_keptSelected = false;
};

} // namespace qf
