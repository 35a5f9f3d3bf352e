// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BusyIndicator.h"

#include <QPainter>
#include <QTimerEvent>

namespace qf {

namespace {
constexpr int spokes = 12;
}

BusyIndicator::BusyIndicator(QWidget* parent) : QWidget(parent)
{
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void BusyIndicator::showEvent(QShowEvent*)
{
  m_timer.start(80, this);
}

void BusyIndicator::hideEvent(QHideEvent*)
{
  m_timer.stop();
}

void BusyIndicator::timerEvent(QTimerEvent* event)
{
  if (event->timerId() != m_timer.timerId()) {
    QWidget::timerEvent(event);
    return;
  }
  m_step = (m_step + 1) % spokes;
  update();
}

void BusyIndicator::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const qreal side = qMin(width(), height());
  painter.translate(width() / 2.0, height() / 2.0);
  const QColor ink = palette().color(QPalette::WindowText);
  for (int i = 0; i < spokes; ++i) {
    // The spoke at the current step is darkest; the ones behind it fade.
    QColor colour = ink;
    colour.setAlphaF(0.15 + 0.85 * (1.0 - ((spokes + m_step - i) % spokes) / (spokes - 1.0)));
    painter.setPen(QPen(colour, side / 9.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(0, side * 0.22), QPointF(0, side * 0.45));
    painter.rotate(360.0 / spokes);
  }
}

} // namespace qf
