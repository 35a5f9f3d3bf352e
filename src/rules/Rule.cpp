// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Rule.h"

#include "settings/Preferences.h"

#include <algorithm>
#include <cassert>

namespace qf {

namespace {

QString fieldName(std::string_view name)
{
  return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

void Rule::set(std::string_view name, const QString& value)
{
  // Only names the settings block knows may be set; the assert catches a misspelt name in debug
  // builds.
  assert(findSettingsField(name));
  const QString n = fieldName(name);
  // Every known field of that name is dropped before the new one is appended, so the rule keeps
  // one value for it, at the end. Unknown lines are kept even if they carry the same name.
  std::erase_if(fields, [&n](const RuleField& f) { return f.known() && f.name == n; });
  fields.push_back({n, value, {}});
}

std::optional<QString> Rule::value(std::string_view name) const
{
  const QString n = fieldName(name);
  // The search runs from the back, so the last known field of the name wins, matching set and the
  // --set order.
  const auto it = std::find_if(fields.rbegin(), fields.rend(),
                               [&n](const RuleField& f) { return f.known() && f.name == n; });
  return it == fields.rend() ? std::nullopt : std::optional<QString>(it->value);
}

void Rule::take(const RenameSettings& block, const SettingsField& field)
{
  set(field.name, settingsFieldText(block, field));
}

bool Rule::understood() const
{
  // Both conditions must hold: a rule whose operation line was not understood cannot run even if
  // every field is known.
  return unknownOperationLine.isEmpty() &&
         std::all_of(fields.begin(), fields.end(), [](const RuleField& f) { return f.known(); });
}

bool Rule::rowsInRange() const
{
  // Unknown fields and fields that are no popup never count as out of range here.
  return std::none_of(fields.begin(), fields.end(), [](const RuleField& f) {
    const SettingsField* field = f.known() ? findSettingsField(f.name.toStdString()) : nullptr;
    return field && outsidePopup(*field, f.value);
  });
}

RenameSettings settingsFor(const RenameSettings& base, const Rule& rule)
{
  // The base is copied and the known fields are applied in their stored order, so a later value of
  // a name overwrites an earlier one. Unknown lines, names the settings do not know and the run's
  // own fields are skipped.
  RenameSettings settings = base;
  for (const RuleField& f : rule.fields) {
    if (!f.known())
      continue;
    const std::string name = f.name.toStdString();
    if (const SettingsField* field = findSettingsField(name); field && !isRunField(name))
      readSettingsField(settings, *field, f.value);
  }
  return settings;
}

bool isRunField(std::string_view name)
{
  // These three names are the run's alone; settingsFor never applies them and the reader notes
  // them as unused.
  return name == "defaultTab" || name == "useMostRecent" || name == "renameOptionsPref";
}

std::optional<qint64> highestPopupRow(std::string_view name)
{
  // Every popup starts at row 0.
  const SettingsPopup* popup = findPopup(name);
  return popup ? std::optional<qint64>(popup->highestRow()) : std::nullopt;
}

bool outsidePopup(const SettingsField& field, const QString& value)
{
  const std::optional<qint64> highest = highestPopupRow(field.name);
  if (!highest)
    return false;
  // The text is read into a fresh settings block and the row compared there. With a highest row of
  // 3, "5" and "-1" are both outside, "2" is inside. A popup field's member must be a qint64, or
  // std::get throws.
  RenameSettings read;
  readSettingsField(read, field, value);
  const qint64 row = read.*std::get<qint64 RenameSettings::*>(field.member);
  return row < 0 || row > *highest;
}

const OperationInfo* findOperationByName(QStringView cliName)
{
  // The word is found through the start-tab popup's rows, and the row is then looked up as an
  // operation.
  return findOperation(defaultTabPopup.rowOf(cliName.toString().toStdString()));
}

} // namespace qf
