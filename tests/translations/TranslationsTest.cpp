// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Translations.h"
#include "TempTree.h"
#include "batch/Batch.h"
#include "platform/FileSystem.h"
#include "platform/RenameReasons.h"
#include "rename/PatternReplacer.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QTemporaryDir>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <ostream>

namespace {

struct Message {
  QString context;
  QString source;
  QString comment;
  QStringList forms; // one translation, or the plural forms
  bool numerus = false;
  bool finished = true;
};

std::vector<Message> readTs(const QString& path)
{
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  std::vector<Message> messages;
  QXmlStreamReader xml(&file);
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement)
      continue;
    if (xml.name() == u"name") {
      context = xml.readElementText();
    } else if (xml.name() == u"message") {
      Message m{context, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == u"yes", true};
      while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
          m.source = xml.readElementText();
        } else if (xml.name() == u"comment") {
          m.comment = xml.readElementText();
        } else if (xml.name() == u"translation") {
          const auto type = xml.attributes().value(QLatin1String("type"));
          m.finished = type.isEmpty();
          if (m.numerus) {
            while (xml.readNextStartElement())
              m.forms << xml.readElementText();
          } else {
            m.forms << xml.readElementText();
          }
        } else {
          xml.skipCurrentElement();
        }
      }
      messages.push_back(m);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

// %1 … %99 and %n, each as often as it occurs.
QStringList markers(const QString& text)
{
  static const QRegularExpression marker(QStringLiteral("%(?:[1-9][0-9]?|L?n)"));
  QStringList found;
  for (auto it = marker.globalMatch(text); it.hasNext();)
    found << it.next().captured();
  found.sort();
  return found;
}

// The white space at either end of a text, which the code glues to other text.
std::pair<QString, QString> edges(const QString& text)
{
  qsizetype head = 0, tail = text.size();
  while (head < tail && text[head].isSpace())
    ++head;
  while (tail > head && text[tail - 1].isSpace())
    --tail;
  return {text.left(head), text.mid(tail)};
}

qsizetype longestLine(const QString& text)
{
  qsizetype longest = 0;
  for (const QString& line : text.split(u'\n'))
    longest = std::max(longest, line.size());
  return longest;
}

std::string where(const Message& m)
{
  return (m.context + QStringLiteral(": ") + m.source.left(60)).toStdString();
}

class Translation : public ::testing::TestWithParam<const char*> {};

TEST_P(Translation, EveryStringIsTranslatedAndKeepsItsMarkers)
{
  const QString language = QLatin1String(GetParam());
  const std::vector<Message> messages =
      readTs(QStringLiteral(QUILLFERN_TS_DIR "/quillfern_%1.ts").arg(language));
  ASSERT_GT(messages.size(), 200u) << "the .ts file is missing or was emptied";

  for (const Message& m : messages) {
    EXPECT_TRUE(m.finished) << "unfinished: " << where(m);
    ASSERT_EQ(m.forms.size(), m.numerus ? 2 : 1) << "plural forms of German and French: " << where(m);
    for (const QString& form : m.forms) {
      EXPECT_FALSE(form.trimmed().isEmpty()) << "empty: " << where(m);
      EXPECT_EQ(markers(form), markers(m.source)) << where(m) << "\n  as " << form.toStdString();
      // Text glued to other text keeps its spaces ("Beta " + version, " to "); French may add the
      // space it puts before a colon.
      const auto [head, tail] = edges(m.source);
      EXPECT_TRUE(form.startsWith(head) && form.endsWith(tail))
          << where(m) << "\n  as " << form.toStdString();
      // The command line's help is laid out in columns for an 80-column terminal: an option's
      // lines start in column 23 and end by column 79, as the English ones do.
      if (m.source.contains(u'\n')) {
        EXPECT_LE(longestLine(form), std::max<qsizetype>(longestLine(m.source), 57))
            << where(m) << "\n  as " << form.toStdString();
      }
    }
  }
}

