// SPDX-License-Identifier: GPL-3.0-or-later
// The language both programs speak: chosen from the environment as gettext programs choose it,
// and loaded from the translations shipped beside the programs (share/quillfern/translations).
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QCoreApplication;

namespace qf::i18n {

// The languages Quillfern is translated into; English is the language of its source.
const QStringList& shippedLanguages();

// The first of LANGUAGE (a colon-separated list), LC_ALL, LC_MESSAGES and LANG that names a shipped
// translation ("de" for de_AT.UTF-8), or an empty string for English. English named first wins, and a
// locale of C or POSIX (not C.UTF-8) asks for the untranslated program as in gettext, LANGUAGE
// notwithstanding.
QString chooseLanguage(const std::function<QString(const char*)>& variable, const QStringList& shipped);

// The folder the .qm files are installed in, relative to the program.
QString translationsFolder();

// Installs Quillfern's translation (from `folder`) and Qt's own (qtbase) for the environment's
// language. Returns the language installed, or an empty string when the program stays in English.
QString installTranslations(QCoreApplication& app, const QString& folder = translationsFolder());

} // namespace qf::i18n
