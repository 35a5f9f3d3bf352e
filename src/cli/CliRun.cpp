// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliRun.h"

#include "BuildInfo.h"
#include "batch/Batch.h"
#include "batch/PreviewPlan.h"
#include "cli/CliHelp.h"
#include "cli/CliHistory.h"
#include "cli/CliNames.h"
#include "cli/CliOptions.h"
#include "cli/CliOutput.h"
#include "cli/ShortOptions.h"
#include "cli/StopSignals.h"
#include "itemlist/Duplicates.h"
#include "itemlist/ItemSort.h"
#include "itemlist/Operations.h"
#include "platform/FolderItem.h"
#include "platform/NativeName.h"
#include "rename/PatternReplacer.h"
#include "rename/Renamer.h"
#include "rename/Tags.h"
#include "rules/ChainRun.h"
#include "rules/RenameRun.h"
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
#include <optional>

#include <sys/stat.h>

namespace qf::cli {

namespace {

// Whether standard output is a terminal: then a person reads the names there and they are shown as
// on standard error; for a pipe or a file they stay the bytes a script reads.
bool outputIsTerminal = false;

QString outName(const QString& name)
{
  return outputIsTerminal ? text::shownName(name) : name;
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

// Each row of standard output ends with NUL under -0, else with a line feed.
QChar rowEndOf(const CliOptions& o)
{
  return o.nullRows ? QChar(u'\0') : QChar(u'\n');
}

// The answers that need neither a rule nor a PATH: --help, --version, --words and --list-presets.
// Nothing when the run asks none of them.
std::optional<int> answerAlone(const CliOptions& o, QTextStream& out, QTextStream& err)
{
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
  if (o.listTags) {
    // One tag a row: the tag, what it stands for (with the submenus that hold it), an example.
    for (const TagInfo& info : tagVocabulary) {
      QString meaning = QCoreApplication::translate("qf::Tags", info.menuText.data());
      QStringList menus;
      for (const TagSubmenu& submenu : tagSubmenus)
        if (info.menus & submenu.menu)
          menus << QCoreApplication::translate("qf::Tags", submenu.caption.data());
      if (!menus.isEmpty())
        meaning = menus.join(QStringLiteral(", ")) + QStringLiteral(": ") + meaning;
      out << QLatin1StringView(info.tag.data(), qsizetype(info.tag.size())) << '\t' << meaning << '\t'
          << QString::fromUtf8(tagExample(info).data(), qsizetype(tagExample(info).size())) << rowEndOf(o);
    }
    const int code = outputWritten(out, err, Success);
    err.flush();
    return code;
  }
  if (o.listPresets) {
    for (const PresetStore::Preset& preset : PresetStore().list()) {
      out << preset.name;
      if (o.verbose)
        out << '\t' << preset.path;
      out << rowEndOf(o);
    }
    const int code = outputWritten(out, err, Success);
    err.flush();
    return code;
  }
  return std::nullopt;
}

// What a file holds that this version does not understand: a preview says so and goes on
// without it, a rename never guesses. A popup row out of its popup is no newer version's: a
// preview that showed names for it would show names no rename makes, so it is refused alike.
void reportNotes(const CliOptions& o, const GivenRules& given, QTextStream& err)
{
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
}

// The rules' steps over the run's settings, which take the run's folder scope first.
std::vector<ChainStep> ruleSteps(const CliOptions& o, const GivenRules& given, RenameSettings& settings)
{
  if (o.scope)
    settings.renameOptionsPref = *o.scope;
  if (settings.renameOptionsPref < 0 || settings.renameOptionsPref > lastFolderScope)
    throw UsageFailure{QCoreApplication::translate(
                           "qf::cli", "the settings' renameOptionsPref is %1; give --scope 0, 1 or 2")
                           .arg(settings.renameOptionsPref)};
  std::vector<ChainStep> steps = chainSteps(given.chain, settings);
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
  return steps;
}

// What a run renames: the run's settings, the steps of its rules, and the items in their order.
struct Prepared {
  RenameSettings settings;
  std::vector<ChainStep> steps;
  ItemList items;
  PassHooks hooks; // the walk's; names given as text hand it the listings their lines came from
};

// The walk of the rules over the items: the plan, and for --steps each item's names on the way.
struct Walk {
  batch::Plan plan;
  std::vector<ItemSteps> trace;
};

// One walk gives the listed items' new names and, under scopes 1 and 2, the renames inside the
// listed folders: the plan an apply carries out. A chain of rules is one walk too: only its last
// names reach the plan.
void walkTheRules(const CliOptions& o, Prepared& prepared, Walk& walk, QTextStream& err)
{
  const std::vector<ChainStep>& steps = prepared.steps;
  const RenameRun run(steps);
  qsizetype heldStep = -1;
  if (o.apply) {
    walk.plan = run.plan(prepared.items, prepared.hooks, &heldStep);
  } else {
    // The preview's rows name the items as they were given: its plan keeps them. It lists the names
    // even where the button renames nothing (buttonRenames).
    batch::PlanBuilder builder(walk.plan, batch::PlanBuilder::Keep::Items);
    heldStep = run.walk(prepared.items, builder, prepared.hooks, o.steps ? &walk.trace : nullptr);
  }
  // One rule's guard holds its tab quietly, as ever; in a chain the rule that holds it is named.
  if (heldStep >= 0 && steps.size() > 1) {
    const ChainStep& step = steps[size_t(heldStep)];
    err << programName << ": "
        << QCoreApplication::translate("qf::cli", "rule %1 (%2) has nothing to do yet (no text to find): the "
                                                  "rules rename nothing")
               .arg(step.rule + 1)
               .arg(findOperation(step.tab)->captionText())
        << '\n';
  }
  // Names a regular expression could not be applied to: named on standard error, left as they are.
  // The preview names those of the listed items, whose rows they would have been.
  for (const batch::Unnamed& u : walk.plan.unnamed) {
    if (u.inside && !o.apply)
      continue;
    err << programName
        << (o.apply ? QCoreApplication::translate("qf::cli", ": cannot rename ")
                    : QCoreApplication::translate("qf::cli", ": no new name for "))
        << quotedName(u.item->nativePath()) << ": " << u.reason << '\n';
  }
}

// The preview: the rows on standard output, and on standard error what the batch would refuse and
// what it would do inside the listed folders.
int showPreview(const CliOptions& o, Prepared& prepared, Walk& walk, QTextStream& out, QTextStream& err)
{
  const RenameSettings& settings = prepared.settings;
  const ItemList& items = prepared.items;
  const std::vector<ChainStep>& steps = prepared.steps;
  const std::vector<ItemSteps>& trace = walk.trace;
  batch::Plan& plan = walk.plan;
  const QChar rowEnd = rowEndOf(o);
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
      const QString newName = batch::Plan::newNameOf(r);
      rows << newName;
      if (!o.steps)
        out << outName(o.verbose ? verboseRow(r.item->nativePath(), newName) : newName) << rowEnd;
    } else if (o.verbose && !o.steps && r.verdict == batch::Verdict::Rename) {
      // The renames inside the folders go between the listed items' rows where the batch makes
      // them, so the lines are those --apply -v prints when the disk refuses nothing.
      out << outName(verboseRow(plan.oldPath(i), batch::Plan::newNameOf(r))) << rowEnd;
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
      refusalLine(err, QCoreApplication::translate("qf::cli", ": would not rename "),
                  plan.oldPath(&r - plan.renames.data()), batch::Plan::newNameOf(r), plan.refusalOf(r));
      diskRefused += plan.refusalOf(r).error == RenameError::DiskNameRule;
    }
  diskRulesLine(diskRefused, err);
  if (inside)
    err << batch::insideCountLine(batch::countInside(plan), QLocale::c()) << '\n';
  err.flush();
  return Success;
}

// --apply: the plan carried out as one batch, its refusals on standard error and, under -v, the
// renames made on standard output.
int applyPlan(const CliOptions& o, Walk& walk, QTextStream& out, QTextStream& err)
{
  batch::Plan& plan = walk.plan;
  const QChar rowEnd = rowEndOf(o);
  batch::RunHooks hooks;
  // Only -v after a cancelled batch looks at what was moved.
  hooks.recordMoves = o.verbose;
  const StopSignals stopSignals;
  hooks.cancelRequested = [] { return StopSignals::caught() != 0; };
  const RenameRun::Applied applied = RenameRun::apply(plan, batch::JournalStore(), hooks);
  const batch::BatchReport& report = applied.report;
  if (!report.error.isEmpty()) {
    err << programName << ": " << report.error << '\n';
    err.flush();
    return SomeRefused;
  }
  // The names the walk could not compute were said as the walk met them.
  reportRefusals(report, QT_TRANSLATE_NOOP("qf::cli", "cannot rename"), err, applied.unnamed);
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
        out << outName(verboseRow(oldPath, batch::Plan::newNameOf(r))) << rowEnd;
    }
  }
  const int code = outputWritten(out, err, report.refused.empty() ? Success : SomeRefused);
  if (report.cancelled)
    err << programName << ": "
        << QCoreApplication::translate("qf::cli", "cancelled: %1").arg(cancelledText(false, report)) << '\n';
  err.flush();
  return report.cancelled ? std::max(code, int(SomeRefused)) : code;
}

