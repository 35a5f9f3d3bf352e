// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/NamesText.h"

#include "platform/NativeName.h"
#include "rename/Renamer.h"

#include <QSet>

namespace qf::names {

namespace {

// The length of the UTF-8 sequence at text[at], or 0 where the bytes there are not one.
qsizetype utf8Sequence(QByteArrayView text, qsizetype at)
{
  // Decodes the sequence to check it as well as measure it. For example, "é" is c3 a9: the lead
  // gives length 2 and code 0x03, then (0x03 << 6) | 0x29 = 0xe9, which is at least 0x80, so the
  // result is 2.
  const auto byte = [&text](qsizetype i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  qsizetype length = 0;
  char32_t lowest = 0;
  char32_t code = 0;
  // Lead bytes c0, c1 and f5 to ff can never start a valid sequence, and a lone continuation byte
  // (80 to bf) cannot either, so all of these fall through to 0.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    lowest = 0x80;
    code = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    lowest = 0x800;
    code = lead & 0x0f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    lowest = 0x10000;
    code = lead & 0x07;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text counts as no sequence, so its lead byte gets
  // escaped.
  if (at + length > text.size())
    return 0;
  for (qsizetype i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xc0) != 0x80)
      return 0;
    code = (code << 6) | (byte(at + i) & 0x3f);
  }
  // Rejects overlong forms (e0 80 80 decodes to 0, below 0x800), code points past U+10FFFF, and
  // encoded surrogates (ed a0 80 decodes to 0xd800).
  if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
    return 0;
  return length;
}

int hexValue(char c)
{
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// Records what the walk names, in order.
class Recorder final : public NameSink {
public:
  void named(const ItemRef& item, const QString&, ItemPlace place) override { met.push_back({item, place}); }
  void skipped(const ItemRef&, RenameError, const QString&, ItemPlace) override {}
  std::vector<std::pair<ItemRef, ItemPlace>> met;
};

} // namespace

// Each byte takes one of the branches below; only a valid UTF-8 sequence advances by more than
// one, and it is copied whole.
QByteArray escaped(QByteArrayView name)
{
  static const char hex[] = "0123456789abcdef";
  QByteArray line;
  line.reserve(name.size());
  for (qsizetype i = 0; i < name.size();) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == '\\') {
      line += "\\\\";
    } else if (c == '\n') {
      line += "\\n";
    } else if (c == '\t') {
      line += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      line += "\\x";
      line += hex[c >> 4];
      line += hex[c & 15];
    } else if (c < 0x80) {
      line += char(c);
    } else if (const qsizetype length = utf8Sequence(name, i); length > 0) {
      line += name.sliced(i, length);
      i += length;
      continue;
    } else {
      line += "\\x";
      line += hex[c >> 4];
      line += hex[c & 15];
    }
    ++i;
  }
  return line;
}

QByteArray unescaped(QByteArrayView line)
{
  QByteArray name;
  name.reserve(line.size());
  for (qsizetype i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // A backslash as the very last byte has nothing to escape and is kept as it is.
    if (c != '\\' || i + 1 >= line.size()) {
      name += c;
      continue;
    }
    const char next = line[i + 1];
    if (next == '\\') {
      name += '\\';
      ++i;
    } else if (next == 'n') {
      name += '\n';
      ++i;
    } else if (next == 't') {
      name += '\t';
      ++i;
    } else if (next == 'x' && i + 3 < line.size() && hexValue(line[i + 2]) >= 0 && hexValue(line[i + 3]) >= 0) {
      name += char(hexValue(line[i + 2]) * 16 + hexValue(line[i + 3]));
      i += 3;
    } else {
      name += c; // any other backslash stands for itself
    }
  }
  return name;
}

// Empty text gives no lines. "a\n" gives one line, "a"; "a\n\n" gives "a" and an empty line,
// because a line is added only when its start lies before the end.
QList<QByteArray> splitLines(QByteArrayView text, bool nulEnded)
{
  QList<QByteArray> lines;
  // The byte order mark is only looked for in text lines; NUL-ended input is taken byte for byte.
  if (!nulEnded && text.startsWith("\xef\xbb\xbf"))
    text = text.sliced(3);
  const char end = nulEnded ? '\0' : '\n';
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype stop = text.indexOf(end, start);
    const bool last = stop < 0;
    if (last)
      stop = text.size();
    QByteArrayView line = text.sliced(start, stop - start);
    if (!nulEnded && line.endsWith('\r'))
      line.chop(1);
    lines << line.toByteArray();
    start = stop + 1;
  }
  return lines;
}

std::function<ItemList(const FolderItem&)> listedBefore(std::shared_ptr<const Listings> listings)
{
  // The lambda holds the shared listings, so they live as long as the hook does. A folder the
  // earlier walk never listed is listed afresh.
  return [listings = std::move(listings)](const FolderItem& folder) {
    const auto it = listings->constFind(&folder);
    return it != listings->cend() ? *it : folder.children();
  };
}

// Walks the items as a given-names pass with no names given, so the walk decides which items are
// met. The Recorder keeps only the items it names, in walk order, and the children hook stores
// each listing it makes.
std::vector<NameLine> nameLines(ItemList& items, qint64 folderScope, Listings& listings)
{
  RenameSettings settings;
  settings.renameOptionsPref = folderScope;
  PassHooks hooks;
  hooks.children = [&listings](const FolderItem& folder) {
    ItemList children = folder.children();
    listings.insert(&folder, children);
    return children;
  };
  Renamer renamer(settings, hooks);
  Recorder recorder;
  renamer.doGivenNames(items, std::make_shared<const GivenNames>(), recorder);
  // The paths of all listed items. An ancestor found here is the folder an inside item's path is
  // counted from.
  QSet<QByteArray> listedFolders;
  for (const ItemRef& item : items)
    if (item)
      listedFolders.insert(item->nativePath());
  std::vector<NameLine> lines;
  lines.reserve(recorder.met.size());
  for (const auto& [item, place] : recorder.met) {
    NameLine line{item, {}, item->nativeName()};
    if (place == ItemPlace::Inside) {
      // The nearest listed folder holding the item: the path from it is the line's folder part.
      const QByteArray path = item->nativePath();
      QByteArray folder = native::parentOf(path);
      // For example, with "/home/u/pics" listed and the item "/home/u/pics/a/b.jpg", the loop
      // passes over "/home/u/pics/a" and stops at "/home/u/pics". It also stops at the root or an
      // empty parent.
      while (!folder.isEmpty() && !listedFolders.contains(folder) && folder != "/")
        folder = native::parentOf(folder);
      // A folder ending in "/" (the root) has no separator to skip. In the example, rest is
      // "a/b.jpg" and the folder part is "a/".
      const QByteArray rest = path.mid(folder.size() + (folder.endsWith('/') ? 0 : 1));
      line.folderPart = rest.left(rest.size() - line.name.size());
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

} // namespace qf::names
