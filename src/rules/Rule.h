// SPDX-License-Identifier: GPL-3.0-or-later
// A rule is one operation with its own fields and an enabled flag; a chain is the rules in the
// order they run. Fields are kept as --set keeps them (name and text), so a rule holds exactly
// what was given to it and a field this version does not know survives until it is written back.
#pragma once

#include "itemlist/Operations.h"
#include "settings/RenameSettings.h"

#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace qf {

struct RuleField {
  QString name;  // the --set name
  QString value; // the text --set would be given
  // A line of a rules file that names no field of this version (or that is no field line at all),
  // kept as it was read so that writing the file back keeps it.
  QString unknownLine;

  bool known() const { return unknownLine.isEmpty(); }
  bool operator==(const RuleField&) const = default;
};

struct Rule {
  OperationTab operation = ReplaceTab;
  bool enabled = true;
  std::vector<RuleField> fields; // in order; a later field of the same name wins, as with --set
  // A rule line this version does not understand (a newer operation), kept as it was read. Such a
  // rule never runs, and its fields are all kept as lines.
  QString unknownOperationLine;
  // Read from a file of a later minor version of the format: what it does not understand may be
  // that version's, where in a file of this version it is a typing error.
  bool fromNewerFormat = false;

  // Sets a field of the settings block, replacing every earlier value of it.
  void set(std::string_view name, const QString& value);
  // The field's value as the rule gives it; nullopt when the rule leaves it to the base settings.
  std::optional<QString> value(std::string_view name) const;
  // Takes the value of one field from a settings block (the window's tab as a new rule).
  void take(const RenameSettings& block, const SettingsField& field);

  // Whether this version can run the rule: it knows the operation and every field.
  bool understood() const;
  // Whether every popup field names a row its popup has.
  bool rowsInRange() const;

  // Where a rule was read from is no part of what it is.
  bool operator==(const Rule& other) const
  {
    return operation == other.operation && enabled == other.enabled && fields == other.fields &&
           unknownOperationLine == other.unknownOperationLine;
  }
};

using Chain = std::vector<Rule>;

// The settings one rule's pass runs with: the run's base settings, then the rule's fields in their
// order. The run's own fields (scope, start tab, persistence mode) stay the base's: a rule never
// widens what gets renamed.
RenameSettings settingsFor(const RenameSettings& base, const Rule& rule);

// Whether a field is the run's rather than a rule's.
bool isRunField(std::string_view name);

// The highest row of a popup field (every popup starts at row 0); nullopt for a field that is no popup.
std::optional<qint64> highestPopupRow(std::string_view name);
// Whether a value is outside the rows of its popup field; false for every field that is no popup.
bool outsidePopup(const SettingsField& field, const QString& value);

// The operation the command line names by its word ("replace", "prefix-suffix", … "number").
const OperationInfo* findOperationByName(QStringView cliName);

} // namespace qf
