// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliRun.h"

#include "BuildInfo.h"
#include "batch/Batch.h"
#include "batch/PreviewPlan.h"
#include "cli/CliOptions.h"
#include "cli/ShortOptions.h"
#include "cli/StopSignals.h"
#include "itemlist/Duplicates.h"
#include "itemlist/ItemSort.h"
#include "itemlist/Operations.h"
#include "platform/FolderItem.h"
#include "platform/NativeName.h"
#include "rename/PatternReplacer.h"
#include "rename/Renamer.h"
#include "rules/ChainRun.h"
#include "rules/PresetStore.h"
#include "rules/RulesFile.h"
#include "settings/Preferences.h"
#include "text/ShownText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSet>

#include <algorithm>

#include <sys/stat.h>

namespace qf::cli {

namespace {

const char programName[] = "quillfern-cli";

QString quoted(const QString& text)
{
  return QLatin1Char('"') + text + QLatin1Char('"');
}

// A name on standard error, quoted, its hidden characters as plain escapes: a name must never move,
// recolour or clear the user's terminal, nor break or reverse the line it is in.
QString quotedName(const QString& name)
{
  return quoted(text::shownName(name));
}

QString quotedName(const QByteArray& name)
{
  return quoted(text::shownNativeName(name));
}

// Whether standard output is a terminal: then a person reads the names there and they are shown as
// on standard error; for a pipe or a file they stay the bytes a script reads.
bool outputIsTerminal = false;

QString outName(const QString& name)
{
  return outputIsTerminal ? text::shownName(name) : name;
}

QString fieldNames()
{
  QString lines;
  QString line = QStringLiteral("   ");
  const auto add = [&lines, &line](const SettingsField& field) {
    const QString name = QString::fromLatin1(field.name.data(), qsizetype(field.name.size()));
    if (line.size() + 1 + name.size() > 78) {
      lines += line + QLatin1Char('\n');
      line = QStringLiteral("   ");
    }
    line += QLatin1Char(' ') + name;
  };
  for (const SettingsField& field : settingsFields)
    add(field);
  for (const SettingsField& field : extraSettingsFields)
    add(field);
  return lines + line + QLatin1Char('\n');
}

// A path as --verbose shows it: relative to the working folder when it lies inside, as it was
// most likely named on the command line.
QString shownPath(const QByteArray& nativePath)
{
  const QString path = native::decodeName(nativePath);
  QString here = QDir::currentPath();
  if (!here.endsWith(u'/'))
    here += u'/';
  return path.startsWith(here) ? path.mid(here.size()) : path;
}

// One row of --verbose: "old -> new", both as paths.
QString verboseRow(const QByteArray& oldPath, const QString& newName)
{
  return shownPath(oldPath) + QStringLiteral(" -> ") +
         shownPath(native::joined(native::parentOf(oldPath), QFile::encodeName(newName)));
}

struct UsageFailure {
  QString message;
};

// The run's base settings: a preferences file or the first-run defaults. Each rule then sets its own
// fields on them.
RenameSettings baseSettings(const CliOptions& o)
{
  PreferencesRecord record;
  record.resetToFirstRunDefaults();
  if (!o.settingsFile.isEmpty()) {
    QFile file(o.settingsFile);
    if (!file.open(QIODevice::ReadOnly))
      throw UsageFailure{QCoreApplication::translate("qf::cli", "cannot read the settings file %1: %2")
                             .arg(quoted(o.settingsFile), file.errorString())};
    if (!record.load(file))
      throw UsageFailure{QCoreApplication::translate(
                             "qf::cli", "%1 is not a Quillfern preferences file (its first line is neither "
                                        "\"Quillfern Preference version 1.1\" nor \"... version 1.0\")")
                             .arg(quoted(o.settingsFile))};
  }
  RenameSettings settings = record.settings;
  // The file's popups as the window shows them; only --set is held to their rows.
  readPopupsAsShown(settings);
  const SettingsField& scopeField = *findSettingsField("renameOptionsPref");
  for (const QString& value : o.scopeSets)
    readSettingsField(settings, scopeField, value);
  // The version check's own fields are the record's: a run of the command line never writes them.
  for (const auto& [field, value] : o.recordSets)
    (field == u"lastCheckedVersion" ? record.lastCheckedVersion : record.nextVersionCheckTime) = value;
  return settings;
}

// The rules the command line gives, in their order, and what their files say this version reads
// only in part.
struct GivenRules {
  Chain chain;
  std::vector<RulesNote> notes;
  std::vector<bool> noteStopsApply; // beside notes: on an enabled rule, so --apply refuses
};

GivenRules givenRules(const CliOptions& o, const RenameSettings& base)
{
  GivenRules given;
  for (const RuleOptions& options : o.rules) {
    if (options.saved()) {
      const RulesRead read =
          options.preset.isEmpty() ? readRulesFile(options.rulesFile) : PresetStore().load(options.preset);
      if (!read.ok())
        throw UsageFailure{read.error};
      const int offset = int(given.chain.size());
      for (RulesNote note : read.notes) {
        given.noteStopsApply.push_back(note.stopsApply() &&
                                       (note.rule < 0 || read.chain[size_t(note.rule)].enabled));
        if (note.rule >= 0)
          note.rule += offset;
        given.notes.push_back(std::move(note));
      }
      given.chain.insert(given.chain.end(), read.chain.begin(), read.chain.end());
      continue;
    }
    // The rule's tab may come from the settings: the file's defaultTab, or one given with --set.
    RenameSettings settings = base;
    for (const auto& [field, value] : options.sets)
      readSettingsField(settings, *field, value);
    const qint64 tab = options.tab.value_or(settings.defaultTab);
    if (!findOperation(tab))
      throw UsageFailure{
          QCoreApplication::translate("qf::cli", "the settings' defaultTab is %1; give --tab 0 to %2")
              .arg(tab)
              .arg(lastOperationTab)};
    Rule rule;
    rule.operation = OperationTab(tab);
    for (const auto& [field, value] : options.sets)
      if (!isRunField(field->name))
        rule.set(field->name, value);
    given.chain.push_back(std::move(rule));
  }
  return given;
}

// The names one item had through the rules, for --steps: the first is its name, or under -v its path.
QString stepsRow(const ItemSteps& steps, bool verbose)
{
  QStringList names = steps.names;
  if (verbose && !names.isEmpty())
    names.front() = shownPath(steps.item->nativePath());
  return names.join(QStringLiteral(" -> "));
}

// Whether a PATH names the root folder: "/", "//", "/./", "/tmp/.." and the like. Only a spelling
// that ends at a folder is resolved; a link named by its own name stays the link.
bool namesTheRoot(const QByteArray& path)
{
  const QByteArray trimmed = native::withoutTrailingSlashes(path);
  const QByteArray name = trimmed.mid(trimmed.lastIndexOf('/') + 1);
  if (trimmed != "/" && name != "." && name != "..")
    return false;
  struct stat item = {}, root = {};
  return ::stat(trimmed.constData(), &item) == 0 && ::stat("/", &root) == 0 && item.st_dev == root.st_dev &&
         item.st_ino == root.st_ino;
}

ItemList itemsFromPaths(const QList<QByteArray>& paths)
{
  ItemList items;
  items.reserve(size_t(paths.size()));
  for (const QByteArray& path : paths) {
    // An unset variable in a script gives an empty PATH: it must never stand for the working folder.
    if (path.isEmpty())
      throw UsageFailure{QCoreApplication::translate(
          "qf::cli", "a PATH is empty (an unset variable?); it names no file or folder")};
    if (namesTheRoot(path))
      throw UsageFailure{QCoreApplication::translate("qf::cli", "%1 is the root folder, whose name never "
                                                                "changes; name the items inside it instead")
                             .arg(quotedName(path))};
    ItemRef item = FolderItem::fromNativePath(path);
    if (!item->exists())
      throw UsageFailure{
          QCoreApplication::translate("qf::cli", "%1 does not exist").arg(quotedName(path))};
    items.push_back(std::move(item));
  }
  return items;
}

QByteArray pathText(const QByteArray& folder, const QByteArray& name)
{
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QString countText(qsizetype n, const char* one, const char* many)
{
  return QLocale::c().toString(qlonglong(n)) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

void reportRefusals(const batch::BatchReport& report, const char* verb, QTextStream& err)
{
  for (const batch::Outcome& o : report.refused)
    err << programName << ": " << QCoreApplication::translate("qf::cli", verb) << ' '
        << quotedName(pathText(o.folder, o.from)) << QCoreApplication::translate("qf::cli", " to ")
        << quotedName(o.newName) << ": " << reasonText(o.result) << '\n';
}

// How many renames the disks' rules for names refused, when any did: said once after the refusals
// that name each, before the count line.
void diskRulesLine(qsizetype refused, QTextStream& err)
{
  if (refused > 0)
    err << programName << ": "
        << (refused == 1
                ? QCoreApplication::translate("qf::cli", "1 rename refused: a name the disk cannot hold")
                : QCoreApplication::translate("qf::cli", "%n renames refused: names the disk cannot hold", nullptr,
                                              int(refused)))
        << '\n';
}

// What a batch stopped by a signal did, and how to take it back. Standard error, so in the user's
// language, with plain digits as everywhere on the command line.
QString cancelledText(bool undoing, const batch::BatchReport& report)
{
  if (report.number == 0)
    return QCoreApplication::translate("qf::cli", "nothing was renamed");
  const auto n = int(report.planned);
  const QString done = (n == 1 ? QCoreApplication::translate("qf::cli", "%1 of 1 item", nullptr, 1)
                               : QCoreApplication::translate("qf::cli", "%1 of %n items", nullptr, n))
                           .arg(report.renamed);
  if (undoing)
    return QCoreApplication::translate("qf::cli",
                                       "the undo of batch %1 stopped after %2; --undo renames back the rest")
        .arg(report.number)
        .arg(done);
  return QCoreApplication::translate("qf::cli", "batch %1 stopped after %2; --undo renames them back")
      .arg(report.number)
      .arg(done);
}

// Standard output may be a pipe whose reader has left (--apply -v | head). A batch is never stopped
// for that: it is said once, after the batch, and the exit status is at least 1.
int outputWritten(QTextStream& out, QTextStream& err, int code)
{
  out.flush();
  if (out.status() == QTextStream::Ok)
    return code;
  err << programName << ": " << QCoreApplication::translate("qf::cli", "cannot write to standard output");
  if (out.device() && !out.device()->errorString().isEmpty())
    err << ": " << out.device()->errorString();
  err << '\n';
  return std::max(code, int(SomeRefused));
}

int journalCommand(const CliOptions& o, QTextStream& out, QTextStream& err)
{
  using Command = CliOptions::JournalCommand;
  const batch::JournalStore store;
  if (o.journalCommand == Command::History) {
    for (const batch::HistoryEntry& h : batch::history(store)) {
      out << h.number << "  " << h.created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
          << "  " << countText(h.items, "item", "items") << "  " << batch::stateName(h.state);
      if (!h.damage.isEmpty()) {
        out << "  (journal damaged: " << h.damage;
        // What can still be done, as --finish and --undo answer it.
        if (h.progressDamaged && h.state == batch::BatchState::Interrupted)
          out << "; cannot be finished; --undo " << h.number << " puts back the "
              << countText(h.items, "rename", "renames") << " recorded";
        out << ')';
      }
      out << '\n';
    }
    out.flush();
    return Success;
  }
  batch::BatchReport report;
  batch::RunHooks hooks;
  hooks.recordMoves = false;
  const StopSignals stopSignals;
  hooks.cancelRequested = [] { return StopSignals::caught() != 0; };
  const char* verb = QT_TRANSLATE_NOOP("qf::cli", "cannot rename");
  const char* done = "finished";
  const char* nothing = QT_TRANSLATE_NOOP("qf::cli", "there is no interrupted batch to finish");
  if (o.journalCommand == Command::Undo) {
    report = o.undoNumber ? batch::undoBatch(store, *o.undoNumber, hooks) : batch::undoLatest(store, hooks);
    verb = QT_TRANSLATE_NOOP("qf::cli", "cannot undo the rename of");
    done = "undone";
    nothing = o.undoNumber ? QT_TRANSLATE_NOOP("qf::cli", "there is no such batch to undo")
                           : QT_TRANSLATE_NOOP("qf::cli", "there is no batch to undo");
  } else if (o.journalCommand == Command::Redo) {
    report = batch::redoLatest(store, hooks);
    done = "redone";
    nothing = QT_TRANSLATE_NOOP("qf::cli", "there is no undone batch to redo");
  } else {
    report = batch::finishLatest(store, hooks);
  }
  if (report.newerBatch != 0) {
    err << programName << ": "
        << QCoreApplication::translate(
               "qf::cli", "batch %1 cannot be undone before batch %2, which is newer and not undone; undo "
                          "that one first")
               .arg(report.number)
               .arg(report.newerBatch)
        << '\n';
    err.flush();
    return SomeRefused;
  }
  if (report.damagedBatch) {
    const batch::HistoryEntry& d = *report.damagedBatch;
    err << programName << ": "
        << (d.items == 1 ? QCoreApplication::translate("qf::cli",
                                                       "batch %1 cannot be finished: its journal is damaged "
                                                       "(%2); --undo %1 puts back the %n rename it records",
                                                       nullptr, 1)
                         : QCoreApplication::translate("qf::cli",
                                                       "batch %1 cannot be finished: its journal is damaged "
                                                       "(%2); --undo %1 puts back the %n renames it records",
                                                       nullptr, int(d.items)))
               .arg(d.number)
               .arg(d.damage)
        << '\n';
    err.flush();
    return SomeRefused;
  }
  if (report.nothingToDo) {
    err << programName << ": " << QCoreApplication::translate("qf::cli", nothing) << '\n';
    err.flush();
    return SomeRefused;
  }
  reportRefusals(report, verb, err);
  if (!report.error.isEmpty())
    err << programName << ": " << report.error << '\n';
  if (report.cancelled) {
    err << programName << ": "
        << QCoreApplication::translate("qf::cli", "cancelled: %1")
               .arg(cancelledText(o.journalCommand == Command::Undo, report))
        << '\n';
    err.flush();
    return SomeRefused;
  }
  // Nothing to say on standard output when the operation could not begin.
  if (!report.entry && report.renamed == 0) {
    err.flush();
    return SomeRefused;
  }
  if (report.entry && report.entry->state == batch::BatchState::PartlyUndone)
    done = "partly undone";
  out << "Batch " << report.number << ' ' << done << ": " << countText(report.renamed, "item", "items");
  if (!report.refused.empty())
    out << ", " << countText(qsizetype(report.refused.size()), "item skipped", "items skipped");
  out << ".\n";
  const int code =
      outputWritten(out, err, report.refused.empty() && report.error.isEmpty() ? Success : SomeRefused);
  err.flush();
  return code;
}

} // namespace

namespace {

constexpr qsizetype helpColumns = 79;

// The help for an 80-column terminal in every language: a line longer than 79 characters goes on
// in a line of its own from its last space that fits, indented as the line was (an option's text
// in its column).
QString wrappedHelp(const QString& text)
{
  QStringList lines;
  for (QString line : text.split(u'\n')) {
    while (line.size() > helpColumns) {
      qsizetype indent = 0;
      while (indent < line.size() && line[indent] == u' ')
        ++indent;
      // An option's line ("  --sort KEY   text") goes on in its text's column.
      if (indent > 0 && indent < line.size() && line[indent] == u'-') {
        const qsizetype gap = line.indexOf(QLatin1String("  "), indent);
        if (gap > 0) {
          qsizetype column = gap;
          while (column < line.size() && line[column] == u' ')
            ++column;
          indent = column;
        }
      }
      const qsizetype cut = line.lastIndexOf(u' ', helpColumns);
      if (cut <= indent)
        break;
      lines << line.left(cut);
      line = QString(indent, u' ') + line.mid(cut + 1);
    }
    lines << line;
  }
  return lines.join(u'\n');
}

} // namespace

QString usageText()
{
  return wrappedHelp(QCoreApplication::translate(
             "qf::cli", "Usage: quillfern-cli [OPTION]... [--] PATH...\n"
                        "Shows the new names one rename operation of Quillfern gives the files and folders\n"
                        "PATH... (in this order, repeats allowed), or renames them on disk with --apply.\n"
                        "\n"
                        "Options named for what they do; each sets the fields in brackets, applied in\n"
                        "order with --set. The tab follows from the option; options of two tabs in one\n"
                        "call are a usage error.\n"
                        "\n") +
         shortOptionsHelp() +
         QCoreApplication::translate(
             "qf::cli", "\n"
                        "Rules, one after another in one batch:\n"
                        "  --then              end one rule and start the next, which works on the names\n"
                        "                      the one before gave. The shorthands, --tab and --set\n"
                        "                      belong to the rule they stand in, and each rule starts\n"
                        "                      from the settings of --settings (else the defaults);\n"
                        "                      --scope, --contents, --contents-only, --set\n"
                        "                      renameOptionsPref, --sort, --descending, --apply, -v, -0\n"
                        "                      and --settings are the whole run's, wherever they stand.\n"
                        "                      Only the last names are checked and renamed: one batch,\n"
                        "                      which one --undo takes back\n"
                        "  --rules FILE        the rules of a rules file (.qfrules), in their place\n"
                        "  --preset NAME       the rules of the preset NAME, in their place: the file\n"
                        "                      NAME.qfrules in $XDG_CONFIG_HOME/quillfern/rules, else\n"
                        "                      in quillfern/rules of $XDG_CONFIG_DIRS\n"
                        "  --list-presets      print the presets' names (with their files under -v)\n"
                        "  --print-rules       write the rules given as a rules file to standard output\n"
                        "                      and rename nothing\n"
                        "  --steps             preview each item's names through the rules, joined by\n"
                        "                      \" -> \", one line per item\n"
                        "A rule that a file gives and this version does not understand is left out of a\n"
                        "preview with a warning naming FILE:LINE, and --apply refuses it.\n") +
         QCoreApplication::translate(
             "qf::cli", "\n"
                        "Options in the settings' own terms:\n"
                        "  --settings FILE     start from the settings in FILE (a Quillfern preferences\n"
                        "                      file, version 1.0 or 1.1); without it, from the defaults\n"
                        "                      of a first run. No preferences file is read otherwise,\n"
                        "                      and none is ever written.\n"
                        "  --set FIELD=VALUE   then set one field of the settings; VALUE is read as the\n"
                        "                      field's line in the file is read: a text whole, an integer\n"
                        "                      by its leading number (2.9 is 2, abc is 0), a Boolean true\n"
                        "                      exactly when it is \"true\" in any case. Repeatable,\n"
                        "                      applied in order. A popup's field given a row the popup\n"
                        "                      does not have (nameCasePref=9) is a usage error.\n"
                        "  --tab N             the operation: 0 Replace, 1 Prefix/Suffix, 2 Remove,\n"
                        "                      3 Strip Characters, 4 Change Case, 5 Number;\n"
                        "                      default: the field defaultTab\n"
                        "  --tab NAME          the same by name: replace, prefix-suffix, remove, strip,\n"
                        "                      case, number\n"
                        "  --scope N           the folder scope: 0 rename listed items only, 1 rename\n"
                        "                      items, folders and folder contents, 2 rename items and\n"
                        "                      contents but not folders; default: renameOptionsPref\n"
                        "  --sort KEY          first sort the items: name, created, modified, size, type,\n"
                        "                      or natural (names with numbers read as numbers: a2\n"
                        "                      before a10; letters without regard to case)\n"
                        "  --descending        with --sort: the descending sort (largest key first)\n"
                        "  --apply             rename on disk; without it, only preview\n"
                        "  --undo              undo the newest batch that still stands (of the window or\n"
                        "                      the command line); undo and redo go back and forth as\n"
                        "                      in an editor\n"
                        "  --undo=N            undo batch N (also --undo N), or what is left of it after\n"
                        "                      a partial undo, when no newer batch still stands\n"
                        "  --redo              redo the batch undone last; a new batch that renames\n"
                        "                      something ends the chain of redos\n"
                        "  --finish            carry out the rest of the most recent batch, when it was\n"
                        "                      interrupted (an undo or redo cut short goes on as such)\n"
                        "  --history           list the recorded batches, newest first: number, date and\n"
                        "                      time, renames made and state (done, partly-undone,\n"
                        "                      undone, cancelled, interrupted)\n"
                        "  --help              show this help and exit\n"
                        "  --version           show the version and exit\n"
                        "\n"
                        "The preview prints one new name per line and nothing else. A warning goes to\n"
                        "standard error when two new names are equal without regard to case. Under\n"
                        "scope 1 and 2 the contents of the listed folders get no row of their own:\n"
                        "standard error counts what --apply will do inside them (\"Inside the listed\n"
                        "folders: 12 items will be renamed, 1 item cannot be renamed.\"), and -v lists\n"
                        "each of those renames as --apply -v does. A rename never replaces an existing\n"
                        "item. Each rename that would be refused is named on standard error, in the\n"
                        "preview too.\n"
                        "\n"
                        "An empty PATH (an unset variable) and the root folder, however written (/, /.),\n"
                        "are usage errors. A PATH ending in . or .. names a folder whose own name never\n"
                        "changes; under scope 1 and 2 the items inside it are renamed.\n"
                        "\n"
                        "With --apply the whole batch is planned and checked first; renames that free a\n"
                        "name for another are ordered, and swaps go through a temporary name. Its plan is\n"
                        "written to a journal in $XDG_STATE_HOME/%1 (by default\n"
                        "~/.local/state/%1, the last %2 batches) before the first rename, so every\n"
                        "batch can be undone, and finished or undone after a crash.\n"
                        "\n"
                        "SIGINT (Ctrl+C), SIGTERM and SIGHUP stop --apply, --undo, --redo and --finish\n"
                        "between two renames, never halfway through a swap: standard error says how far\n"
                        "the batch got (--undo takes it back), then the program ends by that signal, so\n"
                        "the shell sees exit status 130, 143 or 129. A reader that stops early\n"
                        "(--apply -v | head) never stops a batch: the write error is said once on\n"
                        "standard error and the exit status is 1.\n"
                        "\n"
                        "With replaceRegexPref (Replace) or removeRegexPref (Remove) true, the search text\n"
                        "is a regular expression, matched without regard to case; in the replacement,\n"
                        "\\0 is the match, \\1 to \\9 its groups and \\\\ a backslash. A pattern that does\n"
                        "not compile is a usage error. A name on which the pattern needs too many steps\n"
                        "is left as it is and named on standard error.\n"
                        "\n"
                        "The defaults of a first run leave every text field empty, the Number tab's\n"
                        "startNumPref, incrementNumPref and preceedFieldPref included; they are used as\n"
                        "they are (an empty number reads as 0). For numbering from 1 in steps of 1, give\n"
                        "for example: --set startNumPref=1 --set incrementNumPref=1\n"
                        "\n"
                        "Fields:\n")
             .arg(QLatin1String(batch::journalFolderName))
             .arg(batch::keptJournals) +
         fieldNames() +
         QCoreApplication::translate(
             "qf::cli", "    lastCheckedVersion nextVersionCheckTime (the version check's; accepted,\n"
                        "    and without effect here)\n"
                        "\n"
                        "Exit status: 0 done; 1 some renames were refused (each named on standard\n"
                        "error), or for --undo, --redo and --finish some items were skipped or there\n"
                        "was nothing to do; 2 a usage error, nothing renamed; 130, 143 or 129 the batch\n"
                        "was stopped by SIGINT, SIGTERM or SIGHUP.\n"));
}

int run(const QStringList& args, QTextStream& out, QTextStream& err)
{
  QList<QByteArray> bytes;
  bytes.reserve(args.size());
  for (const QString& arg : args)
    bytes << QFile::encodeName(arg);
  return run(bytes, out, err);
}

int run(const QList<QByteArray>& args, QTextStream& out, QTextStream& err)
{
  return run(args, out, err, false);
}

int run(const QList<QByteArray>& args, QTextStream& out, QTextStream& err, bool outIsTerminal)
{
  // No picture is sure to show on a terminal: names show their hidden characters as plain escapes.
  text::setGlyphCheck([](char32_t) { return false; });
  outputIsTerminal = outIsTerminal;
  const CliOptions o = CliOptions::parse(args);
  if (!o.error.isEmpty()) {
    err << programName << ": " << o.error << '\n'
        << QCoreApplication::translate("qf::cli", "Try '%1 --help' for more.").arg(QLatin1String(programName))
        << '\n';
    err.flush();
    return UsageError;
  }
  if (o.help) {
    out << usageText();
    out.flush();
    return Success;
  }
  if (o.version) {
    out << programName << ' ' << build::shortVersion << '\n';
    out.flush();
    return Success;
  }
  if (o.wordsOf) {
    QStringList words = optionWords(*o.wordsOf);
    if (*o.wordsOf == u"--preset")
      for (const PresetStore::Preset& preset : PresetStore().list())
        words << preset.name;
    for (const QString& word : words)
      out << word << '\n';
    out.flush();
    return Success;
  }
  const QChar rowEnd = o.nullRows ? QChar(u'\0') : QChar(u'\n');
  if (o.listPresets) {
    for (const PresetStore::Preset& preset : PresetStore().list()) {
      out << preset.name;
      if (o.verbose)
        out << '\t' << preset.path;
      out << rowEnd;
    }
    const int code = outputWritten(out, err, Success);
    err.flush();
    return code;
  }

  if (o.journalCommand != CliOptions::JournalCommand::None)
    return journalCommand(o, out, err);

  RenameSettings settings;
  ItemList items;
  std::vector<ChainStep> steps;
  try {
    settings = baseSettings(o);
    const GivenRules given = givenRules(o, settings);
    // What a file holds that this version does not understand: a preview says so and goes on
    // without it, a rename never guesses. A popup row out of its popup is no newer version's: a
    // preview that showed names for it would show names no rename makes, so it is refused alike.
    bool refuse = false;
    for (size_t i = 0; i < given.notes.size(); ++i) {
      const bool stops = given.noteStopsApply[i];
      if (o.apply && !stops)
        continue;
      refuse = refuse || o.apply || (stops && given.notes[i].kind == RulesNote::OutOfRange);
      err << programName << ": " << given.notes[i].message << '\n';
    }
    if (refuse)
      throw UsageFailure{QCoreApplication::translate(
          "qf::cli", "--apply runs only rules this version understands, with rows their popups have; "
                     "nothing renamed")};
    if (o.printRules) {
      out << QString::fromUtf8(rulesText(given.chain));
      const int code = outputWritten(out, err, Success);
      err.flush();
      return code;
    }
    if (o.scope)
      settings.renameOptionsPref = *o.scope;
    if (settings.renameOptionsPref < 0 || settings.renameOptionsPref > lastFolderScope)
      throw UsageFailure{QCoreApplication::translate(
                             "qf::cli", "the settings' renameOptionsPref is %1; give --scope 0, 1 or 2")
                             .arg(settings.renameOptionsPref)};
    steps = chainSteps(given.chain, settings);
    if (steps.empty())
      throw UsageFailure{QCoreApplication::translate("qf::cli", "no rule given is enabled: nothing to do")};
    // A pattern that does not compile would rename nothing: say why instead.
    for (const ChainStep& step : steps) {
      const OperationInfo& operation = *findOperation(step.tab);
      if (operation.patternCheck) {
        if (const PatternCheck pattern = operation.patternCheck(step.settings); !pattern.ok)
          throw UsageFailure{
              QCoreApplication::translate("qf::cli", "the regular expression %1 does not compile: %2")
                  .arg(quoted(step.settings.*operation.patternField), pattern.message())};
      }
    }
    items = itemsFromPaths(o.paths);
  } catch (const UsageFailure& failure) {
    err << programName << ": " << failure.message << '\n';
    err.flush();
    return UsageError;
  }

  if (o.sort)
    sortItems(items, *o.sort, o.descending);

  // One walk gives the listed items' new names and, under scopes 1 and 2, the renames inside the
  // listed folders: the plan an apply carries out. The preview lists the names even where the
  // button renames nothing (buttonRenames).
  // A chain of rules is one walk too: only its last names reach the plan.
  batch::Plan plan;
  std::vector<ItemSteps> trace;
  ChainOutcome outcome;
  if (!o.apply || chainRenames(steps)) {
    // The preview's rows name the items as they were given; an apply needs only the names.
    batch::PlanBuilder builder(plan,
                               o.apply ? batch::PlanBuilder::Keep::NoItems : batch::PlanBuilder::Keep::Items);
    outcome = runChain(steps, items, builder, {}, o.steps ? &trace : nullptr);
  }
  // One rule's guard holds its tab quietly, as ever; in a chain the rule that holds it is named.
  if (outcome.held() && steps.size() > 1) {
    const ChainStep& step = steps[size_t(outcome.heldBy)];
    err << programName << ": "
        << QCoreApplication::translate("qf::cli", "rule %1 (%2) has nothing to do yet (no text to find): the "
                                                  "rules rename nothing")
               .arg(step.rule + 1)
               .arg(findOperation(step.tab)->captionText())
        << '\n';
  }
  // Names a regular expression could not be applied to: named on standard error, left as they are.
  // The preview names those of the listed items, whose rows they would have been.
  qsizetype refused = 0;
  for (const batch::Unnamed& u : plan.unnamed) {
    if (u.inside && !o.apply)
      continue;
    ++refused;
    err << programName
        << (o.apply ? QCoreApplication::translate("qf::cli", ": cannot rename ")
                    : QCoreApplication::translate("qf::cli", ": no new name for "))
        << quotedName(u.item->nativePath()) << ": " << u.reason << '\n';
  }

  if (!o.apply) {
    // What the disk would refuse, from the same plan an apply makes.
    batch::judge(plan);
    const bool inside =
        entersFolders(settings.renameOptionsPref) &&
        std::any_of(items.begin(), items.end(), [](const ItemRef& item) { return item->isDirectory(); });
    QStringList rows;
    for (const ItemSteps& item : trace) {
      if (item.why == RenameError::Vanished || item.why == RenameError::NotListed ||
          item.why == RenameError::ContentsOnly)
        continue;
      if (item.place == ItemPlace::Listed || o.verbose)
        out << outName(stepsRow(item, o.verbose)) << rowEnd;
    }
    for (qsizetype i = 0; i < qsizetype(plan.renames.size()); ++i) {
      const batch::PlannedRename& r = plan.renames[size_t(i)];
      if (!r.inside) {
        rows << r.newName;
        if (!o.steps)
          out << outName(o.verbose ? verboseRow(r.item->nativePath(), r.newName) : r.newName) << rowEnd;
      } else if (o.verbose && !o.steps && r.verdict == batch::Verdict::Rename) {
        // The renames inside the folders go between the listed items' rows where the batch makes
        // them, so the lines are those --apply -v prints when the disk refuses nothing.
        out << outName(verboseRow(plan.oldPath(i), r.newName)) << rowEnd;
      }
    }
    out.flush();
    if (containsDuplicates(rows))
      err << QCoreApplication::translate(
                 "qf::cli",
                 "These settings will result in duplicate file names. Some files will not be renamed.")
          << '\n';
    qsizetype diskRefused = 0;
    for (const batch::PlannedRename& r : plan.renames)
      if (r.verdict == batch::Verdict::Refused && chainRenames(steps)) {
        err << programName << QCoreApplication::translate("qf::cli", ": would not rename ")
            << quotedName(plan.oldPath(&r - plan.renames.data()))
            << QCoreApplication::translate("qf::cli", " to ") << quotedName(r.newName) << ": "
            << reasonText(r.refusal) << '\n';
        diskRefused += r.refusal.error == RenameError::DiskNameRule;
      }
    diskRulesLine(diskRefused, err);
    if (inside)
      err << batch::insideCountLine(batch::countInside(plan), QLocale::c()) << '\n';
    err.flush();
    return Success;
  }

  batch::RunHooks hooks;
  // Only -v after a cancelled batch looks at what was moved.
  hooks.recordMoves = o.verbose;
  const StopSignals stopSignals;
  hooks.cancelRequested = [] { return StopSignals::caught() != 0; };
  const batch::BatchReport report = batch::runBatch(plan, batch::JournalStore(), hooks);
  if (!report.error.isEmpty()) {
    err << programName << ": " << report.error << '\n';
    err.flush();
    return SomeRefused;
  }
  reportRefusals(report, QT_TRANSLATE_NOOP("qf::cli", "cannot rename"), err);
  diskRulesLine(std::count_if(report.refused.begin(), report.refused.end(),
                              [](const batch::Outcome& r) { return r.result.error == RenameError::DiskNameRule; }),
                err);
  if (o.verbose) {
    QSet<QByteArray> failed;
    for (const batch::Outcome& r : report.refused)
      failed.insert(native::joined(r.folder, r.from));
    QSet<QByteArray> made;
    if (report.cancelled)
      for (const auto& [from, to] : report.moved)
        made.insert(from);
    for (qsizetype i = 0; i < qsizetype(plan.renames.size()); ++i) {
      const batch::PlannedRename& r = plan.renames[size_t(i)];
      const QByteArray oldPath = plan.oldPath(i);
      if (r.verdict == batch::Verdict::Rename && !failed.contains(oldPath) &&
          (!report.cancelled || made.contains(oldPath)))
        out << outName(verboseRow(oldPath, r.newName)) << rowEnd;
    }
  }
  const int code = outputWritten(out, err, report.refused.empty() && refused == 0 ? Success : SomeRefused);
  if (report.cancelled)
    err << programName << ": "
        << QCoreApplication::translate("qf::cli", "cancelled: %1").arg(cancelledText(false, report)) << '\n';
  err.flush();
  return report.cancelled ? std::max(code, int(SomeRefused)) : code;
}

} // namespace qf::cli
