// SPDX-License-Identifier: GPL-3.0-or-later
// The rules of the Number tab that need no window: the name of one numbered item, the caption of
// the joining-text field and the automatic width of the "Number of digits" popup.
#pragma once

#include <QString>

#include <optional>

namespace qf {

enum NumberMode : qint64 { NumberAddToName = 0, NumberRemoveNumbersFirst = 1, NumberReplaceName = 2 };
enum NumberPlacement : qint64 { NumberAfterName = 0, NumberBeforeName = 1 };

// The "Number of digits" popup offers 1 to 4 digits (rows 0 to 3).
inline constexpr qint64 digitsRowCount = 4;

// The name with every character "0" to "9" removed.
QString removeNumbers(const QString& name);

// The caption beside the joining-text field for a mode and a placement.
QString numberTextLabel(qint64 mode, qint64 placement);

// The row "Number of digits" should move to after changedText (the start or the step field) was
// edited, given the other field's text and the current row; nothing when it stays. A text longer
// than any offered width selects the widest row: the number itself is never cut, so nothing is lost.
std::optional<qint64> autoDigitsRow(const QString& changedText, const QString& otherText, qint64 currentRow);

// number in decimal, zero-padded to width characters; a longer number is kept whole. A minus sign
// stays in front of the zeros.
QString numberDigits(qint64 number, qint64 width);

struct NumberLayout {
  qint64 mode = NumberAddToName;
  qint64 placement = NumberAfterName;
  bool keepExtension = true;
  bool leading = true;
  bool trailing = true;
};

// The new name of one item: its name (reduced as the mode says), the joining text and the digits,
// arranged and trimmed as the placement says. Never empty: the digits are always there.
QString numberedName(const QString& name, const QString& digits, const QString& joiner,
                     const NumberLayout& layout);

} // namespace qf
