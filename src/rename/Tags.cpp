// SPDX-License-Identifier: GPL-3.0-or-later
// File-attribute tags: the vocabulary, the cheap test and the expansion for one item.
#include "rename/Tags.h"

#include "exif/CaptureDate.h"
#include "platform/FolderItem.h"
#include "text/Text.h"

#include <QDateTime>
#include <QLocale>

#include <cmath>
#include <optional>

namespace qf {

using namespace qf::text;

namespace {
constexpr std::string_view captureHelp =
    QT_TRANSLATE_NOOP("qf::Tags", "The date and time the photo was taken, from its Exif data; a file without "
                                  "them gives its creation date.");
}

// The menu's order. Within each date family the long date, year, month and day come first, then
// the time; expansion replaces in its own order, the long dates first and each family from the day
// or second up.
const std::array<TagInfo, 25> tagVocabulary = {{
    {"&filesize;", QT_TRANSLATE_NOOP("qf::Tags", "File Size (bytes)"), "FileAttributesFileSizebytes",
     TagSource::Size, TagField::Bytes, 0},
    {"&filesize-k;", QT_TRANSLATE_NOOP("qf::Tags", "File Size (kilobytes)"),
     "FileAttributesFileSizekilobytes", TagSource::Size, TagField::Kilo, 1},
    {"&filesize-m;", QT_TRANSLATE_NOOP("qf::Tags", "File Size (megabytes)"),
     "FileAttributesFileSizemegabytes", TagSource::Size, TagField::Mega, 2},
    {"&filesize-g;", QT_TRANSLATE_NOOP("qf::Tags", "File Size (gigabytes)"),
     "FileAttributesFileSizegigabytes", TagSource::Size, TagField::Giga, 3, "UntitledSeparator2"},
    {"&createdate-long;", QT_TRANSLATE_NOOP("qf::Tags", "Creation Date-Long"),
     "FileAttributesCreationDatelong", TagSource::Created, TagField::LongDate, 5},
    {"&createdate-year;", QT_TRANSLATE_NOOP("qf::Tags", "Creation Date-Year"),
     "InsertFileAttributeCreationDateYear", TagSource::Created, TagField::Year, 11},
    {"&createdate-month;", QT_TRANSLATE_NOOP("qf::Tags", "Creation Date-Month"),
     "InsertFileAttributeCreationDateMonth", TagSource::Created, TagField::Month, 10},
    {"&createdate-day;", QT_TRANSLATE_NOOP("qf::Tags", "Creation Date-Day"),
     "InsertFileAttributeCreationDateDay", TagSource::Created, TagField::Day, 9, "UntitledSeparator3"},
    {"&createtime-hour;", QT_TRANSLATE_NOOP("qf::Tags", "Create Time-Hour"),
     "InsertFileAttributeCreateTimeHour", TagSource::Created, TagField::Hour, 17},
    {"&createtime-minute;", QT_TRANSLATE_NOOP("qf::Tags", "Create Time-Minute"),
     "InsertFileAttributeCreateTimeMinutes", TagSource::Created, TagField::Minute, 16},
    {"&createtime-second;", QT_TRANSLATE_NOOP("qf::Tags", "Create Time-Second"),
     "InsertFileAttributeCreateTimeSeconds", TagSource::Created, TagField::Second, 15, "UntitledSeparator1"},
    {"&moddate-long;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Date-Long"),
     "FileAttributesModificationDatelong", TagSource::Modified, TagField::LongDate, 4},
    {"&moddate-year;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Date-Year"),
     "InsertFileAttributeModificationDateYear", TagSource::Modified, TagField::Year, 8},
    {"&moddate-month;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Date-Month"),
     "InsertFileAttributeModificationDateMonth", TagSource::Modified, TagField::Month, 7},
    {"&moddate-day;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Date-Day"),
     "InsertFileAttributeModificationDateDay", TagSource::Modified, TagField::Day, 6, "UntitledSeparator4"},
    {"&modtime-hour;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Time-Hour"),
     "InsertFileAttributeModificationTimeHour", TagSource::Modified, TagField::Hour, 14},
    {"&modtime-minute;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Time-Minute"),
     "InsertFileAttributeModificationTimeMinute", TagSource::Modified, TagField::Minute, 13},
    {"&modtime-second;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Time-Second"),
     "InsertFileAttributeModificationTimeSecond", TagSource::Modified, TagField::Second, 12,
     "UntitledSeparator5"},
    {"&capturedate-long;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Date-Long"),
     "FileAttributesCaptureDatelong",
     TagSource::Captured,
     TagField::LongDate,
     18,
     {},
     captureHelp},
    {"&capturedate-year;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Date-Year"),
     "InsertFileAttributeCaptureDateYear",
     TagSource::Captured,
     TagField::Year,
     21,
     {},
     captureHelp},
    {"&capturedate-month;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Date-Month"),
     "InsertFileAttributeCaptureDateMonth",
     TagSource::Captured,
     TagField::Month,
     20,
     {},
     captureHelp},
    {"&capturedate-day;", QT_TRANSLATE_NOOP("qf::Tags", "Capture Date-Day"),
     "InsertFileAttributeCaptureDateDay", TagSource::Captured, TagField::Day, 19, "UntitledSeparator6",
     captureHelp},
    {"&capturetime-hour;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Time-Hour"),
     "InsertFileAttributeCaptureTimeHour",
     TagSource::Captured,
     TagField::Hour,
     24,
     {},
     captureHelp},
    {"&capturetime-minute;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Time-Minute"),
     "InsertFileAttributeCaptureTimeMinute",
     TagSource::Captured,
     TagField::Minute,
     23,
     {},
     captureHelp},
    {"&capturetime-second;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Time-Second"),
     "InsertFileAttributeCaptureTimeSecond",
     TagSource::Captured,
     TagField::Second,
     22,
     {},
     captureHelp},
}};