TEST_P(Translation, TheBuiltFileAnswersForEveryString)
{
  const QString language = QLatin1String(GetParam());
  QTranslator translator;
  ASSERT_TRUE(translator.load(QStringLiteral("quillfern_") + language, QStringLiteral(QUILLFERN_QM_DIR)));
  EXPECT_EQ(translator.language(), language == u"de" ? QStringLiteral("de_DE") : QStringLiteral("fr_FR"));
  for (const Message& m : readTs(QStringLiteral(QUILLFERN_TS_DIR "/quillfern_%1.ts").arg(language))) {
    const QByteArray context = m.context.toUtf8(), source = m.source.toUtf8(), comment = m.comment.toUtf8();
    const char* disambiguation = m.comment.isEmpty() ? nullptr : comment.constData();
    for (int n : {1, 2}) {
      const QString answer = translator.translate(context, source, disambiguation, m.numerus ? n : -1);
      EXPECT_EQ(answer, m.forms.value(m.numerus ? (n == 1 ? 0 : 1) : 0)) << where(m);
    }
  }
}

// "Undo" beside "OK" must never read as Cancel: no text that speaks of undoing uses the word the
// language gives Cancel, in any of its forms ("annuler", "annulé", "annulation"), beyond the times
// the English text itself speaks of cancelling.
TEST_P(Translation, UndoIsNeverTheWordForCancel)
{
  const QString language = QLatin1String(GetParam());
  const std::vector<Message> messages =
      readTs(QStringLiteral(QUILLFERN_TS_DIR "/quillfern_%1.ts").arg(language));
  QString cancel;
  for (const Message& m : messages)
    if (m.source == u"Cancel")
      cancel = m.forms.value(0);
  ASSERT_GT(cancel.size(), 4);
  const QRegularExpression undo(QStringLiteral("\\bundo(ne|es)?\\b"), QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression cancelled(QStringLiteral("\\bcancel"), QRegularExpression::CaseInsensitiveOption);
  // The word's stem: its forms share all but the ending.
  const QRegularExpression cancelWord(QStringLiteral("\\b%1").arg(QRegularExpression::escape(cancel.chopped(2))),
                                      QRegularExpression::CaseInsensitiveOption);
  const auto count = [](const QRegularExpression& re, const QString& text) {
    qsizetype n = 0;
    for (auto it = re.globalMatch(text); it.hasNext(); it.next())
      ++n;
    return n;
  };
  qsizetype checked = 0;
  for (const Message& m : messages) {
    if (!undo.match(m.source).hasMatch())
      continue;
    ++checked;
    for (const QString& form : m.forms)
      EXPECT_LE(count(cancelWord, QString(form).remove(u'&')), count(cancelled, m.source))
          << where(m) << "\n  as " << form.toStdString();
  }
  EXPECT_GE(checked, 20);
}

INSTANTIATE_TEST_SUITE_P(Shipped, Translation, ::testing::Values("de", "fr"));

TEST(Translations, EveryShippedLanguageHasItsFiles)
{
  for (const QString& language : qf::i18n::shippedLanguages()) {
    EXPECT_TRUE(QFile::exists(QStringLiteral(QUILLFERN_TS_DIR "/quillfern_%1.ts").arg(language)));
    EXPECT_TRUE(QFile::exists(QStringLiteral(QUILLFERN_QM_DIR "/quillfern_%1.qm").arg(language)));
  }
}

// A pattern that does not compile is told in the user's language: the engine's words, which Qt may
// not translate, go inside a sentence of that language with the position.
TEST(Translations, PatternErrorsAreToldInTheLanguage)
{
  int argc = 1;
  char name[] = "translations_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  EXPECT_EQ(qf::checkPattern(QStringLiteral("a("), false).message(),
            QStringLiteral("missing closing parenthesis at position 3"));
  const struct {
    const char* language;
    const char* says;
  } cases[] = {{"de", "der reguläre Ausdruck ist an Position 3 ungültig (die Engine meldet: "},
               {"fr", "l’expression régulière n’est pas valide à la position 3 (le moteur indique : "}};
  for (const auto& c : cases) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("quillfern_") + QLatin1String(c.language),
                                QStringLiteral(QUILLFERN_QM_DIR)));
    QCoreApplication::installTranslator(&translator);
    const QString message = qf::checkPattern(QStringLiteral("a("), false).message();
    EXPECT_TRUE(message.startsWith(QString::fromUtf8(c.says))) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("missing closing parenthesis"))) << message.toStdString();
    QCoreApplication::removeTranslator(&translator);
  }
}

