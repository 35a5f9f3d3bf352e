// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DiskRules.h"

#include <QFile>
#include <QList>

#include <blkid/blkid.h>
#include <sys/sysmacros.h>

namespace qf::fs {

std::optional<NameProblem> windowsNameProblem(const QString& name)
{
  using Kind = NameProblem::Kind;
  if (name.size() > 255)
    return NameProblem{Kind::TooLong, 0, {}};
  for (const char32_t c : name.toUcs4()) {
    if (c < 0x20)
      return NameProblem{Kind::ControlCharacter, c, {}};
    if (c < 0x80 && std::char_traits<char>::find("\"*/:<>?\\|", 9, char(c)))
      return NameProblem{Kind::Character, c, {}};
  }
  if (name.endsWith(QLatin1Char('.')))
    return NameProblem{Kind::EndsInDot, 0, {}};
  if (name.endsWith(QLatin1Char(' ')))
    return NameProblem{Kind::EndsInSpace, 0, {}};
  // The device names stand for devices also with an extension ("con.txt"), in any case, and with
  // spaces before the extension.
  const QString base = name.section(QLatin1Char('.'), 0, 0).trimmed();
  static const QStringList devices = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                                      QStringLiteral("NUL")};
  const QString upper = base.toUpper();
  const bool numbered = upper.size() == 4 && (upper.startsWith(QLatin1String("COM")) ||
                                              upper.startsWith(QLatin1String("LPT"))) &&
                        upper[3] >= QLatin1Char('1') && upper[3] <= QLatin1Char('9');
  if (devices.contains(upper) || numbered)
    return NameProblem{Kind::ReservedName, 0, base};
  return std::nullopt;
}

std::optional<MountEntry> mountIn(QByteArrayView mountInfo, quint64 device)
{
  const QByteArray wanted =
      QByteArray::number(major(dev_t(device))) + ':' + QByteArray::number(minor(dev_t(device)));
  // id parent major:minor root mount-point options [optional fields] - type source super-options
  for (const QByteArray& line : QByteArray::fromRawData(mountInfo.data(), mountInfo.size()).split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() < 3 || fields[2] != wanted)
      continue;
    const qsizetype dash = fields.indexOf(QByteArray("-"), 6);
    if (dash > 0 && dash + 2 < fields.size()) {
      // The table escapes spaces and a few other bytes in octal (\040).
      QByteArray source = fields[dash + 2];
      source.replace("\\040", " ").replace("\\011", "\t").replace("\\012", "\n").replace("\\134", "\\");
      return MountEntry{fields[dash + 1], source};
    }
  }
  return std::nullopt;
}

DiskNames diskNames(const MountEntry& mount, const QByteArray& sourceType, bool sourceIsBlockDevice)
{
  QByteArray type = mount.type;
  // A FUSE mount may name its driver after the dot ("fuse.fusefat", "fuseblk.ntfs-3g").
  if (type.startsWith("fuse") && type.contains('.'))
    type = type.sliced(type.indexOf('.') + 1);
  else if ((type == "fuse" || type == "fuseblk") && !sourceType.isEmpty())
    type = sourceType;
  const auto is = [&type](std::initializer_list<const char*> names) {
    for (const char* n : names)
      if (type == n)
        return true;
    return false;
  };
  if (is({"vfat", "msdos", "fat", "fusefat", "umsdos"}))
    return {QStringLiteral("FAT"), true, true};
  if (is({"exfat", "exfat-fuse"}))
    return {QStringLiteral("exFAT"), true, true};
  if (is({"ntfs", "ntfs3", "ntfs-3g", "lowntfs-3g"}))
    return {QStringLiteral("NTFS"), true, false};
  if ((type == "fuseblk" || type == "fuse") && sourceIsBlockDevice)
    return {QString::fromLatin1(mount.type), true, false};
  return {};
}

QByteArray sourceType(const QByteArray& source, quint64 blockDevice)
{
  if (blockDevice != 0) {
    QFile udev(QStringLiteral("/run/udev/data/b%1:%2").arg(major(dev_t(blockDevice))).arg(minor(dev_t(blockDevice))));
    if (udev.open(QIODevice::ReadOnly))
      for (const QByteArray& line : udev.readAll().split('\n'))
        if (line.startsWith("E:ID_FS_TYPE="))
          return line.sliced(13);
  }
  if (!source.startsWith('/'))
    return {};
  QByteArray type;
  if (blkid_probe probe = blkid_new_probe_from_filename(source.constData())) {
    blkid_probe_enable_superblocks(probe, 1);
    blkid_probe_set_superblocks_flags(probe, BLKID_SUBLKS_TYPE);
    const char* value = nullptr;
    if (blkid_do_safeprobe(probe) == 0 && blkid_probe_lookup_value(probe, "TYPE", &value, nullptr) == 0 && value)
      type = value;
    blkid_free_probe(probe);
  }
  return type;
}

} // namespace qf::fs