namespace {

// A calendar date and a time of day, as the value of a date tag is read from them.
struct Moment {
  QDate date;
  QTime time;
};

Moment localMoment(qint64 msecsSinceEpoch)
{
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
  return {local.date(), local.time()};
}

// The tags in the order in which they are replaced.
const std::array<const TagInfo*, tagVocabulary.size()>& replacementOrder()
{
  static const auto order = [] {
    std::array<const TagInfo*, tagVocabulary.size()> sorted{};
    for (const TagInfo& info : tagVocabulary)
      sorted.at(size_t(info.replaceOrder)) = &info;
    return sorted;
  }();
  return order;
}

QLatin1StringView tagText(const TagInfo& info)
{
  return QLatin1StringView(info.tag.data(), qsizetype(info.tag.size()));
}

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

QString sizeValue(quint64 size, TagField field)
{
  switch (field) {
  case TagField::Bytes:
    return QString::number(size);
  case TagField::Kilo:
    return formatTenths(double(size) / 1024.0);
  case TagField::Mega:
    return formatTenths(double(size) / 1048576.0);
  case TagField::Giga:
    return formatTenths(double(size) / 1073741824.0);
  default:
    return {};
  }
}

QString momentValue(const Moment& when, TagField field)
{
  switch (field) {
  case TagField::LongDate:
    return arrangeLongDate(QLocale::system().toString(when.date, QLocale::LongFormat));
  case TagField::Year:
    return QString::number(when.date.year());
  case TagField::Month:
    return twoDigits(when.date.month());
  case TagField::Day:
    return twoDigits(when.date.day());
  case TagField::Hour:
    return twoDigits(when.time.hour());
  case TagField::Minute:
    return twoDigits(when.time.minute());
  case TagField::Second:
    return twoDigits(when.time.second());
  default:
    return {};
  }
}

// Replaces every tag of the text, in the replacement order, by valueOf(tag).
template <typename ValueOf> QString replaceTags(const QString& text, ValueOf valueOf)
{
  if (!text.contains(u'&'))
    return text;
  QString result = text;
  // The tags are ASCII: in an ASCII text, ASCII case-insensitive matching is the full folding
  // match. Other texts go through the folding search (where "ſ" or "K" may spell a tag).
  bool ascii = isAscii(result);
  for (const TagInfo* info : replacementOrder()) {
    const QLatin1StringView tag = tagText(*info);
    if (ascii) {
      if (!result.contains(tag, Qt::CaseInsensitive))
        continue;
      const QString value = valueOf(*info);
      result.replace(tag, value, Qt::CaseInsensitive);
      ascii = isAscii(value);
    } else {
      const QString tagString(tag);
      if (positionOf(result, tagString) > 0)
        result = replaceAll(result, tagString, valueOf(*info));
    }
  }
  return result;
}

} // namespace

