// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ShortOptions.h"

#include "cli/CliOutput.h"
#include "itemlist/ItemSort.h"
#include "itemlist/Operations.h"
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

using Fields = std::vector<std::pair<const SettingsField*, QString>>;

const SettingsField& field(std::string_view name)
{
  const SettingsField* f = findSettingsField(name);
  assert(f);
  return *f;
}

Fields one(std::string_view name, const QString& value)
{
  return Fields{{&field(name), value}};
}

QString word(std::string_view text)
{
  return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

const QRegularExpression& wholeNumbers()
{
  static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,18})(?::([0-9]{1,18}))?$"));
  return pattern;
}

// The highest number the window's fields for them take: three digits for Strip Characters' position
// and length, five for Number's start and step. A larger one would run what no field can show.
constexpr qint64 highestStripNumber = 999;
constexpr qint64 highestNumberField = 99999;

// Whether every number wholeNumbers() matched in value lies within low to high.
bool numbersWithin(const QRegularExpressionMatch& m, qint64 low, qint64 high)
{
  for (int i = 1; i <= 2; ++i) {
    if (!m.hasCaptured(i))
      continue;
    const qint64 n = m.captured(i).toLongLong();
    if (n < low || n > high)
      return false;
  }
  return true;
}

// The row of a popup that a shorthand's word or own name names ("--first", "lower"), as a field.
std::optional<Fields> popupRow(std::string_view popupField, const QString& text)
{
  const qint64 row = findPopup(popupField)->rowOf(text.toStdString());
  if (row < 0)
    return std::nullopt;
  return one(popupField, QString::number(row));
}

// A case word that the popup of field has no row for, as a usage error.
QString caseCheck(const QString& name, const QString& value, std::string_view popupField, const char* words)
{
  if (findPopup(popupField)->rowOf(value.toStdString()) >= 0)
    return {};
  return QCoreApplication::translate("qf::cli", "%1 takes %2, got %3")
      .arg(name, QCoreApplication::translate("qf::cli", words), quoted(value));
}

struct Shorthand {
  const char* name;
  char alias;          // its single-letter form, or 0
  const char* metavar; // what follows it; nullptr for a flag
  Belongs belongs;
  qint64 tab; // of a shorthand that belongs to its tab
  // Its line in --help; continuation lines are indented to the description column by the writer.
  const char* help;
  // The fields it sets on the tab of operation, its value checked; nothing when it means nothing
  // there. Not called for the folder scope's shorthands.
  std::optional<Fields> (*expand)(const QString& name, const QString& value,
                                  const OperationInfo& operation) = nullptr;
  // Its value checked as it is read: a usage error, or an empty text. nullptr takes any value.
  QString (*check)(const QString& name, const QString& value) = nullptr;
  qint64 scope = ScopeListedOnly; // the folder scope a scope's shorthand means
};

using Op = const OperationInfo&;
using Text = const QString&;

