// SPDX-License-Identifier: GPL-3.0-or-later
// Built, like the reader beside it, with the project's namespace renamed, so that it links beside
// today's reader.
#include "LegacyReader.h"

#include "batch/Journal.h"

LegacyReading readWithReaderBeforeReservations(const QByteArray& journal)
{
  const qf::batch::JournalRecord r = qf::batch::readJournal(journal);
  return {r.planComplete, qsizetype(r.steps.size()), r.planComplete ? r.made() : 0, r.damage};
}
