// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch/Journal.h"

#include "platform/FileSystem.h"
#include "platform/NativeName.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace qf::batch {

namespace {

const QByteArray header = "Quillfern batch journal 1";

// Everything but letters, digits and a few harmless marks is encoded, so that a name holding a
// space, a line break or bytes that are not UTF-8 stays one field.
const QByteArray keptAsIs = "/._-~+,()@=";

QByteArray timeText(const QDateTime& time)
{
  return time.toUTC().toString(Qt::ISODate).toLatin1();
}

const char* roleText(Step::Role role)
{
  switch (role) {
  case Step::Role::Rename:
    return "rename";
  case Step::Role::Park:
    return "park";
  case Step::Role::Unpark:
    return "unpark";
  }
  return "rename";
}

QByteArray operationText(Operation operation)
{
  switch (operation) {
  case Operation::Apply:
    return "apply";
  case Operation::Undo:
    return "undo";
  case Operation::Redo:
    return "redo";
  }
  return "apply";
}

std::optional<qsizetype> index(const QByteArray& field, qsizetype size)
{
  bool ok = false;
  const qlonglong value = field.toLongLong(&ok);
  if (!ok || value < 0 || value >= size || field.startsWith('+'))
    return std::nullopt;
  return qsizetype(value);
}

// A name of its own (the journal's text may be a mapping that goes soon); nothing when it is empty
// or holds a NUL.
std::optional<QByteArray> decodedField(QByteArrayView field)
{
  QByteArray bytes(field.size(), Qt::Uninitialized);
  bytes.resize(decodePercent(field, bytes.data()));
  if (bytes.isEmpty() || bytes.contains('\0'))
    return std::nullopt;
  return bytes;
}

// A step's name, decoded into names' blocks (see native::NameBlocks): a million steps make no string
// of their own, and each name is followed by a NUL, as a system call reads it. Nothing when it is
// empty or holds a NUL.
std::optional<QByteArray> decodedName(native::NameBlocks& names, QByteArrayView field)
{
  if (field.isEmpty())
    return std::nullopt;
  char* out = names.room(field.size());
  const qsizetype length = decodePercent(field, out);
  if (length == 0 || std::memchr(out, 0, size_t(length)))
    return std::nullopt;
  return names.handOut(out, length);
}

// A text's lines, asked for in order (each as often as wanted), as views of the text: a journal of a
// million steps needs no table of its lines.
class Lines {
public:
  explicit Lines(QByteArrayView text) : m_text(text), m_end(endFrom(0)) {}
  // Where the line last asked for starts.
  qsizetype start() const { return m_start; }
  // Whether a line break ends the line (asked in order as well). A line after the last is not whole.
  bool whole(size_t line)
  {
    (*this)[line];
    return m_line == qsizetype(line) && m_end < m_text.size();
  }
  // The line; empty for a line after the last.
  QByteArrayView operator[](size_t line)
  {
    Q_ASSERT(qsizetype(line) >= m_line);
    for (; m_line < qsizetype(line) && m_end < m_text.size(); ++m_line) {
      m_start = m_end + 1;
      m_end = endFrom(m_start);
    }
    if (m_line < qsizetype(line))
      return {};
    return m_text.sliced(m_start, m_end - m_start);
  }

private:
  qsizetype endFrom(qsizetype start) const
  {
    const qsizetype end = start <= m_text.size() ? m_text.indexOf('\n', start) : -1;
    return end < 0 ? m_text.size() : end;
  }
  QByteArrayView m_text;
  qsizetype m_line = 0;
  qsizetype m_start = 0;
  qsizetype m_end;
};

// A line's fields (split at every space, as QByteArray::split does), over the journal's own bytes:
// reading a million steps makes no copy of a line or a field. Only the first few are kept; size()
// counts them all.
class Fields {
public:
  explicit Fields(QByteArrayView line)
  {
    qsizetype start = 0;
    for (;;) {
      const qsizetype space = line.indexOf(' ', start);
      const qsizetype end = space < 0 ? line.size() : space;
      if (m_count < kept)
        m_fields[size_t(m_count)] = QByteArray::fromRawData(line.data() + start, end - start);
      ++m_count;
      if (space < 0)
        break;
      start = space + 1;
    }
  }
  qsizetype size() const { return m_count; }
  const QByteArray& operator[](qsizetype i) const { return m_fields[size_t(i)]; }

private:
  static constexpr qsizetype kept = 9; // a step line's fields, the most of any record
  std::array<QByteArray, kept> m_fields;
  qsizetype m_count = 0;
};

} // namespace

