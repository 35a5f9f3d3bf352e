// SPDX-License-Identifier: GPL-3.0-or-later
// A file system flag (immutable, append-only: FS_IMMUTABLE_FL, FS_APPEND_FL) set on a real item
// for the life of the guard. Such flags bind root too, so tests running as root can still meet a
// refusal; the guard clears its flag again, or the temporary folder could not be removed.
#pragma once

#include <QByteArray>
#include <QString>

namespace qf::testing {

class FlagGuard {
public:
  FlagGuard(const QString& path, int flag);
  ~FlagGuard();
  FlagGuard(const FlagGuard&) = delete;
  FlagGuard& operator=(const FlagGuard&) = delete;

  // False where the file system or the user cannot set the flag: the test says so and skips.
  bool isSet() const { return m_set; }
  void clear();

private:
  bool change(bool on) const;
  QByteArray m_path;
  int m_flag;
  bool m_set = false;
};

} // namespace qf::testing
