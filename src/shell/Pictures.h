// The row pictures and the sort arrows. Each is drawn once, on first use, and the same object is
// handed out from then on, so a control can tell by identity whether it already shows a picture.
#pragma once

#include <QPixmap>

namespace qf {

class Pictures {
public:
  static const QPixmap& docicon();
  static const QPixmap& foldericonmac();
  static const QPixmap& upArrowEnabled();
  static const QPixmap& upArrowDisabled();
  static const QPixmap& downArrowEnabled();
  static const QPixmap& downArrowDisabled();

  // Logical size of the row pictures and of the arrows.
  static constexpr int rowPictureSize = 16;
  static constexpr int arrowWidth = 23;
  static constexpr int arrowHeight = 20;
};

} // namespace qf
