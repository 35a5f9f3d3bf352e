// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliHelp.h"

#include "batch/JournalStore.h"
#include "cli/ShortOptions.h"
#include "settings/Preferences.h"

#include <QCoreApplication>
#include <QStringList>

namespace qf::cli {

namespace {

// Builds the list under "Fields:". Every name of settingsFields and then of extraSettingsFields
// goes in that order, each after one space, packed into lines that begin with three spaces and
// close before they would pass 78 characters. A name is never split across lines. Every line, the
// last included, ends in a newline.
QString fieldNames()
{
  // lines collects the finished lines, each with its newline; line is the one still being filled
  // and always starts from the three-space indent.
  QString lines;
  QString line = QStringLiteral("   ");
  // Captures both strings by reference, so each call either extends the current line or closes it
  // into lines first.
  const auto add = [&lines, &line](const SettingsField& field) {
    const QString name = QString::fromLatin1(field.name.data(), qsizetype(field.name.size()));
    // The 1 counts the space written before the name. For example, a line of 72 characters and a
    // 7-character name give 72 + 1 + 7 = 80 > 78, so the line is closed and the name starts a new
    // one at column 4.
    if (line.size() + 1 + name.size() > 78) {
      lines += line + QLatin1Char('\n');
      line = QStringLiteral("   ");
    }
    // Reached after any close, so the name always lands on line, the fresh line included.
    line += QLatin1Char(' ') + name;
  };
  // The built-in fields come first, the extra ones after, both in their arrays' order.
  for (const SettingsField& field : settingsFields)
    add(field);
  for (const SettingsField& field : extraSettingsFields)
    add(field);
  // The last line is added even when partly filled. With no fields at all, the result is the bare
  // indent and a newline. Staying under 78 columns means wrappedHelp leaves these lines alone.
  return lines + line + QLatin1Char('\n');
}

// The longest line wrappedHelp lets through; a line of exactly 79 characters is kept whole.
constexpr qsizetype helpColumns = 79;

// The help for an 80-column terminal in every language: a line longer than 79 characters goes on
// in a line of its own from its last space that fits, indented as the line was (an option's text
// in its column).
QString wrappedHelp(const QString& text)
{
  // Holds the output lines, whole or cut, joined again at the end.
  QStringList lines;
  // Each line between the text's own newlines is wrapped separately, so blank lines and existing
  // breaks stay where they are. line is a copy, because the loop cuts its head off as it goes.
  for (QString line : text.split(u'\n')) {
    // The remainder of a cut line comes round again, so one long line can become several.
    while (line.size() > helpColumns) {
      qsizetype indent = 0;
      // Leading spaces of what is left of the line, counted afresh on each round. A continuation
      // starts with its indent, so it keeps that indent.
      while (indent < line.size() && line[indent] == u' ')
        ++indent;
      // An option's line ("  --sort KEY   text") goes on in its text's column.
      if (indent > 0 && indent < line.size() && line[indent] == u'-') {
        // The text column is where the first two-space gap after the option ends. In "  --sort KEY
        // first sort", the gap begins after KEY, and column moves over every space to where
        // "first" starts. gap > 0 rules out a line with no such gap (indexOf gives -1), which
        // keeps only its leading spaces.
        const qsizetype gap = line.indexOf(QLatin1String("  "), indent);
        if (gap > 0) {
          qsizetype column = gap;
          while (column < line.size() && line[column] == u' ')
            ++column;
          indent = column;
        }
      }
      // The last space at position 79 or before, so line.left(cut) holds at most 79 characters.
      // The space itself is dropped at the cut.
      const qsizetype cut = line.lastIndexOf(u' ', helpColumns);
      // A line with no space past its indent within the width, such as one long word or path, is
      // kept whole and overlong rather than cut mid-word. The break also stops a loop that could
      // not shorten the line.
      if (cut <= indent)
        break;
      // The part before the space, at most 79 characters.
      lines << line.left(cut);
      // The rest goes on after indent spaces. An option's text resumes in its own column, for
      // example 22 spaces for the "--sort" line above, and any other line at its own indentation.
      // If it is still too long, the next round cuts it again.
      line = QString(indent, u' ') + line.mid(cut + 1);
    }
    // Whatever is left is short enough, or could not be cut.
    lines << line;
  }
  // Joining with newlines restores the breaks split removed. A text ending in a newline yields a
  // last empty piece, so the trailing newline survives.
  return lines.join(u'\n');
}

} // namespace

// The whole help text. It is made of several translated blocks, the short options' help from
// shortOptionsHelp and the field list from fieldNames, concatenated in that order. The result is
// then passed once through wrappedHelp, so a translation longer than the English still fits 79
// columns. Each translate call is one string for the translators under the "qf::cli" context.
QString usageText()
{
  // The two .arg calls apply to the result of the fourth translate call alone, the block that ends
  // in "Fields:". Its %1 becomes journalFolderName in both paths, and %2 the count keptJournals.
  // They run before the concatenation, so no other block's text is scanned for placeholders.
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
                        "  --list-tags         print every file-attribute tag, what it stands for and an\n"
                        "                      example of its value, separated by tabs\n"
                        "  --print-rules       write the rules given as a rules file to standard output\n"
                        "                      and rename nothing\n"
                        "  --steps             preview each item's names through the rules, joined by\n"
                        "                      \" -> \", one line per item\n"
                        "A rule that a file gives and this version does not understand is left out of a\n"
                        "preview with a warning naming FILE:LINE, and --apply refuses it.\n") +
         QCoreApplication::translate(
             "qf::cli", "\n"
                        "Names given as text, one item a line (no operation, no --then):\n"
                        "  --edit              write the items' names to a file, open it in $VISUAL,\n"
                        "                      else $EDITOR, else vi, and take line i as item i's new\n"
                        "                      name; with --names-from FILE the editor starts from it\n"
                        "  --names-from FILE   take the new names from FILE, one per line in the item\n"
                        "                      order (- reads standard input)\n"
                        "  --pairs FILE        lines of OLD, a tab and NEW: OLD a path, NEW a name or a\n"
                        "                      path in OLD's folder; the items are the OLD paths\n"
                        "  --print-names       write the items' names in this form and rename nothing\n"
                        "Under --scope 1 and 2 the items inside listed folders have lines too, as paths\n"
                        "from their listed folder, and only their last part may change. In a line \\\\ is\n"
                        "a backslash, \\n a line feed, \\t a tab and \\xHH any other byte; with -0 the\n"
                        "lines end in NUL and hold the names as they are. An unchanged line leaves its\n"
                        "item alone. A count of lines other than the items', an empty line or a failed\n"
                        "editor is a usage error; the edited file is kept and named.\n"
                        "For example, after any program edited the list:\n"
                        "  quillfern-cli --print-names *.jpg > list\n"
                        "  quillfern-cli --apply --names-from list *.jpg\n") +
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

} // namespace qf::cli
