// SPDX-License-Identifier: GPL-3.0-or-later
// The settings record and its preferences file "Quillfern Preferences".
#pragma once

#include "settings/RenameSettings.h"

#include <QDate>
#include <QIODevice>
#include <QString>

namespace qf {

class PreferencesRecord {
public:
  // The record's own settings block: the user's defaults in defaults mode.
  RenameSettings settings;
  QString lastCheckedVersion;
  QString nextVersionCheckTime; // "0": the update check is off; any other text: on

  // Where the file lives; by default the user's preferences folder (XDG_CONFIG_HOME on Linux).
  QString filePath = defaultFilePath();
  static QString defaultFilePath();

  // Every field to its first-run default (the running version, today's short date).
  void resetToFirstRunDefaults();
  // Reads the file into the record. A missing file or a foreign header leaves the record as it was.
  // Returns false in those cases (the window ignores it; the command line reports it).
  bool load();
  bool load(QIODevice& in);
  // Writes the file from scratch, atomically: the previous file stays intact until the new one is
  // complete. `current` is the window's live settings, written in most-recent mode.
  bool save(const RenameSettings& current) const;
  void write(QIODevice& out, const RenameSettings& current) const;

  static bool readBoolean(const QString& line);
  static QString writeBoolean(bool value);
  static void writeSettingsBlock(QIODevice& out, const RenameSettings& block);
  // The fields of extraSettingsFields, one line each, after line 40.
  static void writeExtraLines(QIODevice& out, const RenameSettings& block);
  void writePrefSettings(QIODevice& out) const { writeSettingsBlock(out, settings); }
  void writeCurrentSettings(QIODevice& out, const RenameSettings& current) const;
};

// The platform's short date text of a day, as stored in nextVersionCheckTime.
QString shortDateText(const QDate& date);

// Reads one value into a field exactly as its line in the file is read.
void readSettingsField(RenameSettings& block, const SettingsField& field, const QString& line);
// One field's value as its line in the file holds it.
QString settingsFieldText(const RenameSettings& block, const SettingsField& field);

} // namespace qf
