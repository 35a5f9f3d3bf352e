// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/ItemListView.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qf {

ItemListView::ItemListView(QWidget* parent) : QListView(parent)
{
  setSelectionMode(QAbstractItemView::SingleSelection);
  setUniformItemSizes(true);
  setLayoutMode(QListView::SinglePass);
  setDragEnabled(true);
  setAcceptDrops(true);
  setDropIndicatorShown(true);
  setDragDropMode(QAbstractItemView::DragDrop);
  setDefaultDropAction(Qt::CopyAction);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void ItemListView::scrollTogether(ItemListView* a, ItemListView* b)
{
  // A value a bar already has emits nothing, so the two connections cannot chase each other.
  QScrollBar* barA = a->verticalScrollBar();
  QScrollBar* barB = b->verticalScrollBar();
  // A list that is, for a moment, shorter than the other (the preview before its refresh) is not
  // asked for a place it does not have, which would pull the other back.
  connect(barA, &QScrollBar::valueChanged, barB, [barB](int value) {
    if (value <= barB->maximum())
      barB->setValue(value);
  });
  connect(barB, &QScrollBar::valueChanged, barA, [barA](int value) {
    if (value <= barA->maximum())
      barA->setValue(value);
  });
}

QString ItemListView::rowMimeType()
{
  return QStringLiteral("application/x-quillfern-row");
}

QMimeData* ItemListView::rowDragData(int row) const
{
  auto* data = new QMimeData;
  data->setData(rowMimeType(), objectName().toUtf8() + '\n' + QByteArray::number(row));
  return data;
}

// A rebuild of the model (once a second) must not lose the keyboard's place in the list.
void ItemListView::setModel(QAbstractItemModel* model)
{
  if (QAbstractItemModel* old = this->model())
    disconnect(old, nullptr, this, nullptr);
  QListView::setModel(model);
  if (model) {
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &ItemListView::rememberCurrentRow);
    connect(model, &QAbstractItemModel::modelReset, this, &ItemListView::restoreCurrentRow);
    connect(model, &QAbstractItemModel::modelReset, this, &ItemListView::updateEmptyHint);
    connect(model, &QAbstractItemModel::rowsInserted, this, &ItemListView::updateEmptyHint);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &ItemListView::updateEmptyHint);
  }
  updateEmptyHint();
}

void ItemListView::setEmptyHint(const QString& text)
{
  if (!m_emptyHint) {
    m_emptyHint = new QLabel(viewport());
    m_emptyHint->setObjectName(QStringLiteral("emptyListHint"));
    m_emptyHint->setAlignment(Qt::AlignCenter);
    m_emptyHint->setWordWrap(true);
    // Drops and clicks go to the list under it.
    m_emptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_emptyHint->setForegroundRole(QPalette::PlaceholderText);
    auto* layout = new QVBoxLayout(viewport());
    layout->setContentsMargins(12, 12, 12, 12);
    layout->addWidget(m_emptyHint);
  }
  m_emptyHint->setText(text);
  updateEmptyHint();
}

void ItemListView::updateEmptyHint()
{
  if (m_emptyHint)
    m_emptyHint->setVisible(!model() || model()->rowCount() == 0);
}

void ItemListView::rememberCurrentRow()
{
  const QModelIndex current = currentIndex();
  m_keptCurrentRow = current.isValid() ? current.row() : -1;
  m_keptSelected = current.isValid() && selectionModel() && selectionModel()->isSelected(current);
}

void ItemListView::restoreCurrentRow()
{
  if (m_keptCurrentRow < 0 || !model() || m_keptCurrentRow >= model()->rowCount() || !selectionModel())
    return;
  const QModelIndex current = model()->index(m_keptCurrentRow, 0);
  selectionModel()->setCurrentIndex(current, m_keptSelected ? QItemSelectionModel::ClearAndSelect
                                                            : QItemSelectionModel::NoUpdate);
}

