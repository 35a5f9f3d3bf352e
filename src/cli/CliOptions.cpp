// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliOptions.h"

#include "cli/ShortOptions.h"
#include "itemlist/Operations.h"

#include <QCoreApplication>
#include <algorithm>

namespace qf::cli {

namespace {

// The operations' names as --tab takes them, for messages: "replace, prefix-suffix, …".
QString operationNames()
{
  // The names come from the operations table in its order, each cliName read as Latin-1 bytes.
  QStringList names;
  for (const OperationInfo& operation : operations)
    names << QString::fromLatin1(operation.cliName.data(), qsizetype(operation.cliName.size()));
  return names.join(QLatin1String(", "));
}

// Accepts one to three ASCII digits with no sign, then caps the value at highest. "007" gives 7;
// "1000" and "-1" give nullopt, and so does "9" when highest is 2.
std::optional<qint64> smallNumber(const QString& text, qint64 highest)
{
  if (text.isEmpty() || text.size() > 3 ||
      !std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
    return std::nullopt;
  const qint64 value = text.toLongLong();
  if (value > highest)
    return std::nullopt;
  return value;
}

// These are the long options that need a value. Short forms are checked here only after
// ShortOptions::longName maps them.
bool takesValue(const QString& name)
{
  static const QStringList withValue = {QStringLiteral("--settings"), QStringLiteral("--set"),
                                        QStringLiteral("--tab"),      QStringLiteral("--scope"),
                                        QStringLiteral("--sort"),     QStringLiteral("--words"),
                                        QStringLiteral("--rules"),    QStringLiteral("--preset"),
                                        QStringLiteral("--names-from"), QStringLiteral("--pairs")};
  return withValue.contains(name);
}

// These are the long options that take no value. --undo is among them; its optional number is
// taken off before this check.
bool isFlag(const QString& name)
{
  static const QStringList flags = {
      QStringLiteral("--descending"),  QStringLiteral("--apply"),   QStringLiteral("--help"),
      QStringLiteral("--version"),     QStringLiteral("--undo"),    QStringLiteral("--redo"),
      QStringLiteral("--finish"),      QStringLiteral("--history"), QStringLiteral("--verbose"),
      QStringLiteral("--null"),        QStringLiteral("--then"),    QStringLiteral("--list-presets"),
      QStringLiteral("--print-rules"), QStringLiteral("--steps"),   QStringLiteral("--list-tags"),
      QStringLiteral("--edit"),        QStringLiteral("--print-names")};
  return flags.contains(name);
}

// Whether the options of a rule name anything of it; run options alone give no rule.
bool givesRule(const RuleOptions& rule, const ShortOptions& shorthands)
{
  // A saved rules file or preset, a --tab, any --set, or a shorthand that names a rule each makes
  // the rule count as given.
  return rule.saved() || rule.tab || !rule.sets.empty() || shorthands.namesRule();
}

QString emptyRule(size_t number)
{
  // number is the 1-based position of the rule being closed, which is o.rules.size() at the moment
  // of the check.
  return QCoreApplication::translate("qf::cli", "rule %1 is empty: --then stands between the options of "
                                                "two rules, never at the start, at the end or twice in a row")
      .arg(number);
}

// A rules file or preset stands for rules of its own: options of a rule beside it would be lost.
QString mixedRule(const RuleOptions& rule, const ShortOptions& shorthands)
{
  // There is nothing to report when the rule has no saved source, or when it has one and nothing
  // else. The message names --preset when a preset was given, and --rules otherwise.
  if (!rule.saved() || (!rule.tab && rule.sets.empty() && !shorthands.namesRule()))
    return {};
  return QCoreApplication::translate("qf::cli", "%1 gives rules of its own: put --then between it and the "
                                                "options of another rule")
      .arg(rule.preset.isEmpty() ? QStringLiteral("--rules") : QStringLiteral("--preset"));
}

} // namespace

// Each argument is turned into UTF-8 bytes and parsed by the byte overload, so both entry points
// follow one set of rules.
CliOptions CliOptions::parse(const QStringList& args)
{
  QList<QByteArray> bytes;
  bytes.reserve(args.size());
  for (const QString& arg : args)
    bytes << arg.toUtf8();
  return parse(bytes);
}

// The first problem ends parsing: fail stores the message in o.error and returns o as it stands,
// so callers check error before any other field. --help, --version and --words also return at
// once, leaving the later arguments unread.
CliOptions CliOptions::parse(const QList<QByteArray>& givenArgs)
{
  CliOptions o;
  // Options are text; a PATH keeps its bytes, which may not be UTF-8. Both lists grow where a
  // cluster of single-letter options is taken apart.
  QList<QByteArray> rawArgs = givenArgs;
  QStringList args;
  args.reserve(rawArgs.size());
  for (const QByteArray& arg : rawArgs)
    args << QString::fromUtf8(arg);
  auto fail = [&o](const QString& message) {
    o.error = message;
    return o;
  };

  // One rule and its shorthands per --then.
  o.rules.resize(1);
  // rules and shorthands grow together, one entry per --then, and back() of each is the rule being
  // read.
  std::vector<ShortOptions> shorthands(1);
  bool optionsEnded = false;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& arg = args[i];
    // After "--", every argument is a path; so is a lone "-" and anything not starting with '-'.
    // Paths keep their original bytes from rawArgs.
    if (optionsEnded || arg == u"-" || !arg.startsWith(u'-')) {
      o.paths << rawArgs[i];
      continue;
    }
    if (arg == u"--") {
      optionsEnded = true;
      continue;
    }
    // Single-letter options combine as in other tools: "-v0" is "-v -0", "-fTEXT" is "-f TEXT",
    // "-vf TEXT" is "-v -f TEXT". "-f=TEXT" stays "-f" with the value "TEXT".
    if (arg.size() > 2 && arg[1] != u'-' && arg[2] != u'=') {
      // A cluster is rewritten in place and position i is read again. "-v0" becomes "-v" then
      // "-0"; "-fTEXT" becomes "-f" then "TEXT". An unknown letter fails, and so does a rest
      // starting with '-' after a letter that takes no value, e.g. "-v-x".
      const QString letter = arg.left(2);
      const QString longForm = ShortOptions::longName(letter);
      if (longForm == letter)
        return fail(QCoreApplication::translate("qf::cli", "unknown option %1").arg(letter));
      const bool takesItsValue =
          takesValue(longForm) || ShortOptions::lookup(longForm) == ShortOptions::Takes::Value;
      const QString rest = arg.mid(2);
      if (!takesItsValue && rest.front() == u'-')
        return fail(QCoreApplication::translate("qf::cli", "unknown option %1").arg(arg));
      const QString next = takesItsValue ? rest : QStringLiteral("-") + rest;
      args[i] = letter;
      rawArgs[i] = letter.toUtf8();
      args.insert(i + 1, next);
      rawArgs.insert(i + 1, next.toUtf8());
      --i; // read the letter again, now on its own
      continue;
    }

    // "--name value" or "--name=value".
    const qsizetype equals = arg.indexOf(u'=');
    // The part before any '=' is mapped to its long form. A value after '=' may be empty: "--tab="
    // gives an empty value.
    const QString name = ShortOptions::longName(equals < 0 ? arg : arg.left(equals));
    std::optional<QString> value;
    if (equals >= 0)
      value = arg.mid(equals + 1);

    // --undo alone, or --undo N (--undo=N) for one batch by its number.
    if (name == u"--undo") {
      // The next argument is taken as the number only when it is nonempty and all digits. "--undo
      // 3" picks batch 3, while "--undo a.txt" leaves a.txt as a path. "--undo=0" fails. The value
      // is then cleared, so the flag check below sees none.
      if (!value && i + 1 < args.size() && !args[i + 1].isEmpty() &&
          std::all_of(args[i + 1].begin(), args[i + 1].end(), [](QChar c) { return c.isDigit(); }))
        value = args[++i];
      if (value) {
        bool ok = false;
        const qint64 number = value->toLongLong(&ok);
        if (!ok || number <= 0 || !value->front().isDigit())
          return fail(QCoreApplication::translate("qf::cli",
                                                  "--undo takes a batch's number (see --history), got \"%1\"")
                          .arg(*value));
        o.undoNumber = number;
        value.reset();
      }
    }
    if (isFlag(name)) {
      if (value)
        return fail(QCoreApplication::translate("qf::cli", "option %1 takes no value").arg(name));
      if (name == u"--help") {
        o.help = true;
        return o;
      }
      if (name == u"--version") {
        o.version = true;
        return o;
      }
      using batch::BatchKind;
      // --history is the one journal command that is no act: nullopt.
      const std::pair<const char*, std::optional<BatchKind>> commands[] = {{"--undo", BatchKind::Undo},
                                                                           {"--redo", BatchKind::Redo},
                                                                           {"--finish", BatchKind::Finish},
                                                                           {"--history", std::nullopt}};
      if (name == u"--descending") {
        o.descending = true;
      } else if (name == u"--verbose") {
        o.verbose = true;
      } else if (name == u"--null") {
        o.nullRows = true;
      } else if (name == u"--apply") {
        o.apply = true;
      } else if (name == u"--list-presets") {
        o.listPresets = true;
      } else if (name == u"--list-tags") {
        o.listTags = true;
      } else if (name == u"--edit") {
        o.edit = true;
      } else if (name == u"--print-names") {
        o.printNames = true;
      } else if (name == u"--print-rules") {
        o.printRules = true;
      } else if (name == u"--steps") {
        o.steps = true;
      } else if (name == u"--then") {
        // --then closes the current rule, which must name something and must not mix a saved
        // source with other options, then opens a new empty one. A --then at the very start fails
        // with "rule 1 is empty".
        if (!givesRule(o.rules.back(), shorthands.back()))
          return fail(emptyRule(o.rules.size()));
        if (const QString error = mixedRule(o.rules.back(), shorthands.back()); !error.isEmpty())
          return fail(error);
        o.chained = true;
        o.rules.emplace_back();
        shorthands.emplace_back();
      } else {
        // Only --undo, --redo, --finish or --history reach this loop. Repeating the same one
        // passes, since act and history stay unchanged; any other pairing, such as --undo with
        // --history, fails.
        for (const auto& [text, act] : commands) {
          if (name != QLatin1String(text))
            continue;
          if (o.journalCommand() && (o.act != act || o.history != !act))
            return fail(
                QCoreApplication::translate("qf::cli", "--undo, --redo, --finish and --history go alone"));
          o.act = act;
          o.history = !act;
        }
      }
      continue;
    }
    // For shorthand options, lookup says whether the option takes a value, which comes from '=' or
    // from the next argument. read then checks it for the current rule, given how many --set
    // entries that rule already holds.
    if (const auto takes = ShortOptions::lookup(name)) {
      if (*takes == ShortOptions::Takes::Nothing && value)
        return fail(QCoreApplication::translate("qf::cli", "option %1 takes no value").arg(name));
      if (*takes == ShortOptions::Takes::Value && !value) {
        if (i + 1 >= args.size())
          return fail(QCoreApplication::translate("qf::cli", "option %1 needs a value").arg(name));
        value = args[++i];
      }
      if (const QString error =
              shorthands.back().read(name, value.value_or(QString()), o.rules.back().sets.size());
          !error.isEmpty())
        return fail(error);
      continue;
    }
    // Every remaining long option must be in the value list. Its value comes from '=' or else from
    // the next argument, even one that starts with '-'.
    if (!takesValue(name))
      return fail(QCoreApplication::translate("qf::cli", "unknown option %1").arg(name));
    if (!value) {
      if (i + 1 >= args.size())
        return fail(QCoreApplication::translate("qf::cli", "option %1 needs a value").arg(name));
      value = args[++i];
    }

    // --words returns at once, skipping the later arguments and the final checks.
    if (name == u"--words") {
      o.wordsOf = *value;
      return o;
    }
    // --names-from and --pairs belong to the run, not to a rule. An empty value, as in "--pairs=",
    // is refused.
    if (name == u"--names-from" || name == u"--pairs") {
      if (value->isEmpty())
        return fail(QCoreApplication::translate("qf::cli", "option %1 needs a value").arg(name));
      (name == u"--names-from" ? o.namesFrom : o.pairsFile) = *value;
      continue;
    }
    RuleOptions& rule = o.rules.back();
    if (name == u"--rules" || name == u"--preset") {
      if (value->isEmpty())
        return fail(QCoreApplication::translate("qf::cli", "option %1 needs a value").arg(name));
      // A rule holds at most one rules file or preset; a second one needs a --then before it.
      // Either option sets chained, so the end-of-parse checks run even for a single rule.
      if (rule.saved())
        return fail(QCoreApplication::translate(
            "qf::cli", "one rule takes one --rules or --preset; put --then between two of them"));
      (name == u"--rules" ? rule.rulesFile : rule.preset) = *value;
      o.chained = true;
    } else if (name == u"--settings") {
      if (value->isEmpty())
        return fail(QCoreApplication::translate("qf::cli", "option --settings needs a file name"));
      o.settingsFile = *value;
    } else if (name == u"--set") {
      const qsizetype split = value->indexOf(u'=');
      if (split < 0)
        return fail(
            QCoreApplication::translate("qf::cli", "option --set needs FIELD=VALUE, got \"%1\"").arg(*value));
      const QString field = value->left(split);
      // These two fields skip the field lookup and the range check, and go to recordSets rather
      // than to a rule.
      if (field == u"lastCheckedVersion" || field == u"nextVersionCheckTime") {
        o.recordSets.emplace_back(field, value->mid(split + 1));
        continue;
      }
      const SettingsField* f = findSettingsField(field.toStdString());
      if (!f)
        return fail(QCoreApplication::translate(
                        "qf::cli", "unknown settings field \"%1\" (see --help for the field names)")
                        .arg(field));
      // A nonempty message from popupRangeError fails the parse with that message.
      if (const QString outside = popupRangeError(*f, value->mid(split + 1)); !outside.isEmpty())
        return fail(outside);
      // The folder scope is the run's, whichever rule it stands in.
      if (field == u"renameOptionsPref")
        o.scopeSets.push_back(value->mid(split + 1));
      else
        rule.sets.emplace_back(f, value->mid(split + 1));
    } else if (name == u"--tab") {
      // A number is tried first; text that does not start with a digit is then looked up as an
      // operation name. "2" gives tab 2 when lastOperationTab is at least 2, and "replace" goes by
      // name. "12x", or a number out of range, fails with the numeric message.
      rule.tab = smallNumber(*value, lastOperationTab);
      if (!rule.tab && !value->isEmpty() && !value->front().isDigit()) {
        rule.tab = tabFromName(*value);
        if (!rule.tab)
          return fail(
              QCoreApplication::translate(
                  "qf::cli", "--tab must be a number from 0 to %1 or an operation's name (%2), got \"%3\"")
                  .arg(lastOperationTab)
                  .arg(operationNames(), *value));
      }
      if (!rule.tab)
        return fail(QCoreApplication::translate("qf::cli", "--tab must be a number from 0 to %1, got \"%2\"")
                        .arg(lastOperationTab)
                        .arg(*value));
    } else if (name == u"--scope") {
      // --scope takes only a number from 0 to lastFolderScope, with at most three digits.
      o.scope = smallNumber(*value, lastFolderScope);
      if (!o.scope)
        return fail(
            QCoreApplication::translate("qf::cli", "--scope must be 0, 1 or 2, got \"%1\"").arg(*value));
    } else {
      // The only option left to reach this branch is --sort, given as a word.
      o.sort = sortFieldFromWord(*value);
      if (!o.sort)
        return fail(
            QCoreApplication::translate(
                "qf::cli", "--sort must be name, natural, created, modified, size or type, got \"%1\"")
                .arg(*value));
    }
  }

