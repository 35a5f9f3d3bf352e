// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/NativeName.h"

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
