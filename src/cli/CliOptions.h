// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of quillfern-cli, parsed but not yet acted on.
#pragma once

#include "batch/BatchKind.h"
#include "itemlist/ItemSort.h"
#include "settings/RenameSettings.h"

#include <QString>
#include <QStringList>

#include <cstddef>

#include <optional>
#include <utility>
#include <vector>

namespace qf::cli {

// One rule of the command line: the options between two --then, or the rules a rules file or a
// preset gives in their place.
struct RuleOptions {
  std::vector<std::pair<const SettingsField*, QString>> sets; // in the order given, shorthands merged
  std::optional<qint64> tab;
  QString rulesFile; // --rules FILE
  QString preset;    // --preset NAME
  bool saved() const { return !rulesFile.isEmpty() || !preset.isEmpty(); }
};

class CliOptions {
public:
  // Reads the arguments after the program's name. On a usage error, error says what is wrong.
  static CliOptions parse(const QStringList& args);
  // The same from the arguments' own bytes: PATH arguments are kept as they are, never decoded.
  static CliOptions parse(const QList<QByteArray>& args);

  QString error;
  bool help = false;
  bool version = false;
  // --words OPTION: the words OPTION takes, for the shell's completion; not in --help.
  std::optional<QString> wordsOf;

  QString settingsFile; // empty: the defaults of a first run
  // The rules in the order they run; one unless --then, --rules or --preset was given.
  std::vector<RuleOptions> rules;
  bool chained = false; // --then, --rules or --preset was given
  // The first rule's fields and tab, which are the whole run's without --then.
  std::vector<std::pair<const SettingsField*, QString>> sets;
  std::optional<qint64> tab;
  // --set renameOptionsPref=…: the run's, wherever it stands.
  std::vector<QString> scopeSets;
  std::optional<qint64> scope;
  std::optional<SortField> sort;
  bool descending = false;
  bool apply = false;
  bool verbose = false;  // "old -> new" rows in place of the plain ones
  bool nullRows = false; // rows end with NUL instead of a line feed
  // What to do with the journal of batches instead of renaming, at most one of them: list the
  // batches (--history), or act on one (--undo, --redo, --finish).
  bool history = false;
  std::optional<batch::BatchKind> act;
  bool journalCommand() const { return history || act.has_value(); }
  std::optional<qint64> undoNumber;                    // --undo N: that batch, not the newest
  bool listPresets = false;                            // --list-presets
  bool listTags = false;                               // --list-tags
  // New names given whole rather than by an operation: typed in an editor (--edit, starting from
  // --names-from's lines when both are given), read from a list (--names-from FILE, "-" standard
  // input), or as pairs of old path and new name (--pairs FILE); --print-names writes the names.
  bool edit = false;
  std::optional<QString> namesFrom;
  std::optional<QString> pairsFile;
  bool printNames = false;
  bool namesGiven() const { return edit || namesFrom || pairsFile; }
  bool printRules = false;                             // --print-rules
  bool steps = false;                                  // --steps: every item's names through the rules
  QList<QByteArray> paths;                             // native bytes
  std::vector<std::pair<QString, QString>> recordSets; // --set of the record's own fields (version check)
};

} // namespace qf::cli
