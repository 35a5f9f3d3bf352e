// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out a batch's steps: the renames made one by one, what happened to each written to the
// journal as it happens, progress told to the caller. What a run reports and the hooks it calls
// are everyone's; the runner itself is Batch.cpp's.
#pragma once

#include "batch/History.h"
#include "batch/Journal.h"
#include "batch/Plan.h"

#include <functional>
#include <utility>
#include <vector>

namespace qf::batch {

// What happened to one rename (or one undo of a rename) that did not succeed: the item's folder, its
// name now and the name it was to get, never a temporary name where the item is not under one.
struct Outcome {
  QByteArray folder;
  QByteArray from;
  QString newName;
  RenameResult result;
};

struct BatchReport {
  qint64 number = 0;     // the journal's number; 0 when nothing was journaled
  qsizetype planned = 0; // renames the batch set out to make
  qsizetype renamed = 0; // renames made (or undone, for an undo)
  qsizetype unchanged = 0;
  std::vector<Outcome> refused; // refused when planned, or by the disk, or skipped by an undo
  QString error;                // the batch could not start, or its journal could not be written on
  bool cancelled = false;
  bool nothingToDo = false; // no batch to undo, redo or finish
  // The undo of a named batch waits for a newer one that is not undone: its number (nothing done).
  qint64 newerBatch = 0;
  // Finish found the interrupted batch's journal damaged (nothing done): the batch, whose undo puts
  // back what the journal records.
  std::optional<HistoryEntry> damagedBatch;
  // The batch as the history lists it now, when one was acted on.
  std::optional<HistoryEntry> entry;
  // Items moved by the operation (old path, new path), for lists that show them.
  std::vector<std::pair<QByteArray, QByteArray>> moved;
  bool foldersMoved = false;
};

struct RunHooks {
  std::function<void(qsizetype done, qsizetype total)> progress;
  std::function<bool()> cancelRequested; // asked between renames; a ring is never left half done
  std::function<void(qsizetype stepsDone)> afterStep;
  // Lets pending events run between the stages of a batch: while the plan is judged, after it is
  // ordered and journaled, between the journals read for an undo.
  std::function<void()> yield;
  bool recordMoves = true; // fill BatchReport::moved (a list that shows the items needs it)
};

namespace detail {

enum class Direction { Forward, Backward };

// Carries out steps in one direction, saying in the journal what happened to each, and stops only
// where no item is under a temporary name. Forward: the selected steps in plan order. Backward:
// every selected step, newest first. With checkIdentity (redo and finish), each item is made sure
// to be still the batch's before it moves, as an undo always does; with a plan, a refusal names the
// new name the plan asked for.
void runSteps(JournalRecord& record, JournalWriter& journal, const RunHooks& hooks, BatchReport& report,
              Direction direction, const std::vector<bool>& selected, bool checkIdentity = false,
              const Plan* plan = nullptr);

// Ends an operation in the journal as it ended, and tells the history's new entry for the batch.
void endOperation(JournalWriter& journal, JournalRecord& record, BatchReport& report, qint64 number);

} // namespace detail

} // namespace qf::batch
