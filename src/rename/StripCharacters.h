// SPDX-License-Identifier: GPL-3.0-or-later
// Name transformations of the Strip Characters tab, and the preset of the "Strip Macintosh-Only
// Characters" command.
#pragma once

#include <QString>
#include <QStringView>

namespace qf {

// Punctuation other systems refuse or treat specially in names. No space and no "." (word spacing
// and extensions survive) and no "&" (the set never looks like a file-attribute tag).
inline constexpr QStringView stripMacCharacters = u"?[]/\\=+<>:;\",*|";

// Every occurrence of each character of set deleted, letters matched without regard to case.
QString withoutCharacters(const QString& text, const QString& set);
// count characters deleted from position start (1-based); text unchanged unless both are at least 1.
QString stripPositions(const QString& text, qint64 count, qint64 start);

} // namespace qf
