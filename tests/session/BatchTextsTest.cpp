// SPDX-License-Identifier: GPL-3.0-or-later
// The report after a batch: what it shows of a refused item's names, reason included.
#include "session/BatchTexts.h"

#include <gtest/gtest.h>

using namespace qf;

namespace {

// Whether a text shows nothing that could break, reorder or hide the text around it.
bool showsSafely(const QString& text)
{
  for (const char32_t c : text.toUcs4())
    if ((c < 0x20 && c != '\n') || (c >= 0x7F && c <= 0x9F) || (c >= 0x200B && c <= 0x200F) ||
        (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) || c == 0xFEFF)
      return false;
  return true;
}

TEST(BatchTexts, theReportShowsNamesInReasonsSafely)
{
  const QString hostile = QStringLiteral("x_a\nb\u202Etxt.exe\x1b[2J");
  batch::BatchReport report;
  report.planned = 1;
  report.refused.push_back({QByteArray("/tmp/f\x1b[31m"), QByteArray("a\nb\u202Etxt.exe"), hostile,
                            renameFailure(RenameError::Exists, hostile)});
  const text::ShownText shown = texts::reportItems(report);
  EXPECT_TRUE(showsSafely(shown.text())) << shown.text().toStdString();
  EXPECT_EQ(shown.text().count(u'\n'), 1) << shown.text().toStdString(); // the folder's line, then the item's
  EXPECT_TRUE(shown.text().contains(QStringLiteral("already exists")));
  // A copy of the old and new names gives the real ones.
  const qsizetype arrow = shown.text().indexOf(QStringLiteral(" \u2192 "));
  ASSERT_GT(arrow, 0);
  const QString copied = shown.realText(0, shown.text().indexOf(QStringLiteral(": an item")));
  EXPECT_TRUE(copied.endsWith(QStringLiteral("a\nb\u202Etxt.exe \u2192 ") + hostile)) << copied.toStdString();
  // The journal keeps the real name in its English reason.
  EXPECT_TRUE(report.refused.front().result.recorded.contains(hostile));
}

} // namespace
