// SPDX-License-Identifier: GPL-3.0-or-later
// A handle on one file or folder, kept by its native (byte) path so that names that are
// not valid UTF-8 are listed and previewed faithfully and never renamed to a mangled name.
#pragma once

#include "platform/FileSystem.h"
#include "platform/RenameReasons.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <vector>

namespace qf {

class FolderItem;
using ItemRef = std::shared_ptr<FolderItem>;
// The item list and a folder's contents: ordered, repeats allowed. Elements are shared so that a
// pass holding one keeps it alive even when the list is cleared while the pass yields.
using ItemList = std::vector<ItemRef>;

// Whether a text can name an item at all: not empty, ".", "..", and without "/" or NUL.
bool isValidNewName(const QString& newName);

class FolderItem {
public:
  FolderItem() = default;
  // A path as the user or a file manager gives it (absolute or relative to the working folder).
  static ItemRef fromPath(const QString& path);
  static ItemRef fromNativePath(const QByteArray& nativePath);

  QByteArray nativePath() const { return m_path; }
  QByteArray nativeName() const;
  QString path() const;        // for messages; undecodable bytes shown as U+FFFD
  QString name() const;        // the full name, extension included
  QString displayName() const; // what a file manager shows; on Linux the name itself
  bool hasDecodableName() const;

  bool exists() const;
  // Symbolic links are neither folders nor followed: a link is renamed as itself.
  bool isDirectory() const;
  bool isVisible() const; // hidden means a dot-file on Unix
  // The folder's entries (hidden ones included), by name without regard to case; empty for a file.
  ItemList children() const;
  // For an item children() gave: everything that listing read of the item's folder. Null for an
  // item made from a path.
  std::shared_ptr<const fs::FolderEntries> listing() const;

  quint64 length() const;
  // The file system's birth time; where it reports none, the modification time.
  QDateTime creationDate() const;
  QDateTime modificationDate() const;
  QString typeName() const; // MIME type name

  // Size and both dates from one look at the item (tag expansion needs them together).
  struct Attributes {
    bool exists = false; // false when the item is gone: the other fields are then 0
    quint64 length = 0;
    qint64 creationMSecs = 0; // since the epoch, UTC; the modification time where no birth time is kept
    qint64 modificationMSecs = 0;
  };
  Attributes attributes() const;

  // Renames in place, never replacing an existing item. On success this item stands for the
  // renamed one; on failure nothing changed on disk or here.
  RenameResult setName(const QString& newName);
  // This item was renamed or moved by somebody else (a batch that renamed it, or its folder):
  // it now stands for the item at newNativePath.
  void noteMoved(QByteArray newNativePath) { m_path = std::move(newNativePath); }

private:
  // What the folder listing said the entry is, so a walk need not ask the disk again.
  enum class ListedKind : unsigned char { Unknown, Folder, NotFolder };
  // The folder an entry was listed from, held open while its entries live, so renaming 100,000
  // siblings does not open their folder 100,000 times.
  struct OpenFolder;
  // Only the class can name it: it makes the constructor below its own.
  struct Made {};

public:
  // For std::make_shared, which makes the item and its count in one allocation (a million of them
  // for a large folder).
  FolderItem(Made, QByteArray path, ListedKind kind = ListedKind::Unknown,
             std::shared_ptr<const OpenFolder> folder = {})
      : m_path(std::move(path)), m_listedKind(kind), m_folder(std::move(folder))
  {
  }

private:
  QByteArray m_path;
  ListedKind m_listedKind = ListedKind::Unknown;
  std::shared_ptr<const OpenFolder> m_folder;
};

} // namespace qf
