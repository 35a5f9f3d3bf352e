// SPDX-License-Identifier: GPL-3.0-or-later
// What the text engines share and nothing outside src/text may use: code points read from UTF-16,
// and the fold of one unit, with plain ASCII kept inline since names are mostly ASCII.
#pragma once

#include <QString>
#include <QStringView>

namespace qf::text::detail {

constexpr char16_t kMulti = 0xD800; // a fold never yields a lone surrogate, so this marks "not one unit"

inline bool isAscii(QStringView s)
{
  for (QChar c : s)
    if (c.unicode() >= 0x80)
      return false;
  return true;
}

inline char16_t asciiFold(char16_t c)
{
  return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
}

// Decodes the code point starting at unit i; sets its length in units.
inline char32_t codePointAt(QStringView s, qsizetype i, qsizetype& units)
{
  const char16_t u = s[i].unicode();
  if (QChar::isHighSurrogate(u) && i + 1 < s.size() && QChar::isLowSurrogate(s[i + 1].unicode())) {
    units = 2;
    return QChar::surrogateToUcs4(u, s[i + 1].unicode());
  }
  units = 1;
  return u;
}

// The fold of a BMP non-surrogate unit of 0x80 or above when it is a single unit, else kMulti.
char16_t foldNonAsciiUnit(char16_t c);

// The fold of a BMP non-surrogate unit when it is a single unit, else kMulti.
inline char16_t foldUnit(char16_t c)
{
  return c < 0x80 ? asciiFold(c) : foldNonAsciiUnit(c);
}

void appendFold(char32_t cp, QString& out);

// True when every unit is a non-surrogate whose fold is one unit: then code points are units
// and the fold maps position to position.
bool isSimple(QStringView s);

// Unit offset of the code point with 0-based index cp, clamped to the end.
qsizetype unitOffset(QStringView s, qsizetype cp);

} // namespace qf::text::detail
