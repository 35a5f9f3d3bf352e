// SPDX-License-Identifier: GPL-3.0-or-later
// Names as a list, a tooltip or a report can show them. A name may hold characters that show as
// nothing or that move the text around it: a line feed would split a row or a report line, a
// right-to-left mark would reorder it, a zero-width space would make two names look alike. Such
// characters are replaced by visible stand-ins: C0 controls and DEL by their control pictures
// (a line feed shows as "␊"), C1 controls, bidirectional controls, zero-width characters and the
// line and paragraph separators by "⟨U+XXXX⟩". Every other character shows as it is.
#pragma once

#include <QString>

#include <vector>

namespace qf::text {

// The name with stand-ins for the characters that would not show.
QString shownName(const QString& name);

// Text made of names and of text of our own, with what every stand-in stands for, so that a copy
// of any stretch of the shown text gives back the real characters.
class ShownText {
public:
  // A name: its hidden characters get stand-ins.
  void appendName(const QString& name);
  // Text of our own (captions, separators, line ends between entries): shown as it is.
  void appendPlain(const QString& text);

  const QString& text() const { return m_text; }
  // The real text behind the shown stretch [from, to): a stand-in cut by either end counts whole.
  QString realText(qsizetype from, qsizetype to) const;

private:
  struct StandIn {
    qsizetype at = 0;     // where it starts in the shown text
    qsizetype length = 0; // its length there
    QString real;         // the character it stands for
  };
  QString m_text;
  std::vector<StandIn> m_standIns; // in order of at
};

} // namespace qf::text
