// SPDX-License-Identifier: GPL-3.0-or-later
// Carrying out a batch: a judged plan is ordered, journaled and made durable, then renamed step by
// step; and the batches of the journal are undone, redone or finished. The window and the command
// line both call these and only choose what to show. Where the journals live is JournalStore.h's;
// what the history lists, History.h's.
#pragma once

#include "batch/History.h"
#include "batch/Journal.h"
#include "batch/JournalStore.h"
#include "batch/Plan.h"

#include <functional>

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

// Judges, orders, journals and carries out a plan. Listed items are left standing for the renamed
// items.
BatchReport runBatch(Plan& plan, const JournalStore& store, const RunHooks& hooks = {},
                     ItemList* listed = nullptr);

// Undo and redo keep to a stack, as in an editor: undo takes the newest batch that made renames and
// is neither undone nor partly undone; redo takes the batch undone last; a new batch that makes
// renames ends the chain of redos. A batch that made no rename is never acted on.

// The undo target, undone (an interrupted batch as far as it got).
BatchReport undoLatest(const JournalStore& store, const RunHooks& hooks = {});
// Batch number undone, or the rest of it after a partial undo: only when no newer batch that made
// renames still stands (else newerBatch names it and nothing is done).
BatchReport undoBatch(const JournalStore& store, qint64 number, const RunHooks& hooks = {});
// The batch undone last, redone.
BatchReport redoLatest(const JournalStore& store, const RunHooks& hooks = {});
// The rest of the most recent batch, when it was interrupted: an apply or a redo goes on forward,
// an undo goes on undoing.
BatchReport finishLatest(const JournalStore& store, const RunHooks& hooks = {});

// Lists of items that show what was moved: each item at a moved path, or inside a moved folder,
// stands for the item at its new path. yield lets pending events run every few thousand items.
void followMoves(ItemList& items, const std::vector<std::pair<QByteArray, QByteArray>>& moved,
                 bool foldersMoved, const std::function<void()>& yield = {});

} // namespace qf::batch
