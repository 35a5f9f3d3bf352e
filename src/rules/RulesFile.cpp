// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RulesFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

#include <cassert>

namespace qf {

namespace {

QString at(const QString& fileName, int line)
{
  // Builds the prefix of every note, as in "presets/a.qfrules:7: ".
  return QStringLiteral("%1:%2: ").arg(fileName).arg(line);
}

QString operationWord(const OperationInfo& operation)
{
  return QString::fromLatin1(operation.cliName.data(), qsizetype(operation.cliName.size()));
}

// The value of a field line after its "=": a quoted text with \" and \\ read as escapes (any other
// backslash stays, so a hand-written pattern such as "\d+" reads as written), or the rest of the
// line as it stands. nullopt for a quoted text that does not end in its closing quote.
std::optional<QString> fieldValue(const QString& text)
{
  // Unquoted text is returned exactly as given, leading spaces included.
  qsizetype start = 0;
  while (start < text.size() && text[start].isSpace())
    ++start;
  if (start == text.size() || text[start] != u'"')
    return text;
  QString value;
  for (qsizetype i = start + 1; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c == u'\\' && i + 1 < text.size() && (text[i + 1] == u'"' || text[i + 1] == u'\\')) {
      value += text[++i];
    } else if (c == u'"') {
      // Anything but spaces after the closing quote makes the value unreadable: "a" x gives
      // nullopt, not a.
      for (qsizetype rest = i + 1; rest < text.size(); ++rest)
        if (!text[rest].isSpace())
          return std::nullopt;
      return value;
    } else {
      value += c;
    }
  }
  // Reaching the end with no closing quote, as in "abc, gives nullopt.
  return std::nullopt;
}

QString quotedValue(const QString& value)
{
  QString text = value;
  text.replace(u'\\', QLatin1String("\\\\"));
  text.replace(u'"', QLatin1String("\\\""));
  return u'"' + text + u'"';
}

// A value holding a line break would end its line early; the break becomes a space, as in the
// preferences file.
QString oneLine(QString value)
{
  // The pair is replaced first, so a CRLF break becomes one space rather than two.
  value.replace(QLatin1String("\r\n"), QLatin1String(" "));
  value.replace(u'\r', u' ');
  value.replace(u'\n', u' ');
  return value;
}

// A field line is written so that fieldValue reads back the same text.
QString fieldLine(const RuleField& f)
{
  const SettingsField* field = findSettingsField(f.name.toStdString());
  const QString value = oneLine(f.value);
  // Texts always go in quotes, so that no editor strips their spaces; any other value only when
  // it would not read back as written.
  const bool quoted =
      !field || std::holds_alternative<QString RenameSettings::*>(field->member) ||
      (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace() || value.front() == u'"'));
  return f.name + u'=' + (quoted ? quotedValue(value) : value);
}

// Adds rules and notes to the result one line at a time. m_file refers to the caller's file name,
// which must outlive the reader, and readRules sets newerFormat after the header and before any
// rule line.
class Reader {
public:
  Reader(RulesRead& result, const QString& fileName) : m_result(result), m_file(fileName) {}

