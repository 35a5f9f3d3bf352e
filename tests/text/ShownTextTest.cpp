// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ShownText.h"

#include <gtest/gtest.h>

using namespace qf::text;

namespace {

struct ShownCase {
  const char* label;
  QString name;
  QString shown;
};

TEST(ShownText, standInsForWhatWouldNotShow)
{
  const ShownCase cases[] = {
      {"plain", QStringLiteral("Photo 1.jpg"), QStringLiteral("Photo 1.jpg")},
      {"line feed", QStringLiteral("a\nb"), QStringLiteral("a\u240Ab")},
      {"tab, escape and DEL", QStringLiteral("\t\x1b\x7f"), QStringLiteral("\u2409\u241B\u2421")},
      {"C1", QStringLiteral("x\u0085y"), QStringLiteral("x\u27E8U+0085\u27E9y")},
      {"bidirectional", QStringLiteral("\u202Egpj.exe"), QStringLiteral("\u27E8U+202E\u27E9gpj.exe")},
      {"zero-width", QStringLiteral("a\u200Bb\uFEFF"),
       QStringLiteral("a\u27E8U+200B\u27E9b\u27E8U+FEFF\u27E9")},
      {"letters beyond the BMP and accents stay", QString::fromUcs4(U"\U0001F600 Café"),
       QString::fromUcs4(U"\U0001F600 Café")},
      {"no-break spaces stay", QStringLiteral("a\u00A0b\u202Fc"), QStringLiteral("a\u00A0b\u202Fc")},
  };
  for (const ShownCase& c : cases)
    EXPECT_EQ(shownName(c.name), c.shown) << c.label;
}

// A copy of any stretch of the shown text gives the real characters, a cut stand-in whole.
TEST(ShownText, copiesGiveTheRealText)
{
  ShownText shown;
  shown.appendPlain(QStringLiteral("In "));
  shown.appendName(QStringLiteral("/tmp/a\nb"));
  shown.appendPlain(QStringLiteral(":\n    "));
  shown.appendName(QStringLiteral("x\u200By"));
  const QString& text = shown.text();
  EXPECT_EQ(text, QStringLiteral("In /tmp/a\u240Ab:\n    x\u27E8U+200B\u27E9y"));
  EXPECT_EQ(shown.realText(0, text.size()), QStringLiteral("In /tmp/a\nb:\n    x\u200By"));
  const qsizetype standIn = text.indexOf(QChar(0x27E8));
  EXPECT_EQ(shown.realText(standIn + 2, standIn + 3), QStringLiteral("\u200B")); // inside a stand-in
  EXPECT_EQ(shown.realText(standIn - 1, text.size()), QStringLiteral("x\u200By"));
  EXPECT_EQ(shown.realText(3, 9), QStringLiteral("/tmp/a"));
  EXPECT_EQ(shown.realText(5, 5), QString());
  EXPECT_EQ(shown.realText(-4, 1000), shown.realText(0, text.size()));
}

} // namespace
