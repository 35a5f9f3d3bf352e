// SPDX-License-Identifier: GPL-3.0-or-later
// Why a rename was refused, and the one place where each reason is worded for the user. The file
// layer, the batch planner, undo and both front ends all take their wording from here.
#pragma once

#include <QString>

namespace qf {

enum class RenameError {
  None,
  InvalidName,        // empty, ".", "..", holds "/" or NUL
  Exists,             // an item of that name is already in the folder
  TooLong,            // the file system's name length limit
  Permission,         // no right to change the folder, or the item is locked
  Vanished,           // the item (or its folder) is no longer there
  UndecodableName,    // the current name is not valid UTF-8: renaming it would mangle it
  NotSupported,       // the file system offers no atomic no-replace rename for this item
  FolderNotSupported, // the same, for a folder (the link fallback cannot move one)
  ReadOnly,           // the disk is read-only
  DiskRefusesName,    // the file system cannot store the name (its encoding rules)
  InUse,
  DiskFull,
  Other, // any other system error: its own message is the reason
  TakenMeanwhile, // on a disk without the atomic rename: the reserved name changed before the rename
  DiskLosesFolders, // the disk's driver loses a renamed folder's contents (FAT through fusefat)
  DiskNameRule,     // a disk made for Windows cannot hold the name (see diskRuleFailure)
  // Found while a batch is planned or undone.
  TakenInBatch, // an earlier rename of the same batch in the same folder gets that name
  ListedTwice,  // the item is renamed by an earlier row of the same batch
  NotListed,    // names starting with a dot are not renamed
  EmptyName,    // the operation left nothing of the name
  Changed,      // since the batch, the item was renamed, moved or deleted
  ContentsOnly, // a folder under the scope that renames folders' contents but not the folders
};

struct RenameResult {
  RenameError error = RenameError::None;
  QString reason;   // in the user's words, empty when ok
  QString recorded; // the same in English, for the journal
  bool ok() const { return error == RenameError::None; }
};

// A refusal with its wording. newName is the name asked for; detail is the system's own message,
// the reason of Other.
RenameResult renameFailure(RenameError error, const QString& newName = {}, const QString& detail = {});

// A rename the user has no right to make, found before it is tried: the folder cannot be changed at
// all, the item is locked (immutable, append-only), or it is someone else's in a sticky folder.
// The error is Permission, as the rename's own refusal would be; folder is its path.
enum class PermissionCause { Folder, LockedItem, NotOwner };
RenameResult permissionFailure(PermissionCause cause, const QString& folder);

// A name a disk made to be read by Windows cannot hold: the reason names the disk (its label, "FAT")
// and the character or the rule. The error is DiskNameRule.
namespace fs {
struct NameProblem;
}
RenameResult diskRuleFailure(const QString& newName, const QString& disk, const fs::NameProblem& problem);

// The reason of a result in the user's words ("renamed" for success).
QString reasonText(const RenameResult& result);

// The reason as the journal keeps it: in English, whatever the user's language.
QString recordedReason(const RenameResult& result);

} // namespace qf
