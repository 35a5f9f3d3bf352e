// SPDX-License-Identifier: GPL-3.0-or-later
// Native (byte) paths and names: how they are decoded for display and split into folder and name.
// Paths stay bytes from listing to renaming; text is made of them only to show or compute a name.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace qf::native {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF, nothing cut short.
bool isValidUtf8(QByteArrayView bytes);
// QString::fromUtf8 drops a leading byte-order mark; in a file name it is a character like any other.
QString decodeName(QByteArrayView bytes);
// name.toUtf8() in a block of its own size: toUtf8 keeps room for three bytes per character, which
// a plan of a million new names would carry to its end.
QByteArray encodeName(QStringView name);

QByteArray withoutTrailingSlashes(QByteArray path);
qsizetype lastSeparator(const QByteArray& path); // -1 when there is none
QByteArray parentOf(const QByteArray& path);
QByteArray nameOf(const QByteArray& path);
// length bytes of owner's from begin, sharing owner's storage (one more reference to it, which keeps
// it alive) instead of copying them; a copy where owner does not own its bytes. Nothing may write
// to owner's bytes in place while parts of them live.
QByteArray partOf(const QByteArray& owner, const char* begin, qsizetype length);
// nameOf(path) as a part of path (see partOf): no copy, and path's bytes live while the name does.
QByteArray sharedNameOf(const QByteArray& path);
QByteArray joined(const QByteArray& folder, const QByteArray& name);

// Names written end to end into large shared blocks and handed out as parts of them (see partOf):
// a million names cost a few dozen allocations instead of a million. Each name is followed by a
// zero in its block, so that its constData() ends where any QByteArray's or QString's does. The
// blocks are written only past the names already handed out, and only through this object; a
// block lives while this object or any of its names does.
class NameBlocks {
public:
  // Room for a name of at most length bytes and its zero, for the caller to write the name at and
  // then hand it out (handOut) before asking for room again; room not handed out is reused.
  char* room(qsizetype length);
  // The length bytes written at name (from room), as a part of its block.
  QByteArray handOut(char* name, qsizetype length);

  QByteArray bytes(QByteArrayView name);
  // native::joined(folder, name), as a part of a block.
  QByteArray joined(QByteArrayView folder, QByteArrayView name);
  // name's UTF-8 (as encodeName gives it).
  QByteArray encoded(QStringView name);
  QString text(const QString& text);

private:
  QByteArray m_bytes;
  qsizetype m_bytesUsed = 0;
  QString m_text;
  qsizetype m_textUsed = 0;
};

} // namespace qf::native
