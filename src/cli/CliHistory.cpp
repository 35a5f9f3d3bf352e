// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliHistory.h"

#include "batch/Batch.h"
#include "rules/RenameRun.h"
#include "cli/CliOutput.h"
#include "cli/ExitCode.h"
#include "cli/StopSignals.h"

#include <QCoreApplication>
#include <QLocale>

namespace qf::cli {

namespace {

// Counts print in the C locale, so no group separators or native digits appear whatever the user's
// locale. The singular word is used only for exactly 1: countText(1, "item", "items") gives "1
// item" and countText(0, ...) gives "0 items".
QString countText(qsizetype n, const char* one, const char* many)
{
  return QLocale::c().toString(qlonglong(n)) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

} // namespace

// There are two paths. With o.history it lists every batch on out and returns Success. Otherwise
// it runs o.act through RenameRun::act and turns the report into messages; each refusal of the
// whole act returns SomeRefused before anything is written to out.
int journalCommand(const CliOptions& o, QTextStream& out, QTextStream& err)
{
  using batch::BatchKind;
  const batch::JournalStore store;
  if (o.history) {
    for (const batch::HistoryEntry& h : batch::history(store)) {
      out << h.number << "  " << h.created.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
          << "  " << countText(h.items, "item", "items") << "  " << batch::stateName(h.state);
      // A damaged journal is noted in parentheses. The --undo hint is added only when the progress
      // record is damaged and the batch was interrupted, which is the case where --finish is
      // refused.
      if (!h.damage.isEmpty()) {
        out << "  (journal damaged: " << h.damage;
        // What can still be done, as --finish and --undo answer it.
        if (h.progressDamaged && h.state == batch::BatchState::Interrupted)
          out << "; cannot be finished; --undo " << h.number << " puts back the "
              << countText(h.items, "rename", "renames") << " recorded";
        out << ')';
      }
      out << '\n';
    }
    out.flush();
    return Success;
  }
  batch::RunHooks hooks;
  hooks.recordMoves = false;
  // The StopSignals object lives until the function returns, so it spans the whole act. The run
  // polls cancelRequested, which asks for a stop once StopSignals::caught() is nonzero.
  const StopSignals stopSignals;
  hooks.cancelRequested = [] { return StopSignals::caught() != 0; };
  // o.act is dereferenced unchecked: only --undo, --redo or --finish reach this point, since
  // --history returned above. Without a batch number, 0 is passed to RenameRun::act.
  const BatchKind kind = *o.act;
  const batch::BatchReport report = RenameRun::act(kind, o.undoNumber.value_or(0), store, hooks);
  // The defaults are the texts for --finish and are changed below for the other acts. The
  // QT_TRANSLATE_NOOP texts are only marked here and are translated where they are printed; the
  // done words go to out untranslated.
  const char* verb = QT_TRANSLATE_NOOP("qf::cli", "cannot rename");
  const char* done = "finished";
  const char* nothing = QT_TRANSLATE_NOOP("qf::cli", "there is no interrupted batch to finish");
  if (kind == BatchKind::Undo) {
    verb = QT_TRANSLATE_NOOP("qf::cli", "cannot undo the rename of");
    done = "undone";
    nothing = o.undoNumber ? QT_TRANSLATE_NOOP("qf::cli", "there is no such batch to undo")
                           : QT_TRANSLATE_NOOP("qf::cli", "there is no batch to undo");
  } else if (kind == BatchKind::Redo) {
    done = "redone";
    nothing = QT_TRANSLATE_NOOP("qf::cli", "there is no undone batch to redo");
  }
  // The report's blocking cases are checked in a fixed order: a newer batch, then a damaged
  // journal, then nothing to do. Each one stops before refusals or counts are printed.
  if (report.newerBatch != 0) {
    err << programName << ": "
        << QCoreApplication::translate(
               "qf::cli", "batch %1 cannot be undone before batch %2, which is newer and not undone; undo "
                          "that one first")
               .arg(report.number)
               .arg(report.newerBatch)
        << '\n';
    err.flush();
    return SomeRefused;
  }
  if (report.damagedBatch) {
    const batch::HistoryEntry& d = *report.damagedBatch;
    // The %n form gets the count so the translation can choose its plural; the singular branch
    // passes 1 explicitly.
    err << programName << ": "
        << (d.items == 1 ? QCoreApplication::translate("qf::cli",
                                                       "batch %1 cannot be finished: its journal is damaged "
                                                       "(%2); --undo %1 puts back the %n rename it records",
                                                       nullptr, 1)
                         : QCoreApplication::translate("qf::cli",
                                                       "batch %1 cannot be finished: its journal is damaged "
                                                       "(%2); --undo %1 puts back the %n renames it records",
                                                       nullptr, int(d.items)))
               .arg(d.number)
               .arg(d.damage)
        << '\n';
    err.flush();
    return SomeRefused;
  }
  if (report.nothingToDo) {
    err << programName << ": " << QCoreApplication::translate("qf::cli", nothing) << '\n';
    err.flush();
    return SomeRefused;
  }
  // Refusals and any error are written before the cancel check, so a cancelled act still lists
  // what it could not do.
  reportRefusals(report, verb, err);
  if (!report.error.isEmpty())
    err << programName << ": " << report.error << '\n';
  if (report.cancelled) {
    err << programName << ": "
        << QCoreApplication::translate("qf::cli", "cancelled: %1")
               .arg(cancelledText(kind == BatchKind::Undo, report))
        << '\n';
    err.flush();
    return SomeRefused;
  }
  // Nothing to say on standard output when the operation could not begin.
  if (!report.entry && report.renamed == 0) {
    err.flush();
    return SomeRefused;
  }
  // A batch left partly undone reports that word in place of "undone", e.g. "Batch 4 partly
  // undone: 3 items."
  if (report.entry && report.entry->state == batch::BatchState::PartlyUndone)
    done = "partly undone";
  out << "Batch " << report.number << ' ' << done << ": " << countText(report.renamed, "item", "items");
  if (!report.refused.empty())
    out << ", " << countText(qsizetype(report.refused.size()), "item skipped", "items skipped");
  out << ".\n";
  // The code is Success only when no item was refused and no error was reported. outputWritten
  // receives that code, and what it returns becomes the exit code.
  const int code =
      outputWritten(out, err, report.refused.empty() && report.error.isEmpty() ? Success : SomeRefused);
  err.flush();
  return code;
}

} // namespace qf::cli