  // The last rule gets the same checks that --then gives the others. Without chaining, a lone rule
  // may be empty.
  if (o.chained) {
    if (!givesRule(o.rules.back(), shorthands.back()))
      return fail(emptyRule(o.rules.size()));
    if (const QString error = mixedRule(o.rules.back(), shorthands.back()); !error.isEmpty())
      return fail(error);
  }
  // Each rule's shorthands are turned into its sets and tab. finish also sees the run's scope and
  // whether there are several rules.
  for (size_t i = 0; i < o.rules.size(); ++i)
    if (const QString error =
            shorthands[i].finish(o.rules[i].sets, o.rules[i].tab, o.scope, o.rules.size() > 1);
        !error.isEmpty())
      return fail(error);
  // o.sets and o.tab copy the first rule once its shorthands have been applied.
  o.sets = o.rules.front().sets;
  o.tab = o.rules.front().tab;
  if (o.descending && !o.sort)
    return fail(QCoreApplication::translate("qf::cli", "--descending needs --sort"));
  // The name-giving modes are checked on their own and return here, before the checks for the
  // other modes. In messages, the mode is named by the first option present in the order
  // --print-names, --edit, --pairs, --names-from.
  if (o.namesGiven() || o.printNames) {
    const QString which = o.printNames  ? QStringLiteral("--print-names")
                          : o.edit      ? QStringLiteral("--edit")
                          : o.pairsFile ? QStringLiteral("--pairs")
                                        : QStringLiteral("--names-from");
    if (givesRule(o.rules.front(), shorthands.front()) || o.chained || o.steps)
      return fail(QCoreApplication::translate("qf::cli", "%1 gives the new names itself: it takes no "
                                                         "operation's options, --then, --rules, --preset or --steps")
                      .arg(which));
    if (o.pairsFile && (o.edit || o.namesFrom || o.printNames))
      return fail(QCoreApplication::translate("qf::cli", "--pairs goes without --edit, --names-from and --print-names"));
    if (o.printNames && o.namesGiven())
      return fail(QCoreApplication::translate("qf::cli", "--print-names goes without --edit, --names-from and --pairs"));
    if (o.edit && o.namesFrom == u"-")
      return fail(QCoreApplication::translate("qf::cli", "--edit needs the terminal: it cannot read --names-from -"));
    if (o.printNames && o.apply)
      return fail(QCoreApplication::translate("qf::cli", "--print-names renames nothing; it takes no --apply"));
    if (o.pairsFile && !o.paths.isEmpty())
      return fail(QCoreApplication::translate("qf::cli", "--pairs takes its items from its file, no PATH"));
    if (o.journalCommand() || o.listPresets || o.printRules || o.listTags)
      return fail(QCoreApplication::translate("qf::cli", "%1 goes without --undo, --redo, --finish, --history, "
                                                         "--list-presets, --print-rules and --list-tags")
                      .arg(which));
    // --pairs brings its own items; every other name mode needs at least one PATH.
    if (!o.pairsFile && o.paths.isEmpty())
      return fail(QCoreApplication::translate("qf::cli", "no files or folders given"));
    return o;
  }
  // The remaining modes exclude each other and are checked in order: --list-tags, the journal
  // commands, --list-presets or --print-rules, and finally a plain rename, which needs a PATH.
  if (o.listTags) {
    if (!o.paths.isEmpty() || o.apply || o.steps || o.chained || o.listPresets || o.printRules ||
        o.journalCommand())
      return fail(QCoreApplication::translate("qf::cli", "--list-tags goes alone and takes no PATH"));
    return o;
  }
  if (o.journalCommand()) {
    if (o.chained || o.listPresets || o.printRules || o.steps)
      return fail(QCoreApplication::translate("qf::cli", "--undo, --redo, --finish and --history go alone"));
    if (!o.paths.isEmpty() || o.apply)
      return fail(QCoreApplication::translate(
          "qf::cli", "--undo, --redo, --finish and --history take no PATH and no --apply"));
    return o;
  }
  if (o.listPresets || o.printRules) {
    if (!o.paths.isEmpty() || o.apply || o.steps)
      return fail(QCoreApplication::translate("qf::cli",
                                              "--list-presets and --print-rules take no PATH, no --apply "
                                              "and no --steps"));
    return o;
  }
  if (o.steps && o.apply)
    return fail(QCoreApplication::translate("qf::cli", "--steps only previews; it takes no --apply"));
  if (o.paths.isEmpty())
    return fail(QCoreApplication::translate("qf::cli", "no files or folders given"));
  return o;
}

} // namespace qf::cli
