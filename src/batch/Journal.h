// SPDX-License-Identifier: GPL-3.0-or-later
// The journal of a batch: its steps, written and made durable before the first rename, then what
// happened to each step as it happened. A journal alone is enough to finish or reverse a batch
// that was cut short, whatever point it was stopped at.
//
// The file is text, one record a line. Names and paths are stored byte for byte, percent-encoded,
// so names that are not UTF-8 survive. A line that cannot be read ends the journal there: what
// follows is never acted on.
//
//   Quillfern batch journal 1
//   created 2026-12-13T13:40:02Z
//   items 3
//   folder 0 /home/ann/photos
//   step 0 rename 0 2049 131077 2.txt 3.txt item  (index, role, folder, device, inode, from, to, kind)
//   reservations                                    (the batch may reserve names: see below)
//   shape 0 1234 1765633202000                      (step 0's item: size, modification time in ms or -)
//   plan end
//   begin apply 2026-12-13T13:40:02Z               (apply, undo or redo)
//   done 0                                          (the step moved forward)
//   failed 1 the%20disk%20is%20full                 (it could not)
//   back 0                                          (undone)
//   skipped 0 reason                                (could not be undone)
//   temp 4 6 .quillfern-….tmp                      (the park step 4 and unpark step 6 use another name)
//   reserve 0 2.txt 3.txt                           (step 0 reserves 3.txt for its item at 2.txt)
//   unreserved 0 3.txt                              (nothing of step 0's stands at 3.txt: leave it)
//   after 12                                        (an undo began while batch 12 was the newest)
//   end 2026-12-13T13:40:03Z
//   cancelled 2026-12-13T13:40:03Z                  (the operation was stopped between renames)
//
// An operation that ends with neither "end" nor "cancelled" was cut short (a kill, a power loss).
// The next operation first records, as that operation's own done and back lines, where the disk
// shows its unrecorded steps to be, then begins.
//
// On a disk without an atomic no-replace rename, a rename may first reserve its new name (an empty
// file or folder made exclusively) and then rename onto it. Such a batch says "reservations" right
// after its item count: a reader that does not know the record stops there, before any folder or
// step, and so never finishes or undoes a batch whose leftovers it could not tell from items. Each
// reservation is on record ("reserve") before it is made. Where item numbers say nothing (FUSE
// disks), "shape" records tell what the disk vouches for of each step's item instead.
#pragma once

#include "batch/Steps.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace qf::batch {

enum class Operation { Apply, Undo, Redo };
// done: every rename made stands (some may have been refused); undone: every rename made is
// reversed; partly-undone: an undo left some (their items changed since, or their old names are
// taken); cancelled: stopped between renames on request; interrupted: cut short.
enum class BatchState { Done, Interrupted, Undone, PartlyUndone, Cancelled };

QString stateName(BatchState state);

// A journal as read back.
struct JournalRecord {
  QDateTime created;
  qsizetype items = 0;
  std::vector<QByteArray> folders;
  Steps steps;
  // Where each step's item is, as far as the journal says: at its step's old name or its new one.
  std::vector<bool> forward;
  std::vector<bool> failedForward; // the last forward attempt was refused
  std::vector<bool> logged;        // the last operation said something of the step
  std::vector<bool> everForward;   // the step was carried out at some time: the renames the batch made
  std::optional<Operation> lastBegun;
  bool lastEnded = false;
  QDateTime lastEndedAt;
  std::optional<Operation> lastEndedOperation;
  bool lastCancelled = false;          // the last operation ended on request, between renames
  std::optional<qint64> lastUndoAfter; // the newest batch when the last undo began, where recorded
  QString damage;                      // empty when the journal was read whole
  // Where a whole plan's progress stops being readable (a byte offset): nothing after it is read, so
  // the batch is never finished or redone from it; an undo puts back what it records, and the
  // unread rest goes first so that the undo's own records are read after it. -1 when none.
  qint64 damagedAt = -1;
  // The batch may reserve names (see above).
  bool mayReserve = false;
  // By step, where item numbers do not identify items: the item's size and modification time (unset
  // where the disk does not keep an item's time through a rename). Empty when no step needs them.
  struct Shape {
    bool known = false;
    qint64 size = 0;
    std::optional<qint64> modifiedMs;
  };
  std::vector<Shape> shapes;
  // Names the last operation reserved that no later record of their step settled: a cut-short
  // operation may have left them on disk.
  struct Reservation {
    qsizetype step = 0;
    QByteArray from; // the item's name when the reservation was made
    QByteArray name; // the name reserved
  };
  std::vector<Reservation> reservations;

