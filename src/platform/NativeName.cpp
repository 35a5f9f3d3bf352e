// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NativeName.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace qf::native {

bool isValidUtf8(QByteArrayView bytes)
{
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int more = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
      more = 1;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2;
      if (c == 0xE0)
        lo = 0xA0;
      else if (c == 0xED)
        hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3;
      if (c == 0xF0)
        lo = 0x90;
      else if (c == 0xF4)
        hi = 0x8F;
    } else {
      return false;
    }
    if (end - p <= more)
      return false;
    if (p[1] < lo || p[1] > hi)
      return false;
    for (int k = 2; k <= more; ++k)
      if (p[k] < 0x80 || p[k] > 0xBF)
        return false;
    p += more + 1;
  }
  return true;
}

QString decodeName(QByteArrayView bytes)
{
  static constexpr QByteArrayView bom("\xEF\xBB\xBF");
  if (!bytes.startsWith(bom))
    return QString::fromUtf8(bytes);
  QString marks;
  while (bytes.startsWith(bom)) {
    marks += QChar(0xFEFF);
    bytes = bytes.sliced(bom.size());
  }
  return marks + QString::fromUtf8(bytes);
}

QByteArray encodeName(QStringView name)
{
  if (name.isEmpty())
    return name.toUtf8();
  // Most names are ASCII: their bytes are their characters, one each.
  QByteArray bytes(name.size(), Qt::Uninitialized);
  char* out = bytes.data();
  for (const QChar c : name) {
    if (c.unicode() >= 0x80) {
      bytes = name.toUtf8();
      bytes.squeeze();
      return bytes;
    }
    *out++ = char(c.unicode());
  }
  return bytes;
}

QByteArray withoutTrailingSlashes(QByteArray path)
{
  while (path.size() > 1 && path.endsWith('/'))
    path.chop(1);
  return path;
}

// A plain backward scan: this runs for every item of every pass, and Qt's general search is slower.
qsizetype lastSeparator(const QByteArray& path)
{
  for (qsizetype i = path.size() - 1; i >= 0; --i) {
    if (path[i] == '/')
      return i;
  }
  return -1;
}

QByteArray parentOf(const QByteArray& path)
{
  const qsizetype slash = lastSeparator(path);
  if (slash < 0)
    return QByteArrayLiteral(".");
  if (slash == 0)
    return QByteArrayLiteral("/");
  return path.first(slash);
}

QByteArray nameOf(const QByteArray& path)
{
  return path.sliced(lastSeparator(path) + 1);
}

QByteArray partOf(const QByteArray& owner, const char* begin, qsizetype length)
{
  QByteArray::DataPointer part = const_cast<QByteArray&>(owner).data_ptr(); // the copy holds a reference
  if (!part.d_ptr())
    return QByteArray(begin, length);
  part.setBegin(const_cast<char*>(begin));
  part.size = length;
  return QByteArray(std::move(part));
}

QByteArray sharedNameOf(const QByteArray& path)
{
  const qsizetype start = lastSeparator(path) + 1;
  return partOf(path, path.constData() + start, path.size() - start);
}

namespace {

// Large enough that a million names take a few dozen blocks, small enough that a name kept long
// after its plan (in a report, say) keeps little else alive.
constexpr qsizetype blockBytes = 256 * 1024;

// Where a name of length units and its zero go in block: past what it holds, or in a new block
// (one of the name's own size for a name longer than a block).
template <typename Block> auto* roomIn(Block& block, qsizetype& used, qsizetype length)
{
  using Unit = std::remove_const_t<std::remove_pointer_t<decltype(block.constData())>>;
  if (block.isNull() || block.size() - used < length + 1) {
    block = Block(std::max(blockBytes / qsizetype(sizeof(Unit)), length + 1), Qt::Uninitialized);
    used = 0;
  }
  // constData: the block is shared with the names handed out, and written only where none lies.
  return const_cast<Unit*>(block.constData()) + used;
}

QString partOf(const QString& owner, const QChar* begin, qsizetype length)
{
  QString::DataPointer part = const_cast<QString&>(owner).data_ptr(); // the copy holds a reference
  part.setBegin(reinterpret_cast<char16_t*>(const_cast<QChar*>(begin)));
  part.size = length;
  return QString(std::move(part));
}

} // namespace

char* NameBlocks::room(qsizetype length)
{
  return roomIn(m_bytes, m_bytesUsed, length);
}

QByteArray NameBlocks::handOut(char* name, qsizetype length)
{
  name[length] = '\0';
  m_bytesUsed = (name - m_bytes.constData()) + length + 1;
  return partOf(m_bytes, name, length);
}

QByteArray NameBlocks::bytes(QByteArrayView name)
{
  if (name.isEmpty())
    return name.toByteArray();
  char* out = room(name.size());
  std::memcpy(out, name.data(), size_t(name.size()));
  return handOut(out, name.size());
}

QByteArray NameBlocks::joined(QByteArrayView folder, QByteArrayView name)
{
  const bool slash = !folder.endsWith('/');
  const qsizetype length = folder.size() + qsizetype(slash) + name.size();
  char* out = room(length);
  std::memcpy(out, folder.data(), size_t(folder.size()));
  if (slash)
    out[folder.size()] = '/';
  std::memcpy(out + folder.size() + qsizetype(slash), name.data(), size_t(name.size()));
  return handOut(out, length);
}

QByteArray NameBlocks::encoded(QStringView name)
{
  if (name.isEmpty())
    return encodeName(name);
  char* out = room(name.size());
  for (qsizetype i = 0; i < name.size(); ++i) {
    const char16_t c = name[i].unicode();
    if (c >= 0x80)
      return bytes(name.toUtf8()); // over what the loop wrote: it was not handed out
    out[i] = char(c);
  }
  return handOut(out, name.size());
}

QString NameBlocks::text(const QString& text)
{
  if (text.isEmpty())
    return text;
  QChar* out = roomIn(m_text, m_textUsed, text.size());
  std::memcpy(static_cast<void*>(out), text.constData(), size_t(text.size()) * sizeof(QChar));
  out[text.size()] = QChar(0);
  m_textUsed += text.size() + 1;
  return partOf(m_text, out, text.size());
}

QByteArray joined(const QByteArray& folder, const QByteArray& name)
{
  QByteArray path;
  path.reserve(folder.size() + 1 + name.size());
  path.append(folder);
  if (!folder.endsWith('/'))
    path.append('/');
  return path.append(name);
}

} // namespace qf::native
