// SPDX-License-Identifier: GPL-3.0-or-later
// A small spinning wheel shown while work runs on the user-interface thread. It turns only when
// events are processed, which during a pass happens at its yields.
#pragma once

#include <QBasicTimer>
#include <QWidget>

namespace qf {

class BusyIndicator : public QWidget {
  Q_OBJECT
public:
  explicit BusyIndicator(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {16, 16}; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void timerEvent(QTimerEvent* event) override;

private:
  QBasicTimer m_timer;
  int m_step = 0;
};

} // namespace qf
