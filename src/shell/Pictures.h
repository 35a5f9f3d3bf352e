// SPDX-License-Identifier: GPL-3.0-or-later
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
  // The mark of a preview row whose rename is refused: a warning triangle. The shape says it as
  // well as the colour does.
  static const QPixmap& refusedMark();
  // Nothing, at the size of a row picture: preview rows without a mark are as tall as the item
  // list's rows and their names start at the same place.
  static const QPixmap& noMark();

  // The colour of a refused row's name on a background: a vermillion that colour-blind readers
  // tell apart from the text and from the dimmed rows, dark on light backgrounds, light on dark.
  static QColor refusedColour(const QColor& background);

  // Logical size of the row pictures and of the arrows.
  static constexpr int rowPictureSize = 16;
  static constexpr int arrowWidth = 23;
  static constexpr int arrowHeight = 20;
};

} // namespace qf
