// SPDX-License-Identifier: GPL-3.0-or-later
// The settings block: every setting of the six operation tabs, the folder scope and the start tab.
// One value type serves the window's live state (which the passes read while they run), the
// record's stored defaults and the command line's --set. Default values are those of a first run.
#pragma once

#include <QString>

#include <array>
#include <string_view>
#include <variant>

namespace qf {

// The rows of the folder popup, as renameOptionsPref and --scope hold them.
enum FolderScope : qint64 {
  ScopeListedOnly = 0,         // rename the listed items only
  ScopeFoldersAndContents = 1, // the listed items and, at every depth, what their folders hold
  ScopeContentsOnly = 2,       // what listed folders hold, but not the folders themselves
};
inline constexpr qint64 lastFolderScope = ScopeContentsOnly;

// Whether a scope renames what listed folders hold; "Start over in Folders" means something only then.
constexpr bool entersFolders(qint64 scope)
{
  return scope == ScopeFoldersAndContents || scope == ScopeContentsOnly;
}

// The rows of Replace's and Remove's occurrence popups (replaceOptionPref, removeOptionPref).
enum Occurrence : qint64 {
  FirstOccurrence = 0,
  LastOccurrence = 1,
  AllOccurrences = 2,
};
inline constexpr qint64 lastOccurrence = AllOccurrences;

struct RenameSettings {
  qint64 defaultTab = 0;                      // tab on show: 0 Replace … 5 Number
  bool useMostRecent = true;                  // the record's persistence mode; not a control of the window
  qint64 renameOptionsPref = ScopeListedOnly; // a FolderScope
  // Replace
  QString oldTextPref;
  QString newTextPref;
  qint64 replaceOptionPref = FirstOccurrence; // an Occurrence
  bool replaceLeadingPref = true;
  bool replaceTrailingPref = true;
  // Prefix/Suffix
  QString addBeforePref;
  QString addAfterPref;
  bool suffixUseExtensionPref = true;
  bool prefixLeadingPref = true;
  bool prefixTrailingPref = true;
  // Remove
  QString removeFieldPref;
  qint64 removeOptionPref = FirstOccurrence; // an Occurrence
  bool removeLeadingPref = true;
  bool removeTrailingPref = true;
  // Strip Characters
  QString stripFieldPref;
  QString stripLengthPref;
  QString stripStartPref;
  bool stripKeepExtensionsPref = true;
  bool stripLeadingSpacesPref = true;
  bool stripTrailingSpacesPref = true;
  // Change Case
  qint64 nameCasePref = 0;      // 0 no change, 1 separator, 2 lower, 3 upper, 4 Title Caps, 5 Initial caps
  qint64 extensionCasePref = 0; // 0 no change, 1 separator, 2 lower, 3 upper, 4 Initial caps
  bool caseLeadingSpacesPref = true;
  bool caseTrailingSpacesPref = true;
  // Number
  QString startNumPref;
  QString incrementNumPref;
  QString preceedFieldPref;
  qint64 digitsMenuPref = 0;         // row r means r + 1 digits
  qint64 placementPref = 0;          // 0 after the name, 1 before it
  qint64 removeNumbersFirstPref = 0; // 0 add, 1 remove numbers first, 2 replace the name
  bool numberUseExtensionsPref = true;
  bool startOverPref = true;
  bool numberLeadingSpacesPref = true;
  bool numberTrailingSpacesPref = true;
  // Stored after the file's first 40 lines (extraSettingsFields).
  bool replaceRegexPref = false; // Replace: the search text is a regular expression
  bool removeRegexPref = false;  // Remove: the text to remove is a regular expression

  bool operator==(const RenameSettings&) const = default;
};

// One field of the block: its name as stored and as --set names it, and where it lives.
struct SettingsField {
  std::string_view name;
  std::variant<QString RenameSettings::*, qint64 RenameSettings::*, bool RenameSettings::*> member;
  bool onlyInVersion11 = false; // absent from version 1.0 files
};

// The 37 fields in the order of the preferences file's lines 2 to 38. This table is the layout of
// the 40-line file that every earlier version reads: it never changes.
extern const std::array<SettingsField, 37> settingsFields;

// Fields added later, one line each after line 40, in this order. Earlier versions stop reading
// at line 40, so they load such a file as they always did; a file without these lines leaves the
// fields as they are. New fields are only ever appended here.
extern const std::array<SettingsField, 2> extraSettingsFields;

// A field of either table by its name.
const SettingsField* findSettingsField(std::string_view name);

} // namespace qf
