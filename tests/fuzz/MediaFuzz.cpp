// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: whatever bytes a song, a video or a photo holds, reading its tags, facts and
// details must neither crash nor hang. The bytes are one file, reached under a name of each kind,
// so that every reader the extensions choose gets them.
#include "exif/CaptureDate.h"
#include "media/MusicTags.h"

#include <QByteArray>
#include <QDir>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr std::array extensions = {"mp3", "flac", "ogg", "opus", "m4a", "wav", "mp4", "mkv", "jpg"};

struct Names {
  QByteArray file;
  std::vector<QByteArray> named;
};

const Names& names()
{
  static const Names n = [] {
    Names made;
    const QByteArray folder = QDir::tempPath().toLocal8Bit() + "/quillfern-media-fuzz-" + QByteArray::number(::getpid());
    QDir().mkpath(QString::fromLocal8Bit(folder));
    made.file = folder + "/file";
    ::close(::open(made.file.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600));
    for (const char* extension : extensions) {
      const QByteArray name = folder + "/file." + extension;
      ::unlink(name.constData());
      if (::link(made.file.constData(), name.constData()) != 0)
        std::abort();
      made.named.push_back(name);
    }
    return made;
  }();
  return n;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  qf::prepareCaptureDates();
  const Names& n = names();
  const int fd = ::open(n.file.constData(), O_WRONLY | O_TRUNC);
  if (fd < 0 || ::write(fd, data, size) != ssize_t(size))
    std::abort();
  ::close(fd);
  for (const QByteArray& name : n.named) {
    (void)qf::readMusicTags(name, qf::MusicDuration | qf::MusicAlbumArtistDisc);
    (void)qf::readVideoFacts(name);
    (void)qf::readPhotoDetails(name);
    (void)qf::readCaptureDate(name);
  }
  return 0;
}