constexpr Shorthand shorthands[] = {
    {"--find", 'f', "TEXT", Belongs::ToItsTab, ReplaceTab,
     QT_TRANSLATE_NOOP("qf::cli", "Replace: the text to find [oldTextPref]"),
     [](Text, Text value, Op) -> std::optional<Fields> { return one("oldTextPref", value); }},
    {"--replace", 'r', "TEXT", Belongs::ToItsTab, ReplaceTab,
     QT_TRANSLATE_NOOP("qf::cli", "Replace: the text put in its place [newTextPref]"),
     [](Text, Text value, Op) -> std::optional<Fields> { return one("newTextPref", value); }},
    {"--first", 0, nullptr, Belongs::ToTabInUse, 0,
     QT_TRANSLATE_NOOP(
         "qf::cli", "Replace, Remove: the first occurrence only\n[replaceOptionPref or removeOptionPref 0]"),
     [](Text name, Text, Op operation) -> std::optional<Fields> {
       if (operation.occurrenceField.empty())
         return std::nullopt;
       return popupRow(operation.occurrenceField, name.mid(2));
     }},
    {"--last", 0, nullptr, Belongs::ToTabInUse, 0,
     QT_TRANSLATE_NOOP("qf::cli", "Replace, Remove: the last occurrence only [... 1]"),
     [](Text name, Text, Op operation) -> std::optional<Fields> {
       if (operation.occurrenceField.empty())
         return std::nullopt;
       return popupRow(operation.occurrenceField, name.mid(2));
     }},
    {"--all", 0, nullptr, Belongs::ToTabInUse, 0,
     QT_TRANSLATE_NOOP("qf::cli", "Replace, Remove: every occurrence [... 2]"),
     [](Text name, Text, Op operation) -> std::optional<Fields> {
       if (operation.occurrenceField.empty())
         return std::nullopt;
       return popupRow(operation.occurrenceField, name.mid(2));
     }},
    {"--remove", 0, "TEXT", Belongs::ToItsTab, RemoveTab,
     QT_TRANSLATE_NOOP("qf::cli", "Remove: the text to remove [removeFieldPref]"),
     [](Text, Text value, Op) -> std::optional<Fields> { return one("removeFieldPref", value); }},
    {"--prefix", 0, "TEXT", Belongs::ToItsTab, PrefixSuffixTab,
     QT_TRANSLATE_NOOP("qf::cli", "Prefix/Suffix: text put before the name [addBeforePref]"),
     [](Text, Text value, Op) -> std::optional<Fields> { return one("addBeforePref", value); }},
    {"--suffix", 0, "TEXT", Belongs::ToItsTab, PrefixSuffixTab,
     QT_TRANSLATE_NOOP("qf::cli", "Prefix/Suffix: text put after the name [addAfterPref]"),
     [](Text, Text value, Op) -> std::optional<Fields> { return one("addAfterPref", value); }},
    {"--strip", 0, "CHARS", Belongs::ToItsTab, StripTab,
     QT_TRANSLATE_NOOP("qf::cli", "Strip Characters: remove every one of CHARS\n[stripFieldPref]"),
     [](Text, Text value, Op) -> std::optional<Fields> { return one("stripFieldPref", value); }},
    {"--strip-at", 0, "POS:LEN", Belongs::ToItsTab, StripTab,
     QT_TRANSLATE_NOOP(
         "qf::cli",
         "Strip Characters: remove LEN characters from position\nPOS, 1 being the first [stripStartPref, "
         "stripLengthPref;\nstripFieldPref emptied]"),
     [](Text, Text value, Op) -> std::optional<Fields> {
       const QStringList parts = value.split(u':');
       // Stripping by position happens only while the characters field is empty.
       return Fields{{&field("stripStartPref"), parts[0]},
                     {&field("stripLengthPref"), parts[1]},
                     {&field("stripFieldPref"), QString()}};
     },
     [](Text, Text value) -> QString {
       const QRegularExpressionMatch m = wholeNumbers().match(value);
       if (!m.hasMatch() || !m.hasCaptured(2))
         return QCoreApplication::translate("qf::cli", "--strip-at takes POS:LEN, two whole numbers, got %1")
             .arg(quoted(value));
       // Position 0 would strip nothing at all: 1 is the first character.
       if (!numbersWithin(m, 1, highestStripNumber))
         return QCoreApplication::translate("qf::cli",
                                            "--strip-at takes POS and LEN from 1 to %1 (1 is the first "
                                            "character), got %2")
             .arg(highestStripNumber)
             .arg(quoted(value));
       return {};
     }},
    {"--case-name", 0, "CASE", Belongs::ToItsTab, ChangeCaseTab,
     QT_TRANSLATE_NOOP("qf::cli", "Change Case: lower, upper, title, initial or none\n[nameCasePref]"),
     [](Text, Text value, Op) { return popupRow("nameCasePref", value); },
     [](Text name, Text value) {
       return caseCheck(name, value, "nameCasePref",
                        QT_TRANSLATE_NOOP("qf::cli", "lower, upper, title, initial or none"));
     }},
    {"--case-ext", 0, "CASE", Belongs::ToItsTab, ChangeCaseTab,
     QT_TRANSLATE_NOOP("qf::cli",
                       "Change Case of the extension: lower, upper, initial or\nnone [extensionCasePref]"),
     [](Text, Text value, Op) { return popupRow("extensionCasePref", value); },
     [](Text name, Text value) {
       return caseCheck(name, value, "extensionCasePref",
                        QT_TRANSLATE_NOOP("qf::cli", "lower, upper, initial or none"));
     }},
    {"--number", 0, "START[:STEP]", Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP(
         "qf::cli",
         "Number: the first number and the step, 1 when not given\n[startNumPref, incrementNumPref]"),
     [](Text, Text value, Op) -> std::optional<Fields> {
       const QRegularExpressionMatch m = wholeNumbers().match(value);
       const QString step = m.hasCaptured(2) ? m.captured(2) : QStringLiteral("1");
       return Fields{{&field("startNumPref"), m.captured(1)}, {&field("incrementNumPref"), step}};
     },
     [](Text, Text value) -> QString {
       const QRegularExpressionMatch m = wholeNumbers().match(value);
       if (!m.hasMatch())
         return QCoreApplication::translate("qf::cli",
                                            "--number takes START or START:STEP, whole numbers, got %1")
             .arg(quoted(value));
       if (!numbersWithin(m, 0, highestNumberField))
         return QCoreApplication::translate("qf::cli", "--number takes START and STEP from 0 to %1, got %2")
             .arg(highestNumberField)
             .arg(quoted(value));
       return {};
     }},
    {"--digits", 0, "N", Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP("qf::cli", "Number: at least N digits, 1 to 4 [digitsMenuPref]"),
     [](Text, Text value, Op) { return popupRow("digitsMenuPref", value); },
     [](Text, Text value) -> QString {
       const SettingsPopup& digits = *findPopup("digitsMenuPref");
       if (digits.rowOf(value.toStdString()) >= 0)
         return {};
       return QCoreApplication::translate("qf::cli", "--digits takes 1 to %1, got %2")
           .arg(word(digits.words.back()))
           .arg(quoted(value));
     }},
    {"--separator", 0, "TEXT", Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP("qf::cli", "Number: the text between name and number\n[preceedFieldPref]"),
     [](Text, Text value, Op) -> std::optional<Fields> { return one("preceedFieldPref", value); }},
    {"--before", 0, nullptr, Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP("qf::cli", "Number: the number before the name [placementPref 1]"),
     [](Text name, Text, Op) { return popupRow("placementPref", name.mid(2)); }},
    {"--replace-name", 0, nullptr, Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP("qf::cli", "Number: the number in place of the name\n[removeNumbersFirstPref 2]"),
     [](Text name, Text, Op) { return popupRow("removeNumbersFirstPref", name.mid(2)); }},
    {"--remove-numbers", 0, nullptr, Belongs::ToItsTab, NumberTab,
     QT_TRANSLATE_NOOP("qf::cli", "Number: first remove the digits of the name\n[removeNumbersFirstPref 1]"),
     [](Text name, Text, Op) { return popupRow("removeNumbersFirstPref", name.mid(2)); }},
    {"--keep-spaces", 0, nullptr, Belongs::ToTabInUse, 0,
     QT_TRANSLATE_NOOP("qf::cli",
                       "keep leading and trailing spaces: the tab's two\n\"Remove ... Spaces\" fields false"),
     [](Text, Text, Op operation) -> std::optional<Fields> {
       const QString no = QStringLiteral("false");
       return Fields{{&field(operation.spaces.leading), no}, {&field(operation.spaces.trailing), no}};
     }},
    {"--no-extension", 0, nullptr, Belongs::ToTabInUse, 0,
     QT_TRANSLATE_NOOP("qf::cli",
                       "treat the extension as part of the name (Prefix/Suffix,\nStrip Characters, Number) "
                       "[suffixUseExtensionPref,\nstripKeepExtensionsPref or numberUseExtensionsPref false]"),
     [](Text, Text, Op operation) -> std::optional<Fields> {
       if (operation.keepExtensionField.empty())
         return std::nullopt;
       return one(operation.keepExtensionField, QStringLiteral("false"));
     }},
    {"--contents", 0, nullptr, Belongs::ToNoTab, 0,
     QT_TRANSLATE_NOOP("qf::cli", "rename folders and their contents, at every depth\n(--scope 1)"), nullptr,
     nullptr, ScopeFoldersAndContents},
    {"--contents-only", 0, nullptr, Belongs::ToNoTab, 0,
     QT_TRANSLATE_NOOP("qf::cli", "rename the contents of folders, not the folders\n(--scope 2)"), nullptr,
     nullptr, ScopeContentsOnly},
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
  const Shorthand* s = findShorthand(name);
  assert(s);
  if (s->check)
    if (QString error = s->check(name, value); !error.isEmpty())
      return error;
  m_given.push_back({name, value, setsBefore});
  return {};
}

