// SPDX-License-Identifier: GPL-3.0-or-later
#include "MountedDisk.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <unistd.h>

namespace qf::testing {

namespace {

using Kind = MountedDisk::Kind;

// Bytes in a mebibyte, used to size the disk images.
constexpr qint64 MiB = 1024 * 1024;
// Absolute path used both as a required tool and as the program the sshfs wrapper script execs.
const char* const sftpServer = "/usr/lib/openssh/sftp-server";

// Every kind but Ext4 is mounted by a FUSE driver; this decides the /dev/fuse check and whether
// fusermount or umount unmounts.
bool usesFuse(Kind kind)
{
  return kind != Kind::Ext4;
}
// exFAT and ext4 are attached to a loop device, and their mount and check use that device instead
// of the image file.
bool usesLoopDevice(Kind kind)
{
  return kind == Kind::Exfat || kind == Kind::Ext4;
}

// FAT32 needs some 33 MB at least; the others take a few MB happily.
qint64 imageSize(Kind kind)
{
  return kind == Kind::Fat ? 64 * MiB : 4 * MiB;
}

// Every tool listed here must be found or skipReason reports the kind unusable; sftpServer is an
// absolute path and is only checked for being executable.
QStringList toolsOf(Kind kind)
{
  switch (kind) {
  case Kind::Fat:
    return {"mkfs.vfat", "fusefat", "fusermount", "fsck.vfat"};
  case Kind::Exfat:
    return {"mkfs.exfat", "losetup", "mount.exfat-fuse", "fusermount", "fsck.exfat"};
  case Kind::Ntfs:
    return {"mkfs.ntfs", "ntfs-3g", "fusermount", "ntfsfix"};
  case Kind::Sshfs:
    return {"sshfs", sftpServer, "fusermount"};
  case Kind::Ext4:
    return {"mkfs.ext4", "losetup", "mount", "umount", "fsck.ext4"};
  }
  return {};
}

// The file systems' tools live in sbin, which a user's PATH may lack.
QString findTool(const QString& name)
{
  // An absolute name is not searched for: it is returned only if that file is executable.
  if (name.startsWith('/'))
    return QFileInfo(name).isExecutable() ? name : QString();
  // PATH is searched first, then the sbin folders.
  QString found = QStandardPaths::findExecutable(name);
  if (found.isEmpty())
    found = QStandardPaths::findExecutable(name, {"/usr/local/sbin", "/usr/sbin", "/sbin"});
  return found;
}

// A mount point as /proc/self/mountinfo writes it: space, tab, line feed and backslash as \ooo.
QString unescapeMountField(const QByteArray& field)
{
  // Each backslash followed by three octal digits becomes one byte; for "a\040b", "040" is read in
  // base 8 as 32, a space, i skips past the digits and the result is "a b". A backslash without
  // three valid digits after it is copied as it is.
  QByteArray out;
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      bool ok = false;
      const int code = field.mid(i + 1, 3).toInt(&ok, 8);
      if (ok) {
        out += char(code);
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return QString::fromUtf8(out);
}

// Compares the mount point field (the fifth, index 4) of each mountinfo line exactly, so the path
// must be canonical, as m_mountPoint is; an empty path always counts as not mounted.
bool mountedAt(const QString& path)
{
  QFile file(QStringLiteral("/proc/self/mountinfo"));
  if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
    return false;
  const QList<QByteArray> lines = file.readAll().split('\n');
  for (const QByteArray& line : lines) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() > 4 && unescapeMountField(fields[4]) == path)
      return true;
  }
  return false;
}

} // namespace

QString MountedDisk::name(Kind kind)
{
  switch (kind) {
  case Kind::Fat:
    return QStringLiteral("Fat");
  case Kind::Exfat:
    return QStringLiteral("Exfat");
  case Kind::Ntfs:
    return QStringLiteral("Ntfs");
  case Kind::Sshfs:
    return QStringLiteral("Sshfs");
  case Kind::Ext4:
    return QStringLiteral("Ext4");
  }
  return {};
}

