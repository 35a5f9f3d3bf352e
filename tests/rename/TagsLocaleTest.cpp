// SPDX-License-Identifier: GPL-3.0-or-later
// Tags in the user's locale. The executable runs once under English (United States) and once under
// German (Germany), each set by the test's environment; each test runs under the locale it is about.
#include "TempTree.h"
#include "rename/Tags.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace qf;
using qf::testing::TempTree;

namespace {

bool underLocale(const char* name)
{
  return QLocale::system().name() == QLatin1StringView(name);
}

// Modified at 2024-03-07 12:00:00 UTC, 1536 bytes.
ItemRef datedFile(TempTree& tree)
{
  tree.add("f", QByteArray(1536, 'x'));
  const QByteArray path = QFile::encodeName(tree.abs("f"));
  const timespec times[2] = {{1709812800, 0}, {1709812800, 0}};
  EXPECT_EQ(::utimensat(AT_FDCWD, path.constData(), times, 0), 0);
  return tree.item("f");
}

TEST(TagsLocale, usLongDateRearranged)
{
  if (!underLocale("en_US"))
    GTEST_SKIP() << "runs under en_US";
  TempTree tree;
  const ItemRef item = datedFile(tree);
  EXPECT_EQ(expandMetaTags("&moddate-long;", *item), "2024, March 07, Thursday");
  EXPECT_EQ(expandMetaTags("&filesize-k;", *item), "1.5");
}

TEST(TagsLocale, germanLongDateAsWrittenAndCommaSeparator)
{
  if (!underLocale("de_DE"))
    GTEST_SKIP() << "runs under de_DE";
  TempTree tree;
  const ItemRef item = datedFile(tree);
  // The month name leaves ASCII; the tags after it must still be found.
  EXPECT_EQ(expandMetaTags("&moddate-long; &FILESIZE;", *item), "Donnerstag, 7. März 2024 1536");
  EXPECT_EQ(expandMetaTags("&filesize-k;|&filesize-m;", *item), "1,5|,");
}

} // namespace
