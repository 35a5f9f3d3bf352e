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
#include <QList>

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

// The items a walk of the folder scope can rename, in the walk's order (inside a listed folder,
// its contents before the folder), each with its line.
std::vector<NameLine> nameLines(ItemList& items, qint64 folderScope);

} // namespace qf::names
