// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlist/Duplicates.h"

#include "platform/Allocator.h"
#include "text/Text.h"

#include <bit>

namespace qf {

bool containsDuplicates(const QStringList& rows)
{
  return containsDuplicates(rows, {});
}

bool containsDuplicates(const QStringList& rows, const std::function<void()>& yield, qsizetype yieldEvery)
{
  return containsDuplicates(
      rows.size(), [&rows](qsizetype i) -> const QString& { return rows[i]; }, yield, yieldEvery);
}

// equalIgnoringCase(a, b) holds exactly when the folded texts are identical, so equal rows have
// equal folded hashes: a flat table of the hashes finds the same pairs as comparing every row with
// every other, and compares two rows only when their hashes meet.
bool containsDuplicates(qsizetype count, const std::function<const QString&(qsizetype)>& row,
                        const std::function<void()>& yield, qsizetype yieldEvery)
{
  if (count < 2)
    return false;
  struct Slot {
    quint64 hash = 0;
    qsizetype row = 0; // the row plus one; 0 for a free slot, so that a zeroed table is empty
  };
  const size_t capacity = std::bit_ceil(size_t(count) * 2);
  const size_t mask = capacity - 1;
  // A million rows make a table of 32 MB, not written before use (see platform::ZeroedArray).
  platform::ZeroedArray<Slot> table(capacity);
  for (qsizetype i = 0; i < count; ++i) {
    if (yield && yieldEvery > 0 && i > 0 && i % yieldEvery == 0)
      yield();
    const QString& name = row(i);
    const quint64 hash = text::foldedHash(name);
    for (size_t s = size_t(hash) & mask;; s = (s + 1) & mask) {
      Slot& slot = table[s];
      if (slot.row == 0) {
        slot = {hash, i + 1};
        break;
      }
      if (slot.hash == hash && text::equalIgnoringCase(row(slot.row - 1), name))
        return true;
    }
  }
  return false;
}

} // namespace qf
