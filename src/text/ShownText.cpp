// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/ShownText.h"

#include <algorithm>

namespace qf::text {

namespace {

// The stand-in of a character that would not show, or an empty string for one that shows.
QString standIn(char32_t c)
{
  if (c < 0x20)
    return QString(QChar(char16_t(0x2400 + c)));
  if (c == 0x7F)
    return QString(QChar(char16_t(0x2421)));
  const bool hidden = (c >= 0x80 && c <= 0x9F)        // C1 controls
                      || c == 0x061C                  // Arabic letter mark
                      || c == 0x180E                  // Mongolian vowel separator
                      || (c >= 0x200B && c <= 0x200F) // zero-width characters, LRM, RLM
                      || (c >= 0x2028 && c <= 0x202E) // line and paragraph separators, embeddings
                      || (c >= 0x2060 && c <= 0x2064) // word joiner, invisible operators
                      || (c >= 0x2066 && c <= 0x2069) // isolates
                      || c == 0xFEFF;                 // zero-width no-break space
  if (!hidden)
    return {};
  return QStringLiteral("\u27E8U+%1\u27E9")
      .arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
}

// Calls visible(text) for every stretch that shows as it is and hidden(standIn, real) for every
// character that needs a stand-in.
template <typename Visible, typename Hidden> void walk(const QString& name, Visible visible, Hidden hidden)
{
  qsizetype start = 0;
  for (qsizetype i = 0; i < name.size();) {
    char32_t c = name.at(i).unicode();
    qsizetype units = 1;
    if (QChar::isHighSurrogate(c) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
      c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
      units = 2;
    }
    const QString stand = standIn(c);
    if (!stand.isEmpty()) {
      if (i > start)
        visible(QStringView(name).sliced(start, i - start));
      hidden(stand, name.mid(i, units));
      start = i + units;
    }
    i += units;
  }
  if (start < name.size())
    visible(QStringView(name).sliced(start));
}

} // namespace

QString shownName(const QString& name)
{
  ShownText shown;
  shown.appendName(name);
  return shown.text();
}

void ShownText::appendName(const QString& name)
{
  walk(
      name, [this](QStringView part) { m_text += part; },
      [this](const QString& stand, const QString& real) {
        m_standIns.push_back({m_text.size(), stand.size(), real});
        m_text += stand;
      });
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
