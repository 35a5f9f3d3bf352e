// SPDX-License-Identifier: GPL-3.0-or-later
// A video's facts from its container's header, read by the demuxer alone: no codec is opened and
// no picture decoded.
#include "media/MusicTags.h"
#include "media/RegularFile.h"

#include <QDateTime>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
}


namespace qf {

namespace {

void muteLibraryMessages()
{
  static const bool muted = [] {
    av_log_set_level(AV_LOG_QUIET);
    return true;
  }();
  (void)muted;
}

// "2024-07-14T09:30:15.000000Z", as the demuxers give MP4's creation time and Matroska's DateUTC.
std::optional<qint64> utcMs(const char* text)
{
  if (!text)
    return std::nullopt;
  QString iso = QString::fromLatin1(text).trimmed();
  // The container keeps UTC: a time given without its zone is UTC too.
  if (iso.endsWith(u'Z'))
    iso.chop(1);
  QDateTime when = QDateTime::fromString(iso, Qt::ISODateWithMs);
  if (!when.isValid())
    return std::nullopt;
  when.setTimeSpec(Qt::UTC);
  // MP4 writers that know no time leave 0, which the format counts from 1904.
  if (when.date().year() <= 1904)
    return std::nullopt;
  return when.toMSecsSinceEpoch();
}

} // namespace

std::optional<VideoFacts> readVideoFacts(const QByteArray& nativePath)
{
  if (!media::isRegularFile(nativePath))
    return std::nullopt;
  muteLibraryMessages();
  // Only ever a local file: the path is named as one, and no other protocol may be opened from it
  // (a playlist-like container naming other files or addresses is refused).
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  AVFormatContext* context = nullptr;
  const QByteArray url = "file:" + nativePath;
  const int opened = avformat_open_input(&context, url.constData(), nullptr, &options);
  av_dict_free(&options);
  if (opened < 0)
    return std::nullopt;
  VideoFacts facts;
  const AVDictionaryEntry* created = av_dict_get(context->metadata, "creation_time", nullptr, 0);
  facts.recordedUtcMs = utcMs(created ? created->value : nullptr);
  const int stream = av_find_best_stream(context, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (stream >= 0) {
    const AVCodecParameters* picture = context->streams[stream]->codecpar;
    facts.width = std::max(0, picture->width);
    facts.height = std::max(0, picture->height);
  }
  if (context->duration != AV_NOPTS_VALUE && context->duration >= 0)
    facts.durationMs = context->duration / (AV_TIME_BASE / 1000);
  avformat_close_input(&context);
  return facts;
}

} // namespace qf