  BatchState state() const;
  // The renames the batch made (ring members counted once), whether or not they are undone now.
  qsizetype made() const;
  // The renames that stand now.
  qsizetype standing() const;
  // Whether the plan was read whole: only then may anything be done with the batch.
  bool planComplete = false;
};

// A journal field's bytes, decoded exactly as QByteArray::fromPercentEncoding decodes them, into out
// (room for field.size() bytes). Returns how many were written.
qsizetype decodePercent(QByteArrayView field, char* out);

// Reads a journal; a journal that is damaged or cut short says so in damage and holds only what
// came before the damage. A plan cut short holds no steps at all.
JournalRecord readJournal(const QByteArray& text);
// The same, letting pending events run (yield) every few thousand lines of a long journal.
JournalRecord readJournal(const QByteArray& text, const std::function<void()>& yield);
// The same, telling passed every few thousand lines how much of text lies behind the reading: a
// record keeps nothing of its text, so a mapped text can let those pages go as it is read.
JournalRecord readJournal(const QByteArray& text, const std::function<void()>& yield,
                          const std::function<void(qsizetype bytes)>& passed);

// Whether a journal, read only as far as needed, shows a batch that nothing will act on and that
// renamed nothing: damaged before its plan ends, never begun, or ended with no rename made. A batch
// cut short may have renamed more than it recorded, so it is never idle. What pruning may drop first.
bool journalIdle(QByteArrayView text);

// Appends to one journal file. Every line is handed to the system at once or at the next flush;
// sync makes what was written durable. Once a write fails, nothing more is written and healthy()
// says so: a caller stops before its next rename.
class JournalWriter {
public:
  JournalWriter() = default;
  JournalWriter(const JournalWriter&) = delete;
  JournalWriter& operator=(const JournalWriter&) = delete;
  ~JournalWriter();

  // Creates path (which must not exist) and writes the plan; false with error set on failure.
  // mayReserve and shapes as in JournalRecord.
  bool create(const QString& path, const std::vector<QByteArray>& folders, const Steps& steps,
              qsizetype items, bool mayReserve = false, const std::vector<JournalRecord::Shape>& shapes = {});
  bool openForAppend(const QString& path);
  // The same where the journal's progress is damaged from byte keep on: what follows is never read
  // and goes before anything is appended.
  bool openForAppend(const QString& path, qint64 keep);

  void begin(Operation operation);
  void done(qsizetype step);
  void failed(qsizetype step, const QString& reason);
  void back(qsizetype step);
  void skipped(qsizetype step, const QString& reason);
  // Puts a new temporary name on record and makes it durable; false when it could not be, and then
  // the name must not be used.
  bool temp(qsizetype park, qsizetype unpark, const QByteArray& name);
  // Puts a reservation on record and makes it durable; false when it could not be, and then the
  // name must not be reserved.
  bool reserve(qsizetype step, const QByteArray& from, const QByteArray& name);
  // Says that a rename that announced a reservation did not land on it and left nothing at the name;
  // made durable, since recovery would otherwise take what stands there for a leftover.
  void unreserved(qsizetype step, const QByteArray& name);
  void after(qint64 newestBatch);
  void end();
  void cancelled();

  bool flush();
  bool sync(); // flush, then make the file durable
  QString error() const { return m_error; }
  bool healthy() const { return m_fd >= 0 && m_error.isEmpty(); }

private:
  void line(const QByteArray& text);
  void stepLine(const char* kind, qsizetype step);
  void failedWith(int error);
  int m_fd = -1;
  QByteArray m_pending;
  QString m_error;
};

QByteArray encodeField(const QByteArray& bytes);

// The write under every journal's writer, replaceable so that tests can make a write fail (a full
// disk: return -1 with errno ENOSPC) at a chosen point. Returns the one it replaces; nullptr puts
// the system's own back.
using JournalWrite = long (*)(int fd, const char* data, unsigned long size);
JournalWrite setJournalWrite(JournalWrite write);

} // namespace qf::batch