qsizetype decodePercent(QByteArrayView field, char* out)
{
  const auto digit = [](char c) {
    if (c >= '0' && c <= '9')
      return char(c - '0');
    if (c >= 'a' && c <= 'f')
      return char(c - 'a' + 10);
    if (c >= 'A' && c <= 'F')
      return char(c - 'A' + 10);
    return c;
  };
  const qsizetype size = field.size();
  char* p = out;
  for (qsizetype i = 0; i < size; ++i) {
    const char c = field[i];
    if (c == '%' && i + 2 < size) {
      const char high = digit(field[++i]);
      const char low = digit(field[++i]);
      *p++ = char((high << 4) | low);
    } else {
      *p++ = c;
    }
  }
  return p - out;
}

// A table and one pass, straight into the line: a batch writes two fields for every rename.
void appendEncoded(QByteArray& out, const QByteArray& bytes)
{
  static const auto kept = [] {
    std::array<bool, 256> table{};
    for (int c = '0'; c <= '9'; ++c)
      table[size_t(c)] = true;
    for (int c = 'a'; c <= 'z'; ++c)
      table[size_t(c)] = table[size_t(c - 'a' + 'A')] = true;
    for (const char c : keptAsIs)
      table[size_t(static_cast<unsigned char>(c))] = true;
    return table;
  }();
  static constexpr char hex[] = "0123456789ABCDEF";
  // Room for the worst case, written through a pointer, then cut to what was written.
  const qsizetype start = out.size();
  out.resize(start + 3 * bytes.size());
  char* p = out.data() + start;
  for (const char ch : bytes) {
    const auto c = static_cast<unsigned char>(ch);
    if (kept[c]) {
      *p++ = ch;
    } else {
      *p++ = '%';
      *p++ = hex[c >> 4];
      *p++ = hex[c & 15];
    }
  }
  out.resize(p - out.data());
}

// Digits from the right: QByteArray::number would make a string per field of every step.
void appendDecimal(QByteArray& out, quint64 n)
{
  char digits[24];
  char* end = digits + sizeof digits;
  char* p = end;
  do {
    *--p = char('0' + n % 10);
    n /= 10;
  } while (n != 0);
  out.append(p, end - p);
}

QByteArray encodeField(const QByteArray& bytes)
{
  QByteArray out;
  out.reserve(bytes.size() + 8);
  appendEncoded(out, bytes);
  return out;
}

QString stateName(BatchState state)
{
  switch (state) {
  case BatchState::Done:
    return QStringLiteral("done");
  case BatchState::Interrupted:
    return QStringLiteral("interrupted");
  case BatchState::Undone:
    return QStringLiteral("undone");
  case BatchState::PartlyUndone:
    return QStringLiteral("partly-undone"); // one word: scripts read the last field
  case BatchState::Cancelled:
    return QStringLiteral("cancelled");
  }
  return {};
}

BatchState JournalRecord::state() const
{
  if (!lastBegun || !lastEnded)
    return BatchState::Interrupted; // begun and not ended, or planned and never begun
  if (*lastBegun == Operation::Undo) {
    if (standing() == 0)
      return BatchState::Undone;
    return lastCancelled ? BatchState::Cancelled : BatchState::PartlyUndone;
  }
  return lastCancelled ? BatchState::Cancelled : BatchState::Done;
}

// A ring member's park and unpark are one rename: the unpark counts it. A ring is made whole or
// not at all: one cut short went back whole, and is never redone. A ring still parked (its batch was
// killed inside it) holds the renames its members made, until a finish completes it or an undo
// takes it back.
qsizetype JournalRecord::made() const
{
  qsizetype n = 0;
  for (size_t k = 0; k < steps.size(); ++k)
    n += everForward[k] && steps[k].role != Step::Role::Park;
  for (size_t k = 0; k < steps.size(); ++k) {
    const Step& park = steps[k];
    if (park.role != Step::Role::Park || everForward[size_t(park.partner)] || forward[k])
      continue;
    for (size_t member = k + 1; member < size_t(park.partner); ++member)
      n -= everForward[member] && steps[member].folder == park.folder;
  }
  return n;
}

