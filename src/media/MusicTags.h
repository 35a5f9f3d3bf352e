// SPDX-License-Identifier: GPL-3.0-or-later
// The tags of a music file and the facts of a video, read with the media libraries. This library is
// the one place that sees their headers; the rest of the program sees Qt types only.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qf {

// What a music file's tags say. Texts are empty and numbers 0 where the tags say nothing.
struct MusicTags {
  QString artist;
  QString albumArtist;
  QString album;
  QString title;
  QString genre;
  int track = 0; // the number alone: "3/12" gives 3
  int disc = 0;
  int year = 0;
  qint64 durationMs = -1; // -1 when not asked for or not known
};

// What a reading of the tags must give besides the artist, album, title, genre, track and year.
// Each costs a reading of more of the file, or a look at every tag it holds.
enum MusicWants : quint8 {
  MusicBasics = 0,
  MusicDuration = 1,        // the duration, from the audio stream
  MusicAlbumArtistDisc = 2, // the album artist and the disc number, from the whole map of tags
};

// The tags of the regular file at the native path, and what wants asks for besides. Nothing when
// the file is not one the library reads, or is too damaged to read.
std::optional<MusicTags> readMusicTags(const QByteArray& nativePath, quint8 wants);

// What a video's container says about it.
struct VideoFacts {
  std::optional<qint64> recordedUtcMs; // the recording time, milliseconds since the epoch, UTC
  int width = 0;                       // of its first picture stream; 0 when it has none
  int height = 0;
  qint64 durationMs = -1;
};

// The facts of the regular file at the native path; nothing when it is not a container the video
// library reads.
std::optional<VideoFacts> readVideoFacts(const QByteArray& nativePath);

// Whether a name's extension is one of the music formats, or one of the video containers, read
// above. The tags choose their reader by it, so that no file is opened by a library it is not for.
bool hasMusicExtension(const QString& name);
bool hasVideoExtension(const QString& name);

} // namespace qf
