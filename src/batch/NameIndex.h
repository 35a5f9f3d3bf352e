// SPDX-License-Identifier: GPL-3.0-or-later
// An open-addressing table that finds values by a name they carry themselves (a rename by its old
// name, a listed entry by its place in a block of names): a slot is a hash and a value, so adding a
// name costs no allocation of its own and the table never copies a name.
#pragma once

#include "platform/Allocator.h"

#include <QByteArrayView>
#include <QHashFunctions>

namespace qf::batch {

// A search is given nameOf, which tells the name of a value in the table (as a QByteArrayView), so
// that the table holds no reference to its owner and moves with it. Values are below 2^32 - 1.
class NameIndex {
public:
  static quint32 hashOf(QByteArrayView name)
  {
    return quint32(qHashBits(name.data(), size_t(name.size()), 0));
  }

  void reserve(qsizetype count)
  {
    if (2 * count > qsizetype(m_slots.size()))
      rehash(capacityFor(count));
  }

  // The value named name; -1 when there is none.
  template <typename NameOf> qsizetype find(QByteArrayView name, const NameOf& nameOf) const
  {
    return find(name, hashOf(name), nameOf);
  }
  template <typename NameOf> qsizetype find(QByteArrayView name, quint32 hash, const NameOf& nameOf) const
  {
    if (m_slots.empty())
      return -1;
    for (size_t i = hash & m_mask;; i = (i + 1) & m_mask) {
      const Slot& s = m_slots[i];
      if (s.value == 0)
        return -1;
      if (s.hash == hash && nameOf(qsizetype(s.value - 1)) == name)
        return qsizetype(s.value - 1);
    }
  }

  // Adds a value whose name is not in the table yet.
  void insert(QByteArrayView name, qsizetype value) { insert(hashOf(name), value); }
  void insert(quint32 hash, qsizetype value)
  {
    if (2 * (m_count + 1) > qsizetype(m_slots.size()))
      rehash(capacityFor(m_count + 1));
    place(hash, quint32(value + 1));
    ++m_count;
  }

  qsizetype size() const { return m_count; }
  void clear()
  {
    m_slots = {};
    m_mask = 0;
    m_count = 0;
  }

private:
  struct Slot {
    quint32 hash = 0;
    quint32 value = 0; // the value + 1; 0 for a free slot
  };

  // A power of two at least twice the count, so that a search meets a free slot soon.
  static size_t capacityFor(qsizetype count)
  {
    size_t n = 16;
    while (n < size_t(2 * count))
      n *= 2;
    return n;
  }

  void place(quint32 hash, quint32 value)
  {
    size_t i = hash & m_mask;
    while (m_slots[i].value != 0)
      i = (i + 1) & m_mask;
    m_slots[i] = {hash, value};
  }

  void rehash(size_t capacity)
  {
    Slots old(capacity);
    old.swap(m_slots);
    m_mask = capacity - 1;
    for (const Slot& s : old)
      if (s.value != 0)
        place(s.hash, s.value);
  }

  // All free (zero) when made, and not written before use (see platform::ZeroedArray).
  using Slots = platform::ZeroedArray<Slot>;
  Slots m_slots;
  size_t m_mask = 0;
  qsizetype m_count = 0;
};

} // namespace qf::batch
