// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace qf::i18n {

namespace {

// "de_AT.UTF-8@euro" → "de_AT", then "de": the forms a translation may be shipped under.
QStringList candidates(const QString& value)
{
  QString name = value.section(u'@', 0, 0).section(u'.', 0, 0);
  QStringList forms{name};
  if (const qsizetype cut = name.indexOf(u'_'); cut > 0)
    forms << name.left(cut);
  return forms;
}

// As in gettext: the plain C locale asks for untranslated texts, C.UTF-8 does not.
bool isUntranslatedLocale(const QString& value)
{
  return value == u"C" || value == u"POSIX";
}

} // namespace

const QStringList& shippedLanguages()
{
  static const QStringList languages{QStringLiteral("de"), QStringLiteral("fr")};
  return languages;
}

QString chooseLanguage(const std::function<QString(const char*)>& variable, const QStringList& shipped)
{
  QString locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = variable(name);
    if (!locale.isEmpty())
      break;
  }
  if (!locale.isEmpty() && isUntranslatedLocale(locale))
    return {};

  QStringList wanted = variable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    wanted << variable(name);
  for (const QString& value : std::as_const(wanted)) {
    for (const QString& form : candidates(value)) {
      if (form == u"en")
        return {};
      if (shipped.contains(form))
        return form;
    }
  }
  return {};
}

QString translationsFolder()
{
  return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/../share/quillfern/translations"));
}

QString installTranslations(QCoreApplication& app, const QString& folder)
{
  const QString language =
      chooseLanguage([](const char* name) { return qEnvironmentVariable(name); }, shippedLanguages());
  if (language.isEmpty())
    return {};
  auto* own = new QTranslator(&app);
  // A missing or unreadable file leaves the program in English.
  if (!own->load(QStringLiteral("quillfern_") + language, folder)) {
    delete own;
    return {};
  }
  QCoreApplication::installTranslator(own);
  // Qt's own texts (the buttons of standard dialogs, the context menus of text fields).
  auto* qt = new QTranslator(&app);
  if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  return language;
}

} // namespace qf::i18n
