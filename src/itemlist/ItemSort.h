// SPDX-License-Identifier: GPL-3.0-or-later
// Sorting the item list by a property of its items. Each item's property is read once, into a
// text key; one stable sort of the keys carries the items along.
#pragma once

#include "platform/FolderItem.h"

#include <QCollator>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <string_view>

namespace qf {

enum class SortField {
  Name,
  Created,
  Modified,
  Size,
  Type,
  NameNatural, // names with runs of digits compared as numbers, in the user's locale
};

// The sort keys in the order of the window's sort popup: its row's English text (translated in the
// window's context) and the word --sort takes.
struct SortKeyInfo {
  SortField field;
  const char* row;
  std::string_view word;
};
extern const std::array<SortKeyInfo, 6> sortKeys;

// "Name", "Created", "Modified", "Size", "Type", "Name (natural)" (the sort popup's rows), without
// regard to case.
std::optional<SortField> sortFieldFromText(QStringView text);
// The key --sort names ("name", "natural", …), without regard to case.
std::optional<SortField> sortFieldFromWord(QStringView word);

// A whole number as 30 decimal digits, zeros on the left, so that texts sort like the numbers.
QString paddedNumber(quint64 value);
// Whole seconds (fraction cut off) since the start of 1 January 1904 UTC; 0 for earlier dates.
quint64 secondsSince1904(const QDateTime& date);

// The key of one item. Names and type names are folded, so that case plays no part in the order.
// An item that has vanished, or whose date cannot be read, gets the empty key: it comes before
// every other item in an ascending sort and after them in a descending one. The natural order has
// no text key: its keys are the collator's (naturalOrder).
QString sortKey(const FolderItem& item, SortField field);

// The collator of the "Name (natural)" row: the user's locale, digits read as numbers (of any
// length), letters compared without regard to case.
QCollator naturalOrder();

// Ascending: smallest key first. Descending: largest key first. Either way items with equal keys
// keep the order they had.
void sortItems(ItemList& items, SortField field, bool descending);

} // namespace qf
