// SPDX-License-Identifier: GPL-3.0-or-later
// What the tags read from inside a file (its music tags, its photo or video details, a digest of
// its content), read once and kept for the next preview while the file stays as it was: the same
// item, of the same size, changed at the same time.
#pragma once

#include "exif/CaptureDate.h"
#include "media/MusicTags.h"
#include "platform/FileSystem.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace qf {

// Each group is unset until read; once read, it holds nothing when the file had none of it.
struct FileData {
  std::optional<std::optional<MusicTags>> music;
  quint8 musicRead = MusicBasics; // what music holds besides the basics (MusicWants)
  std::optional<std::optional<PhotoDetails>> photo;
  std::optional<std::optional<CaptureDate>> photoDate;
  std::optional<std::optional<VideoFacts>> video;
  std::optional<QString> sha256; // in hexadecimal; empty when the content could not be read
};

// What makes a file the same file for the data kept of it.
struct FileStamp {
  fs::FileId id;
  quint64 size = 0;
  qint64 changedNs = 0;
  bool operator==(const FileStamp&) const = default;
};
std::optional<FileStamp> fileStampOf(const QByteArray& nativePath);

// The data kept of the files, shared by every thread that expands tags.
namespace fileDataCache {
// What was kept of the file with that stamp; null when nothing was. Shared, never changed: a
// reading of more makes a new one. The file is found by its identity, whatever its name.
std::shared_ptr<const FileData> lookUp(const FileStamp& stamp);
// Keeps the data read of the file (replacing what was kept of it before).
void keep(const FileStamp& stamp, std::shared_ptr<const FileData> data);
// Forgets everything: for tests and benchmarks that measure a first reading.
void clear();
} // namespace fileDataCache

// The first eight hexadecimal digits of the SHA-256 of the regular file's content, read in large
// blocks; empty when it cannot be read.
QString sha256Head(const QByteArray& nativePath);

} // namespace qf
