// SPDX-License-Identifier: GPL-3.0-or-later
// The text semantics every operation relies on: positions and lengths count characters (Unicode
// code points, so a surrogate pair is never split) and start at 1; finding and comparing ignore
// the case of letters, for every script, with full case folding (so "STRASSE" finds "straße").
#pragma once

#include <QString>

namespace qf::text {

qsizetype charCount(const QString& s);
QString firstChars(const QString& s, qsizetype count);
QString lastChars(const QString& s, qsizetype count);
QString charsFrom(const QString& s, qsizetype start); // from position start to the end
QString charsFrom(const QString& s, qsizetype start, qsizetype count);

// 1-based position of the first occurrence of find in source at or after position start, or 0.
// An empty find text is never found.
qsizetype positionOf(const QString& source, const QString& find, qsizetype start = 1);
// 1-based start of the last (possibly overlapping) occurrence, or 0.
qsizetype lastPositionOf(const QString& source, const QString& find);
QString replaceFirst(const QString& source, const QString& find, const QString& replacement);
QString replaceAll(const QString& source, const QString& find, const QString& replacement); // all, no overlap
QString replaceLast(const QString& source, const QString& find, const QString& replacement);

QString trimmedStart(const QString& s);
QString trimmedEnd(const QString& s);

// The leading number of a text (sign, digits, fraction, exponent), 0 when there is none.
double leadingNumber(const QString& s);
// leadingNumber's integer part, truncated toward zero, computed without floating point for whole numbers.
qint64 leadingInteger(const QString& s);

// equalIgnoringCase(a, b) holds exactly when caseFolded(a) == caseFolded(b).
bool equalIgnoringCase(const QString& a, const QString& b);
QString caseFolded(const QString& s);
// A hash of caseFolded(s), computed without making the folded text: texts equal without regard to
// case hash alike.
quint64 foldedHash(QStringView s);
// Full mappings: "straße" becomes "STRASSE".
QString upper(const QString& s);
QString lower(const QString& s);

} // namespace qf::text
