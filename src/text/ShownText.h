// SPDX-License-Identifier: GPL-3.0-or-later
// Names as a list, a tooltip, a report or a terminal can show them. A name may hold characters that
// show as nothing or that move the text around it: a line feed would split a row or a report line,
// a right-to-left mark would reorder it, a zero-width space would make two names look alike, an
// escape sequence would recolour or clear a terminal. Such characters are replaced by visible
// stand-ins: C0 controls and DEL by their control pictures (a line feed shows as "␊"), C1 controls,
// bidirectional controls, zero-width characters, the line and paragraph separators and lone
// surrogates by "⟨U+XXXX⟩". Where the pictures cannot be shown (a font without them, a terminal),
// plain-text escapes stand in instead: "\n", "\t", "\r", "\e", "\x7F", "<U+202E>". Bytes of a name
// that are not UTF-8 show as "\xFF". Every other character shows as it is.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>
#include <vector>

namespace qf::text {

// Whether a character (a control picture, an angle bracket) can be shown where names are shown.
using GlyphCheck = std::function<bool(char32_t)>;

// The front end says once, at start, where names are shown: the window passes its font's check,
// the command line one that answers false (plain escapes on a terminal). Until then every picture
// counts as shown.
void setGlyphCheck(GlyphCheck check);

// The name with stand-ins for the characters that would not show.
QString shownName(const QString& name);
// The same for a name as the file system keeps it: bytes that are not UTF-8 show as "\xFF".
QString shownNativeName(QByteArrayView name);
// The same with a check of its own instead of the front end's.
QString shownName(const QString& name, const GlyphCheck& check);

// Text made of names and of text of our own, with what every stand-in stands for, so that a copy
// of any stretch of the shown text gives back the real characters.
class ShownText {
public:
  // A name: its hidden characters get stand-ins.
  void appendName(const QString& name);
  void appendNativeName(QByteArrayView name);
  // Text of our own (captions, separators, line ends between entries): shown as it is.
  void appendPlain(const QString& text);

  const QString& text() const { return m_text; }
  // The real text behind the shown stretch [from, to): a stand-in cut by either end counts whole.
  QString realText(qsizetype from, qsizetype to) const;

private:
  void appendStandIn(const QString& standIn, const QString& real);

  struct StandIn {
    qsizetype at = 0;     // where it starts in the shown text
    qsizetype length = 0; // its length there
    QString real;         // the character it stands for
  };
  QString m_text;
  std::vector<StandIn> m_standIns; // in order of at
};

} // namespace qf::text
