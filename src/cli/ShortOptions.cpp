// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ShortOptions.h"

#include "itemlist/Operations.h"
#include "rename/ChangeCase.h"
#include "rename/NumberRules.h"
#include "rules/Rule.h"
#include "settings/Preferences.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <cassert>
#include <map>

namespace qf::cli {

namespace {

QString caption(qint64 tab)
{
  if (const OperationInfo* operation = findOperation(tab))
    return operation->captionText();
  return QString::number(tab);
}

// Whose tab a shorthand's fields belong to.
enum class Belongs {
  ToItsTab,   // the tab named in `tab`, which the shorthand also implies
  ToTabInUse, // the fields of whichever tab the call runs (--keep-spaces, --first …)
  ToNoTab,    // the folder scope
};

struct Shorthand {
  const char* name;
  char alias;          // its single-letter form, or 0
  const char* metavar; // what follows it; nullptr for a flag
  Belongs belongs;
  qint64 tab;
  // Its line in --help; continuation lines are indented to the description column by the writer.
  const char* help;
};

constexpr Shorthand shorthands[] = {
    {"--find", 'f', "TEXT", Belongs::ToItsTab, ReplaceTab,
     QT_TRANSLATE_NOOP("qf::cli", "Replace: the text to find [oldTextPref]")},
    {"--replace", 'r', "TEXT", Belongs::ToItsTab, ReplaceTab,
     QT_TRANSLATE_NOOP("qf::cli", "Replace: the text put in its place [newTextPref]")},
    {"--first", 0, nullptr, Belongs::ToTabInUse, 0,
     QT_TRANSLATE_NOOP(
         "qf::cli", "Replace, Remove: the first occurrence only\n[replaceOptionPref or removeOptionPref 0]")},
    {"--last", 0, nullptr, Belongs::ToTabInUse, 0,
     QT_TRANSLATE_NOOP("qf::cli", "Replace, Remove: the last occurrence only [... 1]")},
    {"--all", 0, nullptr, Belongs::ToTabInUse, 0,
     QT_TRANSLATE_NOOP("qf::cli", "Replace, Remove: every occurrence [... 2]")},
    {"--remove", 0, "TEXT", Belongs::ToItsTab, RemoveTab,
     QT_TRANSLATE_NOOP("qf::cli", "Remove: the text to remove [removeFieldPref]")},
    {"--prefix", 0, "TEXT", Belongs::ToItsTab, PrefixSuffixTab,
     QT_TRANSLATE_NOOP("qf::cli", "Prefix/Suffix: text put before the name [addBeforePref]")},
    {"--suffix", 0, "TEXT", Belongs::ToItsTab, PrefixSuffixTab,
     QT_TRANSLATE_NOOP("qf::cli", "Prefix/Suffix: text put after the name [addAfterPref]")},
    {"--strip", 0, "CHARS", Belongs::ToItsTab, StripTab,
     QT_TRANSLATE_NOOP("qf::cli", "Strip Characters: remove every one of CHARS\n[stripFieldPref]")},
    {"--strip-at", 0, "POS:LEN", Belongs::ToItsTab, StripTab,
     QT_TRANSLATE_NOOP(
         "qf::cli",
         "Strip Characters: remove LEN characters from position\nPOS, 1 being the first [stripStartPref, "
         "stripLengthPref;\nstripFieldPref emptied]")},
    {"--case-name", 0, "CASE", Belongs::ToItsTab, ChangeCaseTab,
     QT_TRANSLATE_NOOP("qf::cli", "Change Case: lower, upper, title, initial or none\n[nameCasePref]")},
    {"--case-ext", 0, "CASE", Belongs::ToItsTab, ChangeCaseTab,
     QT_TRANSLATE_NOOP("qf::cli",
                       "Change Case of the extension: lower, upper, initial or\nnone [extensionCasePref]")},
    {"--number", 0, "START[:STEP]", Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP(
         "qf::cli",
         "Number: the first number and the step, 1 when not given\n[startNumPref, incrementNumPref]")},
    {"--digits", 0, "N", Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP("qf::cli", "Number: at least N digits, 1 to 4 [digitsMenuPref]")},
    {"--separator", 0, "TEXT", Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP("qf::cli", "Number: the text between name and number\n[preceedFieldPref]")},
    {"--before", 0, nullptr, Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP("qf::cli", "Number: the number before the name [placementPref 1]")},
    {"--replace-name", 0, nullptr, Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP("qf::cli", "Number: the number in place of the name\n[removeNumbersFirstPref 2]")},
    {"--remove-numbers", 0, nullptr, Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP("qf::cli", "Number: first remove the digits of the name\n[removeNumbersFirstPref 1]")},
    {"--keep-spaces", 0, nullptr, Belongs::ToTabInUse, 0,
     QT_TRANSLATE_NOOP(
         "qf::cli", "keep leading and trailing spaces: the tab's two\n\"Remove ... Spaces\" fields false")},
    {"--no-extension", 0, nullptr, Belongs::ToTabInUse, 0,
     QT_TRANSLATE_NOOP(
         "qf::cli", "treat the extension as part of the name (Prefix/Suffix,\nStrip Characters, Number) "
                    "[suffixUseExtensionPref,\nstripKeepExtensionsPref or numberUseExtensionsPref false]")},
    {"--contents", 0, nullptr, Belongs::ToNoTab, 0,
     QT_TRANSLATE_NOOP("qf::cli", "rename folders and their contents, at every depth\n(--scope 1)")},
    {"--contents-only", 0, nullptr, Belongs::ToNoTab, 0,
     QT_TRANSLATE_NOOP("qf::cli", "rename the contents of folders, not the folders\n(--scope 2)")},
};

// Single-letter forms of options that are not shorthands.
constexpr std::pair<char, const char*> otherAliases[] = {
    {'v', "--verbose"}, {'0', "--null"}, {'h', "--help"}, {'V', "--version"}};

const Shorthand* findShorthand(const QString& name)
{
  const auto it = std::find_if(std::begin(shorthands), std::end(shorthands),
                               [&name](const Shorthand& s) { return name == QLatin1String(s.name); });
  return it == std::end(shorthands) ? nullptr : &*it;
}

const SettingsField& field(const char* name)
{
  const SettingsField* f = findSettingsField(name);
  assert(f);
  return *f;
}

const QRegularExpression& wholeNumbers()
{
  static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,18})(?::([0-9]{1,18}))?$"));
  return pattern;
}

