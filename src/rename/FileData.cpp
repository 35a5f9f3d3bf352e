// SPDX-License-Identifier: GPL-3.0-or-later
#include "rename/FileData.h"

#include <QCryptographicHash>
#include <QHash>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>

namespace qf {

namespace {

struct Kept {
  FileStamp stamp;
  FileData data;
};

// A bound on what is kept: past it the cache starts afresh, so that a long session renaming
// ever new files never holds the data of all of them.
constexpr qsizetype keptFiles = 200000;

std::mutex cacheMutex;
QHash<QByteArray, Kept>& kept()
{
  static QHash<QByteArray, Kept> files;
  return files;
}

} // namespace

std::optional<FileStamp> fileStampOf(const QByteArray& nativePath)
{
  const std::optional<fs::Status> status = fs::statusOf(nativePath);
  if (!status)
    return std::nullopt;
  return FileStamp{status->id, status->size, status->changedNs};
}

namespace fileDataCache {

FileData lookUp(const QByteArray& nativePath, const FileStamp& stamp)
{
  const std::lock_guard lock(cacheMutex);
  const auto it = kept().constFind(nativePath);
  if (it == kept().cend() || !(it->stamp == stamp))
    return {};
  return it->data;
}

void keep(const QByteArray& nativePath, const FileStamp& stamp, const FileData& data)
{
  const std::lock_guard lock(cacheMutex);
  QHash<QByteArray, Kept>& files = kept();
  if (files.size() >= keptFiles && !files.contains(nativePath))
    files.clear();
  files.insert(nativePath, Kept{stamp, data});
}

void clear()
{
  const std::lock_guard lock(cacheMutex);
  kept().clear();
}

} // namespace fileDataCache

QString sha256Head(const QByteArray& nativePath)
{
  const int fd = ::open(nativePath.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return {};
  QString head;
  struct stat sb {};
  if (::fstat(fd, &sb) == 0 && S_ISREG(sb.st_mode)) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray block(1 << 20, Qt::Uninitialized);
    bool failed = false;
    for (;;) {
      const ssize_t n = ::read(fd, block.data(), size_t(block.size()));
      if (n < 0 && errno == EINTR)
        continue;
      if (n < 0)
        failed = true;
      if (n <= 0)
        break;
      hash.addData(QByteArrayView(block.constData(), n));
    }
    if (!failed)
      head = QString::fromLatin1(hash.result().toHex().left(8));
  }
  ::close(fd);
  return head;
}

} // namespace qf
