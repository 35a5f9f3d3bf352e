// File-attribute tags: the vocabulary, the cheap test and the expansion for one item.
#include "rename/Tags.h"

#include "platform/FolderItem.h"
#include "platform/Text.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <optional>

namespace qf {

using namespace qf::text;

const std::array<TagInfo, 18> tagVocabulary = {{
    {"&filesize;", "File Size (bytes)"},
    {"&filesize-k;", "File Size (kilobytes)"},
    {"&filesize-m;", "File Size (megabytes)"},
    {"&filesize-g;", "File Size (gigabytes)"},
    {"&createdate-long;", "Creation Date-Long"},
    {"&createdate-year;", "Creation Date-Year"},
    {"&createdate-month;", "Creation Date-Month"},
    {"&createdate-day;", "Creation Date-Day"},
    {"&createtime-hour;", "Create Time-Hour"},
    {"&createtime-minute;", "Create Time-Minute"},
    {"&createtime-second;", "Create Time-Second"},
    {"&moddate-long;", "Modification Date-Long"},
    {"&moddate-year;", "Modification Date-Year"},
    {"&moddate-month;", "Modification Date-Month"},
    {"&moddate-day;", "Modification Date-Day"},
    {"&modtime-hour;", "Modification Time-Hour"},
    {"&modtime-minute;", "Modification Time-Minute"},
    {"&modtime-second;", "Modification Time-Second"},
}};

namespace {

enum class Source { Size, Created, Modified };
enum class Field { Bytes, Kilo, Mega, Giga, LongDate, Year, Month, Day, Hour, Minute, Second };

struct Expansion {
  QLatin1StringView tag;
  Source source;
  Field field;
};

// The order in which the tags are replaced.
constexpr Expansion expansionOrder[] = {
    {QLatin1StringView("&filesize;"), Source::Size, Field::Bytes},
    {QLatin1StringView("&filesize-k;"), Source::Size, Field::Kilo},
    {QLatin1StringView("&filesize-m;"), Source::Size, Field::Mega},
    {QLatin1StringView("&filesize-g;"), Source::Size, Field::Giga},
    {QLatin1StringView("&moddate-long;"), Source::Modified, Field::LongDate},
    {QLatin1StringView("&createdate-long;"), Source::Created, Field::LongDate},
    {QLatin1StringView("&moddate-day;"), Source::Modified, Field::Day},
    {QLatin1StringView("&moddate-month;"), Source::Modified, Field::Month},
    {QLatin1StringView("&moddate-year;"), Source::Modified, Field::Year},
    {QLatin1StringView("&createdate-day;"), Source::Created, Field::Day},
    {QLatin1StringView("&createdate-month;"), Source::Created, Field::Month},
    {QLatin1StringView("&createdate-year;"), Source::Created, Field::Year},
    {QLatin1StringView("&modtime-second;"), Source::Modified, Field::Second},
    {QLatin1StringView("&modtime-minute;"), Source::Modified, Field::Minute},
    {QLatin1StringView("&modtime-hour;"), Source::Modified, Field::Hour},
    {QLatin1StringView("&createtime-second;"), Source::Created, Field::Second},
    {QLatin1StringView("&createtime-minute;"), Source::Created, Field::Minute},
    {QLatin1StringView("&createtime-hour;"), Source::Created, Field::Hour},
};

bool isAscii(QStringView s)
{
  for (QChar c : s)
    if (c.unicode() >= 0x80)
      return false;
  return true;
}

QString twoDigits(int value)
{
  return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The attributes of one item, read once per expansion; local times are made only when a date tag
// needs them. An item that has gone between listing and expansion reads as 0 bytes, dated at the
// epoch, so the pass can go on (its rename will then fail as vanished).
class ItemValues {
public:
  explicit ItemValues(const FolderItem& item) : m_attributes(item.attributes()) {}

  QString value(Source source, Field field)
  {
    if (source == Source::Size)
      return sizeValue(field);
    const QDateTime when = source == Source::Created ? created() : modified();
    switch (field) {
    case Field::LongDate: return arrangeLongDate(QLocale::system().toString(when.date(), QLocale::LongFormat));
    case Field::Year: return QString::number(when.date().year());
    case Field::Month: return twoDigits(when.date().month());
    case Field::Day: return twoDigits(when.date().day());
    case Field::Hour: return twoDigits(when.time().hour());
    case Field::Minute: return twoDigits(when.time().minute());
    case Field::Second: return twoDigits(when.time().second());
    default: return {};
    }
  }

private:
  QString sizeValue(Field field) const
  {
    const quint64 size = m_attributes.length;
    switch (field) {
    case Field::Bytes: return QString::number(size);
    case Field::Kilo: return formatTenths(double(size) / 1024.0);
    case Field::Mega: return formatTenths(double(size) / 1048576.0);
    case Field::Giga: return formatTenths(double(size) / 1073741824.0);
    default: return {};
    }
  }

  const QDateTime& created()
  {
    if (!m_created)
      m_created = QDateTime::fromMSecsSinceEpoch(m_attributes.creationMSecs);
    return *m_created;
  }

  const QDateTime& modified()
  {
    if (!m_modified)
      m_modified = QDateTime::fromMSecsSinceEpoch(m_attributes.modificationMSecs);
    return *m_modified;
  }

  FolderItem::Attributes m_attributes;
  std::optional<QDateTime> m_created;
  std::optional<QDateTime> m_modified;
};

} // namespace

bool ckForAttributes(const QString& text)
{
  const qsizetype ampersand = text.indexOf(u'&');
  const qsizetype semicolon = text.indexOf(u';');
  return ampersand >= 0 && ampersand < semicolon;
}

QString expandMetaTags(const QString& text, const FolderItem& item)
{
  if (!text.contains(u'&'))
    return text;
  ItemValues values(item);
  QString result = text;
  // The tags are ASCII: in an ASCII text, ASCII case-insensitive matching is the full folding
  // match. Other texts go through the folding search (where "ſ" or "K" may spell a tag).
  bool ascii = isAscii(result);
  for (const Expansion& e : expansionOrder) {
    if (ascii) {
      if (!result.contains(e.tag, Qt::CaseInsensitive))
        continue;
      const QString value = values.value(e.source, e.field);
      result.replace(e.tag, value, Qt::CaseInsensitive);
      ascii = isAscii(value);
    } else {
      const QString tag(e.tag);
      if (InStr(result, tag) > 0)
        result = ReplaceAll(result, tag, values.value(e.source, e.field));
    }
  }
  return result;
}

QString arrangeLongDate(const QString& longDate)
{
  const QStringList parts = longDate.split(u',');
  if (parts.size() != 3)
    return longDate;
  const QStringList pieces = Trim(parts[1]).split(u' ');
  if (pieces.size() != 2)
    return longDate;
  const QString monthDay = Trim(pieces[0]) + u' ' + formatDigits(pieces[1]);
  return Trim(parts[2]) + QStringLiteral(", ") + Trim(monthDay) + QStringLiteral(", ") + Trim(parts[0]);
}

QString formatDigits(const QString& text)
{
  const QString trimmed = Trim(text);
  return Len(trimmed) < 2 ? QLatin1Char('0') + trimmed : trimmed;
}

// "#.#": the integer part without leading zeros (none when 0), always the separator, then the
// tenths digit unless it is 0. Halves round away from zero.
QString formatTenths(double value)
{
  const QString separator = QLocale::system().decimalPoint();
  if (!std::isfinite(value))
    return separator;
  const double tenths = std::round(std::fabs(value) * 10.0);
  const QString sign = value < 0 && tenths > 0 ? QStringLiteral("-") : QString();
  if (tenths >= 9.0e18) // beyond 64 bits the tenths digit is noise anyway
    return sign + QString::number(std::floor(tenths / 10.0), 'f', 0) + separator;
  const auto whole = qint64(tenths);
  const qint64 integerPart = whole / 10;
  const qint64 tenthDigit = whole % 10;
  QString result = sign;
  if (integerPart != 0)
    result += QString::number(integerPart);
  result += separator;
  if (tenthDigit != 0)
    result += QString::number(tenthDigit);
  return result;
}

} // namespace qf
