// SPDX-License-Identifier: GPL-3.0-or-later
// Text semantics. Case is ignored through full case folding: every code point folds to the lower
// case of its upper case, repeated until stable (so ß, ẞ and "ss" all fold to "ss"). Folds of BMP
// characters are cached; names of plain ASCII never touch the cache.
#include "text/Text.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>
#include <string>

namespace qf::text {

namespace {

// ---- Folding ----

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

QString computeFold(char32_t cp)
{
  QString s = QString::fromUcs4(&cp, 1);
  for (int round = 0; round < 4; ++round) {
    QString next = s.toUpper().toLower();
    if (next == s)
      break;
    s = std::move(next);
  }
  return s;
}

// Per BMP unit: 0 unknown; otherwise bit 31 set, and either the folded unit in the low 16 bits or,
// with bit 30, an index into the pool of longer folds.
constexpr quint32 kKnown = 0x80000000u;
constexpr quint32 kPooled = 0x40000000u;
std::atomic<quint32> foldTable[0x10000];
constexpr int kPoolSize = 1024;

// The folds longer than one unit; made on first use, so folding works during static initialisation.
struct FoldPool {
  std::array<QString, kPoolSize> folds;
  int used = 0;
  std::mutex mutex;
};

FoldPool& foldPool()
{
  static FoldPool pool;
  return pool;
}

quint32 lookupBmp(char16_t c)
{
  quint32 entry = foldTable[c].load(std::memory_order_acquire);
  if (entry)
    return entry;
  const QString fold = computeFold(c);
  if (fold.size() == 1 && !fold.at(0).isSurrogate()) {
    entry = kKnown | fold.at(0).unicode();
  } else {
    FoldPool& pool = foldPool();
    std::lock_guard lock(pool.mutex);
    entry = foldTable[c].load(std::memory_order_acquire);
    if (entry)
      return entry;
    if (pool.used == kPoolSize)
      return 0; // cannot happen with Unicode as it is; callers then fold without the cache
    pool.folds[size_t(pool.used)] = fold;
    entry = kKnown | kPooled | quint32(pool.used++);
  }
  foldTable[c].store(entry, std::memory_order_release);
  return entry;
}

// The fold of a BMP non-surrogate unit when it is a single unit, else kMulti.
inline char16_t foldUnit(char16_t c)
{
  if (c < 0x80)
    return asciiFold(c);
  const quint32 entry = lookupBmp(c);
  if (!entry || (entry & kPooled))
    return kMulti;
  return char16_t(entry & 0xFFFF);
}

void appendFold(char32_t cp, QString& out)
{
  if (cp < 0x80) {
    out.append(QChar(asciiFold(char16_t(cp))));
    return;
  }
  if (cp < 0x10000 && !QChar::isSurrogate(cp)) {
    const quint32 entry = lookupBmp(char16_t(cp));
    if (entry && !(entry & kPooled)) {
      out.append(QChar(char16_t(entry & 0xFFFF)));
      return;
    }
    if (entry) {
      out.append(foldPool().folds[entry & 0xFFFF]);
      return;
    }
  }
  if (QChar::isSurrogate(cp)) { // a lone surrogate stands for itself
    out.append(QChar(char16_t(cp)));
    return;
  }
  out.append(computeFold(cp));
}

// True when every unit is a non-surrogate whose fold is one unit: then code points are units
// and the fold maps position to position.
bool isSimple(QStringView s)
{
  for (QChar c : s) {
    const char16_t u = c.unicode();
    if (u < 0x80)
      continue;
    if (QChar::isSurrogate(u) || foldUnit(u) == kMulti)
      return false;
  }
  return true;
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

bool hasSurrogates(QStringView s)
{
  for (QChar c : s)
    if (c.isSurrogate())
      return true;
  return false;
}

// Unit offset of the code point with 0-based index cp, clamped to the end.
qsizetype unitOffset(QStringView s, qsizetype cp)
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

// ---- Matching ----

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
  Search(QStringView source, QStringView find)
    : m_source(source)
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

// ---- Numbers ----

struct NumberParts {
  bool negative = false;
  std::string digits;   // integer digits then fraction digits, leading zeros dropped
  qint64 pointAt = 0;   // the decimal point sits after this many of the digits (may be < 0 or > size)
  bool any = false;     // at least one digit before or after the point
};

constexpr qint64 kExponentLimit = 100000; // beyond this every double is 0 or infinite anyway

NumberParts parseLeadingNumber(const QString& s)
{
  NumberParts parts;
  qsizetype i = 0;
  const qsizetype n = s.size();
  while (i < n && s[i].isSpace())
    ++i;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) {
    parts.negative = s[i] == u'-';
    ++i;
  }
  auto isDigit = [&](qsizetype k) { return k < n && s[k] >= u'0' && s[k] <= u'9'; };
  qint64 intDigits = 0;
  while (isDigit(i)) {
    parts.any = true;
    if (!(parts.digits.empty() && s[i] == u'0')) {
      parts.digits.push_back(char(s[i].unicode()));
      ++intDigits;
    }
    ++i;
  }
  qint64 pointAt = intDigits;
  if (i < n && s[i] == u'.') {
    ++i;
    while (isDigit(i)) {
      parts.any = true;
      if (parts.digits.empty() && s[i] == u'0')
        --pointAt; // a leading zero of the fraction only moves the point
      else
        parts.digits.push_back(char(s[i].unicode()));
      ++i;
    }
  }
  if (!parts.any)
    return {};
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    qsizetype k = i + 1;
    bool expNegative = false;
    if (k < n && (s[k] == u'+' || s[k] == u'-')) {
      expNegative = s[k] == u'-';
      ++k;
    }
    if (isDigit(k)) {
      qint64 exponent = 0;
      while (isDigit(k)) {
        exponent = std::min(exponent * 10 + (s[k].unicode() - u'0'), kExponentLimit);
        ++k;
      }
      pointAt += expNegative ? -exponent : exponent;
    }
  }
  parts.pointAt = std::clamp(pointAt, -kExponentLimit, kExponentLimit);
  return parts;
}

} // namespace

