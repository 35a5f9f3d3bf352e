// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RenameReasons.h"

#include "platform/DiskRules.h"
#include "text/ShownText.h"

#include <QCoreApplication>

namespace qf {

namespace {

// A reason in the user's language, or in the English of the source for the journal, which stays
// readable whatever language wrote it.
struct Words {
  bool translated;
  struct Marked {
    const char* source;
    const char* comment;
  };
  QString operator()(Marked text) const
  {
    return translated ? QCoreApplication::translate("qf::RenameReasons", text.source, text.comment)
                      : QString::fromUtf8(text.source);
  }
  QString operator()(const char* source) const { return (*this)(Marked{source, nullptr}); }
};

QString quoted(const Words& say, const QString& name)
{
  // Quotation marks follow the language: „…“ in German, « … » in French. A reason is shown to the
  // user, so the name in it shows its hidden characters as stand-ins: a line feed or a
  // right-to-left override in a name must not break or reverse the reason. The journal keeps the
  // real name.
  return say(QT_TRANSLATE_NOOP3("qf::RenameReasons", "“%1”", "a name quoted in a reason"))
      .arg(say.translated ? text::shownName(name) : name);
}

QString wording(const Words& say, RenameError error, const QString& newName, const QString& detail)
{
  switch (error) {
  case RenameError::None:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "renamed"));
  case RenameError::InvalidName:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "%1 is not a valid name")).arg(quoted(say, newName));
  case RenameError::Exists:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "an item named %1 already exists"))
        .arg(quoted(say, newName));
  case RenameError::TooLong:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the name is too long"));
  case RenameError::Permission:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "permission denied"));
  case RenameError::Vanished:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the item no longer exists"));
  case RenameError::UndecodableName:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons",
                                 "the current name is not valid UTF-8, so it cannot be renamed safely"));
  case RenameError::NotSupported:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons",
                                 "this disk cannot rename the item without risk of replacing another"));
  case RenameError::FolderNotSupported:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons",
                                 "this disk cannot rename a folder without risk of replacing another item"));
  case RenameError::ReadOnly:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the disk is read-only"));
  case RenameError::DiskRefusesName:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the disk does not allow the name %1"))
        .arg(quoted(say, newName));
  case RenameError::InUse:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the item is in use"));
  case RenameError::DiskFull:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the disk is full"));
  case RenameError::Other:
    return detail.isEmpty() ? say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the rename failed")) : detail;
  case RenameError::TakenMeanwhile:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the name %1 was taken meanwhile")).arg(quoted(say, newName));
  case RenameError::DiskLosesFolders:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons",
                                 "this disk's driver loses the contents of a renamed folder, so no folder is "
                                 "renamed on it"));
  case RenameError::DiskNameRule:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "%1 cannot be used on this disk")).arg(quoted(say, newName));
  case RenameError::TakenInBatch:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "an earlier item of this batch is renamed to %1"))
        .arg(quoted(say, newName));
  case RenameError::ListedTwice:
    return say(
        QT_TRANSLATE_NOOP("qf::RenameReasons", "the item is listed twice; the earlier row renames it"));
  case RenameError::NotListed:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "names starting with a dot are not renamed"));
  case RenameError::EmptyName:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the new name would be empty"));
  case RenameError::Changed:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the item was renamed, moved or deleted since"));
  case RenameError::ContentsOnly:
    return say(
        QT_TRANSLATE_NOOP("qf::RenameReasons", "the folder keeps its name: only its contents are renamed"));
  }
  return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the rename failed"));
}

QString permissionWording(const Words& say, PermissionCause cause, const QString& folder)
{
  switch (cause) {
  case PermissionCause::Folder:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "permission denied: the folder %1 cannot be changed"))
        .arg(quoted(say, folder));
  case PermissionCause::LockedItem:
    return say(
        QT_TRANSLATE_NOOP("qf::RenameReasons", "permission denied: the item is locked against changes"));
  case PermissionCause::NotOwner:
    return say(QT_TRANSLATE_NOOP("qf::RenameReasons",
                                 "permission denied: in the folder %1 only an item's owner can rename it"))
        .arg(quoted(say, folder));
  }
  return wording(say, RenameError::Permission, {}, {});
}

QString diskRuleWording(const Words& say, const QString& newName, const QString& disk, const fs::NameProblem& problem)
{
  using Kind = fs::NameProblem::Kind;
  QString rule;
  switch (problem.kind) {
  case Kind::Character:
    rule = say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the character %1"))
               .arg(quoted(say, QString::fromUcs4(&problem.character, 1)));
    break;
  case Kind::ControlCharacter:
    rule = say(QT_TRANSLATE_NOOP("qf::RenameReasons", "the control character U+%1"))
               .arg(QStringLiteral("%1").arg(uint(problem.character), 4, 16, QLatin1Char('0')).toUpper());
    break;
  case Kind::EndsInDot:
    rule = say(QT_TRANSLATE_NOOP("qf::RenameReasons", "a name ending in a dot"));
    break;
  case Kind::EndsInSpace:
    rule = say(QT_TRANSLATE_NOOP("qf::RenameReasons", "a name ending in a space"));
    break;
  case Kind::ReservedName:
    rule = say(QT_TRANSLATE_NOOP("qf::RenameReasons", "%1 is the name of a device")).arg(quoted(say, problem.reserved));
    break;
  case Kind::TooLong:
    rule = say(QT_TRANSLATE_NOOP("qf::RenameReasons", "a name longer than 255 UTF-16 units"));
    break;
  }
  return say(QT_TRANSLATE_NOOP("qf::RenameReasons", "%1 cannot be used on this disk (%2): %3"))
      .arg(quoted(say, newName), disk, rule);
}

} // namespace

RenameResult diskRuleFailure(const QString& newName, const QString& disk, const fs::NameProblem& problem)
{
  return {RenameError::DiskNameRule, diskRuleWording(Words{true}, newName, disk, problem),
          diskRuleWording(Words{false}, newName, disk, problem)};
}

RenameResult renameFailure(RenameError error, const QString& newName, const QString& detail)
{
  return {error, wording(Words{true}, error, newName, detail), wording(Words{false}, error, newName, detail)};
}

RenameResult permissionFailure(PermissionCause cause, const QString& folder)
{
  return {RenameError::Permission, permissionWording(Words{true}, cause, folder),
          permissionWording(Words{false}, cause, folder)};
}

QString reasonText(const RenameResult& result)
{
  if (!result.reason.isEmpty())
    return result.reason;
  return wording(Words{true}, result.error, {}, {});
}

QString recordedReason(const RenameResult& result)
{
  if (!result.recorded.isEmpty())
    return result.recorded;
  if (!result.reason.isEmpty())
    return result.reason;
  return wording(Words{false}, result.error, {}, {});
}

} // namespace qf
