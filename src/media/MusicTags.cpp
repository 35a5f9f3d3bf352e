// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MusicTags.h"

#include <taglib/audioproperties.h>
#include <taglib/tdebuglistener.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>

#include <sys/stat.h>

#include <array>

namespace qf {

namespace {

// The library writes what it finds odd in a file on standard error; a damaged file is an ordinary
// thing to meet here and must not write on the command line's standard error.
class Quiet : public TagLib::DebugListener {
public:
  void printMessage(const TagLib::String&) override {}
};

void muteLibraryMessages()
{
  static Quiet quiet;
  static const bool muted = [] {
    TagLib::setDebugListener(&quiet);
    return true;
  }();
  (void)muted;
}

QString qstring(const TagLib::String& s)
{
  return QString::fromStdWString(s.toWString()).trimmed();
}

// The leading number of "3/12", " 03 ", "3": 3; 0 where there is none.
int leadingNumber(const QString& text)
{
  int value = 0;
  bool any = false;
  for (QChar c : text.trimmed()) {
    if (!c.isDigit() || c.unicode() > 0x7f)
      break;
    any = true;
    value = value * 10 + (c.unicode() - '0');
    if (value > 100000000)
      return 0;
  }
  return any ? value : 0;
}

QString firstOf(const TagLib::PropertyMap& properties, const char* key)
{
  const auto it = properties.find(key);
  if (it == properties.end() || it->second.isEmpty())
    return {};
  return qstring(it->second.front());
}

bool isRegularFile(const QByteArray& nativePath)
{
  struct stat sb {};
  return ::lstat(nativePath.constData(), &sb) == 0 && S_ISREG(sb.st_mode);
}

bool extensionIn(const QString& name, const auto& extensions)
{
  const qsizetype dot = name.lastIndexOf(u'.');
  if (dot < 0)
    return false;
  const QStringView extension = QStringView(name).mid(dot + 1);
  for (const char* e : extensions)
    if (extension.compare(QLatin1StringView(e), Qt::CaseInsensitive) == 0)
      return true;
  return false;
}

} // namespace

std::optional<MusicTags> readMusicTags(const QByteArray& nativePath, bool withDuration)
{
  // Neither a link, a pipe nor a device is read.
  if (!isRegularFile(nativePath))
    return std::nullopt;
  muteLibraryMessages();
  try {
    const TagLib::FileRef file(nativePath.constData(), withDuration, TagLib::AudioProperties::Average);
    if (file.isNull() || !file.tag())
      return std::nullopt;
    // The property map speaks for every tag a file has (a WAV file's INFO chunk as well as its
    // ID3v2 tag); the plain tag fills in what it leaves out.
    const TagLib::Tag& tag = *file.tag();
    const TagLib::PropertyMap properties = file.file()->properties();
    const auto text = [&properties](const char* key, const TagLib::String& plain) {
      const QString value = firstOf(properties, key);
      return value.isEmpty() ? qstring(plain) : value;
    };
    MusicTags music;
    music.artist = text("ARTIST", tag.artist());
    music.album = text("ALBUM", tag.album());
    music.title = text("TITLE", tag.title());
    music.genre = text("GENRE", tag.genre());
    music.albumArtist = firstOf(properties, "ALBUMARTIST");
    // The numbers from the texts, so that "3/12" gives 3 and "2019-05-01" 2019 in every format.
    music.year = leadingNumber(firstOf(properties, "DATE"));
    if (music.year == 0)
      music.year = int(std::min(tag.year(), 99999u));
    music.track = leadingNumber(firstOf(properties, "TRACKNUMBER"));
    if (music.track == 0)
      music.track = int(std::min(tag.track(), 99999u));
    music.disc = leadingNumber(firstOf(properties, "DISCNUMBER"));
    if (withDuration && file.audioProperties())
      music.durationMs = file.audioProperties()->lengthInMilliseconds();
    return music;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool hasMusicExtension(const QString& name)
{
  static constexpr std::array extensions = {"mp3", "flac", "ogg", "oga", "opus", "m4a", "m4b", "aac", "wav", "aif",
                                            "aiff", "wma", "ape", "mpc", "wv", "spx", "tta", "dsf"};
  return extensionIn(name, extensions);
}

bool hasVideoExtension(const QString& name)
{
  static constexpr std::array extensions = {"mp4", "m4v", "mov", "qt", "mkv", "webm", "3gp", "3g2",
                                            "avi", "mts", "m2ts", "ts", "wmv", "mpg", "mpeg", "mk3d"};
  return extensionIn(name, extensions);
}

} // namespace qf
