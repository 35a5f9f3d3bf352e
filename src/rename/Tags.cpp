// SPDX-License-Identifier: GPL-3.0-or-later
// File-attribute tags: the vocabulary, the cheap test and the expansion for one item.
#include "rename/Tags.h"

#include "exif/CaptureDate.h"
#include "media/MusicTags.h"
#include "platform/FolderItem.h"
#include "platform/NativeName.h"
#include "rename/FileData.h"
#include "text/Text.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <optional>

namespace qf {

using namespace qf::text;

namespace {
constexpr std::string_view captureHelp =
    QT_TRANSLATE_NOOP("qf::Tags", "The date and time the photo was taken, from its Exif data, or the video "
                                  "recorded, from its container; a file without them gives its creation date.");

// The tags read from a file's data, as one row of the vocabulary each.
constexpr TagInfo dataTag(std::string_view tag, std::string_view caption, std::string_view item, TagSource source,
                          TagField field, quint8 menus, std::string_view missing, std::string_view example)
{
  return TagInfo{tag, caption, item, source, field, {}, {}, menus, missing, example};
}
} // namespace

// The menu's order. Within each date family the long date, year, month and day come first, then
// the time. The submenus' tags follow, each group in its submenu's order; a tag of two submenus
// (a picture's size, a recording's length) stands once, in the first.
const std::array<TagInfo, 47> tagVocabulary = {{
    {"&filesize;", QT_TRANSLATE_NOOP("qf::Tags", "File Size (bytes)"), "FileAttributesFileSizebytes",
     TagSource::Size, TagField::Bytes},
    {"&filesize-k;", QT_TRANSLATE_NOOP("qf::Tags", "File Size (kilobytes)"),
     "FileAttributesFileSizekilobytes", TagSource::Size, TagField::Kilo},
    {"&filesize-m;", QT_TRANSLATE_NOOP("qf::Tags", "File Size (megabytes)"),
     "FileAttributesFileSizemegabytes", TagSource::Size, TagField::Mega},
    {"&filesize-g;", QT_TRANSLATE_NOOP("qf::Tags", "File Size (gigabytes)"),
     "FileAttributesFileSizegigabytes", TagSource::Size, TagField::Giga, "UntitledSeparator2"},
    {"&createdate-long;", QT_TRANSLATE_NOOP("qf::Tags", "Creation Date-Long"),
     "FileAttributesCreationDatelong", TagSource::Created, TagField::LongDate},
    {"&createdate-year;", QT_TRANSLATE_NOOP("qf::Tags", "Creation Date-Year"),
     "InsertFileAttributeCreationDateYear", TagSource::Created, TagField::Year},
    {"&createdate-month;", QT_TRANSLATE_NOOP("qf::Tags", "Creation Date-Month"),
     "InsertFileAttributeCreationDateMonth", TagSource::Created, TagField::Month},
    {"&createdate-day;", QT_TRANSLATE_NOOP("qf::Tags", "Creation Date-Day"),
     "InsertFileAttributeCreationDateDay", TagSource::Created, TagField::Day, "UntitledSeparator3"},
    {"&createtime-hour;", QT_TRANSLATE_NOOP("qf::Tags", "Create Time-Hour"),
     "InsertFileAttributeCreateTimeHour", TagSource::Created, TagField::Hour},
    {"&createtime-minute;", QT_TRANSLATE_NOOP("qf::Tags", "Create Time-Minute"),
     "InsertFileAttributeCreateTimeMinutes", TagSource::Created, TagField::Minute},
    {"&createtime-second;", QT_TRANSLATE_NOOP("qf::Tags", "Create Time-Second"),
     "InsertFileAttributeCreateTimeSeconds", TagSource::Created, TagField::Second, "UntitledSeparator1"},
    {"&moddate-long;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Date-Long"),
     "FileAttributesModificationDatelong", TagSource::Modified, TagField::LongDate},
    {"&moddate-year;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Date-Year"),
     "InsertFileAttributeModificationDateYear", TagSource::Modified, TagField::Year},
    {"&moddate-month;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Date-Month"),
     "InsertFileAttributeModificationDateMonth", TagSource::Modified, TagField::Month},
    {"&moddate-day;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Date-Day"),
     "InsertFileAttributeModificationDateDay", TagSource::Modified, TagField::Day, "UntitledSeparator4"},
    {"&modtime-hour;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Time-Hour"),
     "InsertFileAttributeModificationTimeHour", TagSource::Modified, TagField::Hour},
    {"&modtime-minute;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Time-Minute"),
     "InsertFileAttributeModificationTimeMinute", TagSource::Modified, TagField::Minute},
    {"&modtime-second;", QT_TRANSLATE_NOOP("qf::Tags", "Modification Time-Second"),
     "InsertFileAttributeModificationTimeSecond", TagSource::Modified, TagField::Second,
     "UntitledSeparator5"},
    {"&capturedate-long;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Date-Long"),
     "FileAttributesCaptureDatelong",
     TagSource::Captured,
     TagField::LongDate,
     {},
     captureHelp},
    {"&capturedate-year;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Date-Year"),
     "InsertFileAttributeCaptureDateYear",
     TagSource::Captured,
     TagField::Year,
     {},
     captureHelp},
    {"&capturedate-month;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Date-Month"),
     "InsertFileAttributeCaptureDateMonth",
     TagSource::Captured,
     TagField::Month,
     {},
     captureHelp},
    {"&capturedate-day;", QT_TRANSLATE_NOOP("qf::Tags", "Capture Date-Day"),
     "InsertFileAttributeCaptureDateDay", TagSource::Captured, TagField::Day, "UntitledSeparator6",
     captureHelp},
    {"&capturetime-hour;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Time-Hour"),
     "InsertFileAttributeCaptureTimeHour",
     TagSource::Captured,
     TagField::Hour,
     {},
     captureHelp},
    {"&capturetime-minute;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Time-Minute"),
     "InsertFileAttributeCaptureTimeMinute",
     TagSource::Captured,
     TagField::Minute,
     {},
     captureHelp},
    {"&capturetime-second;",
     QT_TRANSLATE_NOOP("qf::Tags", "Capture Time-Second"),
     "InsertFileAttributeCaptureTimeSecond",
     TagSource::Captured,
     TagField::Second,
     {},
     captureHelp},
    dataTag("&camera-make;", QT_TRANSLATE_NOOP("qf::Tags", "Camera Make"), "CameraMake", TagSource::Photo,
            TagField::CameraMake, PhotoMenu, QT_TRANSLATE_NOOP("qf::Tags", "no camera make in its Exif data"),
            "Quillcam"),
    dataTag("&camera-model;", QT_TRANSLATE_NOOP("qf::Tags", "Camera Model"), "CameraModel", TagSource::Photo,
            TagField::CameraModel, PhotoMenu, QT_TRANSLATE_NOOP("qf::Tags", "no camera model in its Exif data"),
            "QC-1 Mark II"),
    dataTag("&lens;", QT_TRANSLATE_NOOP("qf::Tags", "Lens"), "Lens", TagSource::Photo, TagField::Lens, PhotoMenu,
            QT_TRANSLATE_NOOP("qf::Tags", "no lens in its Exif data"), "QC 35mm F2"),
    dataTag("&iso;", QT_TRANSLATE_NOOP("qf::Tags", "ISO Speed"), "Iso", TagSource::Photo, TagField::Iso, PhotoMenu,
            QT_TRANSLATE_NOOP("qf::Tags", "no ISO speed in its Exif data"), "400"),
    dataTag("&focal-length;", QT_TRANSLATE_NOOP("qf::Tags", "Focal Length"), "FocalLength", TagSource::Photo,
            TagField::FocalLength, PhotoMenu, QT_TRANSLATE_NOOP("qf::Tags", "no focal length in its Exif data"),
            "35mm"),
    dataTag("&aperture;", QT_TRANSLATE_NOOP("qf::Tags", "Aperture"), "Aperture", TagSource::Photo,
            TagField::Aperture, PhotoMenu, QT_TRANSLATE_NOOP("qf::Tags", "no aperture in its Exif data"), "f2.8"),
    dataTag("&exposure;", QT_TRANSLATE_NOOP("qf::Tags", "Exposure Time"), "Exposure", TagSource::Photo,
            TagField::Exposure, PhotoMenu, QT_TRANSLATE_NOOP("qf::Tags", "no exposure time in its Exif data"),
            "1-250s"),
    dataTag("&width;", QT_TRANSLATE_NOOP("qf::Tags", "Width (pixels)"), "Width", TagSource::Media, TagField::Width,
            PhotoMenu | VideoMenu, QT_TRANSLATE_NOOP("qf::Tags", "its picture size could not be read"), "1920"),
    dataTag("&height;", QT_TRANSLATE_NOOP("qf::Tags", "Height (pixels)"), "Height", TagSource::Media,
            TagField::Height, PhotoMenu | VideoMenu, QT_TRANSLATE_NOOP("qf::Tags", "its picture size could not be read"),
            "1080"),
    dataTag("&artist;", QT_TRANSLATE_NOOP("qf::Tags", "Artist"), "Artist", TagSource::Music, TagField::Artist,
            MusicMenu, QT_TRANSLATE_NOOP("qf::Tags", "no artist in its tags"), "The Fernwood Quartet"),
    dataTag("&album-artist;", QT_TRANSLATE_NOOP("qf::Tags", "Album Artist"), "AlbumArtist", TagSource::Music,
            TagField::AlbumArtist, MusicMenu, QT_TRANSLATE_NOOP("qf::Tags", "no album artist in its tags"),
            "Various Artists"),
    dataTag("&album;", QT_TRANSLATE_NOOP("qf::Tags", "Album"), "Album", TagSource::Music, TagField::Album,
            MusicMenu, QT_TRANSLATE_NOOP("qf::Tags", "no album in its tags"), "Morning Rain"),
    dataTag("&title;", QT_TRANSLATE_NOOP("qf::Tags", "Title"), "Title", TagSource::Music, TagField::Title,
            MusicMenu, QT_TRANSLATE_NOOP("qf::Tags", "no title in its tags"), "Blue Hour"),
    dataTag("&track;", QT_TRANSLATE_NOOP("qf::Tags", "Track Number"), "Track", TagSource::Music, TagField::Track,
            MusicMenu, QT_TRANSLATE_NOOP("qf::Tags", "no track number in its tags"), "3"),
    dataTag("&track-2;", QT_TRANSLATE_NOOP("qf::Tags", "Track Number (two digits)"), "TrackTwoDigits",
            TagSource::Music, TagField::TrackTwoDigits, MusicMenu,
            QT_TRANSLATE_NOOP("qf::Tags", "no track number in its tags"), "03"),
    dataTag("&disc;", QT_TRANSLATE_NOOP("qf::Tags", "Disc Number"), "Disc", TagSource::Music, TagField::Disc,
            MusicMenu, QT_TRANSLATE_NOOP("qf::Tags", "no disc number in its tags"), "1"),
    dataTag("&disc-2;", QT_TRANSLATE_NOOP("qf::Tags", "Disc Number (two digits)"), "DiscTwoDigits",
            TagSource::Music, TagField::DiscTwoDigits, MusicMenu,
            QT_TRANSLATE_NOOP("qf::Tags", "no disc number in its tags"), "01"),
    dataTag("&year;", QT_TRANSLATE_NOOP("qf::Tags", "Year"), "Year", TagSource::Music, TagField::Year, MusicMenu,
            QT_TRANSLATE_NOOP("qf::Tags", "no year in its tags"), "1965"),
    dataTag("&genre;", QT_TRANSLATE_NOOP("qf::Tags", "Genre"), "Genre", TagSource::Music, TagField::Genre,
            MusicMenu, QT_TRANSLATE_NOOP("qf::Tags", "no genre in its tags"), "Jazz"),
    dataTag("&duration;", QT_TRANSLATE_NOOP("qf::Tags", "Duration (minutes-seconds)"), "Duration",
            TagSource::Media, TagField::Duration, VideoMenu | MusicMenu,
            QT_TRANSLATE_NOOP("qf::Tags", "its duration could not be read"), "3-07"),
    dataTag("&folder;", QT_TRANSLATE_NOOP("qf::Tags", "Folder Name"), "Folder", TagSource::Folder, TagField::Name,
            FileMenu, QT_TRANSLATE_NOOP("qf::Tags", "it has no folder with a name"), "Holiday 2026"),
    dataTag("&sha256-8;", QT_TRANSLATE_NOOP("qf::Tags", "Content Digest (SHA-256, 8 digits)"), "Sha256",
            TagSource::Content, TagField::Sha256Head, FileMenu,
            QT_TRANSLATE_NOOP("qf::Tags", "its content could not be read"), "9f86d081"),
}};

