// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RenameReasons.h"

#include <QCoreApplication>

namespace qf {

namespace {

QString quoted(const QString& name)
{
  // Quotation marks follow the language: „…“ in German, « … » in French.
  return QCoreApplication::translate("qf::RenameReasons", "“%1”", "a name quoted in a reason").arg(name);
}

QString wording(RenameError error, const QString& newName, const QString& detail)
{
  switch (error) {
  case RenameError::None:
    return QCoreApplication::translate("qf::RenameReasons", "renamed");
  case RenameError::InvalidName:
    return QCoreApplication::translate("qf::RenameReasons", "%1 is not a valid name").arg(quoted(newName));
  case RenameError::Exists:
    return QCoreApplication::translate("qf::RenameReasons", "an item named %1 already exists")
        .arg(quoted(newName));
  case RenameError::TooLong:
    return QCoreApplication::translate("qf::RenameReasons", "the name is too long");
  case RenameError::Permission:
    return QCoreApplication::translate("qf::RenameReasons", "permission denied");
  case RenameError::Vanished:
    return QCoreApplication::translate("qf::RenameReasons", "the item no longer exists");
  case RenameError::UndecodableName:
    return QCoreApplication::translate("qf::RenameReasons",
                                       "the current name is not valid UTF-8, so it cannot be renamed safely");
  case RenameError::NotSupported:
    return QCoreApplication::translate("qf::RenameReasons",
                                       "this disk cannot rename the item without risk of replacing another");
  case RenameError::FolderNotSupported:
    return QCoreApplication::translate(
        "qf::RenameReasons", "this disk cannot rename a folder without risk of replacing another item");
  case RenameError::ReadOnly:
    return QCoreApplication::translate("qf::RenameReasons", "the disk is read-only");
  case RenameError::DiskRefusesName:
    return QCoreApplication::translate("qf::RenameReasons", "the disk does not allow the name %1")
        .arg(quoted(newName));
  case RenameError::InUse:
    return QCoreApplication::translate("qf::RenameReasons", "the item is in use");
  case RenameError::DiskFull:
    return QCoreApplication::translate("qf::RenameReasons", "the disk is full");
  case RenameError::Other:
    return detail.isEmpty() ? QCoreApplication::translate("qf::RenameReasons", "the rename failed") : detail;
  case RenameError::TakenInBatch:
    return QCoreApplication::translate("qf::RenameReasons", "an earlier item of this batch is renamed to %1")
        .arg(quoted(newName));
  case RenameError::ListedTwice:
    return QCoreApplication::translate("qf::RenameReasons",
                                       "the item is listed twice; the earlier row renames it");
  case RenameError::NotListed:
    return QCoreApplication::translate("qf::RenameReasons", "names starting with a dot are not renamed");
  case RenameError::EmptyName:
    return QCoreApplication::translate("qf::RenameReasons", "the new name would be empty");
  case RenameError::Changed:
    return QCoreApplication::translate("qf::RenameReasons", "the item was renamed, moved or deleted since");
  case RenameError::ContentsOnly:
    return QCoreApplication::translate("qf::RenameReasons",
                                       "the folder keeps its name: only its contents are renamed");
  }
  return QCoreApplication::translate("qf::RenameReasons", "the rename failed");
}

} // namespace

RenameResult renameFailure(RenameError error, const QString& newName, const QString& detail)
{
  return {error, wording(error, newName, detail)};
}

RenameResult permissionFailure(PermissionCause cause, const QString& folder)
{
  switch (cause) {
  case PermissionCause::Folder:
    return {
        RenameError::Permission,
        QCoreApplication::translate("qf::RenameReasons", "permission denied: the folder %1 cannot be changed")
            .arg(quoted(folder))};
  case PermissionCause::LockedItem:
    return {RenameError::Permission,
            QCoreApplication::translate("qf::RenameReasons",
                                        "permission denied: the item is locked against changes")};
  case PermissionCause::NotOwner:
    return {RenameError::Permission,
            QCoreApplication::translate(
                "qf::RenameReasons", "permission denied: in the folder %1 only an item's owner can rename it")
                .arg(quoted(folder))};
  }
  return renameFailure(RenameError::Permission);
}

QString reasonText(const RenameResult& result)
{
  if (!result.reason.isEmpty())
    return result.reason;
  return wording(result.error, {}, {});
}

} // namespace qf
