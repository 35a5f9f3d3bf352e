// SPDX-License-Identifier: GPL-3.0-or-later
// Names as text, one item a line: what an editor shows of the items and reads back as their new
// names, a list another program made, or two columns of old and new paths.
//
// A line is a name's bytes with "\" written "\\", a line feed "\n", a tab "\t", and every other
// control byte and every byte that is not part of UTF-8 "\xHH" (two hexadecimal digits). Read
// back, those four escapes stand for their bytes and any other backslash for itself. Without the
// escapes (NUL-ended lines), a name is its bytes.
#pragma once

#include "platform/FolderItem.h"

#include <QByteArray>
#include <QHash>
#include <QList>

#include <functional>
#include <memory>

#include <vector>

namespace qf::names {

QByteArray escaped(QByteArrayView name);
QByteArray unescaped(QByteArrayView line);

// The lines of a text: a byte order mark at its start is dropped; lines end in LF or CRLF (the CR
// dropped), and a last line without its end counts. With nulEnded, lines end in NUL and are taken
// as they are.
QList<QByteArray> splitLines(QByteArrayView text, bool nulEnded);

// One item's line: the folder part (empty for a listed item; for an item inside a listed folder,
// its path from that folder, ending in "/") and its name.
struct NameLine {
  ItemRef item;
  QByteArray folderPart;
  QByteArray name;
};

// The folders' listings a walk made, by folder: a later walk handed them (PassHooks::children)
// meets the very items the lines name.
using Listings = QHash<const FolderItem*, ItemList>;

// The items a walk of the folder scope can rename, in the walk's order (inside a listed folder,
// its contents before the folder), each with its line. The walk's listings go to listings.
std::vector<NameLine> nameLines(ItemList& items, qint64 folderScope, Listings& listings);

// Hooks for a walk over the same items that lists no folder again.
std::function<ItemList(const FolderItem&)> listedBefore(std::shared_ptr<const Listings> listings);

} // namespace qf::names
