// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlist/Duplicates.h"

#include "text/Text.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace qf;
using namespace Qt::StringLiterals;

namespace {

// The definition: some pair of rows is equal without regard to case.
bool pairwise(const QStringList& rows)
{
  for (qsizetype i = 0; i + 1 < rows.size(); ++i)
    for (qsizetype j = i + 1; j < rows.size(); ++j)
      if (text::equalIgnoringCase(rows[i], rows[j]))
        return true;
  return false;
}

} // namespace

TEST(ContainsDuplicates, agreesWithThePairwiseCheckOnRandomLists)
{
  // Pieces whose case variants meet: ß/SS/ss, the three sigmas, accented and Cyrillic letters.
  const QStringList pieces = {u"a"_s, u"A"_s, u"ß"_s, u"SS"_s, u"ss"_s, u"é"_s, u"É"_s,
                              u"Σ"_s, u"σ"_s, u"ς"_s, u"Ж"_s, u"ж"_s, u".TXT"_s, u".txt"_s,
                              u" "_s, u"𝔸"_s};
  QRandomGenerator random(20240613);
  int withDuplicates = 0;
  int yields = 0;
  const auto countYield = [&yields] { ++yields; };
  for (int round = 0; round < 3000; ++round) {
    QStringList rows;
    const int count = random.bounded(7);
    for (int r = 0; r < count; ++r) {
      QString row;
      const int length = 1 + random.bounded(2);
      for (int p = 0; p < length; ++p)
        row += pieces[random.bounded(pieces.size())];
      rows << row;
    }
    const bool expected = pairwise(rows);
    withDuplicates += expected;
    ASSERT_EQ(containsDuplicates(rows), expected) << rows.join(u'|').toStdString();
    // The window's form, which lets events run while it checks, gives the same answer.
    ASSERT_EQ(containsDuplicates(rows, countYield, 2), expected) << rows.join(u'|').toStdString();
  }
  EXPECT_GT(yields, 0);
  // Both answers must have been exercised plenty.
  EXPECT_GT(withDuplicates, 500);
  EXPECT_LT(withDuplicates, 2500);
}

struct DuplicateCase {
  QStringList rows;
  bool expected;
};

void PrintTo(const DuplicateCase& c, std::ostream* os)
{
  *os << c.rows.join(u'|').toStdString();
}

class ContainsDuplicatesCases : public ::testing::TestWithParam<DuplicateCase> {};

TEST_P(ContainsDuplicatesCases, answer)
{
  EXPECT_EQ(containsDuplicates(GetParam().rows), GetParam().expected) << GetParam().rows.join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ContainsDuplicatesCases,
    ::testing::Values(DuplicateCase{{}, false}, DuplicateCase{{u"a.txt"_s}, false},
                      DuplicateCase{{u"Report.txt"_s, u"report.TXT"_s}, true},
                      DuplicateCase{{u"a"_s, u"b"_s, u"c"_s, u"d"_s}, false},
                      DuplicateCase{{u"a"_s, u"b"_s, u"c"_s, u"A"_s}, true},
                      DuplicateCase{{u"straße"_s, u"STRASSE"_s}, true},
                      // The Kelvin sign folds to an ASCII letter.
                      DuplicateCase{{u"\u212A.txt"_s, u"b"_s, u"k.TXT"_s}, true},
                      DuplicateCase{{u"a "_s, u"a"_s}, false}));
