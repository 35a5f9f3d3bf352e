// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliNames.h"

#include "cli/CliOutput.h"
#include "platform/FileSystem.h"
#include "platform/NativeName.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryFile>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace qf::cli {

namespace {

// Translates in the "qf::cli" context, the same context the other command-line texts are marked
// with.
QString tr(const char* text)
{
  return QCoreApplication::translate("qf::cli", text);
}

// The folder part is written as it is. Only the name is escaped, and not even that with -0, where
// lines end in NUL and names go out raw.
QByteArray lineOf(const names::NameLine& line, bool nulEnded)
{
  return line.folderPart + (nulEnded ? line.name : names::escaped(line.name));
}

// Whether text is the line as written: compared in place where the name needs no escape, as
// nearly every name does.
bool unchanged(QByteArrayView text, const names::NameLine& line, bool nulEnded)
{
  if (!text.startsWith(line.folderPart))
    return false;
  const QByteArrayView rest = text.sliced(line.folderPart.size());
  if (nulEnded)
    return rest == line.name;
  // A name is plain when every byte is from 0x20 to 0x7e and none is a backslash. A plain name is
  // compared directly; any other (one with a tab, a newline or a byte above 0x7e) is compared
  // against its escaped form.
  const bool plain = std::all_of(line.name.begin(), line.name.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x20 && b < 0x7f && b != '\\';
  });
  return plain ? rest == line.name : rest == names::escaped(line.name);
}

// Every line gets its terminator, the last one too: two items give "a\nb\n", or "a\0b\0" with -0.
QByteArray textOf(const std::vector<names::NameLine>& lines, bool nulEnded)
{
  QByteArray text;
  for (const names::NameLine& line : lines)
    text += lineOf(line, nulEnded) + (nulEnded ? '\0' : '\n');
  return text;
}

// "-" reads standard input. A file that cannot be opened throws NamesFailure, naming the file and
// giving the system's reason.
QByteArray readAll(const QString& file)
{
  QFile in;
  bool opened = false;
  if (file == u"-") {
    opened = in.open(stdin, QIODevice::ReadOnly);
  } else {
    in.setFileName(file);
    opened = in.open(QIODevice::ReadOnly);
  }
  if (!opened)
    throw NamesFailure{tr("cannot read %1: %2").arg(quoted(file), in.errorString())};
  return in.readAll();
}