  void ruleLine(const QString& line, int number)
  {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // The first word is "rule", the second the operation and the optional third on or off. With
    // four or more words the state is not read, so the whole line is kept as not understood.
    const QStringList words = line.split(spaces, Qt::SkipEmptyParts);
    const OperationInfo* operation = words.size() >= 2 ? findOperationByName(words[1].toLower()) : nullptr;
    const QString state = words.size() == 3 ? words[2].toLower() : QString();
    Rule rule;
    rule.fromNewerFormat = newerFormat;
    // Anything but "off" leaves the rule enabled, even on a line that is not understood, and that
    // flag decides whether its notes stop an apply.
    rule.enabled = state != u"off";
    const bool stateRead = words.size() == 2 || state == u"on" || state == u"off";
    if (operation && stateRead) {
      rule.operation = operation->tab;
    } else {
      rule.unknownOperationLine = line;
      QString message;
      if (words.size() < 2)
        message = QCoreApplication::translate("qf::rules",
                                              "a rule line names its operation (rule replace, rule "
                                              "number off, …); the rule is kept but does not run");
      else if (newerFormat && !operation)
        // An operation a later version of the format brought.
        message = QCoreApplication::translate("qf::rules",
                                              "the rule \"%1\" needs a newer Quillfern; it is kept "
                                              "but does not run")
                      .arg(words.mid(1).join(u' '));
      else {
        // A typing error in a file of this version: the words it could have been.
        QStringList known;
        for (const OperationInfo& info : operations)
          known << QString::fromLatin1(info.cliName.data(), qsizetype(info.cliName.size()));
        message = QCoreApplication::translate("qf::rules", "unknown word “%1” on line %2 (known: %3, each "
                                                           "followed by on or off or by nothing); the rule "
                                                           "is kept but does not run")
                      .arg(words.mid(1).join(u' '))
                      .arg(number)
                      .arg(known.join(QStringLiteral(", ")));
      }
      // The note takes the index the rule is about to get, so note indexes match chain positions.
      note(RulesNote::NotUnderstood, number, int(m_result.chain.size()), message);
    }
    // A rule is added for every rule line, understood or not, so fields that follow attach to it
    // rather than to the rule before.
    m_result.chain.push_back(std::move(rule));
  }

  void otherLine(const QString& line, const QString& trimmed, int number)
  {
    // Lines before any rule belong to no rule (index -1); stopsApply counts such notes whatever
    // any rule's state.
    if (m_result.chain.empty()) {
      note(RulesNote::NotUnderstood, number, -1,
           QCoreApplication::translate("qf::rules", "a line before the first rule line is not used"));
      return;
    }
    Rule& rule = m_result.chain.back();
    const int ruleIndex = int(m_result.chain.size()) - 1;
    // Fields of an unknown operation are kept as unnamed lines and are not noted: the rule line's
    // own note already covers them.
    if (!rule.unknownOperationLine.isEmpty()) {
      // The fields of an operation this version does not know go back into the file as they came.
      rule.fields.push_back({{}, {}, line});
      return;
    }
    const qsizetype equals = trimmed.indexOf(u'=');
    // The equals sign must come after at least one character; a line starting with "=" has no name
    // and is noted as neither rule nor field.
    const QString name = equals > 0 ? trimmed.left(equals).trimmed() : QString();
    const SettingsField* field = name.isEmpty() ? nullptr : findSettingsField(name.toStdString());
    if (!field) {
      // An unknown field keeps its name beside the raw line, but counts as unknown because its
      // line is set.
      rule.fields.push_back({name, {}, line});
      note(RulesNote::NotUnderstood, number, ruleIndex,
           name.isEmpty()
               ? QCoreApplication::translate("qf::rules",
                                             "this line is neither a rule nor FIELD=VALUE; it is "
                                             "kept but not used")
           : newerFormat
               ? QCoreApplication::translate("qf::rules", "the field \"%1\" is unknown to this version of "
                                                          "Quillfern; it is kept but not used")
                     .arg(name)
               // A typing error in a file of this version: the field names are the settings'.
               : QCoreApplication::translate("qf::rules", "unknown field “%1” on line %2 (the fields are "
                                                          "those of --set, listed by --help); it is kept "
                                                          "but not used")
                     .arg(name)
                     .arg(number));
      return;
    }
    const std::optional<QString> value = fieldValue(trimmed.mid(equals + 1));
    if (!value) {
      // A value with a broken quote is kept as its raw line, so writing the file back leaves it as
      // the user typed it.
      rule.fields.push_back({name, {}, line});
      note(RulesNote::NotUnderstood, number, ruleIndex,
           QCoreApplication::translate("qf::rules",
                                       "the value of %1 does not end with its closing quote (a "
                                       "quote inside the text is written \\\"); the line is kept "
                                       "but not used")
               .arg(name));
      return;
    }
    // Run fields and out-of-range rows are still stored as given. settingsFor skips run fields,
    // and rowsInRange reports the rows later.
    rule.fields.push_back({name, *value, {}});
    if (isRunField(field->name)) {
      note(RulesNote::RunField, number, ruleIndex,
           QCoreApplication::translate("qf::rules",
                                       "%1 belongs to the whole run, never to a rule; it is not used")
               .arg(name));
    } else if (outsidePopup(*field, *value)) {
      note(RulesNote::OutOfRange, number, ruleIndex,
           QCoreApplication::translate("qf::rules", "%1=%2: %1 is a row of its popup, 0 to %3")
               .arg(name, *value)
               .arg(*highestPopupRow(field->name)));
    }
  }

