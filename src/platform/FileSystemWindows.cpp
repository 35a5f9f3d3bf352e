// SPDX-License-Identifier: GPL-3.0-or-later
// The file layer's system calls on Windows, through Qt and the Win32 API. Names are UTF-8 bytes here.
#include "platform/FileSystem.h"

#include "platform/NativeName.h"

#include <QDir>
#include <QFileInfo>
#include <qt_windows.h>

namespace qf::fs {

namespace {

QString widePath(const QByteArray& path)
{
  return QString::fromUtf8(path);
}

} // namespace

NoReplaceRename setNoReplaceRename(NoReplaceRename)
{
  return nullptr; // MoveFileEx is the only rename here, and it never replaces
}

std::optional<Status> statusOf(const QByteArray& path)
{
  const QFileInfo info(widePath(path));
  if (!info.exists() && !info.isSymLink())
    return std::nullopt;
  Status st;
  st.kind = info.isSymLink() ? Kind::Link
            : info.isDir()   ? Kind::Folder
            : info.isFile()  ? Kind::File
                             : Kind::Other;
  st.size = quint64(info.size());
  st.modifiedMs = info.lastModified().toMSecsSinceEpoch();
  if (const QDateTime born = info.birthTime(); born.isValid())
    st.bornMs = born.toMSecsSinceEpoch();
  return st;
}

std::vector<Entry> entryNames(const QByteArray& folder, int* keptFd)
{
  if (keptFd)
    *keptFd = -1;
  std::vector<Entry> names;
  const QStringList list =
      QDir(widePath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  for (const QString& n : list)
    names.push_back({n.toUtf8()});
  return names;
}

std::optional<FileId> folderId(int)
{
  return std::nullopt;
}

QByteArray canonicalFolder(const QByteArray& folder)
{
  const QString canonical = QFileInfo(widePath(folder)).canonicalFilePath();
  return canonical.isEmpty() ? folder : canonical.toUtf8();
}

int openFolder(const QByteArray&)
{
  return -1;
}

void closeFolder(int) {}

// MoveFileEx without MOVEFILE_REPLACE_EXISTING never replaces an existing item.
RenameResult renameInFolder(int, const QByteArray& folder, const QByteArray& from, const QByteArray& to,
                            const QString& newName)
{
  const QString source = QDir::toNativeSeparators(widePath(native::joined(folder, from)));
  const QString target = QDir::toNativeSeparators(widePath(native::joined(folder, to)));
  if (::MoveFileExW(reinterpret_cast<const wchar_t*>(source.utf16()),
                    reinterpret_cast<const wchar_t*>(target.utf16()), 0))
    return {};
  switch (::GetLastError()) {
  case ERROR_ALREADY_EXISTS:
  case ERROR_FILE_EXISTS:
    return renameFailure(RenameError::Exists, newName);
  case ERROR_FILENAME_EXCED_RANGE:
    return renameFailure(RenameError::TooLong, newName);
  case ERROR_ACCESS_DENIED:
  case ERROR_SHARING_VIOLATION:
    return renameFailure(RenameError::Permission, newName);
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
    return renameFailure(RenameError::Vanished, newName);
  case ERROR_INVALID_NAME:
    return renameFailure(RenameError::DiskRefusesName, newName);
  default:
    return renameFailure(RenameError::Other, newName, QStringLiteral("the system refused the rename"));
  }
}

qint64 nameLimit(int, const QByteArray&)
{
  return 255 * 3; // 255 UTF-16 units; the disk has the last word
}

// Windows says what it refuses only when asked to rename: the batch reports it.
FolderAccess folderAccess(int, const QByteArray&)
{
  return {};
}

ItemAccess itemAccess(int, const QByteArray&, const QByteArray&, bool)
{
  return ItemAccess::Allowed;
}

std::optional<FileId> idOf(int, const QByteArray& folder, const QByteArray& name)
{
  const QFileInfo info(widePath(native::joined(folder, name)));
  if (!info.exists() && !info.isSymLink())
    return std::nullopt;
  return FileId{0, quint64(qHash(info.absoluteFilePath()))};
}

bool syncFile(int)
{
  return true;
}

bool syncFolder(const QByteArray&)
{
  return true;
}

} // namespace qf::fs
