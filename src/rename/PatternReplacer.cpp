// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename/PatternReplacer.h"

#include "rename/Tags.h"
#include "text/Text.h"

#include <QCoreApplication>
#include <QRegularExpression>

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <array>
#include <new>

namespace qf {

// QString's code unit is PCRE2's 16-bit one: names and patterns go to the engine as they are.
static_assert(sizeof(PCRE2_UCHAR16) == sizeof(QChar));

struct PatternReplacer::Compiled {
  pcre2_code_16* code = nullptr;
  pcre2_match_data_16* data = nullptr; // sized for the pattern's groups, reused by every match
  bool crlfNewline = false;            // "\r\n" is one line break: an empty match never splits it
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0; // in code units of the pattern

  Compiled() = default;
  Compiled(const Compiled&) = delete;
  Compiled& operator=(const Compiled&) = delete;
  ~Compiled()
  {
    pcre2_match_data_free_16(data);
    pcre2_code_free_16(code);
  }
  bool valid() const { return code != nullptr; }
};

struct PatternReplacer::Matcher {
  pcre2_match_context_16* context = nullptr;
  pcre2_jit_stack_16* jitStack = nullptr; // made when a match outgrows the default one

  Matcher() : context(pcre2_match_context_create_16(nullptr))
  {
    if (!context)
      throw std::bad_alloc();
    // The limit applies to every match, interpreted or compiled to machine code (where it counts
    // differently); a pattern's own (*LIMIT_MATCH=) can only lower it. The depth can never
    // exceed the steps: its limit only keeps the interpreter's memory in proportion.
    pcre2_set_match_limit_16(context, PatternReplacer::matchLimit);
    pcre2_set_depth_limit_16(context, PatternReplacer::matchLimit);
  }
  Matcher(const Matcher&) = delete;
  Matcher& operator=(const Matcher&) = delete;
  ~Matcher()
  {
    pcre2_match_context_free_16(context);
    pcre2_jit_stack_free_16(jitStack);
  }

  // pcre2_match's result: the number of captured pairs set, PCRE2_ERROR_NOMATCH, or an error.
  int match(const Compiled& re, const QString& subject, qsizetype offset, uint32_t options)
  {
    const auto text = reinterpret_cast<PCRE2_SPTR16>(subject.utf16());
    const auto size = PCRE2_SIZE(subject.size());
    int result = pcre2_match_16(re.code, text, size, PCRE2_SIZE(offset), options, re.data, context);
    if (result == PCRE2_ERROR_JIT_STACKLIMIT && !jitStack) {
      // The default stack is 32 KiB; a deeply nested match may grow it to 512 KiB, as Qt's own
      // matching allows, before it is refused.
      jitStack = pcre2_jit_stack_create_16(32 * 1024, 512 * 1024, nullptr);
      if (jitStack) {
        pcre2_jit_stack_assign_16(context, nullptr, jitStack);
        result = pcre2_match_16(re.code, text, size, PCRE2_SIZE(offset), options, re.data, context);
      }
    }
    return result;
  }
};

namespace {

constexpr uint32_t compileOptions = PCRE2_UTF | PCRE2_CASELESS | PCRE2_UCP;

// Tags stand in with a word character per character of the tag: literal text, like every value,
// and the same length, so an error's position is the position in the typed text.
QString patternToCheck(const QString& typed, bool tagsExpanded)
{
  return tagsExpanded ? maskMetaTags(typed, u'_') : typed;
}

void compileInto(PatternReplacer::Compiled& re, const QString& pattern)
{
  re.code = pcre2_compile_16(reinterpret_cast<PCRE2_SPTR16>(pattern.utf16()), PCRE2_SIZE(pattern.size()),
                             compileOptions, &re.errorCode, &re.errorOffset, nullptr);
}

// The engine's message for a compile error, in the words (and the translation) Qt gives it; whether
// Qt had a translation.
QString errorText(int errorCode, bool* translated = nullptr)
{
  std::array<PCRE2_UCHAR16, 256> buffer{};
  const int length = pcre2_get_error_message_16(errorCode, buffer.data(), buffer.size());
  if (length < 0)
    return {};
  const QByteArray english =
      QString::fromUtf16(reinterpret_cast<const char16_t*>(buffer.data()), length).toLatin1();
  // Qt's own catalogue (qtbase, loaded with ours) translates the engine's messages in this context.
  const QString text = QCoreApplication::translate("QRegularExpression", english.constData());
  if (translated)
    *translated = text != QLatin1String(english);
  return text;
}

// What a compiled pattern says of the text as typed.
PatternCheck checkOf(const PatternReplacer::Compiled& re, const QString& typedPattern)
{
  if (re.valid())
    return {};
  PatternCheck check;
  check.ok = false;
  check.error = errorText(re.errorCode, &check.errorTranslated);
  const qsizetype offset = std::clamp(qsizetype(re.errorOffset), qsizetype(0), typedPattern.size());
  check.position = text::charCount(typedPattern.left(offset)) + 1;
  return check;
}

// The match and its groups \0 to \9, where a replacement can name them, kept apart from the
// match data that the next search overwrites.
struct Groups {
  std::array<PCRE2_SIZE, 20> bounds{};
  int count = 0;

