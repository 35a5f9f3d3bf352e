// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlist/ItemSort.h"

#include "TempTree.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qf;
using qf::testing::names;
using qf::testing::TempTree;

namespace {

QStringList keys(const ItemList& items, SortField field)
{
  QStringList result;
  for (const ItemRef& item : items)
    result << sortKey(*item, field);
  return result;
}

void setModified(const QString& path, const QDateTime& when)
{
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadWrite));
  ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
}

QDateTime utc(int year, int month, int day)
{
  return QDateTime(QDate(year, month, day), QTime(12, 0), Qt::UTC);
}

const SortField allFields[] = {SortField::Name, SortField::Created, SortField::Modified, SortField::Size,
                               SortField::Type};

} // namespace

TEST(SortKeys, paddedNumbersSortLikeTheirValues)
{
  EXPECT_EQ(paddedNumber(9).size(), 30);
  EXPECT_EQ(paddedNumber(9), QString(29, u'0') + u'9');
  EXPECT_LT(paddedNumber(9), paddedNumber(10));
  EXPECT_LT(paddedNumber(99999), paddedNumber(100000));
  EXPECT_EQ(paddedNumber(std::numeric_limits<quint64>::max()).size(), 30);
}

TEST(SortKeys, secondsCountFromTheStartOf1904)
{
  const struct {
    QDateTime when;
    quint64 seconds;
  } cases[] = {
      {QDateTime(QDate(1904, 1, 1), QTime(0, 0), Qt::UTC), 0},
      {QDateTime(QDate(1903, 12, 31), QTime(23, 0), Qt::UTC), 0},
      {QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), 2082844800},
      {QDateTime(QDate(1970, 1, 1), QTime(0, 0, 0, 999), Qt::UTC), 2082844800},
      {QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59, 500), Qt::UTC), 2082844799},
      {QDateTime(QDate(2024, 2, 29), QTime(1, 2, 3), Qt::UTC), 3792013323},
  };
  for (const auto& c : cases)
    EXPECT_EQ(secondsSince1904(c.when), c.seconds) << c.when.toString(Qt::ISODateWithMs).toStdString();
}

TEST(SortKeys, fieldNamesOfThePopupAndTheCommandLine)
{
  EXPECT_EQ(sortFieldFromText(u"Name"), SortField::Name);
  EXPECT_EQ(sortFieldFromText(u"modified"), SortField::Modified);
  EXPECT_EQ(sortFieldFromText(u"SIZE"), SortField::Size);
  EXPECT_EQ(sortFieldFromText(u"Type"), SortField::Type);
  EXPECT_EQ(sortFieldFromText(u"created"), SortField::Created);
  EXPECT_EQ(sortFieldFromText(u"Name (natural)"), SortField::NameNatural);
  EXPECT_EQ(sortFieldFromText(u"colour"), std::nullopt);
  EXPECT_EQ(sortFieldFromText(u""), std::nullopt);

  // --sort names the natural order by one word, and only by it.
  const std::pair<QStringView, std::optional<SortField>> words[] = {
      {u"name", SortField::Name},        {u"Natural", SortField::NameNatural}, {u"SIZE", SortField::Size},
      {u"Name (natural)", std::nullopt}, {u"modified", SortField::Modified},   {u"", std::nullopt},
  };
  for (const auto& [word, field] : words)
    EXPECT_EQ(sortFieldFromWord(word), field) << word.toString().toStdString();
}

TEST(Sort, sizeNineBytesBeforeTenBytes)
{
  TempTree tree;
  tree.add(QStringLiteral("ten"), QByteArray(10, 'x'));
  tree.add(QStringLiteral("nine"), QByteArray(9, 'x'));
  tree.add(QStringLiteral("hundred"), QByteArray(100, 'x'));
  ItemList items = tree.items({QStringLiteral("ten"), QStringLiteral("hundred"), QStringLiteral("nine")});
  sortItems(items, SortField::Size, false);
  EXPECT_EQ(names(items), (QStringList{"nine", "ten", "hundred"}));
  sortItems(items, SortField::Size, true);
  EXPECT_EQ(names(items), (QStringList{"hundred", "ten", "nine"}));
}

TEST(Sort, nameUsesTheFullNameWithoutRegardToCase)
{
  TempTree tree({QStringLiteral("x.b"), QStringLiteral("X.a"), QStringLiteral("w.c")});
  ItemList items = tree.items({QStringLiteral("x.b"), QStringLiteral("X.a"), QStringLiteral("w.c")});
  sortItems(items, SortField::Name, false);
  EXPECT_EQ(names(items), (QStringList{"w.c", "X.a", "x.b"}));
  sortItems(items, SortField::Name, true);
  EXPECT_EQ(names(items), (QStringList{"x.b", "X.a", "w.c"}));
}

struct NaturalCase {
  const char* label;
  QStringList listed;
  QStringList ascending;
  QStringList descending;
};

std::ostream& operator<<(std::ostream& out, const NaturalCase& c)
{
  return out << c.label;
}

class NaturalSort : public ::testing::TestWithParam<NaturalCase> {};

// Runs of digits compare as numbers, of any length; letters without regard to case; names that
// compare equal (a2 and a02, x…616 and x0…616) keep the order they had, in both directions.
TEST_P(NaturalSort, readsNumbersAsNumbers)
{
  const NaturalCase& c = GetParam();
  TempTree tree(c.listed);
  ItemList items = tree.items(c.listed);
  sortItems(items, SortField::NameNatural, false);
  EXPECT_EQ(names(items), c.ascending);
  items = tree.items(c.listed);
  sortItems(items, SortField::NameNatural, true);
  EXPECT_EQ(names(items), c.descending);
}