// The checks run in order (tools, /dev/fuse, loop devices, root) and the first one that fails
// gives the reason; an empty string means the kind can be used here.
QString MountedDisk::skipReason(Kind kind)
{
  QStringList missing;
  for (const QString& tool : toolsOf(kind)) {
    if (findTool(tool).isEmpty())
      missing << tool;
  }
  if (!missing.isEmpty())
    return name(kind) + QStringLiteral(": missing ") + missing.join(QStringLiteral(", "));
  if (usesFuse(kind)) {
    const QFileInfo fuse(QStringLiteral("/dev/fuse"));
    if (!fuse.exists())
      return name(kind) + QStringLiteral(": no /dev/fuse");
    if (!fuse.isReadable() || !fuse.isWritable())
      return name(kind) + QStringLiteral(": /dev/fuse cannot be opened");
  }
  if (usesLoopDevice(kind) && !QFileInfo::exists(QStringLiteral("/dev/loop-control")))
    return name(kind) + QStringLiteral(": no loop devices");
  // Loop devices, mount(8) and ntfs-3g (not set-user-ID on Debian) need root; fusefat and sshfs
  // mount through fusermount.
  if (kind != Kind::Fat && kind != Kind::Sshfs && ::geteuid() != 0)
    return name(kind) + QStringLiteral(": mounting needs root");
  return {};
}

// Only the exact value "1" allows skipping; any other value, or no variable, makes the tests run
// and fail where a disk cannot be made.
bool MountedDisk::skippingAllowed()
{
  return qgetenv("QUILLFERN_SKIP_DISK_TESTS") == "1";
}

// Each step runs only if the one before succeeded; a skip reason is stored as it is, without the "
// disk: " prefix that fail() adds, since it already starts with the kind's name.
MountedDisk::MountedDisk(Kind kind) : m_kind(kind)
{
  if (!m_dir.isValid()) {
    fail(QStringLiteral("no temporary folder: ") + m_dir.errorString());
    return;
  }
  if (const QString reason = skipReason(kind); !reason.isEmpty()) {
    m_error = reason;
    return;
  }
  QDir(m_dir.path()).mkdir(QStringLiteral("mnt"));
  // Canonical, so the path matches what /proc/self/mountinfo shows and mountedAt can compare it
  // exactly.
  m_mountPoint = QFileInfo(m_dir.filePath(QStringLiteral("mnt"))).canonicalFilePath();
  if (makeImage())
    mount();
}

// The order matters: unmount (lazily as a last resort), stop the driver, detach the loop device,
// and only then let the temporary folder go.
MountedDisk::~MountedDisk()
{
  // Never leave a mount behind, nor let the temporary folder's removal walk into one.
  if (!unmount() && isMounted())
    run(QStringLiteral("umount"), {QStringLiteral("-l"), m_mountPoint});
  if (m_driver) {
    m_driver->kill();
    m_driver->waitForFinished(10000);
  }
  if (!m_loopDevice.isEmpty())
    run(QStringLiteral("losetup"), {QStringLiteral("-d"), m_loopDevice});
  // If a mount is still there, removing the temporary folder would delete through it into the
  // disk, so the folder is kept instead.
  if (isMounted())
    m_dir.setAutoRemove(false);
}

bool MountedDisk::isMounted() const
{
  return mountedAt(m_mountPoint);
}

// Standard output and error are merged into output; a tool that cannot be found, runs past the
// timeout or crashes leaves code at Ran's default, and only a normal exit sets it.
MountedDisk::Ran MountedDisk::run(const QString& tool, const QStringList& args, int timeoutMs) const
{
  Ran ran;
  const QString program = findTool(tool);
  if (program.isEmpty()) {
    ran.output = tool + QStringLiteral(": not found");
    return ran;
  }
  QProcess process;
  process.setProcessChannelMode(QProcess::MergedChannels);
  process.start(program, args);
  if (!process.waitForFinished(timeoutMs)) {
    process.kill();
    process.waitForFinished();
    ran.output = QString::fromLocal8Bit(process.readAll()) + tool + QStringLiteral(": did not finish");
    return ran;
  }
  ran.output = QString::fromLocal8Bit(process.readAll());
  if (process.exitStatus() == QProcess::NormalExit)
    ran.code = process.exitCode();
  return ran;
}

// Always returns false so callers can write "return fail(...)", or "ok || fail(...)" as mount()
// does.
bool MountedDisk::fail(const QString& what)
{
  m_error = name(m_kind) + QStringLiteral(" disk: ") + what;
  return false;
}