  Groups() = default;
  Groups(const PatternReplacer::Compiled& re, int result)
  {
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer_16(re.data);
    count = std::min(result, int(bounds.size() / 2));
    std::copy_n(ovector, 2 * count, bounds.begin());
  }
  qsizetype start() const { return qsizetype(bounds[0]); }
  qsizetype end() const { return qsizetype(bounds[1]); }
  // Empty for a group that took no part in the match or that the pattern does not have.
  QStringView captured(const QString& subject, int group) const
  {
    if (group >= count || bounds[2 * group] == PCRE2_UNSET)
      return {};
    return QStringView(subject).mid(qsizetype(bounds[2 * group]),
                                    qsizetype(bounds[2 * group + 1] - bounds[2 * group]));
  }
};

// The replacement for one match, appended to out.
void appendSubstitute(QString& out, const QString& replacement, const QString& subject, const Groups& match)
{
  if (!replacement.contains(u'\\')) {
    out += replacement;
    return;
  }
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
        out += match.captured(subject, next.unicode() - u'0');
        ++i;
        continue;
      }
    }
    out += c;
  }
}

QString replaced(const QString& name, const QString& replacement, const Groups& match)
{
  QString out;
  out.reserve(name.size() + replacement.size());
  out += QStringView(name).left(match.start());
  appendSubstitute(out, replacement, name, match);
  out += QStringView(name).mid(match.end());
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
  const QString plain = QCoreApplication::translate("qf::PatternReplacer", "%1 at position %2");
  // In English, or where Qt translated the engine's words, they make the sentence; else the
  // engine's English is quoted inside a sentence of the user's language.
  const bool english = plain == QLatin1String("%1 at position %2");
  if (english || errorTranslated)
    return plain.arg(error).arg(position);
  return QCoreApplication::translate("qf::PatternReplacer",
                                     "the regular expression is not valid at position %1 (the "
                                     "engine says: %2)")
      .arg(position)
      .arg(error);
}

PatternCheck checkPattern(const QString& typedPattern, bool tagsExpanded)
{
  PatternReplacer::Compiled re;
  compileInto(re, patternToCheck(typedPattern, tagsExpanded));
  return checkOf(re, typedPattern);
}

PatternCheck replacePatternCheck(const RenameSettings& s)
{
  if (!s.replaceRegexPref)
    return {};
  return checkPattern(s.oldTextPref, mayHoldTags(s.oldTextPref) || mayHoldTags(s.newTextPref));
}

