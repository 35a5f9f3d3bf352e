// SPDX-License-Identifier: GPL-3.0-or-later
// Replace and Remove with a regular expression: the search text is a Perl-compatible pattern,
// matched without regard to case and with Unicode's notion of letters, digits and word boundaries;
// the replacement may name the match and its groups.
#pragma once

#include "settings/RenameSettings.h"

#include <QHash>
#include <QString>

#include <memory>

namespace qf {

// Whether a search text compiles as a pattern.
struct PatternCheck {
  bool ok = true;
  QString error;          // the engine's message, when it does not compile (in Qt's translation)
  qsizetype position = 0; // where the error was found: a 1-based character position in the text as typed
  bool errorTranslated = false; // Qt's catalogue had the engine's message in the user's language
  // "missing closing parenthesis at position 4"; empty when it compiles. In a language whose words
  // for the engine's message Qt lacks, the engine's English goes inside a sentence of that language.
  QString message() const;
};

// The check of a search text as typed. With tagsExpanded, every tag stands in for its value (a
// value is always literal text), so a tag never makes a pattern invalid.
PatternCheck checkPattern(const QString& typedPattern, bool tagsExpanded);
// The check of the Replace tab's or the Remove tab's search text, as its pass will make it; always
// ok while the tab's "Regular expression" box is clear.
PatternCheck replacePatternCheck(const RenameSettings& settings);
PatternCheck removePatternCheck(const RenameSettings& settings);

// A tag's value inside a pattern or a replacement, taken literally.
QString escapeForPattern(const QString& value);
QString escapeForReplacement(const QString& value);

// What a replacement gives one name.
struct PatternOutcome {
  QString name;    // the new name, or the name unchanged when refused
  QString refusal; // why no new name could be computed; empty when it was
  bool ok() const { return refusal.isEmpty(); }
};

// Compiles each pattern once and keeps it while it lives: a pass holds one, so that a pattern is
// compiled once per pass however many items it meets (a pattern holding tags, once per value).
class PatternReplacer {
public:
  PatternReplacer();
  ~PatternReplacer();
  PatternReplacer(const PatternReplacer&) = delete;
  PatternReplacer& operator=(const PatternReplacer&) = delete;

  // checkPattern, compiling the pattern for the replacements to come where it can.
  PatternCheck check(const QString& typedPattern, bool tagsExpanded);

  // The first (row 0), last (row 1) or every (row 2) match of pattern in name replaced by
  // replacement, in which \0 stands for the match, \1 to \9 for its groups (empty when a group
  // took no part) and \\ for one backslash; any other backslash is itself. Matches are found left
  // to right without overlap, and after an empty match the next may not be empty at the same
  // place, as in Perl's s///g; "last" is the last of these. Any other row leaves the name as it is.
  PatternOutcome replace(const QString& name, const QString& pattern, const QString& replacement, qint64 row);

  // How much backtracking the engine may do for one match before it gives up; a name on which a
  // pattern needs more is refused instead of holding up the window. Normal patterns on names of
  // any length stay far below it.
  static constexpr int matchLimit = 200000;

  // How many patterns this replacer has compiled.
  int compilations() const { return m_compilations; }

  struct Compiled; // a compiled pattern and the match data its matches reuse
  struct Matcher;  // what every match of this replacer shares: the limits and the JIT stack

private:
  const Compiled& compiled(const QString& pattern);

  QHash<QString, std::shared_ptr<Compiled>> m_compiled;
  QString m_lastPattern;
  const Compiled* m_last = nullptr; // into m_compiled, for m_lastPattern
  std::unique_ptr<Matcher> m_matcher;
  int m_compilations = 0;
};

} // namespace qf
