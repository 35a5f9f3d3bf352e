// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename/PatternReplacer.h"

#include "rename/Tags.h"
#include "text/Text.h"

#include <QCoreApplication>

#include <optional>

namespace qf {

namespace {

constexpr QRegularExpression::PatternOptions patternOptions =
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;

// The engine's own limit, set at the start of the pattern: it applies to every match of it and
// can only lower the limit Qt's matching runs with. The user's own start-of-pattern settings may
// follow it.
const QString& limitPrefix()
{
  static const QString prefix = QStringLiteral("(*LIMIT_MATCH=%1)").arg(PatternReplacer::matchLimit);
  return prefix;
}

// Tags stand in with a word character per character of the tag: literal text, like every value,
// and the same length, so an error's position is the position in the typed text.
QString patternToCheck(const QString& typed, bool tagsExpanded)
{
  return tagsExpanded ? maskMetaTags(typed, u'_') : typed;
}

// The replacement for one match.
QString substitute(const QString& replacement, const QRegularExpressionMatch& match)
{
  if (!replacement.contains(u'\\'))
    return replacement;
  QString out;
  out.reserve(replacement.size());
  for (qsizetype i = 0; i < replacement.size(); ++i) {
    const QChar c = replacement[i];
    if (c == u'\\' && i + 1 < replacement.size()) {
      const QChar next = replacement[i + 1];
      if (next == u'\\') {
        out += u'\\';
        ++i;
        continue;
      }
      if (next >= u'0' && next <= u'9') {
        out += match.captured(next.unicode() - u'0');
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

QString tooManySteps()
{
  return QCoreApplication::translate("qf::PatternReplacer", "the regular expression needs too many steps");
}

} // namespace

QString PatternCheck::message() const
{
  if (ok)
    return {};
  return QCoreApplication::translate("qf::PatternReplacer", "%1 at position %2").arg(error).arg(position);
}

// What a compiled pattern says of the text as typed, which starts `prefix` characters into it.
PatternCheck checkOf(const QRegularExpression& re, const QString& typedPattern, qsizetype prefix)
{
  if (re.isValid())
    return {};
  PatternCheck check;
  check.ok = false;
  check.error = re.errorString();
  const qsizetype offset = qBound(qsizetype(0), re.patternErrorOffset() - prefix, typedPattern.size());
  check.position = text::charCount(typedPattern.left(offset)) + 1;
  return check;
}

PatternCheck checkPattern(const QString& typedPattern, bool tagsExpanded)
{
  return checkOf(QRegularExpression(patternToCheck(typedPattern, tagsExpanded), patternOptions), typedPattern,
                 0);
}

PatternCheck replacePatternCheck(const RenameSettings& s)
{
  if (!s.replaceRegexPref)
    return {};
  return checkPattern(s.oldTextPref, ckForAttributes(s.oldTextPref) || ckForAttributes(s.newTextPref));
}

PatternCheck removePatternCheck(const RenameSettings& s)
{
  if (!s.removeRegexPref)
    return {};
  return checkPattern(s.removeFieldPref, ckForAttributes(s.removeFieldPref));
}

QString escapeForPattern(const QString& value)
{
  return QRegularExpression::escape(value);
}

QString escapeForReplacement(const QString& value)
{
  QString escaped = value;
  return escaped.replace(u'\\', QStringLiteral("\\\\"));
}

const QRegularExpression& PatternReplacer::compiled(const QString& pattern)
{
  // Item after item asks for the same pattern: no hashing for that.
  if (m_last && m_lastPattern == pattern)
    return *m_last;
  auto it = m_compiled.find(pattern);
  if (it == m_compiled.end()) {
    // Patterns that hold a tag come in as many forms as the tag has values; keep the cache small.
    if (m_compiled.size() >= 256)
      m_compiled.clear();
    QRegularExpression re(limitPrefix() + pattern, patternOptions);
    re.optimize();
    ++m_compilations;
    it = m_compiled.insert(pattern, re);
  }
  m_lastPattern = pattern;
  m_last = &it.value();
  return *m_last;
}

PatternCheck PatternReplacer::check(const QString& typedPattern, bool tagsExpanded)
{
  // Without tags the pattern checked is the one the items are matched with: compiled once for both.
  if (tagsExpanded)
    return checkPattern(typedPattern, true);
  return checkOf(compiled(typedPattern), typedPattern, limitPrefix().size());
}

PatternOutcome PatternReplacer::replace(const QString& name, const QString& pattern,
                                        const QString& replacement, qint64 row)
{
  if (row < FirstOccurrence || row > lastOccurrence)
    return {name, {}};
  const QRegularExpression& re = compiled(pattern);
  if (!re.isValid()) {
    // Only a tag's value in an odd place (after a lone backslash, say) gets here: the front ends
    // refuse a pattern that does not compile before any pass runs.
    return {name,
            QCoreApplication::translate("qf::PatternReplacer",
                                        "the regular expression does not compile with the tags' values: %1")
                .arg(re.errorString())};
  }

  if (row == FirstOccurrence) {
    const QRegularExpressionMatch match = re.match(name);
    if (!match.isValid())
      return {name, tooManySteps()};
    if (!match.hasMatch())
      return {name, {}};
    return {name.left(match.capturedStart()) + substitute(replacement, match) + name.mid(match.capturedEnd()),
            {}};
  }

  // The last and every occurrence go through the matches left to right, the last keeping one.
  QString result;
  qsizetype copiedUpTo = 0;
  std::optional<QRegularExpressionMatch> last;
  qsizetype lastStart = -1;
  qsizetype lastEnd = -1;
  QRegularExpressionMatchIterator matches = re.globalMatch(name);
  while (matches.hasNext()) {
    QRegularExpressionMatch match = matches.next();
    lastStart = match.capturedStart();
    lastEnd = match.capturedEnd();
    if (row == AllOccurrences) {
      result += QStringView(name).mid(copiedUpTo, lastStart - copiedUpTo);
      result += substitute(replacement, match);
      copiedUpTo = lastEnd;
    } else {
      last = std::move(match);
    }
  }
  // The iterator stops on an error as at the end, but is no longer valid after one. It is not
  // valid either after an empty match at the end of the name, where it looks for the next match
  // beyond the end: no error, as nothing can follow there.
  const bool endedOnEmptyMatchAtEnd = lastStart == name.size() && lastEnd == name.size();
  if (!matches.isValid() && !endedOnEmptyMatchAtEnd)
    return {name, tooManySteps()};
  if (row == LastOccurrence) {
    if (!last)
      return {name, {}};
    return {name.left(last->capturedStart()) + substitute(replacement, *last) + name.mid(last->capturedEnd()),
            {}};
  }
  if (lastStart < 0)
    return {name, {}};
  result += QStringView(name).mid(copiedUpTo);
  return {result, {}};
}

} // namespace qf
