// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/PictureButton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace qf {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent)
{
  setFocusPolicy(Qt::StrongFocus);
}

void PictureButton::setPicture(const QPixmap* picture)
{
  m_picture = picture;
  update();
}

QSize PictureButton::sizeHint() const
{
  return m_picture ? m_picture->deviceIndependentSize().toSize() : QSize(23, 20);
}

void PictureButton::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  if (m_picture) {
    const QSize size = m_picture->deviceIndependentSize().toSize();
    painter.drawPixmap((width() - size.width()) / 2, (height() - size.height()) / 2, *m_picture);
  }
  if (hasFocus()) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

// Space is handled by the base class; Return and Enter press the control as well.
void PictureButton::keyPressEvent(QKeyEvent* event)
{
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    click();
    event->accept();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

} // namespace qf
