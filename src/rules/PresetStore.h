// SPDX-License-Identifier: GPL-3.0-or-later
// Presets: rules files saved by name, NAME.qfrules in the user's folder
// ($XDG_CONFIG_HOME/quillfern/rules) and, read only, in the system's ($XDG_CONFIG_DIRS/quillfern/rules).
// A name is a file name and nothing more: it never leads out of its folder.
#pragma once

#include "rules/RulesFile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qf {

class PresetStore {
public:
  explicit PresetStore(QString userFolder = defaultUserFolder(),
                       QStringList systemFolders = defaultSystemFolders());
  static QString defaultUserFolder();
  static QStringList defaultSystemFolders();
  QString userFolder() const { return m_userFolder; }

  struct Preset {
    QString name;
    QString path;
    bool readOnly = false; // a system preset
  };
  // By name; a user's preset hides a system preset of the same name.
  std::vector<Preset> list() const;
  std::optional<Preset> find(const QString& name) const;
  // Whether the user has a preset of that name (saving would replace it).
  bool exists(const QString& name) const;

  RulesRead load(const QString& name) const;
  // Each returns an error for the user, empty on success. save replaces a preset of that name
  // (the caller asks first) unless it cannot be read; rename never replaces one.
  QString save(const QString& name, const Chain& chain) const;
  QString rename(const QString& from, const QString& to) const;
  QString remove(const QString& name) const;

  // Why a name cannot be a preset's, empty when it can.
  static QString nameError(const QString& name);

  static inline const QString suffix = QStringLiteral(".qfrules");

private:
  QString userPath(const QString& name) const;

  QString m_userFolder;
  QStringList m_systemFolders;
};

// The window's working chain, kept beside the journals ($XDG_STATE_HOME/quillfern).
QString workingChainPath();

} // namespace qf