bool MountedDisk::makeImage()
{
  if (m_kind == Kind::Sshfs) {
    // sshfs talks SFTP to whatever its ssh command starts: here the server itself, no network.
    m_image = m_dir.filePath(QStringLiteral("served"));
    QDir().mkpath(m_image);
    QFile wrapper(m_dir.filePath(QStringLiteral("sftp-wrapper")));
    if (!wrapper.open(QIODevice::WriteOnly) ||
        wrapper.write(QByteArray("#!/bin/sh\nexec ") + sftpServer + "\n") < 0)
      return fail(QStringLiteral("cannot write ") + wrapper.fileName());
    wrapper.close();
    // The owner must be able to execute the wrapper, since sshfs runs it as its ssh command.
    wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
  }

  const QString image = m_dir.filePath(QStringLiteral("disk.img"));
  QFile file(image);
  // The image gets its full size before mkfs runs, since each format tool formats the file as it
  // finds it.
  if (!file.open(QIODevice::WriteOnly) || !file.resize(imageSize(m_kind)))
    return fail(QStringLiteral("cannot make ") + image + QStringLiteral(": ") + file.errorString());
  file.close();

  QString mkfs;
  QStringList args;
  switch (m_kind) {
  case Kind::Fat:
    mkfs = QStringLiteral("mkfs.vfat");
    args = {QStringLiteral("-F"), QStringLiteral("32"), image};
    break;
  case Kind::Exfat:
    mkfs = QStringLiteral("mkfs.exfat");
    args = {image};
    break;
  case Kind::Ntfs:
    mkfs = QStringLiteral("mkfs.ntfs");
    args = {QStringLiteral("-F"), QStringLiteral("-Q"), image};
    break;
  case Kind::Ext4:
    mkfs = QStringLiteral("mkfs.ext4");
    args = {QStringLiteral("-q"), QStringLiteral("-F"), image};
    break;
  case Kind::Sshfs:
    break;
  }
  const Ran made = run(mkfs, args);
  if (made.code != 0)
    return fail(mkfs + QStringLiteral(" failed:\n") + made.output);

  if (usesLoopDevice(m_kind)) {
    // "-f --show" takes a free loop device and prints its name; the trimmed output must start with
    // "/dev/" before it is kept.
    const Ran loop = run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image});
    const QString device = loop.output.trimmed();
    if (loop.code != 0 || !device.startsWith(QStringLiteral("/dev/")))
      return fail(QStringLiteral("losetup failed:\n") + loop.output);
    m_loopDevice = device;
  }
  // m_image is set only once everything above succeeded; mount() refuses to run while it is empty.
  m_image = image;
  return true;
}

// Polls mountinfo every 10 ms for up to 30 s; while waiting for a mount, a driver that has already
// ended fails at once instead of waiting out the deadline.
bool MountedDisk::waitForMountPoint(bool present)
{
  const QDeadlineTimer deadline(30000);
  while (mountedAt(m_mountPoint) != present) {
    if (m_driver && present && m_driver->state() == QProcess::NotRunning)
      return false;
    if (deadline.hasExpired())
      return false;
    QThread::msleep(10);
  }
  return true;
}

// Does nothing if the disk is already mounted; clears any earlier error so a later mount starts
// clean.
bool MountedDisk::mount()
{
  if (isMounted())
    return true;
  if (m_image.isEmpty())
    return false; // making the image failed, and said why
  m_error.clear();

  if (m_kind == Kind::Ext4) {
    const Ran mounted = run(QStringLiteral("mount"),
                            {QStringLiteral("-t"), QStringLiteral("ext4"), m_loopDevice, m_mountPoint});
    if (mounted.code != 0)
      return fail(QStringLiteral("mount failed:\n") + mounted.output);
    return waitForMountPoint(true) || fail(QStringLiteral("mount succeeded but nothing is mounted"));
  }

  // The driver stays in the foreground as our child, so unmount() can wait until it has written
  // everything out and ended, and the destructor can stop it whatever happened.
  QString driver;
  QStringList args;
  switch (m_kind) {
  case Kind::Fat:
    driver = QStringLiteral("fusefat");
    args = {QStringLiteral("-f"), QStringLiteral("-o"), QStringLiteral("rw+"), m_image, m_mountPoint};
    break;
  case Kind::Exfat:
    driver = QStringLiteral("mount.exfat-fuse");
    args = {QStringLiteral("-d"), m_loopDevice, m_mountPoint};
    break;
  case Kind::Ntfs:
    driver = QStringLiteral("ntfs-3g");
    args = {QStringLiteral("-o"), QStringLiteral("no_detach"), m_image, m_mountPoint};
    break;
  case Kind::Sshfs:
    driver = QStringLiteral("sshfs");
    args = {QStringLiteral("-f"), QStringLiteral("-o"),
            QStringLiteral("ssh_command=") + m_dir.filePath(QStringLiteral("sftp-wrapper")),
            QStringLiteral("localhost:") + m_image, m_mountPoint};
    break;
  case Kind::Ext4:
    break;
  }
  // The driver's output goes to a log file that is read back only to explain a failed mount.
  const QString log = m_dir.filePath(QStringLiteral("driver.log"));
  m_driver = std::make_unique<QProcess>();
  m_driver->setProcessChannelMode(QProcess::MergedChannels);
  m_driver->setStandardOutputFile(log);
  m_driver->start(findTool(driver), args);
  const auto logText = [&] {
    QFile file(log);
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
  };
  // m_driver is reset on every failure, so neither unmount() nor the destructor waits on a process
  // that is not running.
  if (!m_driver->waitForStarted(30000)) {
    const QString why = m_driver->errorString();
    m_driver.reset();
    return fail(driver + QStringLiteral(" did not start: ") + why);
  }
  if (!waitForMountPoint(true)) {
    m_driver->kill();
    m_driver->waitForFinished(10000);
    m_driver.reset();
    return fail(driver + QStringLiteral(" mounted nothing:\n") + logText());
  }
  return true;
}