qsizetype JournalRecord::standing() const
{
  qsizetype n = 0;
  for (size_t k = 0; k < steps.size(); ++k)
    n += forward[k] && (steps[k].role != Step::Role::Park || !forward[size_t(steps[k].partner)]);
  return n;
}

JournalRecord readJournal(const QByteArray& text)
{
  return readJournal(text, {});
}

JournalRecord readJournal(const QByteArray& text, const std::function<void()>& yield)
{
  return readJournal(text, yield, {});
}

JournalRecord readJournal(const QByteArray& text, const std::function<void()>& yield,
                          const std::function<void(qsizetype bytes)>& passed)
{
  Lines lines(text);
  const auto pace = [&](qsizetype line) {
    if (line % 4096 != 0)
      return;
    if (yield)
      yield();
    if (passed)
      passed(lines.start());
  };
  JournalRecord r;
  native::NameBlocks names;
  // The lines are read in order, each as a view of text, and the text only as far as they go: a
  // mapped journal's pages are touched as it is read.
  // A plan that is not whole is never acted on, so none of it is kept.
  auto damaged = [&r, &lines](qsizetype lineNumber, const char* what) {
    r.damage = QStringLiteral("line %1: %2").arg(lineNumber + 1).arg(QLatin1String(what));
    if (r.planComplete)
      r.damagedAt = lines.start();
    if (!r.planComplete) {
      r.steps.clear();
      r.folders.clear();
    }
    return r;
  };
  if (lines[0] != QByteArrayView(header))
    return damaged(0, "not a Quillfern batch journal");
  // A line is whole when a line break ends it: the last one may not be.
  qsizetype n = 1;
  for (; lines.whole(size_t(n)); ++n) {
    pace(n);
    const Fields f(lines[size_t(n)]);
    const QByteArray& kind = f[0];
    if (kind == "created" && f.size() == 2) {
      r.created = QDateTime::fromString(QString::fromLatin1(f[1]), Qt::ISODate);
    } else if (kind == "items" && f.size() == 2) {
      bool ok = false;
      r.items = f[1].toLongLong(&ok);
      if (!ok || r.items < 0)
        return damaged(n, "bad item count");
      // A step for each item, and two for a ring's first: room for a ring in eight at once.
      r.steps.reserve(size_t(std::min<qsizetype>(r.items + r.items / 8 + 16, text.size() / 16)));
    } else if (kind == "reservations" && f.size() == 1) {
      r.mayReserve = true;
    } else if (kind == "shape" && f.size() == 4) {
      const auto step = index(f[1], qsizetype(r.steps.size()));
      bool okSize = false;
      bool okTime = f[3] == "-";
      JournalRecord::Shape shape{true, f[2].toLongLong(&okSize), std::nullopt};
      if (!okTime)
        shape.modifiedMs = f[3].toLongLong(&okTime);
      if (!step || !okSize || !okTime || shape.size < 0)
        return damaged(n, "bad shape");
      r.shapes.resize(r.steps.size());
      r.shapes[size_t(*step)] = shape;
    } else if (kind == "folder" && f.size() == 3) {
      const auto path = decodedField(f[2]);
      if (!path || index(f[1], qsizetype(r.folders.size()) + 1) != qsizetype(r.folders.size()) ||
          r.folders.size() >= size_t(std::numeric_limits<qint32>::max()))
        return damaged(n, "bad folder");
      r.folders.push_back(*path);
    } else if (kind == "step" && f.size() == 9) {
      Step s;
      const auto folder = index(f[3], qsizetype(r.folders.size()));
      const auto from = decodedName(names, f[6]);
      const auto to = decodedName(names, f[7]);
      bool okDevice = false;
      bool okInode = false;
      s.id = {f[4].toULongLong(&okDevice), f[5].toULongLong(&okInode)};
      // A step's folder and partner are 32-bit numbers.
      if (index(f[1], qsizetype(r.steps.size()) + 1) != qsizetype(r.steps.size()) || !folder || !from ||
          !to || !okDevice || !okInode || r.steps.size() >= size_t(std::numeric_limits<qint32>::max()))
        return damaged(n, "bad step");
      if (f[2] == "rename")
        s.role = Step::Role::Rename;
      else if (f[2] == "park")
        s.role = Step::Role::Park;
      else if (f[2] == "unpark")
        s.role = Step::Role::Unpark;
      else
        return damaged(n, "bad step");
      if (f[8] != "folder" && f[8] != "item")
        return damaged(n, "bad step");
      s.isFolder = f[8] == "folder";
      s.folder = *folder;
      s.from = *from;
      s.to = *to;
      r.steps.push_back(std::move(s));
    } else if (kind == "plan" && f.size() == 2 && f[1] == "end") {
      break;
    } else {
      return damaged(n, "unreadable plan line");
    }
  }
  if (!lines.whole(size_t(n)))
    return damaged(n, "the plan is cut short");
  // Pair the parked steps with their unparks: each ring's two ends name one temporary name.
  for (qsizetype i = 0; i < qsizetype(r.steps.size()); ++i) {
    Step& s = r.steps[size_t(i)];
    if (s.role != Step::Role::Unpark)
      continue;
    for (qsizetype j = i - 1; j >= 0; --j) {
      Step& p = r.steps[size_t(j)];
      if (p.role == Step::Role::Park && p.partner < 0 && p.folder == s.folder && p.to == s.from) {
        p.partner = i;
        s.partner = j;
        break;
      }
    }
    if (s.partner < 0)
      return damaged(n, "an unpark step without its park step");
  }
  for (const Step& s : r.steps) {
    if (s.role == Step::Role::Park && s.partner < 0)
      return damaged(n, "a park step without its unpark step");
  }
  r.planComplete = true;
  const qsizetype count = qsizetype(r.steps.size());
  r.forward.assign(size_t(count), false);
  r.failedForward.assign(size_t(count), false);
  r.logged.assign(size_t(count), false);
  r.everForward.assign(size_t(count), false);

  for (++n; lines.whole(size_t(n)); ++n) {
    pace(n);
    const Fields f(lines[size_t(n)]);
    const QByteArray& kind = f[0];
    if (kind == "begin" && f.size() == 3) {
      Operation op;
      if (f[1] == "apply")
        op = Operation::Apply;
      else if (f[1] == "undo")
        op = Operation::Undo;
      else if (f[1] == "redo")
        op = Operation::Redo;
      else
        return damaged(n, "unknown operation");
      r.lastBegun = op;
      r.lastEnded = false;
      r.lastCancelled = false;
      r.lastUndoAfter.reset();
      r.logged.assign(size_t(count), false);
      r.reservations.clear(); // settled before the operation began
      continue;
    }
    if (!r.lastBegun || r.lastEnded)
      return damaged(n, "a record outside an operation");
    if ((kind == "end" || kind == "cancelled") && f.size() == 2) {
      r.lastEnded = true;
      r.lastCancelled = kind == "cancelled";
      r.lastEndedAt = QDateTime::fromString(QString::fromLatin1(f[1]), Qt::ISODate);
      r.lastEndedOperation = r.lastBegun;
      continue;
    }
    if (kind == "after" && f.size() == 2) {
      bool ok = false;
      const qint64 newest = f[1].toLongLong(&ok);
      if (!ok || newest < 0)
        return damaged(n, "unreadable record");
      r.lastUndoAfter = newest;
      continue;
    }
    const auto step = f.size() >= 2 ? index(f[1], count) : std::nullopt;
    if (!step)
      return damaged(n, "unreadable record");
    const size_t k = size_t(*step);
    if (kind == "done" && f.size() == 2) {
      r.forward[k] = true;
      r.everForward[k] = true;
      r.failedForward[k] = false;
    } else if (kind == "back" && f.size() == 2) {
      r.forward[k] = false;
    } else if (kind == "failed" && f.size() == 3) {
      r.failedForward[k] = true;
    } else if (kind == "skipped" && f.size() == 3) {
      // The step stays where it was.
    } else if (kind == "reserve" && f.size() == 4) {
      const auto from = decodedField(f[2]);
      const auto name = decodedField(f[3]);
      if (!r.mayReserve || !from || !name)
        return damaged(n, "bad reservation");
      r.reservations.push_back({qsizetype(k), *from, *name});
      continue; // says nothing of where the step's item is
    } else if (kind == "unreserved" && f.size() == 3) {
      const auto name = decodedField(f[2]);
      if (!r.mayReserve || !name)
        return damaged(n, "bad reservation");
      std::erase_if(r.reservations,
                    [&](const JournalRecord::Reservation& left) { return left.step == qsizetype(k) && left.name == *name; });
      continue;
    } else if (kind == "temp" && f.size() == 4) {
      const auto unpark = index(f[2], count);
      const auto name = decodedName(names, f[3]);
      if (!unpark || !name || r.steps[k].role != Step::Role::Park || r.steps[k].partner != *unpark)
        return damaged(n, "bad temporary name");
      r.steps[k].to = *name;
      r.steps[size_t(*unpark)].from = *name;
    } else {
      return damaged(n, "unreadable record");
    }
    r.logged[k] = true;
    // A record of the step settles its reservations: the rename was made onto them, or they went.
    while (!r.reservations.empty() && r.reservations.back().step == qsizetype(k))
      r.reservations.pop_back();
  }
  if (text.lastIndexOf('\n') + 1 < text.size())
    r.damage = QStringLiteral("line %1: cut short").arg(n + 1);
  return r;
}

