// SPDX-License-Identifier: GPL-3.0-or-later
#include "FlagGuard.h"

#include <QFile>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>
#if defined(__linux__)
#include <linux/fs.h>
#endif

namespace qf::testing {

FlagGuard::FlagGuard(const QString& path, int flag) : m_path(QFile::encodeName(path)), m_flag(flag)
{
  m_set = change(true);
}

FlagGuard::~FlagGuard()
{
  clear();
}

void FlagGuard::clear()
{
  if (m_set)
    m_set = !change(false);
}

bool FlagGuard::change(bool on) const
{
#if defined(__linux__)
  const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  int flags = 0;
  bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | m_flag : flags & ~m_flag;
  ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return ok;
#else
  (void)on;
  return false;
#endif
}

} // namespace qf::testing