bool ShortOptions::namesRule() const
{
  return std::any_of(m_given.begin(), m_given.end(),
                     [](const Given& g) { return findShorthand(g.name)->belongs != Belongs::ToNoTab; });
}

QString ShortOptions::finish(FieldSets& sets, std::optional<qint64>& tab, std::optional<qint64>& scope,
                             bool severalRules) const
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
      if (severalRules)
        return QCoreApplication::translate(
                   "qf::cli", "%1 (%2) and %3 (%4) belong to different tabs; one rule runs one operation "
                              "(--then starts the next rule)")
            .arg(tabSetter->name, caption(*tab), g.name, caption(s.tab));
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
    const qint64 wanted = findShorthand(g.name)->scope;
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
    const std::optional<Fields> fields = s.expand(g.name, g.value, operations[std::size_t(*tab)]);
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
  const qint64 row = defaultTabPopup.rowOf(name.toStdString());
  return row < 0 ? std::nullopt : std::optional<qint64>(row);
}

QString popupRangeError(const SettingsField& f, const QString& value)
{
  if (!outsidePopup(f, value))
    return {};
  return QCoreApplication::translate("qf::cli", "--set %1=%2: %1 is a row of its popup, 0 to %3")
      .arg(QString::fromLatin1(f.name.data(), qsizetype(f.name.size())), value)
      .arg(*highestPopupRow(f.name));
}

QStringList optionWords(const QString& option)
{
  QStringList words;
  const auto add = [&words](std::span<const std::string_view> list) {
    for (const std::string_view w : list)
      if (!w.empty())
        words << word(w);
  };
  if (option == u"--tab") {
    for (const OperationInfo& operation : operations)
      words << QString::number(operation.tab);
    add(defaultTabPopup.words);
  } else if (option == u"--scope") {
    add(folderScopePopup.words);
  } else if (option == u"--sort") {
    for (const SortKeyInfo& key : sortKeys)
      words << word(key.word);
  } else if (option == u"--case-name") {
    add(findPopup("nameCasePref")->words);
  } else if (option == u"--case-ext") {
    add(findPopup("extensionCasePref")->words);
  } else if (option == u"--digits") {
    add(findPopup("digitsMenuPref")->words);
  }
  return words;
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