namespace {

long systemWrite(int fd, const char* data, unsigned long size)
{
  return long(::write(fd, data, size));
}

JournalWrite journalWrite = systemWrite;

} // namespace

JournalWrite setJournalWrite(JournalWrite write)
{
  const JournalWrite previous = journalWrite;
  journalWrite = write ? write : systemWrite;
  return previous;
}

JournalWriter::~JournalWriter()
{
  flush();
  if (m_fd >= 0)
    ::close(m_fd);
}

void JournalWriter::failedWith(int error)
{
  if (m_error.isEmpty())
    m_error = QString::fromLocal8Bit(std::strerror(error));
}

bool JournalWriter::create(const QString& path, const std::vector<QByteArray>& folders, const Steps& steps,
                           qsizetype items, bool mayReserve, const std::vector<JournalRecord::Shape>& shapes)
{
  const QByteArray native = QFile::encodeName(path);
  m_fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (m_fd < 0) {
    failedWith(errno);
    return false;
  }
  // A journal that could not be written whole is no journal: it goes again, so that it never
  // stands in the history as a damaged batch.
  const auto abandon = [this, &native] {
    ::close(m_fd);
    m_fd = -1;
    m_pending.clear();
    ::unlink(native.constData());
    return false;
  };
  line(header);
  line("created " + timeText(QDateTime::currentDateTimeUtc()));
  line("items " + QByteArray::number(items));
  // First after the count, so that a reader that does not know it reads nothing of the plan.
  if (mayReserve)
    line("reservations");
  for (size_t i = 0; i < folders.size(); ++i)
    line("folder " + QByteArray::number(qulonglong(i)) + ' ' + encodeField(folders[i]));
  const auto appendNumber = [this](quint64 n) { appendDecimal(m_pending, n); };
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    m_pending.append("step ");
    appendNumber(i);
    m_pending.append(' ').append(roleText(s.role)).append(' ');
    appendNumber(quint64(s.folder));
    m_pending.append(' ');
    appendNumber(s.id.device);
    m_pending.append(' ');
    appendNumber(s.id.inode);
    m_pending.append(' ');
    appendEncoded(m_pending, s.from);
    m_pending.append(' ');
    appendEncoded(m_pending, s.to);
    m_pending.append(s.isFolder ? " folder\n" : " item\n");
    if (m_pending.size() > (1 << 20) && !flush())
      return abandon();
  }
  for (size_t i = 0; i < shapes.size(); ++i) {
    if (!shapes[i].known)
      continue;
    m_pending.append("shape ");
    appendNumber(i);
    m_pending.append(' ');
    appendNumber(quint64(shapes[i].size));
    m_pending.append(' ');
    m_pending.append(shapes[i].modifiedMs ? QByteArray::number(*shapes[i].modifiedMs) : QByteArray("-"))
        .append('\n');
  }
  line("plan end");
  if (!sync())
    return abandon();
  // The new file's name must be durable too, or a crash could lose the journal of a batch that ran.
  if (!fs::syncFolder(QFile::encodeName(QFileInfo(path).absolutePath()))) {
    m_error = QCoreApplication::translate("qf::batch", "cannot make the journal's folder durable");
    return abandon();
  }
  return true;
}

