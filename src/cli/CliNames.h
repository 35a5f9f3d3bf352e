// SPDX-License-Identifier: GPL-3.0-or-later
// New names given whole: the items' lines written for an editor or standard output, and read back
// from the editor, a list or a file of pairs into the names a batch gives the items.
#pragma once

#include "cli/CliOptions.h"
#include "rename/Renamer.h"
#include "rules/NamesText.h"

#include <QTextStream>

#include <memory>
#include <vector>

namespace qf::cli {

// What makes the names unusable, as a usage error: nothing is renamed.
struct NamesFailure {
  QString message;
};

// The items' lines on out, one per item (-0: NUL-ended and not escaped).
void printNames(const CliOptions& o, const std::vector<names::NameLine>& lines, QTextStream& out);

// The names the lines read back give (from the editor for --edit, else from --names-from); the
// lines left as they were give none, so those items keep their names byte for byte.
std::shared_ptr<const GivenNames> readNames(const CliOptions& o, const std::vector<names::NameLine>& lines);

// --pairs: the items (the old paths, in the file's order) and their names.
struct Pairs {
  ItemList items;
  std::shared_ptr<const GivenNames> given;
};
Pairs readPairs(const CliOptions& o);

} // namespace qf::cli
