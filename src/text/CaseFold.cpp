// SPDX-License-Identifier: GPL-3.0-or-later
// Case is ignored through full case folding: every code point folds to the lower case of its upper
// case, repeated until stable (so ß, ẞ and "ss" all fold to "ss"). Folds of BMP characters are
// cached; names of plain ASCII never touch the cache.
#include "text/Text.h"
#include "text/TextInternal.h"

#include <array>
#include <atomic>
#include <mutex>

namespace qf::text {

using namespace detail;

namespace {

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

} // namespace

namespace detail {

char16_t foldNonAsciiUnit(char16_t c)
{
  const quint32 entry = lookupBmp(c);
  if (!entry || (entry & kPooled))
    return kMulti;
  return char16_t(entry & 0xFFFF);
}

// The fold of one code point, given to out as one or more pieces of text.
template <typename Out> void foldCodePoint(char32_t cp, const Out& out)
{
  if (cp < 0x80) {
    const char16_t folded = asciiFold(char16_t(cp));
    out(QStringView(&folded, 1));
    return;
  }
  if (cp < 0x10000 && !QChar::isSurrogate(cp)) {
    const quint32 entry = lookupBmp(char16_t(cp));
    if (entry && !(entry & kPooled)) {
      const char16_t folded = char16_t(entry & 0xFFFF);
      out(QStringView(&folded, 1));
      return;
    }
    if (entry) {
      out(QStringView(foldPool().folds[entry & 0xFFFF]));
      return;
    }
  }
  if (QChar::isSurrogate(cp)) { // a lone surrogate stands for itself
    const char16_t unit = char16_t(cp);
    out(QStringView(&unit, 1));
    return;
  }
  out(QStringView(computeFold(cp)));
}

void appendFold(char32_t cp, QString& out)
{
  foldCodePoint(cp, [&out](QStringView piece) { out.append(piece); });
}

bool isSimple(QStringView s)
{
  for (QChar c : s) {
    const char16_t u = c.unicode();
    if (u < 0x80)
      continue;
    if (QChar::isSurrogate(u) || foldNonAsciiUnit(u) == kMulti)
      return false;
  }
  return true;
}

} // namespace detail

QString caseFolded(const QString& s)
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

quint64 foldedHash(QStringView s)
{
  // FNV-1a over the folded units: equal folds, equal hashes, whatever the text's script.
  quint64 hash = 0xcbf29ce484222325ull;
  const auto add = [&hash](char16_t unit) { hash = (hash ^ unit) * 0x100000001b3ull; };
  for (qsizetype i = 0; i < s.size();) {
    const char16_t u = s[i].unicode();
    if (u < 0x80) {
      add(asciiFold(u));
      ++i;
      continue;
    }
    qsizetype units = 1;
    const char32_t cp = codePointAt(s, i, units);
    foldCodePoint(cp, [&add](QStringView piece) {
      for (QChar c : piece)
        add(c.unicode());
    });
    i += units;
  }
  // The product carries a unit's bits only upwards: mixed down, so that the low bits a table
  // takes depend on the whole text.
  hash ^= hash >> 32;
  hash *= 0xd6e8feb86659fd93ull;
  hash ^= hash >> 32;
  return hash;
}

bool equalIgnoringCase(const QString& a, const QString& b)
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
  return caseFolded(a) == caseFolded(b);
}

QString upper(const QString& s)
{
  return s.toUpper();
}

QString lower(const QString& s)
{
  return s.toLower();
}

} // namespace qf::text
