// SPDX-License-Identifier: GPL-3.0-or-later
// Name transformations of the Change Case tab.
#pragma once

#include <QString>

namespace qf {

// Rows of the "Change file name to:" popup; the extension popup has no Title Caps, so its
// "Initial caps" is row 4. Row 1 is a separator and acts as "No change".
enum NameCaseRow : qint64 {
  NameNoChange = 0,
  NameLower = 2,
  NameUpper = 3,
  NameTitleCaps = 4,
  NameInitialCaps = 5
};
enum ExtensionCaseRow : qint64 {
  ExtensionNoChange = 0,
  ExtensionLower = 2,
  ExtensionUpper = 3,
  ExtensionInitialCaps = 4
};

// One word of a Title Caps name. Words at position 2 or more that are short ("of", "a") or
// "and", "but", "the" are lower-cased; the parts of a hyphenated word are each capitalised.
QString wordCap(const QString& word, qint64 position);
// Every space-separated word rewritten with wordCap; every space stays where it was.
QString titleCaps(const QString& text);
// The name with nameRow applied to the part before its last "." and extensionRow to the rest.
QString changeCase(const QString& name, qint64 nameRow, qint64 extensionRow);
// Whether neither popup asks for a change (an apply run then does nothing at all).
bool isNoCaseChange(qint64 nameRow, qint64 extensionRow);

} // namespace qf
