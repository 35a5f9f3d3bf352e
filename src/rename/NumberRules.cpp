// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename/NumberRules.h"

#include "rename/Renamer.h"
#include "text/Text.h"

#include <QCoreApplication>
#include <QStringBuilder>

#include <algorithm>

namespace qf {

using namespace qf::text;

QString removeNumbers(const QString& name)
{
  QString result = name;
  result.removeIf([](QChar c) { return c >= u'0' && c <= u'9'; });
  return result;
}

QString numberTextLabel(qint64 mode, qint64 placement)
{
  if (mode == NumberReplaceName)
    return QCoreApplication::translate("qf::NumberRules", "Text to replace name with:");
  if (placement == NumberBeforeName)
    return QCoreApplication::translate("qf::NumberRules", "Text to insert after number:");
  return QCoreApplication::translate("qf::NumberRules", "Text to insert before number:");
}

std::optional<qint64> autoDigitsRow(const QString& changedText, const QString& otherText, qint64 currentRow)
{
  const qint64 length = charCount(changedText);
  if (length <= charCount(otherText) || length <= currentRow + 1)
    return std::nullopt;
  const qint64 row = std::min(length - 1, digitsRowCount - 1);
  if (row == currentRow)
    return std::nullopt;
  return row;
}

QString numberDigits(qint64 number, qint64 width)
{
  QString digits = QString::number(number);
  if (number < 0) {
    digits.remove(0, 1);
    --width;
  }
  if (digits.size() < width)
    digits.prepend(QString(width - digits.size(), u'0'));
  return number < 0 ? u'-' + digits : digits;
}

QString numberedName(const QString& name, const QString& digits, const QString& joiner,
                     const NumberLayout& layout)
{
  QString w = name;
  if (layout.mode == NumberRemoveNumbersFirst)
    w = removeNumbers(w);
  else if (layout.mode == NumberReplaceName)
    w = splitExtension(w, layout.keepExtension).extension;

  if (layout.placement == NumberBeforeName) {
    const QString r = digits % joiner % w;
    return layout.trailing ? trimmedEnd(r) : r;
  }
  if (!layout.keepExtension) {
    const QString r = w % joiner % digits;
    return layout.leading ? trimmedStart(r) : r;
  }
  const NameParts parts = splitExtension(w, true);
  const QString base = layout.trailing ? trimmedEnd(parts.base) : parts.base;
  const QString r = base % joiner % digits % parts.extension;
  return layout.leading ? trimmedStart(r) : r;
}

} // namespace qf
