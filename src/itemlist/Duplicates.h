// SPDX-License-Identifier: GPL-3.0-or-later
// The check behind the warning that the preview holds two equal names.
#pragma once

#include <QStringList>

#include <functional>

namespace qf {

// Whether two rows are equal without regard to case (qf::text::equalIgnoringCase), in linear expected time.
bool containsDuplicates(const QStringList& rows);
// The same check, letting pending events run (yield) before every yieldEvery-th row, so a window
// stays responsive while a long preview is checked.
bool containsDuplicates(const QStringList& rows, const std::function<void()>& yield,
                        qsizetype yieldEvery = 1000);
// The same over count rows that row gives by index, for rows kept elsewhere (a preview's plan):
// nothing is copied, and the check allocates one table, not a string per row.
bool containsDuplicates(qsizetype count, const std::function<const QString&(qsizetype)>& row,
                        const std::function<void()>& yield = {}, qsizetype yieldEvery = 1000);

} // namespace qf