struct CaseWord {
  const char* word;
  qint64 nameRow;
  std::optional<qint64> extensionRow;
};

constexpr CaseWord caseWords[] = {
    {"none", NameNoChange, ExtensionNoChange},
    {"lower", NameLower, ExtensionLower},
    {"upper", NameUpper, ExtensionUpper},
    {"title", NameTitleCaps, std::nullopt},
    {"initial", NameInitialCaps, ExtensionInitialCaps},
};

using Fields = std::vector<std::pair<const SettingsField*, QString>>;

// The fields of a shorthand whose value was checked by read(), for the tab the call runs.
// Returns nothing when the shorthand means nothing on that tab.
std::optional<Fields> expand(const Shorthand& s, const QString& value, qint64 tab)
{
  const QString name = QLatin1String(s.name);
  auto one = [](const char* f, const QString& v) { return Fields{{&field(f), v}}; };
  const QString no = QStringLiteral("false");

  if (name == u"--find")
    return one("oldTextPref", value);
  if (name == u"--replace")
    return one("newTextPref", value);
  if (name == u"--remove")
    return one("removeFieldPref", value);
  if (name == u"--prefix")
    return one("addBeforePref", value);
  if (name == u"--suffix")
    return one("addAfterPref", value);
  if (name == u"--strip")
    return one("stripFieldPref", value);
  if (name == u"--strip-at") {
    const QStringList parts = value.split(u':');
    // Stripping by position happens only while the characters field is empty.
    return Fields{{&field("stripStartPref"), parts[0]},
                  {&field("stripLengthPref"), parts[1]},
                  {&field("stripFieldPref"), QString()}};
  }
  if (name == u"--case-name" || name == u"--case-ext") {
    const bool ofName = name == u"--case-name";
    for (const CaseWord& w : caseWords)
      if (value == QLatin1String(w.word))
        return one(ofName ? "nameCasePref" : "extensionCasePref",
                   QString::number(ofName ? w.nameRow : *w.extensionRow));
  }
  if (name == u"--number") {
    const QRegularExpressionMatch m = wholeNumbers().match(value);
    const QString step = m.hasCaptured(2) ? m.captured(2) : QStringLiteral("1");
    return Fields{{&field("startNumPref"), m.captured(1)}, {&field("incrementNumPref"), step}};
  }
  if (name == u"--digits")
    return one("digitsMenuPref", QString::number(value.toLongLong() - 1));
  if (name == u"--separator")
    return one("preceedFieldPref", value);
  if (name == u"--before")
    return one("placementPref", QString::number(NumberBeforeName));
  if (name == u"--replace-name")
    return one("removeNumbersFirstPref", QString::number(NumberReplaceName));
  if (name == u"--remove-numbers")
    return one("removeNumbersFirstPref", QString::number(NumberRemoveNumbersFirst));

  if (name == u"--first" || name == u"--last" || name == u"--all") {
    const QString row = QString::number(name == u"--first" ? 0 : name == u"--last" ? 1 : 2);
    if (tab == ReplaceTab)
      return one("replaceOptionPref", row);
    if (tab == RemoveTab)
      return one("removeOptionPref", row);
    return std::nullopt;
  }
  if (name == u"--keep-spaces") {
    static const std::map<qint64, std::pair<const char*, const char*>> spaceFields = {
        {ReplaceTab, {"replaceLeadingPref", "replaceTrailingPref"}},
        {PrefixSuffixTab, {"prefixLeadingPref", "prefixTrailingPref"}},
        {RemoveTab, {"removeLeadingPref", "removeTrailingPref"}},
        {StripTab, {"stripLeadingSpacesPref", "stripTrailingSpacesPref"}},
        {ChangeCaseTab, {"caseLeadingSpacesPref", "caseTrailingSpacesPref"}},
        {NumberTab, {"numberLeadingSpacesPref", "numberTrailingSpacesPref"}},
    };
    const auto it = spaceFields.find(tab);
    if (it == spaceFields.end())
      return std::nullopt;
    const auto& [leading, trailing] = it->second;
    return Fields{{&field(leading), no}, {&field(trailing), no}};
  }
  if (name == u"--no-extension") {
    if (tab == PrefixSuffixTab)
      return one("suffixUseExtensionPref", no);
    if (tab == StripTab)
      return one("stripKeepExtensionsPref", no);
    if (tab == NumberTab)
      return one("numberUseExtensionsPref", no);
    return std::nullopt;
  }
  return std::nullopt;
}