  // The file's header names a later minor version of the format than this one reads.
  bool newerFormat = false;

  void note(RulesNote::Kind kind, int line, int rule, const QString& message)
  {
    // Each message is prefixed with the file and line, so the text can be shown as it stands.
    m_result.notes.push_back({kind, line, rule, at(m_file, line) + message});
  }

private:
  RulesRead& m_result;
  const QString& m_file;
};

} // namespace

bool RulesRead::stopsApply() const
{
  // A problem in a disabled rule never stops an apply, while one outside every rule always can;
  // which kinds stop it is decided by each note.
  return std::any_of(notes.begin(), notes.end(), [this](const RulesNote& n) {
    return n.stopsApply() && (n.rule < 0 || chain[std::size_t(n.rule)].enabled);
  });
}

RulesRead readRules(QIODevice& in, const QString& fileName)
{
  RulesRead r;
  // A refusal empties the chain and the notes, so a refused read carries only its status and
  // error.
  const auto refuse = [&r](RulesRead::Status status, const QString& error) {
    r.status = status;
    r.error = error;
    r.chain.clear();
    r.notes.clear();
    return r;
  };
  // At most one byte past the limit is read, enough to tell an oversized file without reading all
  // of it.
  const QByteArray bytes = in.read(rulesFileLimit + 1);
  if (bytes.size() > rulesFileLimit)
    return refuse(
        RulesRead::CannotRead,
        QCoreApplication::translate("qf::rules", "%1 is larger than %2 bytes: it is not a rules file")
            .arg(fileName)
            .arg(rulesFileLimit));
  QStringDecoder decode(QStringDecoder::Utf8);
  QString text = decode(bytes);
  // A NUL byte refuses the file even though it is valid UTF-8.
  if (decode.hasError() || bytes.contains('\0'))
    return refuse(RulesRead::CannotRead,
                  QCoreApplication::translate("qf::rules", "%1 is not UTF-8 text: it is not a rules file")
                      .arg(fileName));
  if (text.startsWith(QChar(0xFEFF)))
    text.remove(0, 1);
  // CRLF is replaced before a lone CR, so each line break of any style becomes exactly one
  // newline.
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(u'\r', u'\n');
  const QStringList lines = text.split(u'\n');

  // The header is matched case-insensitively, with a major version and an optional minor of up to
  // nine digits each, as in "quillfern RULES 1.4". Blank and # lines are skipped before it as
  // well.
  static const QRegularExpression header(
      QStringLiteral("^quillfern\\s+rules\\s+(\\d{1,9})(?:\\.(\\d{1,9}))?$"),
      QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression ruleWord(QStringLiteral("^rule(\\s|$)"),
                                           QRegularExpression::CaseInsensitiveOption);
  Reader reader(r, fileName);
  bool headerRead = false;
  for (int i = 0; i < lines.size(); ++i) {
    const QString& line = lines[i];
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
      continue;
    const int number = i + 1;
    if (!headerRead) {
      const QRegularExpressionMatch m = header.match(trimmed);
      // A major version of 0 is not a header.
      if (!m.hasMatch() || m.captured(1).toInt() < 1)
        return refuse(RulesRead::NotRules,
                      QCoreApplication::translate("qf::rules",
                                                  "%1 is not a Quillfern rules file (its first line "
                                                  "is not \"Quillfern rules %2.%3\")")
                          .arg(fileName)
                          .arg(rulesFormatMajor)
                          .arg(rulesFormatMinor));
      // A newer major version refuses the whole file. The same major with a newer minor is read
      // but marked: if this version reads 1.2, "1.5" is read with newerFormat set, while "2.0" is
      // refused. A missing minor counts as 0.
      if (m.captured(1).toInt() > rulesFormatMajor)
        return refuse(
            RulesRead::NewerFormat,
            at(fileName, number) +
                QCoreApplication::translate("qf::rules", "these rules are in version %1 of the format, "
                                                         "which needs a newer Quillfern (this one reads "
                                                         "version %2)")
                    .arg(m.captured(2).isEmpty() ? m.captured(1) : m.captured(1) + u'.' + m.captured(2))
                    .arg(rulesFormatMajor));
      headerRead = true;
      reader.newerFormat = m.captured(1).toInt() == rulesFormatMajor && m.captured(2).toInt() > rulesFormatMinor;
    } else if (ruleWord.match(trimmed).hasMatch()) {
      reader.ruleLine(line, number);
    } else {
      // The line without its leading spaces: the value runs to the line's end, spaces and all.
      qsizetype start = 0;
      while (start < line.size() && line[start].isSpace())
        ++start;
      // The full line is passed too, so lines kept as they are keep their indentation.
      reader.otherLine(line, line.mid(start), number);
    }
  }
  // A file holding only blank or comment lines has no header and is refused.
  if (!headerRead)
    return refuse(RulesRead::NotRules, QCoreApplication::translate(
                                           "qf::rules", "%1 is not a Quillfern rules file (its first line is "
                                                        "not \"Quillfern rules %2.%3\")")
                                           .arg(fileName)
                                           .arg(rulesFormatMajor)
                                           .arg(rulesFormatMinor));
  return r;
}

RulesRead readRulesFile(const QString& path)
{
  QFile file(path);
  // A folder is reported as a folder rather than with whatever error opening it gives.
  if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
    RulesRead r;
    r.status = RulesRead::CannotRead;
    r.error =
        QCoreApplication::translate("qf::rules", "cannot read the rules file %1: %2")
            .arg(path, QFileInfo(path).isDir() ? QCoreApplication::translate("qf::rules", "it is a folder")
                                               : file.errorString());
    return r;
  }
  return readRules(file, path);
}

