// The check behind the warning that the preview holds two equal names.
#pragma once

#include <QStringList>

namespace qf {

// Whether two rows are equal without regard to case (qf::text::Equal), in linear expected time.
bool containsDuplicates(const QStringList& rows);

} // namespace qf
