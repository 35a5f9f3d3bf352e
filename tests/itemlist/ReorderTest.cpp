// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlist/Reorder.h"

#include <gtest/gtest.h>

using namespace qf;

namespace {

ItemList itemsNamed(const QString& letters)
{
  ItemList items;
  for (QChar c : letters)
    items.push_back(FolderItem::fromPath(QStringLiteral("/nowhere/") + c));
  return items;
}

QString names(const ItemList& items)
{
  QString result;
  for (const ItemRef& item : items)
    result += item->name();
  return result;
}

struct MoveCase {
  const char* before;
  qsizetype from;
  qsizetype to;
  const char* after;
  bool moved;
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
  *os << c.before << " " << c.from << "->" << c.to;
}

class MoveItem : public ::testing::TestWithParam<MoveCase> {};

} // namespace

TEST_P(MoveItem, movesOneItemAndShiftsTheOnesBetween)
{
  const MoveCase& c = GetParam();
  ItemList items = itemsNamed(QString::fromLatin1(c.before));
  EXPECT_EQ(moveItem(items, c.from, c.to), c.moved);
  EXPECT_EQ(names(items), QString::fromLatin1(c.after));
}

INSTANTIATE_TEST_SUITE_P(Table, MoveItem,
                         ::testing::Values(MoveCase{"abcde", 0, 4, "bcdea", true},
                                           MoveCase{"abcde", 4, 0, "eabcd", true},
                                           MoveCase{"abcde", 1, 3, "acdbe", true},
                                           MoveCase{"abcde", 3, 1, "adbce", true},
                                           MoveCase{"abcde", 2, 2, "abcde", true},
                                           MoveCase{"abcde", 0, 1, "bacde", true},
                                           MoveCase{"abcde", 5, 0, "abcde", false},
                                           MoveCase{"abcde", 0, 5, "abcde", false},
                                           MoveCase{"abcde", -1, 2, "abcde", false},
                                           MoveCase{"abcde", 2, -1, "abcde", false},
                                           MoveCase{"", 0, 0, "", false}));
