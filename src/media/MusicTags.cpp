// SPDX-License-Identifier: GPL-3.0-or-later
#include "media/MusicTags.h"
#include "media/RegularFile.h"

#include <taglib/audioproperties.h>
#include <taglib/tdebuglistener.h>
#include <taglib/fileref.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>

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

std::optional<MusicTags> readMusicTags(const QByteArray& nativePath, quint8 wants)
{
  // Neither a link, a pipe nor a device is read.
  if (!media::isRegularFile(nativePath))
    return std::nullopt;
  muteLibraryMessages();
  try {
    const bool withDuration = wants & MusicDuration;
    const TagLib::FileRef file(nativePath.constData(), withDuration, TagLib::AudioProperties::Average);
    if (file.isNull() || !file.tag())
      return std::nullopt;
    const TagLib::Tag& tag = *file.tag();
    MusicTags music;
    music.artist = qstring(tag.artist());
    music.album = qstring(tag.album());
    music.title = qstring(tag.title());
    music.genre = qstring(tag.genre());
    // The plain tag reads a number's leading digits ("3/12" gives 3, "2019-05-01" 2019).
    music.year = int(std::min(tag.year(), 99999u));
    music.track = int(std::min(tag.track(), 99999u));
    // The whole map of tags speaks for every tag a file has (a WAV file's INFO chunk as well as its
    // ID3v2 tag, which alone is its plain tag), and names the album artist and the disc. It is
    // built only when they are wanted or the plain tag left something out.
    const bool gaps = music.artist.isEmpty() || music.album.isEmpty() || music.title.isEmpty() ||
                      music.genre.isEmpty() || music.year == 0 || music.track == 0;
    if ((wants & MusicAlbumArtistDisc) || gaps) {
      const TagLib::PropertyMap properties = file.file()->properties();
      const auto fill = [&properties](QString& value, const char* key) {
        if (value.isEmpty())
          value = firstOf(properties, key);
      };
      fill(music.artist, "ARTIST");
      fill(music.album, "ALBUM");
      fill(music.title, "TITLE");
      fill(music.genre, "GENRE");
      if (music.year == 0)
        music.year = leadingNumber(firstOf(properties, "DATE"));
      if (music.track == 0)
        music.track = leadingNumber(firstOf(properties, "TRACKNUMBER"));
      music.albumArtist = firstOf(properties, "ALBUMARTIST");
      music.disc = leadingNumber(firstOf(properties, "DISCNUMBER"));
    }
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
