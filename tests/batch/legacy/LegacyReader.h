// SPDX-License-Identifier: GPL-3.0-or-later
// What the journal reader of before reservations makes of a journal, in types of neither version.
#pragma once

#include <QByteArray>
#include <QString>

struct LegacyReading {
  bool planComplete = false;
  qsizetype steps = 0;
  qsizetype made = 0;
  QString damage;
};

LegacyReading readWithReaderBeforeReservations(const QByteArray& journal);
