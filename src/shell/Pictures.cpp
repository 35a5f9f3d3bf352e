// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <functional>

namespace qf {

namespace {

// Drawn at twice the logical size (or more on denser screens) so the pictures stay crisp.
qreal pictureScale()
{
  qreal ratio = 2.0;
  if (qGuiApp)
    for (const QScreen* screen : QGuiApplication::screens())
      ratio = qMax(ratio, screen->devicePixelRatio());
  return ratio;
}

QPixmap draw(int width, int height, const std::function<void(QPainter&)>& paint)
{
  const qreal scale = pictureScale();
  QPixmap pixmap(qRound(width * scale), qRound(height * scale));
  pixmap.setDevicePixelRatio(scale);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  paint(painter);
  return pixmap;
}

// A sheet of paper with its top right corner folded down.
QPixmap drawDocument()
{
  return draw(Pictures::rowPictureSize, Pictures::rowPictureSize, [](QPainter& p) {
    QPainterPath sheet;
    sheet.moveTo(3.5, 1.5);
    sheet.lineTo(9.5, 1.5);
    sheet.lineTo(13.5, 5.5);
    sheet.lineTo(13.5, 14.5);
    sheet.lineTo(3.5, 14.5);
    sheet.closeSubpath();
    p.setPen(QPen(QColor(0x6b, 0x72, 0x7c), 1.0));
    p.setBrush(Qt::white);
    p.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(9.5, 1.5);
    fold.lineTo(9.5, 5.5);
    fold.lineTo(13.5, 5.5);
    p.setBrush(QColor(0xdd, 0xe1, 0xe6));
    p.drawPath(fold);
    p.setPen(QPen(QColor(0xa9, 0xb0, 0xb9), 1.0));
    for (const qreal y : {7.5, 9.5, 11.5})
      p.drawLine(QPointF(5.5, y), QPointF(11.5, y));
  });
}

// A folder with a tab on its back.
QPixmap drawFolder()
{
  return draw(Pictures::rowPictureSize, Pictures::rowPictureSize, [](QPainter& p) {
    const QColor edge(0x3b, 0x7c, 0xc4);
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6.0, 3.5);
    back.lineTo(7.5, 5.0);
    back.lineTo(14.5, 5.0);
    back.lineTo(14.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.setPen(QPen(edge, 1.0));
    p.setBrush(QColor(0x7f, 0xb2, 0xe8));
    p.drawPath(back);
    p.setBrush(QColor(0xa6, 0xcb, 0xf2));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13.0, 7.0), 1.0, 1.0);
  });
}

// A solid triangle pointing up or down, centred in the arrow control.
QPixmap drawArrow(bool up, const QColor& colour)
{
  return draw(Pictures::arrowWidth, Pictures::arrowHeight, [up, colour](QPainter& p) {
    const qreal cx = Pictures::arrowWidth / 2.0;
    const qreal top = 5.0;
    const qreal bottom = Pictures::arrowHeight - 5.0;
    QPainterPath triangle;
    if (up) {
      triangle.moveTo(cx, top);
      triangle.lineTo(cx + 6.0, bottom);
      triangle.lineTo(cx - 6.0, bottom);
    } else {
      triangle.moveTo(cx - 6.0, top);
      triangle.lineTo(cx + 6.0, top);
      triangle.lineTo(cx, bottom);
    }
    triangle.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(triangle);
  });
}

// A triangle on its base with an exclamation mark, in the vermillion of the Okabe-Ito palette (which
// stays distinct under every common colour-vision deficiency) with a dark edge for contrast.
QPixmap drawWarning()
{
  return draw(Pictures::rowPictureSize, Pictures::rowPictureSize, [](QPainter& p) {
    QPainterPath triangle;
    triangle.moveTo(8.0, 1.5);
    triangle.lineTo(15.0, 14.5);
    triangle.lineTo(1.0, 14.5);
    triangle.closeSubpath();
    p.setPen(QPen(QColor(0x5c, 0x22, 0x00), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xd5, 0x5e, 0x00));
    p.drawPath(triangle);
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8.0, 5.5), QPointF(8.0, 9.5));
    p.drawPoint(QPointF(8.0, 12.3));
  });
}

const QColor enabledArrow(0x30, 0x33, 0x38);
const QColor disabledArrow(0xb8, 0xbc, 0xc2);

} // namespace

const QPixmap& Pictures::docicon()
{
  static const QPixmap picture = drawDocument();
  return picture;
}

const QPixmap& Pictures::foldericonmac()
{
  static const QPixmap picture = drawFolder();
  return picture;
}

const QPixmap& Pictures::upArrowEnabled()
{
  static const QPixmap picture = drawArrow(true, enabledArrow);
  return picture;
}

const QPixmap& Pictures::upArrowDisabled()
{
  static const QPixmap picture = drawArrow(true, disabledArrow);
  return picture;
}

const QPixmap& Pictures::downArrowEnabled()
{
  static const QPixmap picture = drawArrow(false, enabledArrow);
  return picture;
}

const QPixmap& Pictures::downArrowDisabled()
{
  static const QPixmap picture = drawArrow(false, disabledArrow);
  return picture;
}

const QPixmap& Pictures::refusedMark()
{
  static const QPixmap picture = drawWarning();
  return picture;
}

const QPixmap& Pictures::noMark()
{
  static const QPixmap picture = draw(rowPictureSize, rowPictureSize, [](QPainter&) {});
  return picture;
}

QColor Pictures::refusedColour(const QColor& background)
{
  // Contrast of at least 4.5 : 1 with white (0xb4 0x4b 0x00) and with near-black (0xff 0x9e 0x57).
  return background.lightnessF() >= 0.5 ? QColor(0xb4, 0x4b, 0x00) : QColor(0xff, 0x9e, 0x57);
}

} // namespace qf