INSTANTIATE_TEST_SUITE_P(
    Sort, NaturalSort,
    ::testing::Values(NaturalCase{"shortNames",
                                  {"a2", "a10", "A3", "a02", "b1"},
                                  {"a2", "a02", "A3", "a10", "b1"},
                                  {"b1", "a10", "A3", "a2", "a02"}},
                      NaturalCase{"beyond64Bits",
                                  {"x18446744073709551616", "x9", "x100000000000000000000000000000",
                                   "x18446744073709551615", "x018446744073709551616"},
                                  {"x9", "x18446744073709551615", "x18446744073709551616",
                                   "x018446744073709551616", "x100000000000000000000000000000"},
                                  {"x100000000000000000000000000000", "x18446744073709551616",
                                   "x018446744073709551616", "x18446744073709551615", "x9"}},
                      NaturalCase{"photos",
                                  {"IMG_10.jpg", "IMG_9.jpg", "img_9.JPG", "IMG_1.jpg"},
                                  {"IMG_1.jpg", "IMG_9.jpg", "img_9.JPG", "IMG_10.jpg"},
                                  {"IMG_10.jpg", "IMG_9.jpg", "img_9.JPG", "IMG_1.jpg"}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(Sort, modificationDateOldestFirst)
{
  TempTree tree({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  setModified(tree.abs(QStringLiteral("a")), utc(2001, 5, 1));
  setModified(tree.abs(QStringLiteral("b")), utc(1999, 5, 1));
  setModified(tree.abs(QStringLiteral("c")), utc(2010, 5, 1));
  ItemList items = tree.items({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  sortItems(items, SortField::Modified, false);
  EXPECT_EQ(names(items), (QStringList{"b", "a", "c"}));
  sortItems(items, SortField::Modified, true);
  EXPECT_EQ(names(items), (QStringList{"c", "a", "b"}));
}

TEST(Sort, equalKeysKeepTheirOrderInBothDirections)
{
  TempTree tree;
  tree.add(QStringLiteral("p"), "1");
  tree.add(QStringLiteral("q"), "22");
  tree.add(QStringLiteral("r"), "3");
  tree.add(QStringLiteral("s"), "44");
  ItemList items = tree.items({QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r"),
                               QStringLiteral("s"), QStringLiteral("p")});
  ItemList up = items;
  sortItems(up, SortField::Size, false);
  EXPECT_EQ(names(up), (QStringList{"p", "r", "p", "q", "s"}));
  ItemList down = items;
  sortItems(down, SortField::Size, true);
  EXPECT_EQ(names(down), (QStringList{"q", "s", "p", "r", "p"}));
  sortItems(down, SortField::Size, true);
  EXPECT_EQ(names(down), (QStringList{"q", "s", "p", "r", "p"}));
}

TEST(Sort, everyFieldOrdersByItsKeysAndReversesExactly)
{
  TempTree tree({QStringLiteral("sub/")});
  const QStringList files = {"notes.txt", "photo.png", "page.html", "Archive.zip", "data.json", "sub"};
  for (int n = 0; n < files.size() - 1; ++n) {
    tree.add(files[n], QByteArray(3 + 7 * n, 'a'));
    setModified(tree.abs(files[n]), utc(2000 + n * 3 % 7, 1, 1));
  }
  for (SortField field : allFields) {
    ItemList items = tree.items(files);
    sortItems(items, field, false);
    const QStringList upKeys = keys(items, field);
    EXPECT_TRUE(std::is_sorted(upKeys.begin(), upKeys.end())) << int(field);
    const QStringList upNames = names(items);
    QStringList sortedNames = upNames;
    sortedNames.sort();
    QStringList expectedNames = files;
    expectedNames.sort();
    EXPECT_EQ(sortedNames, expectedNames) << int(field);

    sortItems(items, field, true);
    const QStringList downKeys = keys(items, field);
    EXPECT_TRUE(std::is_sorted(downKeys.rbegin(), downKeys.rend())) << int(field);
    if (upKeys.size() == QSet<QString>(upKeys.begin(), upKeys.end()).size()) {
      QStringList reversed = upNames;
      std::reverse(reversed.begin(), reversed.end());
      EXPECT_EQ(names(items), reversed) << int(field);
    }
  }
}

// An item deleted after it was listed gets the empty key: first going up, last going down.
TEST(Sort, aVanishedItemDoesNotStopTheSort)
{
  for (SortField field : {SortField::Created, SortField::Modified, SortField::Size, SortField::Type}) {
    TempTree tree;
    tree.add(QStringLiteral("a.txt"), "12345");
    tree.add(QStringLiteral("gone.txt"), "123");
    tree.add(QStringLiteral("b.txt"), "1");
    ItemList items =
        tree.items({QStringLiteral("a.txt"), QStringLiteral("gone.txt"), QStringLiteral("b.txt")});
    ASSERT_TRUE(QFile::remove(tree.abs(QStringLiteral("gone.txt"))));
    EXPECT_EQ(sortKey(*items[1], field), QString()) << int(field);

    sortItems(items, field, false);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items.front()->name(), QStringLiteral("gone.txt")) << int(field);
    sortItems(items, field, true);
    EXPECT_EQ(items.back()->name(), QStringLiteral("gone.txt")) << int(field);
  }
}

TEST(Sort, emptyListStaysEmpty)
{
  ItemList items;
  for (SortField field : allFields)
    sortItems(items, field, true);
  EXPECT_TRUE(items.empty());
}