bool JournalWriter::openForAppend(const QString& path, qint64 keep)
{
  if (keep < 0)
    return openForAppend(path);
  m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CLOEXEC);
  if (m_fd < 0) {
    failedWith(errno);
    return false;
  }
  if (::ftruncate(m_fd, off_t(keep)) != 0 || ::fsync(m_fd) != 0) {
    failedWith(errno);
    return false;
  }
  return true;
}

bool JournalWriter::openForAppend(const QString& path)
{
  m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_APPEND | O_CLOEXEC);
  if (m_fd < 0) {
    failedWith(errno);
    return false;
  }
  // A line cut short by a power loss was never whole, and is never read: it goes, so that the next
  // line does not run on from it.
  const off_t size = ::lseek(m_fd, 0, SEEK_END);
  off_t end = size;
  char c = '\n';
  while (end > 0 && ::pread(m_fd, &c, 1, end - 1) == 1 && c != '\n')
    --end;
  if (end != size && ::ftruncate(m_fd, end) != 0) {
    failedWith(errno);
    return false;
  }
  return true;
}

void JournalWriter::line(const QByteArray& text)
{
  m_pending += text;
  m_pending += '\n';
}

void JournalWriter::begin(Operation operation)
{
  line("begin " + operationText(operation) + ' ' + timeText(QDateTime::currentDateTimeUtc()));
  flush();
}

