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
  std::shared_ptr<const FileData> data;
};

// A bound on what is kept: past it the cache starts afresh, so that a long session renaming
// ever new files never holds the data of all of them.
constexpr qsizetype keptFiles = 200000;

struct FileKey {
  quint64 device;
  quint64 inode;
  bool operator==(const FileKey&) const = default;
};
size_t qHash(const FileKey& key, size_t seed = 0)
{
  return qHashMulti(seed, key.device, key.inode);
}

std::mutex cacheMutex;
QHash<FileKey, Kept>& kept()
{
  static QHash<FileKey, Kept> files;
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

std::shared_ptr<const FileData> lookUp(const FileStamp& stamp)
{
  const std::lock_guard lock(cacheMutex);
  const auto it = kept().constFind(FileKey{stamp.id.device, stamp.id.inode});
  if (it == kept().cend() || !(it->stamp == stamp))
    return {};
  return it->data;
}

void keep(const FileStamp& stamp, std::shared_ptr<const FileData> data)
{
  std::shared_ptr<const FileData> replaced;
  const FileKey key{stamp.id.device, stamp.id.inode};
  const std::lock_guard lock(cacheMutex);
  QHash<FileKey, Kept>& files = kept();
  if (files.size() >= keptFiles && !files.contains(key))
    files.clear();
  Kept& entry = files[key];
  entry.stamp = stamp;
  replaced = std::exchange(entry.data, std::move(data));
}

void clear()
{
  QHash<FileKey, Kept> dropped;
  const std::lock_guard lock(cacheMutex);
  dropped.swap(kept());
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
