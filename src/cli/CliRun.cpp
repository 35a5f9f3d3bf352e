#include "cli/CliRun.h"

#include "BuildInfo.h"
#include "cli/CliOptions.h"
#include "itemlist/Duplicates.h"
#include "itemlist/ItemSort.h"
#include "itemlist/PreviewDispatch.h"
#include "platform/FolderItem.h"
#include "rename/PatternReplacer.h"
#include "rename/Renamer.h"
#include "settings/Preferences.h"

#include <QFile>
#include <QFileInfo>

namespace qf::cli {

namespace {

const char programName[] = "quillfern-cli";

QString quoted(const QString& text)
{
  return QLatin1Char('"') + text + QLatin1Char('"');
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

QString reasonText(const RenameResult& result)
{
  if (!result.reason.isEmpty())
    return result.reason;
  switch (result.error) {
  case RenameError::None: return QStringLiteral("renamed");
  case RenameError::InvalidName: return QStringLiteral("the new name is not a valid name");
  case RenameError::Exists: return QStringLiteral("an item of that name already exists");
  case RenameError::TooLong: return QStringLiteral("the new name is too long");
  case RenameError::Permission: return QStringLiteral("permission denied");
  case RenameError::Vanished: return QStringLiteral("the item is no longer there");
  case RenameError::UndecodableName: return QStringLiteral("the current name is not valid UTF-8");
  case RenameError::NotSupported: return QStringLiteral("the file system cannot rename it safely");
  case RenameError::Other: break;
  }
  return QStringLiteral("the rename failed");
}

struct UsageFailure {
  QString message;
};

// The settings the operation runs with: a preferences file or the first-run defaults, then --set.
RenameSettings startingSettings(const CliOptions& o)
{
  preferenceClass record;
  record.constructor();
  if (!o.settingsFile.isEmpty()) {
    QFile file(o.settingsFile);
    if (!file.open(QIODevice::ReadOnly))
      throw UsageFailure{QStringLiteral("cannot read the settings file %1: %2")
                             .arg(quoted(o.settingsFile), file.errorString())};
    if (!record.load(file))
      throw UsageFailure{QStringLiteral("%1 is not a Quillfern preferences file (its first line is neither "
                                        "\"Quillfern Preference version 1.1\" nor \"... version 1.0\")")
                             .arg(quoted(o.settingsFile))};
  }
  RenameSettings settings = record.settings;
  for (const auto& [field, value] : o.sets)
    readSettingsField(settings, *field, value);
  return settings;
}

ItemList itemsFromPaths(const QStringList& paths)
{
  ItemList items;
  items.reserve(size_t(paths.size()));
  for (const QString& path : paths) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
      throw UsageFailure{QStringLiteral("%1 does not exist").arg(quoted(path))};
    items.push_back(FolderItem::fromPath(path));
  }
  return items;
}

} // namespace

QString usageText()
{
  return QStringLiteral(
             "Usage: quillfern-cli [OPTION]... [--] PATH...\n"
             "Shows the new names one rename operation of Quillfern gives the files and folders\n"
             "PATH... (in this order, repeats allowed), or renames them on disk with --apply.\n"
             "\n"
             "  --settings FILE     start from the settings in FILE (a Quillfern preferences\n"
             "                      file, version 1.0 or 1.1); without it, from the defaults\n"
             "                      of a first run. No preferences file is read otherwise,\n"
             "                      and none is ever written.\n"
             "  --set FIELD=VALUE   then set one field of the settings; VALUE is read as the\n"
             "                      field's line in the file is read: a text whole, an integer\n"
             "                      by its leading number (2.9 is 2, abc is 0), a Boolean true\n"
             "                      exactly when it is \"true\" in any case. Repeatable,\n"
             "                      applied in order.\n"
             "  --tab N             the operation: 0 Replace, 1 Prefix/Suffix, 2 Remove,\n"
             "                      3 Strip Characters, 4 Change Case, 5 Number;\n"
             "                      default: the field defaultTab\n"
             "  --scope N           the folder scope: 0 rename listed items only, 1 rename\n"
             "                      items, folders and folder contents, 2 rename items and\n"
             "                      contents but not folders; default: renameOptionsPref\n"
             "  --sort KEY          first sort the items: name, created, modified, size, type,\n"
             "                      or natural (names with numbers read as numbers: a2\n"
             "                      before a10; letters without regard to case)\n"
             "  --descending        with --sort: the descending sort (largest key first)\n"
             "  --apply             rename on disk; without it, only preview\n"
             "  --help              show this help and exit\n"
             "  --version           show the version and exit\n"
             "\n"
             "The preview prints one new name per line and nothing else. A warning goes to\n"
             "standard error when two new names are equal without regard to case. The contents\n"
             "of folders are renamed (scope 1 and 2) with --apply only; the preview never\n"
             "lists them. A rename never replaces an existing item.\n"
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
         + fieldNames()
         + QStringLiteral("\n"
                          "Exit status: 0 done; 1 some renames were refused (each named on standard\n"
                          "error); 2 a usage error, nothing renamed.\n");
}

int run(const QStringList& args, QTextStream& out, QTextStream& err)
{
  const CliOptions o = CliOptions::parse(args);
  if (!o.error.isEmpty()) {
    err << programName << ": " << o.error << "\nTry '" << programName << " --help' for more.\n";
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

  RenameSettings settings;
  ItemList items;
  qint64 tab = 0;
  try {
    settings = startingSettings(o);
    tab = o.tab.value_or(settings.defaultTab);
    if (tab < 0 || tab > 5)
      throw UsageFailure{QStringLiteral("the settings' defaultTab is %1; give --tab 0 to 5").arg(tab)};
    if (o.scope)
      settings.renameOptionsPref = *o.scope;
    if (settings.renameOptionsPref < 0 || settings.renameOptionsPref > 2)
      throw UsageFailure{QStringLiteral("the settings' renameOptionsPref is %1; give --scope 0, 1 or 2")
                             .arg(settings.renameOptionsPref)};
    // A pattern that does not compile would rename nothing: say why instead.
    const PatternCheck pattern = tab == 0   ? replacePatternCheck(settings)
                                 : tab == 2 ? removePatternCheck(settings)
                                            : PatternCheck{};
    if (!pattern.ok)
      throw UsageFailure{
          QStringLiteral("the regular expression %1 does not compile: %2")
              .arg(quoted(tab == 0 ? settings.oldTextPref : settings.removeFieldPref), pattern.message())};
    items = itemsFromPaths(o.paths);
  } catch (const UsageFailure& failure) {
    err << programName << ": " << failure.message << '\n';
    err.flush();
    return UsageError;
  }

  if (o.sort)
    sortItems(items, *o.sort, o.descending);

  // A name a regular expression could not be applied to: named on standard error, left as it is.
  qsizetype refused = 0;
  const auto refusedName = [&err, &refused, apply = o.apply](const FolderItem& item, const QString& reason) {
    ++refused;
    err << programName << (apply ? ": cannot rename " : ": no new name for ") << quoted(item.path()) << ": "
        << reason << '\n';
  };

  if (!o.apply) {
    PassHooks previewHooks;
    previewHooks.refused = refusedName;
    Renamer renamer(settings, previewHooks);
    StringRows rows;
    runPreviewPass(renamer, items, tab, &rows);
    for (const QString& row : std::as_const(rows.rows))
      out << row << '\n';
    out.flush();
    if (containsDuplicates(rows.rows))
      err << "These settings will result in duplicate file names. Some files will not be renamed.\n";
    err.flush();
    return Success;
  }

  PassHooks hooks;
  hooks.refused = refusedName;
  hooks.renamed = [&err, &refused](const FolderItem&, const QByteArray& oldPath, const QString& newName,
                                   const RenameResult& result) {
    if (result.ok())
      return;
    ++refused;
    err << programName << ": cannot rename " << quoted(QString::fromUtf8(oldPath)) << " to " << quoted(newName) << ": "
        << reasonText(result) << '\n';
  };
  Renamer renamer(settings, hooks);
  runApplyPass(renamer, items, tab);
  out.flush();
  err.flush();
  return refused > 0 ? SomeRefused : Success;
}

} // namespace qf::cli