const std::array<TagSubmenu, 4> tagSubmenus = {{
    {PhotoMenu, QT_TRANSLATE_NOOP("qf::Tags", "Photo"), "FileAttributesPhotoMenu", "FileAttributesPhoto"},
    {VideoMenu, QT_TRANSLATE_NOOP("qf::Tags", "Video"), "FileAttributesVideoMenu", "FileAttributesVideo"},
    {MusicMenu, QT_TRANSLATE_NOOP("qf::Tags", "Music"), "FileAttributesMusicMenu", "FileAttributesMusic"},
    {FileMenu, QT_TRANSLATE_NOOP("qf::Tags", "File"), "FileAttributesFileMenu", "FileAttributesFile"},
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

// A number as it stands in a name: "." as the decimal point whatever the locale, at most one
// decimal, none when it is 0 ("35", "4.3").
QString shortDecimal(double value)
{
  const double tenths = std::round(value * 10.0);
  if (std::fmod(tenths, 10.0) == 0.0)
    return QString::number(qint64(tenths / 10.0));
  return QString::number(tenths / 10.0, 'f', 1);
}

QString numberOrNothing(int value)
{
  return value > 0 ? QString::number(value) : QString();
}

QString twoDigitsOrNothing(int value)
{
  return value > 0 ? twoDigits(value) : QString();
}

QString musicValue(const MusicTags& m, TagField field)
{
  switch (field) {
  case TagField::Artist:
    return m.artist;
  case TagField::AlbumArtist:
    return m.albumArtist;
  case TagField::Album:
    return m.album;
  case TagField::Title:
    return m.title;
  case TagField::Genre:
    return m.genre;
  case TagField::Track:
    return numberOrNothing(m.track);
  case TagField::TrackTwoDigits:
    return twoDigitsOrNothing(m.track);
  case TagField::Disc:
    return numberOrNothing(m.disc);
  case TagField::DiscTwoDigits:
    return twoDigitsOrNothing(m.disc);
  case TagField::Year:
    return numberOrNothing(m.year);
  default:
    return {};
  }
}

QString photoValue(const PhotoDetails& p, TagField field)
{
  switch (field) {
  case TagField::CameraMake:
    return p.make;
  case TagField::CameraModel:
    return p.model;
  case TagField::Lens:
    return p.lens;
  case TagField::Iso:
    return numberOrNothing(p.iso);
  case TagField::FocalLength:
    return p.focalLength > 0 ? shortDecimal(p.focalLength) + QStringLiteral("mm") : QString();
  case TagField::Aperture:
    return p.aperture > 0 ? u'f' + shortDecimal(p.aperture) : QString();
  case TagField::Exposure:
    return formatExposure(p.exposureNumerator, p.exposureDenominator);
  case TagField::Width:
    return numberOrNothing(p.width);
  case TagField::Height:
    return numberOrNothing(p.height);
  default:
    return {};
  }
}

// The longest text that may spell a tag: folding may make a spelling longer than the tag.
constexpr qsizetype longestSpelling = 64;

// The tag a spelling ("&Artist;", "&ſha256-8;") stands for, or null.
const TagInfo* tagSpelled(QStringView spelling)
{
  // The tags are ASCII: in an ASCII text, ASCII case-insensitive matching is the full folding
  // match, made here without a copy of the spelling.
  if (isAscii(spelling)) {
    for (const TagInfo& info : tagVocabulary)
      if (qsizetype(info.tag.size()) == spelling.size() && spelling.compare(tagText(info), Qt::CaseInsensitive) == 0)
        return &info;
    return nullptr;
  }
  // Other spellings go through the folding (where "ſ" or "K" may spell a tag).
  const QString folded = caseFolded(spelling.toString());
  for (const TagInfo& info : tagVocabulary)
    if (folded == tagText(info))
      return &info;
  return nullptr;
}

// The text with every tag replaced by valueOf(tag, spelling), in one pass from left to right.
template <typename ValueOf> QString replaceTags(const QString& text, ValueOf valueOf)
{
  qsizetype ampersand = text.indexOf(u'&');
  if (ampersand < 0)
    return text;
  QString result;
  result.reserve(text.size() + 16);
  qsizetype copied = 0;
  while (ampersand >= 0) {
    // A tag runs from this "&" to the next ";", with no "&" between.
    qsizetype end = ampersand + 1;
    const qsizetype limit = std::min(text.size(), ampersand + longestSpelling);
    while (end < limit && text[end] != u';' && text[end] != u'&')
      ++end;
    if (end < limit && text[end] == u';') {
      const QStringView spelling = QStringView(text).mid(ampersand, end - ampersand + 1);
      if (const TagInfo* info = tagSpelled(spelling)) {
        result.append(QStringView(text).mid(copied, ampersand - copied));
        result.append(valueOf(*info, spelling));
        copied = end + 1;
        ampersand = text.indexOf(u'&', copied);
        continue;
      }
    }
    ampersand = text.indexOf(u'&', ampersand + 1);
  }
  result.append(QStringView(text).mid(copied));
  return result;
}

} // namespace

bool mayHoldTags(const QString& text)
{
  const qsizetype ampersand = text.indexOf(u'&');
  const qsizetype semicolon = text.indexOf(u';');
  return ampersand >= 0 && ampersand < semicolon;
}

bool readsFileData(const QString& text)
{
  if (!mayHoldTags(text))
    return false;
  bool reads = false;
  replaceTags(text, [&reads](const TagInfo& info, QStringView) {
    reads = reads || info.source == TagSource::Music || info.source == TagSource::Photo ||
            info.source == TagSource::Media || info.source == TagSource::Content ||
            info.source == TagSource::Captured;
    return QString();
  });
  return reads;
}

std::string_view tagExample(const TagInfo& tag)
{
  if (!tag.example.empty())
    return tag.example;
  switch (tag.field) {
  case TagField::Bytes:
    return "1234567";
  case TagField::Kilo:
    return "1205.6";
  case TagField::Mega:
    return "1.2";
  case TagField::Giga:
    return ".";
  case TagField::LongDate:
    return "2026, July 14, Tuesday";
  case TagField::Year:
    return "2026";
  case TagField::Month:
    return "07";
  case TagField::Day:
    return "14";
  case TagField::Hour:
    return "09";
  case TagField::Minute:
    return "30";
  case TagField::Second:
    return "05";
  default:
    return {};
  }
}

QString tagMenuItemName(const TagSubmenu& submenu, const TagInfo& tag)
{
  return QString::fromLatin1(submenu.itemStem.data(), qsizetype(submenu.itemStem.size())) +
         QString::fromLatin1(tag.menuItem.data(), qsizetype(tag.menuItem.size()));
}

QString nameSafeValue(const QString& value)
{
  const auto unsafe = [](QChar c) { return c == u'/' || c.category() == QChar::Other_Control; };
  // Most values hold nothing to replace: they are then shared, not copied.
  if (std::none_of(value.begin(), value.end(), unsafe))
    return value.trimmed();
  QString safe = value;
  std::replace_if(safe.begin(), safe.end(), unsafe, QChar(valueStandIn));
  return safe.trimmed();
}

QString formatDuration(qint64 milliseconds)
{
  if (milliseconds < 0)
    return {};
  const qint64 seconds = milliseconds / 1000;
  return QString::number(seconds / 60) + u'-' + twoDigits(int(seconds % 60));
}

QString formatExposure(quint32 numerator, quint32 denominator)
{
  if (numerator == 0 || denominator == 0)
    return {};
  if (numerator >= denominator)
    return shortDecimal(double(numerator) / double(denominator)) + u's';
  // A fraction of a second as photographers write it: 1/250, whatever the camera stored (10/2500).
  return QStringLiteral("1-") + QString::number(qint64(std::llround(double(denominator) / double(numerator)))) +
         u's';
}

struct TagValues::Cache {
  std::optional<FolderItem::Attributes> attributes;
  std::optional<Moment> created;
  std::optional<Moment> modified;
  std::optional<Moment> captured;
  // What is read from inside the file, with the stamp it was kept under: what was kept of it
  // until something more is read, then a copy with that added.
  std::optional<std::optional<FileStamp>> stamp;
  std::shared_ptr<const FileData> kept;
  std::optional<FileData> data;
};

TagValues::TagValues(const FolderItem& item) : m_item(item), m_cache(std::make_unique<Cache>()) {}

TagValues::~TagValues() = default;

// An item that has gone between listing and expansion reads as 0 bytes, dated at the epoch, so the
// pass can go on (its rename will then fail as vanished).
QString TagValues::value(const TagInfo& tag)
{
  Cache& c = *m_cache;
  switch (tag.source) {
  case TagSource::Size:
  case TagSource::Created:
  case TagSource::Modified:
    if (!c.attributes)
      c.attributes = m_item.attributes();
    break;
  default:
    break;
  }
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
  case TagSource::Music:
  case TagSource::Photo:
  case TagSource::Media:
  case TagSource::Folder:
  case TagSource::Content:
    return contentValue(tag);
  }
  return {};
}

