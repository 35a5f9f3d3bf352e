// SPDX-License-Identifier: GPL-3.0-or-later
// Character positions and lengths: code points counted from 1, so a surrogate pair is never split;
// and trimming.
#include "text/Text.h"
#include "text/TextInternal.h"

#include <algorithm>

namespace qf::text {

namespace {

bool hasSurrogates(QStringView s)
{
  for (QChar c : s)
    if (c.isSurrogate())
      return true;
  return false;
}

} // namespace

qsizetype detail::unitOffset(QStringView s, qsizetype cp)
{
  if (cp <= 0)
    return 0;
  if (!hasSurrogates(s))
    return std::min(cp, s.size());
  qsizetype i = 0;
  qsizetype n = 0;
  while (i < s.size() && n < cp) {
    qsizetype units = 1;
    codePointAt(s, i, units);
    i += units;
    ++n;
  }
  return i;
}

using detail::unitOffset;

qsizetype charCount(const QString& s)
{
  qsizetype n = s.size();
  for (qsizetype i = 0; i + 1 < s.size(); ++i)
    if (s[i].isHighSurrogate() && s[i + 1].isLowSurrogate()) {
      --n;
      ++i;
    }
  return n;
}

QString firstChars(const QString& s, qsizetype count)
{
  if (count <= 0)
    return {};
  return s.first(unitOffset(s, count));
}

QString lastChars(const QString& s, qsizetype count)
{
  if (count <= 0)
    return {};
  const qsizetype len = charCount(s);
  if (count >= len)
    return s;
  return s.sliced(unitOffset(s, len - count));
}

QString charsFrom(const QString& s, qsizetype start)
{
  return s.sliced(unitOffset(s, std::max<qsizetype>(start, 1) - 1));
}

QString charsFrom(const QString& s, qsizetype start, qsizetype count)
{
  if (count <= 0)
    return {};
  const qsizetype first = std::max<qsizetype>(start, 1) - 1;
  const qsizetype from = unitOffset(s, first);
  const qsizetype to = unitOffset(s, count > s.size() - first ? s.size() : first + count);
  return s.sliced(from, to - from);
}

QString trimmedStart(const QString& s)
{
  qsizetype i = 0;
  while (i < s.size() && s[i].isSpace())
    ++i;
  return i == 0 ? s : s.sliced(i);
}

QString trimmedEnd(const QString& s)
{
  qsizetype end = s.size();
  while (end > 0 && s[end - 1].isSpace())
    --end;
  return end == s.size() ? s : s.first(end);
}

} // namespace qf::text
