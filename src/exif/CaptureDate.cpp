// SPDX-License-Identifier: GPL-3.0-or-later
#include "exif/CaptureDate.h"

#include <QDir>
#include <QFile>

#include <exiv2/exiv2.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>

namespace qf {

namespace {

// Where a photo keeps its metadata: a JPEG's Exif segment (at most 64 KiB) follows the image's first
// bytes, and TIFF-like formats put their first directories near the start. The rest of a large file
// is read only when the date is not in its head.
constexpr qint64 headSize = 128 * 1024;

// The library reports what it finds odd in a file on standard error; a damaged photo is an
// ordinary thing to meet here and must not write on the command line's standard error.
void muteLibraryMessages()
{
  static const bool muted = [] {
    Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
    return true;
  }();
  (void)muted;
}

struct Head {
  QByteArray bytes;
  bool wholeFile = false;
};

// The first bytes of a regular file, with one open and one read. Not followed: a link is an item
// of its own, as everywhere in the file layer; and neither a pipe nor a device is read.
std::optional<Head> readHead(const QByteArray& nativePath)
{
  const int fd = ::open(nativePath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return std::nullopt;
  struct stat sb {};
  std::optional<Head> head;
  if (::fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode)) {
    const qint64 wanted = std::min<qint64>(sb.st_size, headSize);
    QByteArray bytes(wanted, Qt::Uninitialized);
    qint64 got = 0;
    while (got < wanted) {
      const ssize_t n = ::read(fd, bytes.data() + got, size_t(wanted - got));
      if (n < 0 && errno == EINTR)
        continue;
      if (n <= 0)
        break;
      got += n;
    }
    bytes.truncate(got);
    head = Head{bytes, got == sb.st_size};
  }
  ::close(fd);
  return head;
}

std::optional<int> number(std::string_view text, size_t at, size_t digits)
{
  int value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isdigit(c))
      return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Whether the library reads the file as a photo. Its readers of video containers (RIFF, Matroska,
// QuickTime, ASF) are not asked: a damaged container can keep one of them looping for good, and a
// video's recording time is read elsewhere.
bool isPhoto(const Exiv2::Image& image)
{
  // The library's numbers for them (riff, mkv, qtime and asf), whose headers do not compile alone.
  constexpr std::array videoTypes = {20, 21, 22, 23, 24};
  return std::find(videoTypes.begin(), videoTypes.end(), image.imageType()) == videoTypes.end();
}

// Reads the metadata, keeping what was read before any damage stopped the library.
void readWhatCanBeRead(Exiv2::Image& image)
{
  try {
    image.readMetadata();
  } catch (const std::exception&) {
  }
}

// The date in what the library could read of the image's metadata. A file damaged after its Exif
// block still gives the date read before the damage.
std::optional<CaptureDate> dateIn(Exiv2::Image& image)
{
  readWhatCanBeRead(image);
  const Exiv2::ExifData& exif = image.exifData();
  static const std::array<Exiv2::ExifKey, 2> keys = {Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"),
                                                     Exiv2::ExifKey("Exif.Photo.DateTimeDigitized")};
  for (const Exiv2::ExifKey& key : keys) {
    const auto it = exif.findKey(key);
    if (it == exif.end())
      continue;
    if (const std::optional<CaptureDate> taken = parseExifDateTime(it->toString()))
      return taken;
  }
  return std::nullopt;
}

} // namespace

void prepareCaptureDates()
{
  muteLibraryMessages();
  Exiv2::XmpParser::initialize();
}

std::optional<CaptureDate> parseExifDateTime(std::string_view text)
{
  if (text.size() < 19)
    return std::nullopt;
  const auto dateSeparator = [&text](size_t at) { return text[at] == ':' || text[at] == '-'; };
  if (!dateSeparator(4) || !dateSeparator(7) || (text[10] != ' ' && text[10] != 'T') || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  const auto year = number(text, 0, 4), month = number(text, 5, 2), day = number(text, 8, 2);
  const auto hour = number(text, 11, 2), minute = number(text, 14, 2), second = number(text, 17, 2);
  if (!year || !month || !day || !hour || !minute || !second)
    return std::nullopt;
  const QDate date(*year, *month, *day);
  const QTime time(*hour, *minute, *second);
  if (*year == 0 || !date.isValid() || !time.isValid())
    return std::nullopt;
  return CaptureDate{date, time};
}

namespace {

// What read() finds in the photo's metadata. The head in memory first: opening the file by name
// and letting the library find its format costs a dozen system calls, the head costs four and
// holds the metadata of nearly every photo. The whole file only when the head holds none of it.
template <typename T, typename Read> std::optional<T> fromPhoto(const QByteArray& nativePath, Read read)
{
  const std::optional<Head> head = readHead(nativePath);
  if (!head || head->bytes.isEmpty())
    return std::nullopt;
  muteLibraryMessages();
  try {
    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(head->bytes.constData()),
                                           long(head->bytes.size()));
    if (image.get() && isPhoto(*image)) {
      if (std::optional<T> found = read(*image))
        return found;
    }
  } catch (const std::exception&) {
    // Not a format the library knows by its first bytes (its errors derive from std::exception).
  }
  if (head->wholeFile)
    return std::nullopt;
  try {
    // The library reads what it needs of the file, found by an absolute path, which the library
    // cannot take for an address to fetch.
    std::string path(nativePath.constData(), size_t(nativePath.size()));
    if (!nativePath.startsWith('/'))
      path = QFile::encodeName(QDir::currentPath()).toStdString() + '/' + path;
    auto image = Exiv2::ImageFactory::open(path, false);
    if (image.get() && isPhoto(*image))
      return read(*image);
  } catch (const std::exception&) {
    // Not a format the library reads, or a damaged file.
  }
  return std::nullopt;
}

QString exifText(const Exiv2::ExifData& exif, const char* key)
{
  const auto it = exif.findKey(Exiv2::ExifKey(key));
  if (it == exif.end() || it->count() == 0)
    return {};
  // Ascii values may be padded with NULs or spaces up to their field's length.
  QString text = QString::fromUtf8(it->toString().c_str());
  const qsizetype nul = text.indexOf(QChar(0));
  if (nul >= 0)
    text.truncate(nul);
  return text.trimmed();
}

std::optional<Exiv2::Rational> exifRational(const Exiv2::ExifData& exif, const char* key)
{
  const auto it = exif.findKey(Exiv2::ExifKey(key));
  if (it == exif.end() || it->count() == 0)
    return std::nullopt;
  const Exiv2::Rational r = it->toRational(0);
  if (r.first <= 0 || r.second <= 0)
    return std::nullopt;
  return r;
}

} // namespace

std::optional<CaptureDate> readCaptureDate(const QByteArray& nativePath)
{
  return fromPhoto<CaptureDate>(nativePath, [](Exiv2::Image& image) { return dateIn(image); });
}

std::optional<PhotoDetails> readPhotoDetails(const QByteArray& nativePath)
{
  return fromPhoto<PhotoDetails>(nativePath, [](Exiv2::Image& image) -> std::optional<PhotoDetails> {
    readWhatCanBeRead(image);
    const Exiv2::ExifData& exif = image.exifData();
    PhotoDetails d;
    d.width = std::max(0, image.pixelWidth());
    d.height = std::max(0, image.pixelHeight());
    if (exif.empty() && (d.width == 0 || d.height == 0))
      return std::nullopt;
    d.make = exifText(exif, "Exif.Image.Make");
    d.model = exifText(exif, "Exif.Image.Model");
    d.lens = exifText(exif, "Exif.Photo.LensModel");
    if (const auto iso = exif.findKey(Exiv2::ExifKey("Exif.Photo.ISOSpeedRatings"));
        iso != exif.end() && iso->count() > 0)
      d.iso = int(std::clamp<long>(iso->toLong(0), 0, 1000000000));
    if (const auto focal = exifRational(exif, "Exif.Photo.FocalLength"))
      d.focalLength = double(focal->first) / double(focal->second);
    if (const auto f = exifRational(exif, "Exif.Photo.FNumber"))
      d.aperture = double(f->first) / double(f->second);
    if (const auto t = exifRational(exif, "Exif.Photo.ExposureTime")) {
      d.exposureNumerator = quint32(t->first);
      d.exposureDenominator = quint32(t->second);
    }
    return d;
  });
}

} // namespace qf