// --edit, --names-from, --pairs and --print-names: the items' lines, and the names read back made
// one batch as an operation's names are.
int runGivenNames(const CliOptions& o, QTextStream& out, QTextStream& err)
{
  Prepared prepared;
  try {
    prepared.settings = baseSettings(o);
    if (o.scope)
      prepared.settings.renameOptionsPref = *o.scope;
    if (prepared.settings.renameOptionsPref < 0 || prepared.settings.renameOptionsPref > lastFolderScope)
      throw UsageFailure{QCoreApplication::translate(
                             "qf::cli", "the settings' renameOptionsPref is %1; give --scope 0, 1 or 2")
                             .arg(prepared.settings.renameOptionsPref)};
    std::shared_ptr<const GivenNames> given;
    if (o.pairsFile) {
      Pairs pairs = readPairs(o);
      prepared.items = std::move(pairs.items);
      given = std::move(pairs.given);
    } else {
      prepared.items = itemsFromPaths(o.paths);
      if (o.sort)
        sortItems(prepared.items, *o.sort, o.descending);
      auto listings = std::make_shared<names::Listings>();
      const std::vector<names::NameLine> lines =
          names::nameLines(prepared.items, prepared.settings.renameOptionsPref, *listings);
      prepared.hooks.children = names::listedBefore(listings);
      if (o.printNames) {
        printNames(o, lines, out);
        const int code = outputWritten(out, err, Success);
        err.flush();
        return code;
      }
      given = readNames(o, lines);
    }
    ChainStep step;
    step.settings = prepared.settings;
    step.given = std::move(given);
    prepared.steps = {std::move(step)};
  } catch (const UsageFailure& failure) {
    err << programName << ": " << failure.message << '\n';
    err.flush();
    return UsageError;
  } catch (const NamesFailure& failure) {
    err << programName << ": " << failure.message << '\n';
    err.flush();
    return UsageError;
  }
  Walk walk;
  walkTheRules(o, prepared, walk, err);
  walk.plan.namesGivenWhole = true;
  return o.apply ? applyPlan(o, walk, out, err) : showPreview(o, prepared, walk, out, err);
}

} // namespace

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
  if (const std::optional<int> answered = answerAlone(o, out, err))
    return *answered;

  if (o.journalCommand())
    return journalCommand(o, out, err);

  if (o.namesGiven() || o.printNames)
    return runGivenNames(o, out, err);

  Prepared prepared;
  try {
    prepared.settings = baseSettings(o);
    const GivenRules given = givenRules(o, prepared.settings);
    reportNotes(o, given, err);
    if (o.printRules) {
      out << QString::fromUtf8(rulesText(given.chain));
      const int code = outputWritten(out, err, Success);
      err.flush();
      return code;
    }
    prepared.steps = ruleSteps(o, given, prepared.settings);
    prepared.items = itemsFromPaths(o.paths);
  } catch (const UsageFailure& failure) {
    err << programName << ": " << failure.message << '\n';
    err.flush();
    return UsageError;
  }

  if (o.sort)
    sortItems(prepared.items, *o.sort, o.descending);

  Walk walk;
  walkTheRules(o, prepared, walk, err);
  return o.apply ? applyPlan(o, walk, out, err) : showPreview(o, prepared, walk, out, err);
}

} // namespace qf::cli
