// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and replacing without regard to case, by code point.
#include "text/Text.h"
#include "text/TextInternal.h"

#include <QVarLengthArray>

#include <algorithm>

namespace qf::text {

using namespace detail;

namespace {

struct Match {
  qsizetype startCp = -1;
  qsizetype startUnit = 0;
  qsizetype endUnit = 0;
  bool found() const { return startCp >= 0; }
};

// A search of one folded text in one source. In the simple case code points, units and folded
// units coincide; otherwise the source is folded once with the folded offset of every code point,
// and a match must begin and end on such an offset (so "s" never matches half of "ß").
class Search {
public:
  Search(QStringView source, QStringView find) : m_source(source)
  {
    m_simple = isSimple(source) && isSimple(find);
    if (m_simple) {
      m_findUnits.reserve(find.size());
      for (QChar c : find)
        m_findUnits.append(foldUnit(c.unicode()));
      m_count = source.size();
      return;
    }
    for (qsizetype i = 0; i < find.size();) {
      qsizetype units = 1;
      const char32_t cp = codePointAt(find, i, units);
      appendFold(cp, m_findFolded);
      i += units;
    }
    for (qsizetype i = 0; i < source.size();) {
      qsizetype units = 1;
      const char32_t cp = codePointAt(source, i, units);
      m_unitAt.append(i);
      m_foldAt.append(m_folded.size());
      appendFold(cp, m_folded);
      i += units;
    }
    m_unitAt.append(source.size());
    m_foldAt.append(m_folded.size());
    m_count = m_unitAt.size() - 1;
  }

  qsizetype count() const { return m_count; }
  bool emptyFind() const { return m_simple ? m_findUnits.isEmpty() : m_findFolded.isEmpty(); }

  // The match beginning at code point cp, if any.
  Match at(qsizetype cp) const
  {
    Match m;
    if (m_simple) {
      const qsizetype len = m_findUnits.size();
      if (cp + len > m_source.size())
        return m;
      for (qsizetype k = 0; k < len; ++k) {
        const char16_t u = m_source[cp + k].unicode();
        if ((u < 0x80 ? asciiFold(u) : foldUnit(u)) != m_findUnits[k])
          return m;
      }
      m.startCp = cp;
      m.startUnit = cp;
      m.endUnit = cp + len;
      return m;
    }
    const qsizetype start = m_foldAt[cp];
    const qsizetype end = start + m_findFolded.size();
    if (end > m_folded.size() || QStringView(m_folded).sliced(start, m_findFolded.size()) != m_findFolded)
      return m;
    const auto* endIt = std::lower_bound(m_foldAt.begin() + cp + 1, m_foldAt.end(), end);
    if (endIt == m_foldAt.end() || *endIt != end)
      return m;
    m.startCp = cp;
    m.startUnit = m_unitAt[cp];
    m.endUnit = m_unitAt[endIt - m_foldAt.begin()];
    return m;
  }

  Match first(qsizetype fromCp) const
  {
    if (emptyFind())
      return {};
    for (qsizetype cp = std::max<qsizetype>(fromCp, 0); cp < m_count; ++cp)
      if (const Match m = at(cp); m.found())
        return m;
    return {};
  }

  Match last() const
  {
    if (emptyFind())
      return {};
    for (qsizetype cp = m_count - 1; cp >= 0; --cp)
      if (const Match m = at(cp); m.found())
        return m;
    return {};
  }

  // The code point index whose first unit is at the given unit offset.
  qsizetype cpAtUnit(qsizetype unit) const
  {
    if (m_simple)
      return unit;
    return std::lower_bound(m_unitAt.begin(), m_unitAt.end(), unit) - m_unitAt.begin();
  }

private:
  QStringView m_source;
  bool m_simple = true;
  qsizetype m_count = 0;
  QVarLengthArray<char16_t, 64> m_findUnits;
  QString m_findFolded;
  QString m_folded;
  QVarLengthArray<qsizetype, 128> m_unitAt;
  QVarLengthArray<qsizetype, 128> m_foldAt;
};

QString spliced(const QString& source, const Match& m, const QString& replacement)
{
  QString result;
  result.reserve(source.size() - (m.endUnit - m.startUnit) + replacement.size());
  result.append(QStringView(source).first(m.startUnit));
  result.append(replacement);
  result.append(QStringView(source).sliced(m.endUnit));
  return result;
}

} // namespace

qsizetype positionOf(const QString& source, const QString& find, qsizetype start)
{
  if (find.isEmpty())
    return 0;
  const Search search(source, find);
  const Match m = search.first(std::max<qsizetype>(start, 1) - 1);
  return m.found() ? m.startCp + 1 : 0;
}

// The start of the last occurrence, overlapping ones included. Searched from the end rather than
// by stepping back from "length of source minus length of find": with full folding an occurrence
// can be shorter in the source than the find text ("ß" for "ss").
qsizetype lastPositionOf(const QString& source, const QString& find)
{
  if (find.isEmpty())
    return 0;
  const Search search(source, find);
  const Match m = search.last();
  return m.found() ? m.startCp + 1 : 0;
}

QString replaceFirst(const QString& source, const QString& find, const QString& replacement)
{
  if (find.isEmpty())
    return source;
  const Search search(source, find);
  const Match m = search.first(0);
  return m.found() ? spliced(source, m, replacement) : source;
}

QString replaceAll(const QString& source, const QString& find, const QString& replacement)
{
  if (find.isEmpty())
    return source;
  const Search search(source, find);
  Match m = search.first(0);
  if (!m.found())
    return source;
  QString result;
  qsizetype copiedTo = 0;
  while (m.found()) {
    result.append(QStringView(source).sliced(copiedTo, m.startUnit - copiedTo));
    result.append(replacement);
    copiedTo = m.endUnit;
    m = search.first(search.cpAtUnit(m.endUnit));
  }
  result.append(QStringView(source).sliced(copiedTo));
  return result;
}

QString replaceLast(const QString& source, const QString& find, const QString& replacement)
{
  if (find.isEmpty())
    return source;
  const Search search(source, find);
  const Match m = search.last();
  return m.found() ? spliced(source, m, replacement) : source;
}

} // namespace qf::text