// The user reads refusals in the language chosen; the journal keeps them in English, readable by
// whoever reads it, whatever language wrote it.
TEST(Translations, JournalsKeepTheirReasonsInEnglish)
{
  int argc = 1;
  char name[] = "translations_test";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  QTranslator german;
  ASSERT_TRUE(german.load(QStringLiteral("quillfern_de"), QStringLiteral(QUILLFERN_QM_DIR)));
  QCoreApplication::installTranslator(&german);

  const qf::RenameResult locked = qf::permissionFailure(qf::PermissionCause::LockedItem, {});
  EXPECT_EQ(locked.reason, QStringLiteral("Zugriff verweigert: das Element ist gegen Änderungen gesperrt"));
  EXPECT_EQ(qf::recordedReason(locked),
            QStringLiteral("permission denied: the item is locked against changes"));

  // The disk refuses the rename itself, so the refusal is put on record.
  const auto refuse = [](int, const char*, const char*) {
    errno = EACCES;
    return -1;
  };
  const qf::fs::NoReplaceRename previous = qf::fs::setNoReplaceRename(refuse);
  qf::testing::TempTree tree({QStringLiteral("a")});
  QTemporaryDir journals;
  qf::batch::Plan plan;
  qf::batch::PlanBuilder(plan).add(tree.item(QStringLiteral("a")), QStringLiteral("b"));
  const qf::batch::BatchReport report = qf::batch::runBatch(plan, qf::batch::JournalStore(journals.path()));
  qf::fs::setNoReplaceRename(previous);
  ASSERT_EQ(report.refused.size(), 1u);
  EXPECT_EQ(qf::reasonText(report.refused[0].result), QStringLiteral("Zugriff verweigert"));
  QByteArray written;
  for (QDirIterator it(journals.path(), {QStringLiteral("*.journal")}, QDir::Files); it.hasNext();) {
    QFile file(it.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    written += file.readAll();
  }
  EXPECT_TRUE(written.contains("\nfailed 0 permission%20denied\n")) << written.constData();
  EXPECT_FALSE(written.contains("Zugriff")) << written.constData();
  QCoreApplication::removeTranslator(&german);
}

struct LanguageCase {
  const char* label;
  std::map<std::string, QString> environment;
  const char* chosen; // "" for English
};

std::ostream& operator<<(std::ostream& out, const LanguageCase& c)
{
  return out << c.label;
}

class ChooseLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(ChooseLanguage, FirstVariableNamingAShippedTranslation)
{
  const LanguageCase& c = GetParam();
  const auto variable = [&c](const char* name) {
    const auto it = c.environment.find(name);
    return it == c.environment.end() ? QString() : it->second;
  };
  const QStringList shipped{QStringLiteral("de"), QStringLiteral("fr")};
  EXPECT_EQ(qf::i18n::chooseLanguage(variable, shipped), QLatin1String(c.chosen));
}

INSTANTIATE_TEST_SUITE_P(
    Environments, ChooseLanguage,
    ::testing::Values(
        LanguageCase{"nothing set", {}, ""}, LanguageCase{"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de"},
        LanguageCase{"LANGUAGE without a locale", {{"LANGUAGE", "fr"}}, "fr"},
        LanguageCase{"LANGUAGE list, first unshipped skipped",
                     {{"LANGUAGE", "pt_BR:fr_CA:de"}, {"LANG", "de_DE.UTF-8"}},
                     "fr"},
        LanguageCase{"LANGUAGE before LC_ALL", {{"LANGUAGE", "de"}, {"LC_ALL", "fr_FR.UTF-8"}}, "de"},
        LanguageCase{"LC_ALL before LC_MESSAGES and LANG",
                     {{"LC_ALL", "fr_BE.UTF-8@euro"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "de_DE"}},
                     "fr"},
        LanguageCase{"LC_MESSAGES before LANG", {{"LC_MESSAGES", "de_AT"}, {"LANG", "fr_FR"}}, "de"},
        LanguageCase{"unshipped everywhere", {{"LANGUAGE", "it:es"}, {"LANG", "pt_PT.UTF-8"}}, ""},
        LanguageCase{
            "unshipped LANGUAGE falls through to LANG", {{"LANGUAGE", "it"}, {"LANG", "de_CH.UTF-8"}}, "de"},
        LanguageCase{"English named first", {{"LANGUAGE", "en_GB:de"}, {"LANG", "de_DE.UTF-8"}}, ""},
        LanguageCase{"C locale asks for the program untranslated", {{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, ""},
        LanguageCase{"C.UTF-8 leaves LANGUAGE in force", {{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, "de"},
        LanguageCase{"POSIX LANG", {{"LANGUAGE", "fr"}, {"LANG", "POSIX"}}, ""}));

} // namespace
