// SPDX-License-Identifier: GPL-3.0-or-later
// The six operations as the core knows them: the value of each tab, its caption, the name the
// command line gives it, the pass it runs and every fact about its settings that more than one
// front end needs (its fields, its popups and their command-line words, its pattern field, the
// fields the shorthands set). The shell lays out each tab's controls in shell/OperationForms.h,
// keyed by the same values; the preview, the action buttons and the command line all run a tab's
// pass through runOperation, so they cannot disagree, and its completion and both windows' rules
// read this table.
#pragma once

#include "platform/FolderItem.h"
#include "rename/NameSink.h"
#include "rename/PatternReplacer.h"
#include "rename/Renamer.h"

#include <QString>

#include <array>
#include <span>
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

// A popup of the settings: the field whose value is its row, and what the command line calls each
// row, in the order of the rows (empty for a row it has no word for, such as a separator).
struct SettingsPopup {
  std::string_view field;
  std::span<const std::string_view> words;
  qint64 separatorRow = -1; // a row that only divides the others, or -1

  qint64 highestRow() const { return qint64(words.size()) - 1; }
  // The row the popup shows for a value read from a file: a value outside its rows (a hand-edited
  // file) or on its separator shows the first row. The window shows this row and writes it back, and
  // the command line's --settings reads it, so both run what the window shows.
  qint64 shownRow(qint64 value) const;
  // The row a word names, or -1.
  qint64 rowOf(std::string_view word) const;
};

// The fields of a tab whose controls come in pairs on every tab: "Remove Leading/Trailing Spaces".
struct SpaceFields {
  std::string_view leading;
  std::string_view trailing;
};

struct OperationInfo {
  OperationTab tab;
  std::string_view caption; // the tab's caption: the Task menu's item, the "Default tab:" popup's row
  std::string_view cliName; // as --tab takes it
  // The pass: every item's new name, or why it gets none, goes to sink.
  void (*run)(Renamer& renamer, ItemList& items, NameSink& sink);
  // The pass's part of the common walk, for a walk that runs several operations' names at once;
  // nullptr for Number, which numbers in its own walk.
  Renamer::Operation (*operation)(const Renamer& renamer) = nullptr;
  std::span<const std::string_view> fields{}; // its settings, as --set names them, in the form's order
  std::span<const SettingsPopup> popups{};
  SpaceFields spaces{};
  std::string_view occurrenceField{};    // first, last or every occurrence; empty where there is none
  std::string_view keepExtensionField{}; // "Keep extensions"; empty where there is none
  // A search text that may be a regular expression: the text, and the check that says whether it
  // compiles (nullptr for an operation without one).
  QString RenameSettings::*patternField = nullptr;
  PatternCheck (*patternCheck)(const RenameSettings& settings) = nullptr;
  // A field whose control means something only under a folder scope that enters folders.
  std::string_view inFoldersField{};

  // The caption in the user's language.
  QString captionText() const;
};

// In the order of the tabs: operations[t].tab == t.
extern const std::array<OperationInfo, operationCount> operations;

// The operation of a tab value, or nullptr for a value that names no tab.
const OperationInfo* findOperation(qint64 tab);

// The popups outside the tabs: the start tab (rows named as --tab names them) and the folder scope.
extern const SettingsPopup defaultTabPopup;
extern const SettingsPopup folderScopePopup;

// The popup that shows a field, on a tab or outside them, or nullptr for a field that is no popup.
const SettingsPopup* findPopup(std::string_view field);
// The popup that shows a member of the settings, or nullptr.
const SettingsPopup* findPopup(qint64 RenameSettings::*member);
// Every popup's field of settings as its popup shows it (SettingsPopup::shownRow).
void readPopupsAsShown(RenameSettings& settings);
// Whether the tab's button renames anything with these settings. Change Case with both popups at
// "No change" renames nothing, not even the spaces its boxes trim, though its preview lists every
// name as the boxes leave it.
bool buttonRenames(qint64 tab, const RenameSettings& settings);

// Runs the tab's pass over items into sink: what the preview refresh and the tab's action button
// both do. A tab value that names no tab, and an empty list, run nothing.
void runOperation(Renamer& renamer, ItemList& items, qint64 tab, NameSink& sink);

} // namespace qf
