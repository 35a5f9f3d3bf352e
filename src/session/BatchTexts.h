// SPDX-License-Identifier: GPL-3.0-or-later
// What the window says about rename batches: the count line under the lists, the notes and the
// report after a batch, the Edit menu's items, the progress sheet and the question about an
// interrupted batch. Numbers are grouped in the user's locale ("1,204").
#pragma once

#include "batch/Batch.h"
#include "batch/BatchKind.h"
#include "batch/PreviewPlan.h"
#include "text/ShownText.h"

#include <QString>

#include <optional>

namespace qf::texts {

using batch::BatchKind;

QString number(qsizetype n);
// "1 item", "1,204 items".
QString items(qsizetype n);

// The line under the lists. inside is empty while the items inside the listed folders are still
// being counted; insideMatters says whether the folder scope reaches inside listed folders at all.
// diskRefused: of the refused rows, those whose new name the disk cannot hold.
QString countLine(qsizetype refusedRows, bool insideMatters, const std::optional<batch::InsideCount>& inside,
                  qsizetype diskRefused = 0);

// "Undo Rename of 1,204 Items" when there is a batch to act on, else "Undo Rename".
QString undoRenameItem(const std::optional<batch::HistoryEntry>& batch);
QString redoRenameItem(const std::optional<batch::HistoryEntry>& batch);

// The progress sheet's label, while the renames are planned and checked, then as they are made.
QString progressChecking();
QString progressLabel(BatchKind kind, qsizetype done, qsizetype total);

// The short note after a batch, shown under the lists until the next change.
QString batchNote(BatchKind kind, const batch::BatchReport& report);
// The report's first lines when something was refused, skipped or cancelled.
QString reportSummary(BatchKind kind, const batch::BatchReport& report);
// One line per refused item, grouped by folder: the old name, the name it was to get, why not.
// Names show their hidden characters as stand-ins; a copy gives back the real ones.
text::ShownText reportItems(const batch::BatchReport& report);

// The question when the window opens on an interrupted batch, and its three answers.
QString interruptedQuestion(qsizetype items);
QString interruptedExplanation();
QString undoWhatWasDone();
QString finishRenaming();
QString notNow();

} // namespace qf::texts