QString quoted(const QString& text)
{
  return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

std::optional<ShortOptions::Takes> ShortOptions::lookup(const QString& name)
{
  const Shorthand* s = findShorthand(name);
  if (!s)
    return std::nullopt;
  return s->metavar ? Takes::Value : Takes::Nothing;
}

QString ShortOptions::longName(const QString& name)
{
  if (name.size() != 2 || name[0] != u'-')
    return name;
  const char letter = name[1].toLatin1();
  for (const Shorthand& s : shorthands)
    if (s.alias && s.alias == letter)
      return QLatin1String(s.name);
  for (const auto& [alias, longForm] : otherAliases)
    if (alias == letter)
      return QLatin1String(longForm);
  return name;
}

QString ShortOptions::read(const QString& name, const QString& value, size_t setsBefore)
{
  assert(findShorthand(name));
  if (name == u"--strip-at") {
    const QRegularExpressionMatch m = wholeNumbers().match(value);
    if (!m.hasMatch() || !m.hasCaptured(2))
      return QCoreApplication::translate("qf::cli", "--strip-at takes POS:LEN, two whole numbers, got %1")
          .arg(quoted(value));
  } else if (name == u"--number") {
    if (!wholeNumbers().match(value).hasMatch())
      return QCoreApplication::translate("qf::cli",
                                         "--number takes START or START:STEP, whole numbers, got %1")
          .arg(quoted(value));
  } else if (name == u"--digits") {
    if (value.size() != 1 || value[0] < u'1' || value[0] > QChar(char16_t(u'0' + digitsRowCount)))
      return QCoreApplication::translate("qf::cli", "--digits takes 1 to %1, got %2")
          .arg(digitsRowCount)
          .arg(quoted(value));
  } else if (name == u"--case-name" || name == u"--case-ext") {
    const bool ofName = name == u"--case-name";
    const bool known = std::any_of(std::begin(caseWords), std::end(caseWords), [&](const CaseWord& w) {
      return value == QLatin1String(w.word) && (ofName || w.extensionRow);
    });
    if (!known)
      return QCoreApplication::translate("qf::cli", "%1 takes %2, got %3")
          .arg(name,
               ofName ? QCoreApplication::translate("qf::cli", "lower, upper, title, initial or none")
                      : QCoreApplication::translate("qf::cli", "lower, upper, initial or none"),
               quoted(value));
  }
  m_given.push_back({name, value, setsBefore});
  return {};
}

QString ShortOptions::finish(FieldSets& sets, std::optional<qint64>& tab, std::optional<qint64>& scope) const
{
  if (m_given.empty())
    return {};

  // The tab: every tab's own shorthand must name the same one, and --tab must agree.
  const Given* tabSetter = nullptr;
  for (const Given& g : m_given) {
    const Shorthand& s = *findShorthand(g.name);
    if (s.belongs != Belongs::ToItsTab)
      continue;
    if (!tabSetter) {
      tabSetter = &g;
      if (tab && *tab != s.tab)
        return QCoreApplication::translate("qf::cli", "%1 belongs to the %2 tab, but --tab says %3")
            .arg(g.name, caption(s.tab), caption(*tab));
      tab = s.tab;
    } else if (s.tab != *tab) {
      return QCoreApplication::translate(
                 "qf::cli", "%1 (%2) and %3 (%4) belong to different tabs; one call runs one operation")
          .arg(tabSetter->name, caption(*tab), g.name, caption(s.tab));
    }
  }

  // The folder scope.
  const Given* scopeSetter = nullptr;
  for (const Given& g : m_given) {
    if (findShorthand(g.name)->belongs != Belongs::ToNoTab)
      continue;
    const qint64 wanted = g.name == u"--contents" ? 1 : 2;
    if (scope && *scope != wanted)
      return scopeSetter ? QCoreApplication::translate("qf::cli", "%1 and %2 contradict each other")
                               .arg(scopeSetter->name, g.name)
                         : QCoreApplication::translate("qf::cli", "%1 means --scope %2, but --scope says %3")
                               .arg(g.name)
                               .arg(wanted)
                               .arg(*scope);
    scope = wanted;
    scopeSetter = &g;
  }

  // The fields, each shorthand's at its place among the --set; two shorthands may not disagree.
  std::map<const SettingsField*, std::pair<QString, QString>> setBy; // field: value, option
  std::vector<std::pair<size_t, Fields>> expanded;
  for (const Given& g : m_given) {
    const Shorthand& s = *findShorthand(g.name);
    if (s.belongs == Belongs::ToNoTab)
      continue;
    if (s.belongs == Belongs::ToTabInUse && !tab)
      return QCoreApplication::translate(
                 "qf::cli", "%1 acts on the tab in use: give --tab or an operation's option such as --find")
          .arg(g.name);
    const std::optional<Fields> fields = expand(s, g.value, *tab);
    if (!fields)
      return QCoreApplication::translate("qf::cli", "%1 has no meaning on the %2 tab")
          .arg(g.name, caption(*tab));
    for (const auto& [f, value] : *fields) {
      const auto [it, added] = setBy.try_emplace(f, value, g.name);
      if (!added && it->second.first != value)
        return it->second.second == g.name
                   ? QCoreApplication::translate("qf::cli", "%1 is given twice with different values")
                         .arg(g.name)
                   : QCoreApplication::translate("qf::cli", "%1 and %2 contradict each other")
                         .arg(it->second.second, g.name);
    }
    expanded.emplace_back(g.setsBefore, *fields);
  }

  FieldSets merged;
  auto next = expanded.begin();
  for (size_t i = 0; i <= sets.size(); ++i) {
    for (; next != expanded.end() && next->first == i; ++next)
      merged.insert(merged.end(), next->second.begin(), next->second.end());
    if (i < sets.size())
      merged.push_back(sets[i]);
  }
  sets = std::move(merged);
  return {};
}

std::optional<qint64> tabFromName(const QString& name)
{
  for (const OperationInfo& operation : operations)
    if (name == QLatin1String(operation.cliName.data(), qsizetype(operation.cliName.size())))
      return operation.tab;
  return std::nullopt;
}

QString popupRangeError(const SettingsField& f, const QString& value)
{
  if (!outsidePopup(f, value))
    return {};
  return QCoreApplication::translate("qf::cli", "--set %1=%2: %1 is a row of its popup, 0 to %3")
      .arg(QString::fromLatin1(f.name.data(), qsizetype(f.name.size())), value)
      .arg(*highestPopupRow(f.name));
}

QString shortOptionsHelp()
{
  constexpr qsizetype column = 22;
  QString text;
  auto entry = [&text](const QString& option, const QString& help) {
    QString line = QStringLiteral("  ") + option;
    if (line.size() + 2 > column) {
      text += line + QLatin1Char('\n');
      line.clear();
    }
    const QStringList helpLines = help.split(u'\n');
    for (const QString& h : helpLines) {
      text += line.leftJustified(column) + h + QLatin1Char('\n');
      line.clear();
    }
  };
  for (const Shorthand& s : shorthands) {
    QString option = QLatin1String(s.name);
    if (s.alias)
      option = QStringLiteral("-%1, %2").arg(QLatin1Char(s.alias)).arg(option);
    if (s.metavar)
      option += QLatin1Char(' ') + QLatin1String(s.metavar);
    entry(option, QCoreApplication::translate("qf::cli", s.help));
  }
  text += QCoreApplication::translate("qf::cli", "\nOutput and help:\n");
  entry(QStringLiteral("-v, --verbose"),
        QCoreApplication::translate(
            "qf::cli", "print \"old -> new\" (paths) for every rename made or\npreviewed, one per line in "
                       "place of the plain rows"));
  entry(QStringLiteral("-0, --null"),
        QCoreApplication::translate("qf::cli", "end every output row with NUL instead of a line feed"));
  entry(QStringLiteral("-h, -V"), QCoreApplication::translate("qf::cli", "short for --help and --version"));
  return text;
}

} // namespace qf::cli
