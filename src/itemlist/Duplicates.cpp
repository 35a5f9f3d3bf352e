// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlist/Duplicates.h"

#include "text/Text.h"

#include <QSet>

namespace qf {

// equalIgnoringCase(a, b) holds exactly when the folded texts are identical, so a hash set of folded rows
// finds the same pairs as comparing every row with every other.
bool containsDuplicates(const QStringList& rows)
{
  return containsDuplicates(rows, {});
}

bool containsDuplicates(const QStringList& rows, const std::function<void()>& yield, qsizetype yieldEvery)
{
  if (rows.size() < 2)
    return false;
  QSet<QString> seen;
  seen.reserve(rows.size());
  qsizetype index = 0;
  for (const QString& row : rows) {
    if (yield && yieldEvery > 0 && index > 0 && index % yieldEvery == 0)
      yield();
    ++index;
    const qsizetype before = seen.size();
    seen.insert(text::caseFolded(row));
    if (seen.size() == before)
      return true;
  }
  return false;
}

} // namespace qf