void JournalWriter::stepLine(const char* kind, qsizetype step)
{
  m_pending.append(kind).append(' ');
  appendDecimal(m_pending, quint64(step));
  m_pending.append('\n');
}

void JournalWriter::done(qsizetype step)
{
  stepLine("done", step);
}

void JournalWriter::failed(qsizetype step, const QString& reason)
{
  line("failed " + QByteArray::number(step) + ' ' + encodeField(reason.toUtf8()));
}

void JournalWriter::back(qsizetype step)
{
  stepLine("back", step);
}

void JournalWriter::skipped(qsizetype step, const QString& reason)
{
  line("skipped " + QByteArray::number(step) + ' ' + encodeField(reason.toUtf8()));
}

bool JournalWriter::temp(qsizetype park, qsizetype unpark, const QByteArray& name)
{
  line("temp " + QByteArray::number(park) + ' ' + QByteArray::number(unpark) + ' ' + encodeField(name));
  return sync(); // the name must be on record before anything is renamed to it
}

bool JournalWriter::reserve(qsizetype step, const QByteArray& from, const QByteArray& name)
{
  line("reserve " + QByteArray::number(step) + ' ' + encodeField(from) + ' ' + encodeField(name));
  return sync(); // on record before the name is made
}

void JournalWriter::unreserved(qsizetype step, const QByteArray& name)
{
  line("unreserved " + QByteArray::number(step) + ' ' + encodeField(name));
  sync();
}

void JournalWriter::after(qint64 newestBatch)
{
  line("after " + QByteArray::number(newestBatch));
}

void JournalWriter::end()
{
  line("end " + timeText(QDateTime::currentDateTimeUtc()));
  sync();
}

void JournalWriter::cancelled()
{
  line("cancelled " + timeText(QDateTime::currentDateTimeUtc()));
  sync();
}

bool JournalWriter::flush()
{
  if (!healthy())
    return false;
  const char* p = m_pending.constData();
  qsizetype left = m_pending.size();
  while (left > 0) {
    const long written = journalWrite(m_fd, p, static_cast<unsigned long>(left));
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0) {
      failedWith(written < 0 ? errno : ENOSPC);
      return false;
    }
    p += written;
    left -= written;
  }
  // Written: the buffer keeps its room for the records that follow, rather than growing anew.
  m_pending.resize(0);
  return true;
}

bool JournalWriter::sync()
{
  if (!flush())
    return false;
  if (!fs::syncFile(m_fd)) {
    m_error = QCoreApplication::translate("qf::batch", "cannot make the journal durable");
    return false;
  }
  return true;
}

bool journalIdle(QByteArrayView text)
{
  const qsizetype planEnd = text.indexOf("\nplan end\n");
  if (!text.startsWith(header + '\n') || planEnd < 0)
    return true; // damaged: nothing acts on it
  const QByteArrayView progress = text.sliced(planEnd);
  if (!progress.contains("\nbegin "))
    return true; // never begun: nothing was renamed
  const bool ended =
      progress.endsWith('\n') && (progress.lastIndexOf("\nend ") > progress.lastIndexOf("\nbegin ") ||
                                  progress.lastIndexOf("\ncancelled ") > progress.lastIndexOf("\nbegin "));
  return ended && !progress.contains("\ndone ");
}

} // namespace qf::batch