// With nothing mounted and no driver this returns true at once; otherwise the unmount is tried up
// to 50 times, 100 ms apart (about 5 s), and then the driver must end within 30 s with status 0.
bool MountedDisk::unmount()
{
  if (isMounted()) {
    const bool fuse = usesFuse(m_kind);
    const QString tool = fuse ? QStringLiteral("fusermount") : QStringLiteral("umount");
    const QStringList args =
        fuse ? QStringList{QStringLiteral("-u"), m_mountPoint} : QStringList{m_mountPoint};
    // A program that just ended may keep the mount busy for a moment.
    Ran unmounted;
    for (int attempt = 0; attempt < 50; ++attempt) {
      unmounted = run(tool, args);
      if (unmounted.code == 0)
        break;
      QThread::msleep(100);
    }
    if (unmounted.code != 0)
      return fail(tool + QStringLiteral(" failed:\n") + unmounted.output);
    if (!waitForMountPoint(false))
      return fail(QStringLiteral("still mounted after ") + tool);
  }
  if (m_driver) {
    const bool ended = m_driver->waitForFinished(30000);
    // The program and exit code are read before the reset, which destroys the process object.
    const bool clean = ended && m_driver->exitStatus() == QProcess::NormalExit && m_driver->exitCode() == 0;
    const QString program = m_driver->program();
    const int code = m_driver->exitCode();
    if (!ended) {
      m_driver->kill();
      m_driver->waitForFinished(10000);
    }
    m_driver.reset();
    if (!clean)
      return fail(program + (ended ? QStringLiteral(" ended with status ") + QString::number(code)
                                   : QStringLiteral(" did not end after unmounting")));
  }
  return true;
}

// Always unmounts first, so the disk stays unmounted afterwards and a caller that goes on using it
// must call mount() again; "-n" asks each checker to leave the disk unchanged.
MountedDisk::CheckResult MountedDisk::check()
{
  if (!unmount())
    return {false, m_error};
  QString checker;
  QStringList args;
  switch (m_kind) {
  case Kind::Fat:
    checker = QStringLiteral("fsck.vfat");
    args = {QStringLiteral("-n"), m_image};
    break;
  // The loop devices are checked rather than their images: what the drivers wrote may still sit
  // in the device's cache.
  case Kind::Exfat:
    checker = QStringLiteral("fsck.exfat");
    args = {QStringLiteral("-n"), m_loopDevice};
    break;
  case Kind::Ntfs:
    checker = QStringLiteral("ntfsfix");
    args = {QStringLiteral("-n"), m_image};
    break;
  case Kind::Ext4:
    checker = QStringLiteral("fsck.ext4");
    args = {QStringLiteral("-f"), QStringLiteral("-n"), m_loopDevice};
    break;
  case Kind::Sshfs:
    // Files served over sshfs have no checker here, so the check always passes.
    return {true, QStringLiteral("sshfs: no checker")};
  }
  const Ran ran = run(checker, args);
  // The output carries the command line and exit code ahead of the checker's own text, so a failed
  // assertion shows what was run.
  return {ran.code == 0, checker + QLatin1Char(' ') + args.join(QLatin1Char(' ')) +
                             QStringLiteral(" (exit ") + QString::number(ran.code) + QStringLiteral("):\n") +
                             ran.output};
}

} // namespace qf::testing
