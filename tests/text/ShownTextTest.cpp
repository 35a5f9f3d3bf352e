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

// The same names where no picture can be shown (a terminal, a font without them): plain escapes.
// Nothing of a name may stay that could reorder, break or colour the text around it.
TEST(ShownText, plainEscapesWhereNoPictureShows)
{
  const GlyphCheck none = [](char32_t) { return false; };
  const GlyphCheck bracketsOnly = [](char32_t c) { return c == 0x27E8 || c == 0x27E9; };
  const struct {
    const char* label;
    QString name;
    GlyphCheck check;
    QString shown;
  } cases[] = {
      {"line feed", QStringLiteral("a\nb"), none, QStringLiteral("a\\nb")},
      {"tab and carriage return", QStringLiteral("a\tb\r"), none, QStringLiteral("a\\tb\\r")},
      {"colour sequence", QStringLiteral("\x1b[31mred\x1b[0m"), none, QStringLiteral("\\e[31mred\\e[0m")},
      {"clear screen", QStringLiteral("\x1b[2J"), none, QStringLiteral("\\e[2J")},
      {"DEL and NUL-like", QStringLiteral("\x7f\x01"), none, QStringLiteral("\\x7F\\x01")},
      {"right-to-left override", QStringLiteral("\u202Egpj.exe"), none, QStringLiteral("<U+202E>gpj.exe")},
      {"zero-width space", QStringLiteral("a\u200Bb"), none, QStringLiteral("a<U+200B>b")},
      {"lone surrogate", QString(QChar(0xD800)) + QStringLiteral("x"), none, QStringLiteral("<U+D800>x")},
      {"pictures missing, brackets shown", QStringLiteral("\n\u202E"), bracketsOnly,
       QStringLiteral("\\n\u27E8U+202E\u27E9")},
      {"lone surrogate with pictures", QString(QChar(0xDC00)), GlyphCheck(), QStringLiteral("\u27E8U+DC00\u27E9")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shownName(c.name, c.check), c.shown) << c.label;
}

// A name as the disk keeps it: bytes that are not UTF-8 (a lone byte, an encoded surrogate, a
// sequence cut short) show as byte escapes, and what is UTF-8 goes through the same stand-ins.
TEST(ShownText, bytesThatAreNotUtf8)
{
  const struct {
    const char* label;
    QByteArray name;
    QString shown;
  } cases[] = {
      {"valid", QByteArray("Caf\xc3\xa9.txt"), QStringLiteral("Café.txt")},
      {"Latin-1 byte", QByteArray("Caf\xe9.txt"), QStringLiteral("Caf\\xE9.txt")},
      {"encoded surrogate", QByteArray("a\xed\xa0\x80" "b"), QStringLiteral("a\\xED\\xA0\\x80b")},
      {"cut short", QByteArray("a\xe2\x82"), QStringLiteral("a\\xE2\\x82")},
      {"overlong", QByteArray("\xc0\xaf"), QStringLiteral("\\xC0\\xAF")},
      {"control inside", QByteArray("a\nb\xff"), QStringLiteral("a\u240Ab\\xFF")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(shownNativeName(c.name), c.shown) << c.label;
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