QByteArray rulesText(const Chain& chain)
{
  // The header written is always this version's, whatever version the rules were read from.
  QString text = QStringLiteral("Quillfern rules %1.%2\n").arg(rulesFormatMajor).arg(rulesFormatMinor);
  for (const Rule& rule : chain) {
    // A blank line precedes each rule. Unknown rule lines and unknown field lines go back
    // verbatim, and a disabled known rule gets " off".
    text += u'\n';
    if (!rule.unknownOperationLine.isEmpty()) {
      text += rule.unknownOperationLine + u'\n';
    } else {
      const OperationInfo* operation = findOperation(rule.operation);
      assert(operation);
      text += QStringLiteral("rule ") + operationWord(*operation) +
              (rule.enabled ? QString() : QStringLiteral(" off")) + u'\n';
    }
    for (const RuleField& f : rule.fields)
      text += (f.known() ? fieldLine(f) : f.unknownLine) + u'\n';
  }
  return text.toUtf8();
}

QString writeRulesFile(const QString& path, const Chain& chain)
{
  const QFileInfo info(path);
  // An existing path, or a link whose target is gone, is replaced only if it reads as a rules
  // file, so a file that is not rules is never overwritten. A broken link cannot be opened and so
  // is refused.
  if (info.exists() || info.isSymLink()) {
    if (const RulesRead there = readRulesFile(path); !there.ok())
      return QCoreApplication::translate("qf::rules", "%1 is left as it is, and the rules are not saved: %2")
          .arg(path, there.error);
  }
  // The result is not checked: if the folder cannot be made, opening the file fails and reports
  // the error.
  QDir().mkpath(info.absolutePath());
  const QByteArray bytes = rulesText(chain);
  // The old file stays whole until the new one is complete; a short write never takes its place.
  QSaveFile file(path);
  // Every step must succeed before commit puts the new file in place; on any failure the save file
  // is discarded and the old file stays.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
      !file.commit())
    return QCoreApplication::translate("qf::rules", "cannot save the rules file %1: %2")
        .arg(path, file.errorString());
  return {};
}

} // namespace qf