bool mayHoldTags(const QString& text)
{
  const qsizetype ampersand = text.indexOf(u'&');
  const qsizetype semicolon = text.indexOf(u';');
  return ampersand >= 0 && ampersand < semicolon;
}

struct TagValues::Cache {
  std::optional<FolderItem::Attributes> attributes;
  std::optional<Moment> created;
  std::optional<Moment> modified;
  std::optional<Moment> captured;
};

TagValues::TagValues(const FolderItem& item) : m_item(item), m_cache(std::make_unique<Cache>()) {}

TagValues::~TagValues() = default;

// An item that has gone between listing and expansion reads as 0 bytes, dated at the epoch, so the
// pass can go on (its rename will then fail as vanished).
QString TagValues::value(const TagInfo& tag)
{
  Cache& c = *m_cache;
  if (!c.attributes && tag.source != TagSource::Captured)
    c.attributes = m_item.attributes();
  switch (tag.source) {
  case TagSource::Size:
    return sizeValue(c.attributes->length, tag.field);
  case TagSource::Created:
    if (!c.created)
      c.created = localMoment(c.attributes->creationMSecs);
    return momentValue(*c.created, tag.field);
  case TagSource::Modified:
    if (!c.modified)
      c.modified = localMoment(c.attributes->modificationMSecs);
    return momentValue(*c.modified, tag.field);
  case TagSource::Captured:
    if (!c.captured) {
      // The camera's clock as Exif recorded it, without a time zone: shown as it stands.
      if (const std::optional<CaptureDate> taken = readCaptureDate(m_item.nativePath())) {
        c.captured = Moment{taken->date, taken->time};
      } else {
        if (!c.attributes)
          c.attributes = m_item.attributes();
        c.captured = localMoment(c.attributes->creationMSecs);
      }
    }
    return momentValue(*c.captured, tag.field);
  }
  return {};
}

QString expandMetaTags(const QString& text, const FolderItem& item)
{
  TagValues values(item);
  return expandMetaTags(text, values);
}

QString expandMetaTags(const QString& text, TagValues& values, TagEscape escape)
{
  return replaceTags(text, [&values, escape](const TagInfo& info) {
    const QString value = values.value(info);
    return escape ? escape(value) : value;
  });
}

QString maskMetaTags(const QString& text, QChar mask)
{
  return replaceTags(text, [mask](const TagInfo& info) { return QString(qsizetype(info.tag.size()), mask); });
}

QString arrangeLongDate(const QString& longDate)
{
  const QStringList parts = longDate.split(u',');
  if (parts.size() != 3)
    return longDate;
  const QStringList pieces = parts[1].trimmed().split(u' ');
  if (pieces.size() != 2)
    return longDate;
  const QString monthDay = pieces[0].trimmed() + u' ' + formatDigits(pieces[1]);
  return parts[2].trimmed() + QStringLiteral(", ") + monthDay.trimmed() + QStringLiteral(", ") +
         parts[0].trimmed();
}

QString formatDigits(const QString& text)
{
  const QString trimmed = text.trimmed();
  return charCount(trimmed) < 2 ? QLatin1Char('0') + trimmed : trimmed;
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
