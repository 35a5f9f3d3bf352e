// The command line of quillfern-cli, parsed but not yet acted on.
#pragma once

#include "itemlist/ItemSort.h"
#include "settings/RenameSettings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace qf::cli {

class CliOptions {
public:
  // Reads the arguments after the program's name. On a usage error, error says what is wrong.
  static CliOptions parse(const QStringList& args);

  QString error;
  bool help = false;
  bool version = false;

  QString settingsFile; // empty: the defaults of a first run
  std::vector<std::pair<const SettingsField*, QString>> sets; // in the order given
  std::optional<qint64> tab;
  std::optional<qint64> scope;
  std::optional<SortField> sort;
  bool descending = false;
  bool apply = false;
  bool verbose = false;  // "old -> new" rows in place of the plain ones
  bool nullRows = false; // rows end with NUL instead of a line feed
  QStringList paths;
};

} // namespace qf::cli
