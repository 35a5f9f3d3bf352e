// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/PresetStore.h"

#include "batch/Batch.h"
#include "platform/FileSystem.h"
#include "text/Text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace qf {

namespace {

// The preset names in a folder: its NAME.qfrules files whose NAME is a preset name.
std::vector<PresetStore::Preset> presetsIn(const QString& folder, bool readOnly)
{
  // Files are listed sorted by name and must be readable. A file whose stem fails nameError is
  // left out, because a preset by that name could not be found or saved.
  std::vector<PresetStore::Preset> presets;
  const QDir dir(folder);
  const QStringList files =
      dir.entryList({QLatin1Char('*') + PresetStore::suffix}, QDir::Files | QDir::Readable, QDir::Name);
  for (const QString& file : files) {
    const QString name = file.chopped(PresetStore::suffix.size());
    if (PresetStore::nameError(name).isEmpty())
      presets.push_back({name, dir.filePath(file), readOnly});
  }
  return presets;
}

} // namespace

PresetStore::PresetStore(QString userFolder, QStringList systemFolders)
    : m_userFolder(std::move(userFolder)), m_systemFolders(std::move(systemFolders))
{
}

QString PresetStore::defaultUserFolder()
{
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/quillfern/rules");
}

QStringList PresetStore::defaultSystemFolders()
{
  QStringList folders;
  // Follows the XDG rule: an unset or empty XDG_CONFIG_DIRS means "/etc/xdg", and relative entries
  // are ignored. The order is kept, so earlier folders come first in lookups.
  QString dirs = qEnvironmentVariable("XDG_CONFIG_DIRS");
  if (dirs.isEmpty())
    dirs = QStringLiteral("/etc/xdg");
  for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts))
    if (QDir::isAbsolutePath(dir))
      folders << QDir::cleanPath(dir) + QStringLiteral("/quillfern/rules");
  return folders;
}

std::vector<PresetStore::Preset> PresetStore::list() const
{
  // User presets come first, so a user preset hides a system one of the same name. Among system
  // folders, the first one holding a name wins.
  std::vector<Preset> presets = presetsIn(m_userFolder, false);
  for (const QString& folder : m_systemFolders)
    for (Preset& p : presetsIn(folder, true))
      if (std::none_of(presets.begin(), presets.end(), [&p](const Preset& q) { return q.name == p.name; }))
        presets.push_back(std::move(p));
  // Sorts case-insensitively; names that fold alike, such as "Photos" and "photos", are ordered by
  // their exact text.
  std::stable_sort(presets.begin(), presets.end(), [](const Preset& a, const Preset& b) {
    const QString fa = text::caseFolded(a.name), fb = text::caseFolded(b.name);
    return fa != fb ? fa < fb : a.name < b.name;
  });
  return presets;
}

// Looks in the same order as list(): the user folder first, then each system folder in turn. The
// result is read-only only when the file comes from a system folder.
std::optional<PresetStore::Preset> PresetStore::find(const QString& name) const
{
  if (!nameError(name).isEmpty())
    return std::nullopt;
  if (exists(name))
    return Preset{name, userPath(name), false};
  for (const QString& folder : m_systemFolders) {
    const QString path = QDir(folder).filePath(name + suffix);
    if (QFileInfo(path).isFile())
      return Preset{name, path, true};
  }
  return std::nullopt;
}

// Only the user folder counts here, so a system preset alone gives false. rename and remove rely
// on this to refuse system presets.
bool PresetStore::exists(const QString& name) const
{
  return nameError(name).isEmpty() && QFileInfo(userPath(name)).isFile();
}

RulesRead PresetStore::load(const QString& name) const
{
  RulesRead r;
  if (const QString error = nameError(name); !error.isEmpty()) {
    r.status = RulesRead::CannotRead;
    r.error = error;
    return r;
  }
  const std::optional<Preset> preset = find(name);
  if (!preset) {
    r.status = RulesRead::CannotRead;
    r.error = QCoreApplication::translate("qf::rules", "There is no preset named \"%1\".").arg(name);
    return r;
  }
  // Finding the preset but failing to read its file is reported by readRulesFile.
  return readRulesFile(preset->path);
}

