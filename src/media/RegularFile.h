// SPDX-License-Identifier: GPL-3.0-or-later
// What the media readers open: a regular file itself, never what a link points to, a pipe or a
// device.
#pragma once

#include <QByteArray>

#include <sys/stat.h>

namespace qf::media {

inline bool isRegularFile(const QByteArray& nativePath)
{
  struct stat sb {};
  return ::lstat(nativePath.constData(), &sb) == 0 && S_ISREG(sb.st_mode);
}

} // namespace qf::media