QString TagValues::contentValue(const TagInfo& tag)
{
  Cache& c = *m_cache;
  const QByteArray& path = m_item.nativePath();
  if (tag.source == TagSource::Folder) {
    // The folder's own name, as it was when the item was listed.
    const qsizetype slash = path.lastIndexOf('/');
    const qsizetype before = slash > 0 ? path.lastIndexOf('/', slash - 1) : -1;
    const QString name =
        slash > 0 ? nameSafeValue(native::decodeName(QByteArrayView(path).sliced(before + 1, slash - before - 1))) : QString();
    if (name.isEmpty() && m_missing.isEmpty())
      m_missing = QCoreApplication::translate("qf::Tags", tag.missing.data());
    return name;
  }
  // The rest is read from inside the file: once per item here, and once per unchanged file for as
  // long as the program runs.
  if (!c.stamp) {
    c.stamp = fileStampOf(path);
    if (*c.stamp)
      c.kept = fileDataCache::lookUp(**c.stamp);
    if (!c.kept)
      c.kept = std::make_shared<const FileData>();
  }
  // The reader of a picture's size, a recording's length or a capture date follows the kind of
  // file its extension names.
  const bool byKind = tag.source == TagSource::Captured || tag.source == TagSource::Media;
  const QString name = byKind ? m_item.name() : QString();
  const bool video = byKind && hasVideoExtension(name);
  const bool music = byKind && hasMusicExtension(name);
  // Read through d, changed through changed(): the data kept is shared and stays as it is.
  const FileData* d = c.data ? &*c.data : c.kept.get();
  const auto changed = [&c, &d]() -> FileData& {
    if (!c.data)
      c.data = *c.kept;
    d = &*c.data;
    return *c.data;
  };
  bool read = false;
  const auto needVideo = [&] {
    if (!d->video) {
      changed().video = readVideoFacts(path);
      read = true;
    }
  };
  const auto needMusic = [&](quint8 wants) {
    if (!d->music || (wants & ~d->musicRead)) {
      FileData& data = changed();
      data.musicRead = quint8(data.musicRead | wants);
      data.music = readMusicTags(path, data.musicRead);
      read = true;
    }
  };
  const auto needPhoto = [&] {
    if (!d->photo) {
      changed().photo = readPhotoDetails(path);
      read = true;
    }
  };

  QString value;
  switch (tag.source) {
  case TagSource::Captured:
    if (!c.captured) {
      if (video) {
        // A container's recording time is UTC: shown in local time, as the file dates are.
        needVideo();
        if (*d->video && (*d->video)->recordedUtcMs)
          c.captured = localMoment(*(*d->video)->recordedUtcMs);
      } else {
        if (!d->photoDate) {
          changed().photoDate = readCaptureDate(path);
          read = true;
        }
        // The camera's clock as Exif recorded it, without a time zone: shown as it stands.
        if (*d->photoDate)
          c.captured = Moment{(*d->photoDate)->date, (*d->photoDate)->time};
      }
      if (!c.captured) {
        if (!c.attributes)
          c.attributes = m_item.attributes();
        c.captured = localMoment(c.attributes->creationMSecs);
      }
    }
    value = momentValue(*c.captured, tag.field);
    break;
  case TagSource::Music:
    needMusic(tag.field == TagField::AlbumArtist || tag.field == TagField::Disc || tag.field == TagField::DiscTwoDigits
                  ? MusicAlbumArtistDisc
                  : MusicBasics);
    if (*d->music)
      value = musicValue(**d->music, tag.field);
    break;
  case TagSource::Photo:
    needPhoto();
    if (*d->photo)
      value = photoValue(**d->photo, tag.field);
    break;
  case TagSource::Media:
    if (tag.field == TagField::Duration) {
      if (music) {
        needMusic(MusicDuration);
        if (*d->music)
          value = formatDuration((*d->music)->durationMs);
      } else if (video) {
        needVideo();
        if (*d->video)
          value = formatDuration((*d->video)->durationMs);
      }
    } else if (video) {
      needVideo();
      if (*d->video)
        value = numberOrNothing(tag.field == TagField::Width ? (*d->video)->width : (*d->video)->height);
    } else if (!music) {
      needPhoto();
      if (*d->photo)
        value = photoValue(**d->photo, tag.field);
    }
    break;
  case TagSource::Content:
    if (!d->sha256) {
      changed().sha256 = sha256Head(path);
      read = true;
    }
    value = *d->sha256;
    break;
  default:
    break;
  }
  if (read) {
    c.kept = std::make_shared<const FileData>(std::move(*c.data));
    c.data.reset();
    if (*c.stamp)
      fileDataCache::keep(**c.stamp, c.kept);
  }
  if (tag.source == TagSource::Captured)
    return value;
  value = nameSafeValue(value);
  if (value.isEmpty() && m_missing.isEmpty())
    m_missing = QCoreApplication::translate("qf::Tags", tag.missing.data());
  return value;
}

QString expandMetaTags(const QString& text, const FolderItem& item)
{
  TagValues values(item);
  return expandMetaTags(text, values);
}

QString expandMetaTags(const QString& text, TagValues& values, TagEscape escape)
{
  return replaceTags(text, [&values, escape](const TagInfo& info, QStringView) {
    const QString value = values.value(info);
    return escape ? escape(value) : value;
  });
}

QString maskMetaTags(const QString& text, QChar mask)
{
  return replaceTags(text, [mask](const TagInfo&, QStringView spelling) { return QString(spelling.size(), mask); });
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
