// SPDX-License-Identifier: GPL-3.0-or-later
// A small real disk, made in a temporary folder and mounted with the system's own tools, for tests
// that rename on file systems other than the one /tmp lives on.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace qf::testing {

class MountedDisk {
public:
  enum class Kind { Fat, Exfat, Ntfs, Sshfs, Ext4 };

  struct CheckResult {
    bool clean = false;
    QString output; // the checker's command line and everything it wrote
  };

  // Makes an empty file system of the kind and mounts it; ok() tells whether that worked, error() why not.
  explicit MountedDisk(Kind kind);
  // Unmounts and detaches the loop device, whatever happened before.
  ~MountedDisk();
  MountedDisk(const MountedDisk&) = delete;
  MountedDisk& operator=(const MountedDisk&) = delete;

  static QString name(Kind kind);
  // Why the kind cannot be mounted on this machine (a tool missing, no /dev/fuse, not root), or
  // empty when it can.
  static QString skipReason(Kind kind);
  // QUILLFERN_SKIP_DISK_TESTS=1: a developer's machine without FUSE or loop devices may skip the
  // kinds it cannot mount. Without it a disk that does not mount is a failure.
  static bool skippingAllowed();

  Kind kind() const { return m_kind; }
  bool ok() const { return m_error.isEmpty(); }
  // What went wrong last, with the tools' output.
  QString error() const { return m_error; }
  // The mount point.
  QString root() const { return m_mountPoint; }
  bool isMounted() const;
  // What the checker reads: the loop device, else the image (the served folder for sshfs).
  QString device() const { return m_loopDevice.isEmpty() ? m_image : m_loopDevice; }

  // The same image mounted again at the same place; true when it is (also when it already was).
  bool mount();
  // True when nothing is mounted any more and the file system's driver has ended.
  bool unmount();
  // Unmounts when needed, then runs the file system's own checker read-only.
  CheckResult check();

private:
  struct Ran {
    int code = -1;
    QString output;
  };
  Ran run(const QString& tool, const QStringList& args, int timeoutMs = 60000) const;
  bool fail(const QString& what);
  bool makeImage();
  bool waitForMountPoint(bool present);

  Kind m_kind;
  QTemporaryDir m_dir;
  QString m_image;      // the image file, or the served folder for sshfs
  QString m_mountPoint; // canonical
  QString m_loopDevice; // exFAT and ext4
  QString m_error;
  std::unique_ptr<QProcess> m_driver; // the FUSE driver, kept in the foreground
};

} // namespace qf::testing
