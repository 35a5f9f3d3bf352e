// SPDX-License-Identifier: GPL-3.0-or-later
// A control that shows a picture and acts on a press: the sort arrows. It is never disabled;
// the picture alone tells whether its action makes sense. Space and Return press it too.
#pragma once

#include <QAbstractButton>

class QPixmap;

namespace qf {

class PictureButton : public QAbstractButton {
  Q_OBJECT
public:
  explicit PictureButton(QWidget* parent = nullptr);

  // The picture is shared, not copied: the caller keeps it alive (Pictures does).
  void setPicture(const QPixmap* picture);
  const QPixmap* picture() const { return m_picture; }

  QSize sizeHint() const override;

protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  const QPixmap* m_picture = nullptr;
};

} // namespace qf
