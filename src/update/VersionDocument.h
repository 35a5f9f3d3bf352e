// SPDX-License-Identifier: GPL-3.0-or-later
// The version-information document on the maker's server, and the tests that decide whether the
// version it names is worth offering.
#pragma once

#include <QString>

namespace qf {

struct VersionDocument {
  QString version;     // line 2: the newest version, as a short version text
  QString downloadUrl; // line 3: the download page
  QString notes;       // line 4: what is new, one line

  // Lines are split at line feeds and used exactly as they stand; a missing line reads as empty.
  static VersionDocument parse(const QString& body);
};

// Whether two version texts are the same, without regard to case.
bool sameVersion(const QString& a, const QString& b);
// Whether a comes after b as a text: character by character without regard to case, the first
// difference decides, and a text that begins a longer one is the smaller ("1.10" < "1.9").
bool versionIsGreater(const QString& a, const QString& b);
// The whole decision: offered differs from the running version and is greater than the last
// version already offered (and ignored, or the running one at first).
bool offersNewVersion(const QString& offered, const QString& running, const QString& lastChecked);

// Addresses on the maker's server, given as scheme and host without a trailing slash.
QString versionDocumentUrl(const QString& server);
QString productPageUrl(const QString& server);

// The texts of the update window.
QString versionLineText(const QString& running, const QString& offered);
QString whatsNewText(const QString& offered, const QString& notes);

} // namespace qf
