// SPDX-License-Identifier: GPL-3.0-or-later
// The options of quillfern-cli named for what they do (--find, --prefix, --number …). Each is a
// shorthand for fields of the settings block; this unit turns them into those fields, in the order
// given, so that they mix with --set and the rest of the program only ever sees fields.
#pragma once

#include "settings/RenameSettings.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace qf::cli {

using FieldSets = std::vector<std::pair<const SettingsField*, QString>>;

class ShortOptions {
public:
  enum class Takes { Nothing, Value };
  // Whether name ("--find", "-f") is one of the shorthands, and whether a value follows it.
  static std::optional<Takes> lookup(const QString& name);
  // The long name of a single-letter alias ("-f" gives "--find", "-h" gives "--help"), else name.
  static QString longName(const QString& name);

  // Reads one shorthand with its value. setsBefore is how many --set came before it, which keeps
  // the command line's order. Returns a usage error, or an empty text.
  QString read(const QString& name, const QString& value, size_t setsBefore);

  // After the last argument: checks the tab and folder scope the shorthands imply against each
  // other and against --tab and --scope, fills them in, and merges the shorthands' fields into
  // sets in the order given. Returns a usage error, or an empty text.
  // severalRules: the call has more than one rule (--then), which the message on two tabs says.
  QString finish(FieldSets& sets, std::optional<qint64>& tab, std::optional<qint64>& scope,
                 bool severalRules = false) const;
  // Whether a shorthand of a rule was given (one that sets fields, not the folder scope).
  bool namesRule() const;

private:
  struct Given {
    QString name;
    QString value;
    size_t setsBefore = 0;
  };
  std::vector<Given> m_given;
};

// The tab named by an operation's name ("replace", "prefix-suffix", … "number").
std::optional<qint64> tabFromName(const QString& name);

// A --set value outside the rows of its field's popup ("nameCasePref=9"), as a usage error; an
// empty text for a value in range and for every field that is not a popup. The preferences file
// stays tolerant: only the command line asks.
QString popupRangeError(const SettingsField& field, const QString& value);

// The words an option takes where they are a fixed list (--tab, --scope, --sort, --case-name,
// --case-ext, --digits), in the order of the rows they name; none for any other option.
QStringList optionWords(const QString& option);

// The lines of --help that describe the shorthands and the output options.
QString shortOptionsHelp();

} // namespace qf::cli