PatternCheck removePatternCheck(const RenameSettings& s)
{
  if (!s.removeRegexPref)
    return {};
  return checkPattern(s.removeFieldPref, mayHoldTags(s.removeFieldPref));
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

PatternReplacer::PatternReplacer() : m_matcher(std::make_unique<Matcher>()) {}

PatternReplacer::~PatternReplacer() = default;

const PatternReplacer::Compiled& PatternReplacer::compiled(const QString& pattern)
{
  // Item after item asks for the same pattern: no hashing for that.
  if (m_last && m_lastPattern == pattern)
    return *m_last;
  auto it = m_compiled.find(pattern);
  if (it == m_compiled.end()) {
    // Patterns that hold a tag come in as many forms as the tag has values; keep the cache small.
    if (m_compiled.size() >= 256)
      m_compiled.clear();
    auto re = std::make_shared<Compiled>();
    compileInto(*re, pattern);
    if (re->valid()) {
      // Machine code where the engine has it for this processor; the interpreter silently otherwise.
      pcre2_jit_compile_16(re->code, PCRE2_JIT_COMPLETE);
      re->data = pcre2_match_data_create_from_pattern_16(re->code, nullptr);
      if (!re->data)
        throw std::bad_alloc();
      uint32_t newline = 0;
      pcre2_pattern_info_16(re->code, PCRE2_INFO_NEWLINE, &newline);
      re->crlfNewline =
          newline == PCRE2_NEWLINE_CRLF || newline == PCRE2_NEWLINE_ANY || newline == PCRE2_NEWLINE_ANYCRLF;
    }
    ++m_compilations;
    it = m_compiled.insert(pattern, std::move(re));
  }
  m_lastPattern = pattern;
  m_last = it.value().get();
  return *m_last;
}

PatternCheck PatternReplacer::check(const QString& typedPattern, bool tagsExpanded)
{
  // Without tags the pattern checked is the one the items are matched with: compiled once for both.
  if (tagsExpanded)
    return checkPattern(typedPattern, true);
  return checkOf(compiled(typedPattern), typedPattern);
}

PatternOutcome PatternReplacer::replace(const QString& name, const QString& pattern,
                                        const QString& replacement, qint64 row)
{
  if (row < FirstOccurrence || row > lastOccurrence)
    return {name, {}};
  const Compiled& re = compiled(pattern);
  if (!re.valid()) {
    // Only a tag's value in an odd place (after a lone backslash, say) gets here: the front ends
    // refuse a pattern that does not compile before any pass runs.
    return {name,
            QCoreApplication::translate("qf::PatternReplacer",
                                        "the regular expression does not compile with the tags' values: %1")
                .arg(errorText(re.errorCode))};
  }

  // The first search checks that the name is valid UTF-16; the searches after it need not.
  int result = m_matcher->match(re, name, 0, 0);
  if (result == PCRE2_ERROR_NOMATCH)
    return {name, {}};
  if (result < 0)
    return {name, tooManySteps()};
  Groups match(re, result);
  if (row == FirstOccurrence)
    return {replaced(name, replacement, match), {}};

  // Rows 1 and 2 go through the matches left to right, row 1 keeping the last. After an empty
  // match the next may not be empty at the same place: failing that, the search moves on by one
  // character (a surrogate pair, or a "\r\n" line break where the pattern takes it as one).
  QString out;
  qsizetype copiedUpTo = 0;
  for (;;) {
    if (row == AllOccurrences) {
      out += QStringView(name).mid(copiedUpTo, match.start() - copiedUpTo);
      appendSubstitute(out, replacement, name, match);
      copiedUpTo = match.end();
    }
    qsizetype offset = match.end();
    if (match.start() == match.end()) {
      // Only an empty match can start at the end, and it may not follow an empty one.
      if (offset == name.size())
        break;
      result =
          m_matcher->match(re, name, offset, PCRE2_NO_UTF_CHECK | PCRE2_NOTEMPTY_ATSTART | PCRE2_ANCHORED);
      if (result == PCRE2_ERROR_NOMATCH) {
        ++offset;
        if (offset < name.size() && (name[offset].isLowSurrogate() ||
                                     (re.crlfNewline && name[offset - 1] == u'\r' && name[offset] == u'\n')))
          ++offset;
        result = m_matcher->match(re, name, offset, PCRE2_NO_UTF_CHECK);
      }
    } else {
      result = m_matcher->match(re, name, offset, PCRE2_NO_UTF_CHECK);
    }
    if (result == PCRE2_ERROR_NOMATCH)
      break;
    if (result < 0)
      return {name, tooManySteps()};
    const Groups next(re, result);
    match = next;
  }
  if (row == LastOccurrence)
    return {replaced(name, replacement, match), {}};
  out += QStringView(name).mid(copiedUpTo);
  return {out, {}};
}

} // namespace qf
