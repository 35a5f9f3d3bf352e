// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Preferences.h"

#include "BuildInfo.h"
#include "text/Text.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>

namespace qf {

namespace {

const QString header10 = QStringLiteral("Quillfern Preference version 1.0");
const QString header11 = QStringLiteral("Quillfern Preference version 1.1");

// Hands out the lines of a preferences file one at a time, ended by LF, CRLF or a lone CR. Past the
// end every line reads as empty, so a short file fills the remaining fields with empty values.
class LineReader {
public:
  explicit LineReader(QIODevice& in) : m_in(in) {}

  QString next()
  {
    QByteArray line;
    char c = 0;
    while (m_in.getChar(&c)) {
      if (c == '\n')
        break;
      if (c == '\r') {
        char following = 0;
        if (m_in.peek(&following, 1) == 1 && following == '\n')
          m_in.getChar(&following);
        break;
      }
      line.append(c);
    }
    return QString::fromUtf8(line);
  }

  bool atEnd() const { return m_in.atEnd(); }

private:
  QIODevice& m_in;
};

// A value holding a line break would push every later value onto the wrong line, for this reader
// and for any older one. Such breaks become spaces: the file keeps one value per line.
QByteArray fileLine(QString value)
{
  value.replace(QLatin1String("\r\n"), QLatin1String(" "));
  value.replace(QLatin1Char('\r'), QLatin1Char(' '));
  value.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return value.toUtf8() + '\n';
}

} // namespace

QString settingsFieldText(const RenameSettings& block, const SettingsField& field)
{
  return std::visit(
      [&block](auto member) -> QString {
        const auto& value = block.*member;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, QString>)
          return value;
        else if constexpr (std::is_same_v<T, bool>)
          return PreferencesRecord::writeBoolean(value);
        else
          return QString::number(value);
      },
      field.member);
}

QString shortDateText(const QDate& date)
{
  return QLocale::system().toString(date, QLocale::ShortFormat);
}

void readSettingsField(RenameSettings& block, const SettingsField& field, const QString& line)
{
  std::visit(
      [&block, &line](auto member) {
        auto& value = block.*member;
        using T = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<T, QString>)
          value = line;
        else if constexpr (std::is_same_v<T, bool>)
          value = PreferencesRecord::readBoolean(line);
        else
          value = text::leadingInteger(line);
      },
      field.member);
}

QString PreferencesRecord::defaultFilePath()
{
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
      .filePath(QStringLiteral("Quillfern Preferences"));
}

void PreferencesRecord::resetToFirstRunDefaults()
{
  settings = RenameSettings{};
  lastCheckedVersion = QString::fromLatin1(build::shortVersion);
  nextVersionCheckTime = shortDateText(QDate::currentDate());
}

bool PreferencesRecord::load()
{
  QFile file(filePath);
  if (!file.open(QIODevice::ReadOnly))
    return false;
  return load(file);
}

bool PreferencesRecord::load(QIODevice& in)
{
  LineReader reader(in);
  QString first = reader.next();
  if (first.startsWith(QChar(0xFEFF)))
    first.remove(0, 1);
  const bool version11 = text::equalIgnoringCase(first, header11);
  if (!version11 && !text::equalIgnoringCase(first, header10))
    return false;

  for (const SettingsField& field : settingsFields) {
    if (field.onlyInVersion11 && !version11)
      continue;
    readSettingsField(settings, field, reader.next());
  }
  lastCheckedVersion = reader.next();
  nextVersionCheckTime = reader.next();
  // The lines after the 40th, as far as the file has them; a field without its line keeps its value.
  if (version11) {
    for (const SettingsField& field : extraSettingsFields) {
      if (reader.atEnd())
        break;
      readSettingsField(settings, field, reader.next());
    }
  }
  return true;
}

bool PreferencesRecord::save(const RenameSettings& current) const
{
  QBuffer contents;
  contents.open(QIODevice::WriteOnly);
  write(contents, current);
  const QByteArray& bytes = contents.data();

  QDir().mkpath(QFileInfo(filePath).absolutePath());
  // The new contents go to a temporary file that replaces the old one only once it is complete.
  QSaveFile file(filePath);
  if (!file.open(QIODevice::WriteOnly))
    return false;
  // A short write (full disk, file size limit) shows only in write's count and flush's answer:
  // commit alone would put the truncated file in place. Unsaved, the temporary file is discarded.
  if (file.write(bytes) != bytes.size() || !file.flush())
    return false;
  return file.commit();
}

void PreferencesRecord::write(QIODevice& out, const RenameSettings& current) const
{
  out.write(fileLine(header11));
  if (settings.useMostRecent)
    writeCurrentSettings(out, current);
  else
    writePrefSettings(out);
  out.write(fileLine(lastCheckedVersion));
  out.write(fileLine(nextVersionCheckTime));
  writeExtraLines(out, settings.useMostRecent ? current : settings);
}

bool PreferencesRecord::readBoolean(const QString& line)
{
  return text::equalIgnoringCase(line, QStringLiteral("true"));
}

QString PreferencesRecord::writeBoolean(bool value)
{
  return value ? QStringLiteral("true") : QStringLiteral("false");
}

void PreferencesRecord::writeSettingsBlock(QIODevice& out, const RenameSettings& block)
{
  for (const SettingsField& field : settingsFields)
    out.write(fileLine(settingsFieldText(block, field)));
}

void PreferencesRecord::writeExtraLines(QIODevice& out, const RenameSettings& block)
{
  for (const SettingsField& field : extraSettingsFields)
    out.write(fileLine(settingsFieldText(block, field)));
}

void PreferencesRecord::writeCurrentSettings(QIODevice& out, const RenameSettings& current) const
{
  // The window's state, except the persistence mode, which only the record knows.
  RenameSettings block = current;
  block.useMostRecent = settings.useMostRecent;
  writeSettingsBlock(out, block);
}

} // namespace qf
