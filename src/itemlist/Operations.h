// SPDX-License-Identifier: GPL-3.0-or-later
// The six operations as the core knows them: the value of each tab, its caption, the name the
// command line gives it and the pass it runs. The shell describes each tab's controls in
// shell/OperationForms.h, keyed by the same values; the preview, the action buttons and the
// command line all run a tab's pass through runOperation, so they cannot disagree.
#pragma once

#include "platform/FolderItem.h"
#include "rename/NameSink.h"
#include "rename/Renamer.h"

#include <QString>

#include <array>
#include <string_view>

namespace qf {

// Tab values of the operation tabs: the tab's index, the record's defaultTab, --tab N.
enum OperationTab : qint64 {
  ReplaceTab = 0,
  PrefixSuffixTab = 1,
  RemoveTab = 2,
  StripTab = 3,
  ChangeCaseTab = 4,
  NumberTab = 5,
};

inline constexpr qint64 lastOperationTab = NumberTab;
inline constexpr int operationCount = int(lastOperationTab) + 1;

struct OperationInfo {
  OperationTab tab;
  std::string_view caption; // the tab's caption: the Task menu's item, the "Default tab:" popup's row
  std::string_view cliName; // as --tab takes it
  // The pass: every item's new name, or why it gets none, goes to sink.
  void (*run)(Renamer& renamer, ItemList& items, NameSink& sink);

  // The caption in the user's language.
  QString captionText() const;
};

// In the order of the tabs: operations[t].tab == t.
extern const std::array<OperationInfo, operationCount> operations;

// The operation of a tab value, or nullptr for a value that names no tab.
const OperationInfo* findOperation(qint64 tab);

// Whether the tab's button renames anything with these settings. Change Case with both popups at
// "No change" renames nothing, not even the spaces its boxes trim, though its preview lists every
// name as the boxes leave it.
bool buttonRenames(qint64 tab, const RenameSettings& settings);

// Runs the tab's pass over items into sink: what the preview refresh and the tab's action button
// both do. A tab value that names no tab, and an empty list, run nothing.
void runOperation(Renamer& renamer, ItemList& items, qint64 tab, NameSink& sink);

} // namespace qf