int ItemListView::insertionRowAt(const QPoint& viewportPos) const
{
  const int rows = model() ? model()->rowCount() : 0;
  const QModelIndex index = indexAt(viewportPos);
  if (!index.isValid())
    return rows;
  const QRect rect = visualRect(index);
  return viewportPos.y() < rect.center().y() ? index.row() : index.row() + 1;
}

bool ItemListView::isHoldingRow() const
{
  return m_mouseHeld || m_dragging;
}

void ItemListView::mousePressEvent(QMouseEvent* event)
{
  const QModelIndex index = indexAt(event->position().toPoint());
  m_mouseHeld = true;
  m_pressedRow = index.isValid() ? index.row() : -1;
  if (index.isValid())
    emit rowPressed(index.row());
  QListView::mousePressEvent(event);
}

void ItemListView::mouseReleaseEvent(QMouseEvent* event)
{
  m_mouseHeld = false;
  QListView::mouseReleaseEvent(event);
}

void ItemListView::startDrag(Qt::DropActions)
{
  if (m_pressedRow < 0)
    return;
  auto* drag = new QDrag(this);
  drag->setMimeData(rowDragData(m_pressedRow));
  const QModelIndex index = model()->index(m_pressedRow, 0);
  if (index.isValid()) {
    const QRect rect = visualRect(index);
    QPixmap picture(rect.size() * devicePixelRatio());
    picture.setDevicePixelRatio(devicePixelRatio());
    picture.fill(Qt::transparent);
    viewport()->render(&picture, {}, QRegion(rect));
    drag->setPixmap(picture);
  }
  m_dragging = true;
  // Copy, not move: the view must not remove the row itself when the drag ends.
  drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
  m_dragging = false;
  m_mouseHeld = false;
  m_dropIndicatorRow = -1;
  viewport()->update();
}

bool ItemListView::isOwnRowDrag(const QMimeData* data) const
{
  if (!data || !data->hasFormat(rowMimeType()))
    return false;
  return data->data(rowMimeType()).split('\n').value(0) == objectName().toUtf8();
}

bool ItemListView::acceptsDrop(const QMimeData* data) const
{
  return data && (data->hasUrls() || isOwnRowDrag(data));
}

void ItemListView::dragEnterEvent(QDragEnterEvent* event)
{
  if (!acceptsDrop(event->mimeData())) {
    event->ignore();
    return;
  }
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void ItemListView::dragMoveEvent(QDragMoveEvent* event)
{
  if (!acceptsDrop(event->mimeData())) {
    event->ignore();
    return;
  }
  const QPoint pos = event->position().toPoint();
  const int indicator = isOwnRowDrag(event->mimeData()) ? insertionRowAt(pos) : -1;
  if (indicator != m_dropIndicatorRow) {
    m_dropIndicatorRow = indicator;
    viewport()->update();
  }
  const int margin = autoScrollMargin();
  if (hasAutoScroll() && (pos.y() < margin || pos.y() > viewport()->height() - margin))
    startAutoScroll();
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

void ItemListView::dragLeaveEvent(QDragLeaveEvent* event)
{
  m_dropIndicatorRow = -1;
  stopAutoScroll();
  viewport()->update();
  event->accept();
}

void ItemListView::dropEvent(QDropEvent* event)
{
  const QMimeData* data = event->mimeData();
  m_dropIndicatorRow = -1;
  stopAutoScroll();
  viewport()->update();
  if (isOwnRowDrag(data)) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit rowDropped(insertionRowAt(event->position().toPoint()));
    return;
  }
  if (data && data->hasUrls()) {
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit urlsDropped(data->urls());
    return;
  }
  event->ignore();
}

void ItemListView::paintEvent(QPaintEvent* event)
{
  QListView::paintEvent(event);
  if (m_dropIndicatorRow < 0 || !model())
    return;
  const int rows = model()->rowCount();
  int y = 0;
  if (rows > 0) {
    const QRect last = visualRect(model()->index(qMin(m_dropIndicatorRow, rows - 1), 0));
    y = m_dropIndicatorRow < rows ? last.top() : last.bottom() + 1;
  }
  QPainter painter(viewport());
  painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
  painter.drawLine(0, y, viewport()->width(), y);
}

} // namespace qf