QString PresetStore::save(const QString& name, const Chain& chain) const
{
  if (const QString error = nameError(name); !error.isEmpty())
    return error;
  // Always writes into the user folder. A user preset of the same name as a system one then hides
  // it in list() and find().
  return writeRulesFile(userPath(name), chain);
}

QString PresetStore::rename(const QString& from, const QString& to) const
{
  if (const QString error = nameError(to); !error.isEmpty())
    return error;
  if (!exists(from))
    return find(from)
               ? QCoreApplication::translate("qf::rules",
                                             "The preset \"%1\" comes with the system and cannot be renamed.")
                     .arg(from)
               : QCoreApplication::translate("qf::rules", "There is no preset named \"%1\".").arg(from);
  // Checked only after the source is known to be a user preset, so renaming a name to itself still
  // reports a missing preset.
  if (from == to)
    return {};
  // A preset of the new name is never replaced: the rename itself refuses it.
  const RenameResult result =
      fs::renameInFolder(-1, QFile::encodeName(m_userFolder), QFile::encodeName(from + suffix),
                         QFile::encodeName(to + suffix), to + suffix);
  // The rename refuses to replace an existing file, and that refusal is turned into this message.
  if (result.error == RenameError::Exists)
    return QCoreApplication::translate("qf::rules", "A preset named \"%1\" exists already.").arg(to);
  if (!result.ok())
    return QCoreApplication::translate("qf::rules", "The preset \"%1\" cannot be renamed: %2")
        .arg(from, reasonText(result));
  return {};
}

QString PresetStore::remove(const QString& name) const
{
  if (!exists(name))
    return find(name)
               ? QCoreApplication::translate("qf::rules",
                                             "The preset \"%1\" comes with the system and cannot be deleted.")
                     .arg(name)
               : QCoreApplication::translate("qf::rules", "There is no preset named \"%1\".").arg(name);
  QFile file(userPath(name));
  if (!file.remove())
    return QCoreApplication::translate("qf::rules", "The preset \"%1\" cannot be deleted: %2")
        .arg(name, file.errorString());
  return {};
}

// The checks run in this order, and only the first failing rule is reported. An empty return means
// the name is usable both as a preset and as a file name.
QString PresetStore::nameError(const QString& name)
{
  if (name.isEmpty())
    return QCoreApplication::translate("qf::rules", "A preset needs a name.");
  if (name.contains(u'/'))
    return QCoreApplication::translate("qf::rules", "A preset name cannot contain \"/\".");
  if (name.startsWith(u'.'))
    return QCoreApplication::translate("qf::rules", "A preset name cannot begin with a dot.");
  if (name.front().isSpace() || name.back().isSpace())
    return QCoreApplication::translate("qf::rules", "A preset name cannot begin or end with a space.");
  // A lone surrogate has no UTF-8 form: the file would bear another name than the preset.
  const bool unprintable =
      std::any_of(name.begin(), name.end(),
                  [](QChar c) { return c.isNull() || c.category() == QChar::Other_Control; }) ||
      QString::fromUtf8(name.toUtf8()) != name;
  if (unprintable)
    return QCoreApplication::translate(
        "qf::rules", "A preset name cannot contain line breaks, tabs or other control characters.");
  // The file name takes the suffix too; most file systems stop at 255 bytes.
  constexpr qsizetype longest = 255;
  // The limit counts the name's UTF-8 bytes plus the suffix's length. A name of two-byte letters
  // therefore reaches the limit at about half as many characters.
  if (name.toUtf8().size() + suffix.size() > longest)
    return QCoreApplication::translate("qf::rules", "A preset name can be at most %1 bytes long in UTF-8.")
        .arg(longest - suffix.size());
  return {};
}

QString PresetStore::userPath(const QString& name) const
{
  return QDir(m_userFolder).filePath(name + suffix);
}

// Kept in the journal store's folder rather than among the presets, so presetsIn never lists it.
QString workingChainPath()
{
  return batch::JournalStore::defaultFolder() + QStringLiteral("/window.qfrules");
}

} // namespace qf