// Runs the editor the user chose on the file and waits for it: $VISUAL, else $EDITOR, else vi, by
// the shell (so that the variable may hold arguments), the file its first argument, never a part
// of the command. Returns the editor's exit status, -1 when it could not be started or was killed.
int runEditor(const QByteArray& file)
{
  QByteArray editor = qgetenv("VISUAL");
  if (editor.isEmpty())
    editor = qgetenv("EDITOR");
  if (editor.isEmpty())
    editor = "vi";
  // With sh -c, the word after the command ("--") becomes $0 and the file becomes $1. The quotes
  // keep a path with spaces as one argument.
  const QByteArray command = editor + " \"$1\"";
  const pid_t child = ::fork();
  if (child < 0)
    return -1;
  // In the child, execlp replaces the process. _exit(127) runs only when sh itself cannot be
  // started, and it skips the exit handlers and buffers copied from the parent.
  if (child == 0) {
    ::execlp("sh", "sh", "-c", command.constData(), "--", file.constData(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  // waitpid is retried when a signal interrupts it; any other failure gives -1.
  while (::waitpid(child, &status, 0) < 0)
    if (errno != EINTR)
      return -1;
  // A child ended by a signal gives -1. Any exit is returned as its status, including 127 from a
  // failed exec.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The edited file stays where it is when the names it holds are not used, so no work is lost.
struct EditedFile {
  QString path;
  QString kept() const
  {
    // An empty path (no editor was run) adds nothing to a message. Otherwise the message ends with
    // a note naming the kept file.
    return path.isEmpty() ? QString() : QStringLiteral("; ") + tr("the names are kept in %1").arg(quoted(path));
  }
};

std::shared_ptr<const GivenNames> namesOf(const std::vector<names::NameLine>& lines,
                                          const QList<QByteArray>& read, bool nulEnded, const EditedFile& edited)
{
  // The number of lines and items must match exactly. For example, 2 lines read for 3 items throws
  // "2 lines for 3 items", and nothing is renamed.
  if (read.size() != qsizetype(lines.size()))
    throw NamesFailure{(read.size() == 1 ? tr("1 line for %1 items").arg(lines.size())
                                         : tr("%1 lines for %2 items").arg(read.size()).arg(lines.size())) +
                       edited.kept()};
  auto given = std::make_shared<GivenNames>();
  given->names.reserve(read.size());
  for (qsizetype i = 0; i < read.size(); ++i) {
    const names::NameLine& line = lines[size_t(i)];
    const QByteArray& text = read[i];
    if (text.isEmpty())
      throw NamesFailure{tr("line %1 is empty: every item needs its name").arg(i + 1) + edited.kept()};
    // An unchanged line adds no entry, so that item keeps its name byte for byte.
    if (unchanged(text, line, nulEnded))
      continue;
    // The line must keep the folder part and have no '/' after it. With a folder part "sub/",
    // "sub/b.txt" passes, while "sub/x/b.txt" and "other/b.txt" are refused.
    if (!text.startsWith(line.folderPart) || text.indexOf('/', line.folderPart.size()) >= 0)
      throw NamesFailure{
          (line.folderPart.isEmpty()
               ? tr("line %1: only the name may change; a rename never moves an item").arg(i + 1)
               : tr("line %1: only the name may change, not the folder part %2")
                     .arg(QString::number(i + 1), quotedName(line.folderPart))) +
          edited.kept()};
    // Only newline-ended lines were escaped, so only they are unescaped. The result is checked for
    // emptiness again after that.
    const QByteArray name = nulEnded ? text.mid(line.folderPart.size()) : names::unescaped(text.mid(line.folderPart.size()));
    if (name.isEmpty())
      throw NamesFailure{tr("line %1 is empty: every item needs its name").arg(i + 1) + edited.kept()};
    if (!native::isValidUtf8(name))
      throw NamesFailure{tr("line %1: the new name is not UTF-8").arg(i + 1) + edited.kept()};
    // Names are keyed by the item's pointer; only changed lines reach this point.
    given->names.insert(line.item.get(), QString::fromUtf8(name));
  }
  return given;
}

} // namespace

// The stream is flushed first, so text already queued on it comes out before these raw bytes.
void printNames(const CliOptions& o, const std::vector<names::NameLine>& lines, QTextStream& out)
{
  // Bytes as they are (with -0 a name need not be UTF-8): to the stream's device, past its encoding.
  const QByteArray text = textOf(lines, o.nullRows);
  out.flush();
  if (QIODevice* device = out.device())
    device->write(text);
  else
    out << QString::fromUtf8(text);
}

std::shared_ptr<const GivenNames> readNames(const CliOptions& o, const std::vector<names::NameLine>& lines)
{
  const bool nulEnded = o.nullRows;
  // Without --edit the names come from o.namesFrom, which must then be set. No edited file exists,
  // so messages carry no kept-file note.
  if (!o.edit)
    return namesOf(lines, names::splitLines(readAll(*o.namesFrom), nulEnded), nulEnded, {});

  // The editor starts from the items' lines, or from the list given.
  const QByteArray start = o.namesFrom ? readAll(*o.namesFrom) : textOf(lines, nulEnded);
  // Auto-removal is off, so the file outlives the QTemporaryFile object. It is closed before the
  // editor runs so that all of start is on disk.
  QTemporaryFile file(QDir::temp().filePath(QStringLiteral("quillfern-names-XXXXXX.txt")));
  file.setAutoRemove(false);
  // A failed open, a short write or a failed flush each count as failure.
  if (!file.open() || file.write(start) != start.size() || !file.flush())
    throw NamesFailure{tr("cannot write the names for the editor: %1").arg(file.errorString())};
  file.close();
  const EditedFile edited{file.fileName()};
  const int status = runEditor(QFile::encodeName(file.fileName()));
  if (status != 0)
    throw NamesFailure{(status < 0 ? tr("the editor did not finish") : tr("the editor failed (exit status %1)").arg(status)) +
                       edited.kept()};
  QByteArray text;
  // The file is read back by name with a fresh QFile. If that fails, the file stays in place and
  // the message says where it is.
  if (QFile back(file.fileName()); back.open(QIODevice::ReadOnly))
    text = back.readAll();
  else
    throw NamesFailure{tr("cannot read the edited names back: %1").arg(back.errorString()) + edited.kept()};
  // namesOf throws before the remove when the names are unusable, so the file is deleted only once
  // its names have been read.
  std::shared_ptr<const GivenNames> given = namesOf(lines, names::splitLines(text, nulEnded), nulEnded, edited);
  QFile::remove(file.fileName());
  return given;
}

Pairs readPairs(const CliOptions& o)
{
  const QList<QByteArray> lines = names::splitLines(readAll(*o.pairsFile), false);
  Pairs pairs;
  auto given = std::make_shared<GivenNames>();
  QSet<QByteArray> seen;
  const QByteArray here = QFile::encodeName(QDir::currentPath());
  // Relative paths are resolved against the current folder as bytes: "a/b" in /home/u becomes
  // "/home/u/a/b".
  const auto absolute = [&here](const QByteArray& path) { return path.startsWith('/') ? path : here + '/' + path; };
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray& line = lines[i];
    const qsizetype tab = line.indexOf('\t');
    // A line needs exactly one tab, neither first nor last. "a\tb" passes, while "\tb", "a\t" and
    // "a\tb\tc" are refused.
    if (tab <= 0 || tab == line.size() - 1 || line.indexOf('\t', tab + 1) >= 0)
      throw NamesFailure{tr("line %1 of %2 is not OLD, a tab and NEW").arg(QString::number(i + 1), quoted(*o.pairsFile))};
    const QByteArray old = names::unescaped(line.left(tab));
    const QByteArray wanted = names::unescaped(line.mid(tab + 1));
    ItemRef item = FolderItem::fromNativePath(old);
    if (!item->exists())
      throw NamesFailure{tr("%1 does not exist").arg(quotedName(old))};
    // Each item may appear once, compared by its native path; a second line naming it stops the
    // whole list.
    if (seen.contains(item->nativePath()))
      throw NamesFailure{tr("line %1: %2 is named twice").arg(QString::number(i + 1), quotedName(old))};
    seen.insert(item->nativePath());
    if (!native::isValidUtf8(wanted))
      throw NamesFailure{tr("line %1: the new name is not UTF-8").arg(i + 1)};
    QByteArray name = wanted;
    // When NEW contains a '/', only its last component becomes the name, and only if NEW lies in
    // the old item's own folder as canonicalFolder sees it. Old "docs/a.txt" with new "docs/b.txt"
    // gives "b.txt"; new "other/b.txt", or one ending in '/', gives a refusal.
    if (wanted.contains('/')) {
      // A path in the item's own folder names it; one in another folder would move it.
      const QByteArray folder = native::parentOf(absolute(wanted));
      name = wanted.mid(wanted.lastIndexOf('/') + 1);
      if (fs::canonicalFolder(folder) != fs::canonicalFolder(native::parentOf(absolute(old))) || name.isEmpty()) {
        // Unlike the errors above, which throw and stop the whole list, this one records a refusal
        // for the item and still puts it into pairs.items.
        given->refusals.insert(item.get(),
                               tr("%1 is in another folder: a rename never moves an item").arg(quotedName(wanted)));
        pairs.items.push_back(std::move(item));
        continue;
      }
    }
    given->names.insert(item.get(), QString::fromUtf8(name));
    pairs.items.push_back(std::move(item));
  }
  pairs.given = std::move(given);
  return pairs;
}

} // namespace qf::cli
