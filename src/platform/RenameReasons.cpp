// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RenameReasons.h"

namespace qf {

namespace {

QString quoted(const QString& name)
{
  return QStringLiteral("\u201C%1\u201D").arg(name);
}

QString wording(RenameError error, const QString& newName, const QString& detail)
{
  switch (error) {
  case RenameError::None:
    return QStringLiteral("renamed");
  case RenameError::InvalidName:
    return QStringLiteral("%1 is not a valid name").arg(quoted(newName));
  case RenameError::Exists:
    return QStringLiteral("an item named %1 already exists").arg(quoted(newName));
  case RenameError::TooLong:
    return QStringLiteral("the name is too long");
  case RenameError::Permission:
    return QStringLiteral("permission denied");
  case RenameError::Vanished:
    return QStringLiteral("the item no longer exists");
  case RenameError::UndecodableName:
    return QStringLiteral("the current name is not valid UTF-8, so it cannot be renamed safely");
  case RenameError::NotSupported:
    return QStringLiteral("this disk cannot rename the item without risk of replacing another");
  case RenameError::FolderNotSupported:
    return QStringLiteral("this disk cannot rename a folder without risk of replacing another item");
  case RenameError::ReadOnly:
    return QStringLiteral("the disk is read-only");
  case RenameError::DiskRefusesName:
    return QStringLiteral("the disk does not allow the name %1").arg(quoted(newName));
  case RenameError::InUse:
    return QStringLiteral("the item is in use");
  case RenameError::DiskFull:
    return QStringLiteral("the disk is full");
  case RenameError::Other:
    return detail.isEmpty() ? QStringLiteral("the rename failed") : detail;
  case RenameError::TakenInBatch:
    return QStringLiteral("an earlier item of this batch is renamed to %1").arg(quoted(newName));
  case RenameError::ListedTwice:
    return QStringLiteral("the item is listed twice; the earlier row renames it");
  case RenameError::NotListed:
    return QStringLiteral("names starting with a dot are not renamed");
  case RenameError::EmptyName:
    return QStringLiteral("the new name would be empty");
  case RenameError::Changed:
    return QStringLiteral("the item was renamed, moved or deleted since");
  case RenameError::ContentsOnly:
    return QStringLiteral("the folder keeps its name: only its contents are renamed");
  }
  return QStringLiteral("the rename failed");
}

} // namespace

RenameResult renameFailure(RenameError error, const QString& newName, const QString& detail)
{
  return {error, wording(error, newName, detail)};
}

QString reasonText(const RenameResult& result)
{
  if (!result.reason.isEmpty())
    return result.reason;
  return wording(result.error, {}, {});
}

} // namespace qf
