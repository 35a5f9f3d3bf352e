#include "exif/CaptureDate.h"

#include <exiv2/exiv2.hpp>

#include <sys/stat.h>

#include <array>
#include <cctype>

namespace qf {

namespace {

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

bool isRegularFile(const QByteArray& nativePath)
{
  // Not followed: a link is an item of its own, as everywhere in the file layer. A pipe or a
  // device would block the read.
  struct stat sb {};
  return ::lstat(nativePath.constData(), &sb) == 0 && S_ISREG(sb.st_mode);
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

} // namespace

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

std::optional<CaptureDate> readCaptureDate(const QByteArray& nativePath)
{
  if (!isRegularFile(nativePath))
    return std::nullopt;
  muteLibraryMessages();
  try {
    // A plain file, whatever the path looks like: the factory's open by name would take a path
    // such as "http:/…" as an address to fetch.
    Exiv2::BasicIo::AutoPtr io(
        new Exiv2::FileIo(std::string(nativePath.constData(), size_t(nativePath.size()))));
    Exiv2::Image::AutoPtr image = Exiv2::ImageFactory::open(io);
    if (!image.get())
      return std::nullopt;
    image->readMetadata();
    const Exiv2::ExifData& exif = image->exifData();
    static const std::array<Exiv2::ExifKey, 2> keys = {Exiv2::ExifKey("Exif.Photo.DateTimeOriginal"),
                                                       Exiv2::ExifKey("Exif.Photo.DateTimeDigitized")};
    for (const Exiv2::ExifKey& key : keys) {
      const auto it = exif.findKey(key);
      if (it == exif.end())
        continue;
      if (const std::optional<CaptureDate> taken = parseExifDateTime(it->toString()))
        return taken;
    }
  } catch (const std::exception&) {
    // Not a format the library reads, or a damaged file (the library's errors derive from
    // std::exception, and so do the standard ones its checks may end in): no capture date.
  }
  return std::nullopt;
}

} // namespace qf
