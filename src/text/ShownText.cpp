// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ShownText.h"

#include <algorithm>

namespace qf::text {

namespace {

GlyphCheck& frontEndCheck()
{
  static GlyphCheck check;
  return check;
}

bool shows(const GlyphCheck& check, char32_t c)
{
  return !check || check(c);
}

QString codePoint(char32_t c)
{
  return QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

bool hidden(char32_t c)
{
  return c < 0x20 || c == 0x7F                    // C0 controls, DEL
         || (c >= 0x80 && c <= 0x9F)              // C1 controls
         || c == 0x061C                           // Arabic letter mark
         || c == 0x180E                           // Mongolian vowel separator
         || (c >= 0x200B && c <= 0x200F)          // zero-width characters, LRM, RLM
         || (c >= 0x2028 && c <= 0x202E)          // line and paragraph separators, embeddings
         || (c >= 0x2060 && c <= 0x2064)          // word joiner, invisible operators
         || (c >= 0x2066 && c <= 0x2069)          // isolates
         || c == 0xFEFF                           // zero-width no-break space
         || (c >= 0xD800 && c <= 0xDFFF);         // a surrogate without its other half
}

// The stand-in of a hidden character: its picture where it shows, else a plain-text escape.
QString standIn(char32_t c, const GlyphCheck& check)
{
  if (c < 0x20 || c == 0x7F) {
    const char16_t picture = c == 0x7F ? 0x2421 : char16_t(0x2400 + c);
    if (shows(check, picture))
      return QString(QChar(picture));
    switch (c) {
    case '\n':
      return QStringLiteral("\\n");
    case '\t':
      return QStringLiteral("\\t");
    case '\r':
      return QStringLiteral("\\r");
    case 0x1B:
      return QStringLiteral("\\e");
    default:
      return QStringLiteral("\\x") + QString::number(uint(c), 16).toUpper().rightJustified(2, u'0');
    }
  }
  if (shows(check, 0x27E8) && shows(check, 0x27E9))
    return QStringLiteral("\u27E8U+%1\u27E9").arg(codePoint(c));
  return QStringLiteral("<U+%1>").arg(codePoint(c));
}

// Calls visible(text) for every stretch that shows as it is and hidden(standIn, real) for every
// character that needs a stand-in.
template <typename Visible, typename Hidden>
void walk(const QString& name, const GlyphCheck& check, Visible visible, Hidden hide)
{
  qsizetype start = 0;
  for (qsizetype i = 0; i < name.size();) {
    char32_t c = name.at(i).unicode();
    qsizetype units = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
      units = 2;
    }
    if (hidden(c)) {
      if (i > start)
        visible(QStringView(name).sliced(start, i - start));
      hide(standIn(c, check), name.mid(i, units));
      start = i + units;
    }
    i += units;
  }
  if (start < name.size())
    visible(QStringView(name).sliced(start));
}

// The length of the strict UTF-8 sequence at bytes[i] (no overlong forms, no surrogates, nothing
// above U+10FFFF), or 0 where the byte starts none.
qsizetype sequenceAt(QByteArrayView bytes, qsizetype i)
{
  const auto at = [&bytes](qsizetype k) { return uchar(bytes.at(k)); };
  const uchar lead = at(i);
  if (lead < 0x80)
    return 1;
  qsizetype length = 0;
  uchar low = 0x80, high = 0xBF; // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2;
  else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0)
      low = 0xA0;
    if (lead == 0xED)
      high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0)
      low = 0x90;
    if (lead == 0xF4)
      high = 0x8F;
  } else
    return 0;
  if (i + length > bytes.size() || at(i + 1) < low || at(i + 1) > high)
    return 0;
  for (qsizetype k = 2; k < length; ++k)
    if (at(i + k) < 0x80 || at(i + k) > 0xBF)
      return 0;
  return length;
}

// Calls text(decoded) for every stretch of valid UTF-8 and byte(b) for every byte outside one.
template <typename Text, typename Byte> void walkBytes(QByteArrayView name, Text text, Byte byte)
{
  qsizetype start = 0;
  for (qsizetype i = 0; i < name.size();) {
    const qsizetype length = sequenceAt(name, i);
    if (length > 0) {
      i += length;
      continue;
    }
    if (i > start)
      text(QString::fromUtf8(name.sliced(start, i - start)));
    byte(uchar(name.at(i)));
    start = ++i;
  }
  if (start < name.size())
    text(QString::fromUtf8(name.sliced(start)));
}

QString byteEscape(uchar b)
{
  return QStringLiteral("\\x") + QString::number(b, 16).toUpper().rightJustified(2, u'0');
}

} // namespace

void setGlyphCheck(GlyphCheck check)
{
  frontEndCheck() = std::move(check);
}

QString shownName(const QString& name, const GlyphCheck& check)
{
  QString shown;
  walk(
      name, check, [&shown](QStringView part) { shown += part; },
      [&shown](const QString& stand, const QString&) { shown += stand; });
  return shown;
}

QString shownName(const QString& name)
{
  return shownName(name, frontEndCheck());
}

QString shownNativeName(QByteArrayView name)
{
  ShownText shown;
  shown.appendNativeName(name);
  return shown.text();
}

void ShownText::appendName(const QString& name)
{
  walk(
      name, frontEndCheck(), [this](QStringView part) { m_text += part; },
      [this](const QString& stand, const QString& real) { appendStandIn(stand, real); });
}

void ShownText::appendNativeName(QByteArrayView name)
{
  walkBytes(
      name, [this](const QString& part) { appendName(part); },
      [this](uchar b) { appendStandIn(byteEscape(b), QString(QChar::ReplacementCharacter)); });
}

void ShownText::appendStandIn(const QString& standIn, const QString& real)
{
  m_standIns.push_back({m_text.size(), standIn.size(), real});
  m_text += standIn;
}

void ShownText::appendPlain(const QString& text)
{
  m_text += text;
}

QString ShownText::realText(qsizetype from, qsizetype to) const
{
  from = std::clamp<qsizetype>(from, 0, m_text.size());
  to = std::clamp<qsizetype>(to, from, m_text.size());
  // The first stand-in that ends after from.
  auto it = std::lower_bound(m_standIns.begin(), m_standIns.end(), from,
                             [](const StandIn& s, qsizetype at) { return s.at + s.length <= at; });
  QString real;
  qsizetype at = from;
  for (; it != m_standIns.end() && it->at < to; ++it) {
    if (it->at > at)
      real += QStringView(m_text).sliced(at, it->at - at);
    real += it->real;
    at = it->at + it->length;
  }
  if (at < to)
    real += QStringView(m_text).sliced(at, to - at);
  return real;
}

} // namespace qf::text