// ---- Positions ----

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

// ---- Finding and replacing ----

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

// ---- Trimming ----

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

// ---- Numbers ----

double leadingNumber(const QString& s)
{
  const NumberParts parts = parseLeadingNumber(s);
  if (parts.digits.empty())
    return 0.0;
  // Written as 0.DIGITSe(pointAt): from_chars reads it the same in every locale.
  const std::string text = "0." + parts.digits + "e" + std::to_string(parts.pointAt);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range)
    value = parts.pointAt > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return parts.negative ? -value : value;
}

qint64 leadingInteger(const QString& s)
{
  const NumberParts parts = parseLeadingNumber(s);
  if (parts.pointAt <= 0 || parts.digits.empty())
    return 0;
  const quint64 limit = parts.negative ? quint64(std::numeric_limits<qint64>::max()) + 1
                                       : quint64(std::numeric_limits<qint64>::max());
  quint64 magnitude = 0;
  for (qint64 k = 0; k < parts.pointAt; ++k) {
    const unsigned digit = k < qint64(parts.digits.size()) ? unsigned(parts.digits[size_t(k)] - '0') : 0;
    if (magnitude > (limit - digit) / 10) {
      magnitude = limit;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  if (parts.negative)
    return magnitude == limit ? std::numeric_limits<qint64>::min() : -qint64(magnitude);
  return qint64(magnitude);
}

// ---- Case ----

QString FoldCase(const QString& s)
{
  if (isAscii(s)) {
    bool hasUpper = false;
    for (QChar c : s)
      if (c.unicode() >= u'A' && c.unicode() <= u'Z') {
        hasUpper = true;
        break;
      }
    if (!hasUpper)
      return s;
    QString result = s;
    for (QChar& c : result)
      c = QChar(asciiFold(c.unicode()));
    return result;
  }
  QString result;
  result.reserve(s.size());
  for (qsizetype i = 0; i < s.size();) {
    qsizetype units = 1;
    const char32_t cp = codePointAt(s, i, units);
    appendFold(cp, result);
    i += units;
  }
  return result;
}

bool Equal(const QString& a, const QString& b)
{
  if (isSimple(a) && isSimple(b)) {
    // Each unit folds to one unit, so equal folds need equal lengths and unit-wise equal folds.
    if (a.size() != b.size())
      return false;
    for (qsizetype i = 0; i < a.size(); ++i)
      if (foldUnit(a[i].unicode()) != foldUnit(b[i].unicode()))
        return false;
    return true;
  }
  return FoldCase(a) == FoldCase(b);
}

QString Upper(const QString& s)
{
  return s.toUpper();
}

QString Lower(const QString& s)
{
  return s.toLower();
}

} // namespace qf::text
