// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RulesFile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qf;

namespace {

// Fields are pushed directly rather than through set, which keeps their given order and lets a
// value be empty.
Rule rule(OperationTab operation, bool enabled, std::initializer_list<std::pair<const char*, QString>> fields)
{
  Rule r;
  r.operation = operation;
  r.enabled = enabled;
  for (const auto& [name, value] : fields)
    r.fields.push_back({QString::fromLatin1(name), value, {}});
  return r;
}

// The bytes are read from a memory buffer under the name "t.qfrules", which every note and error
// uses as its prefix.
RulesRead readText(const QByteArray& text)
{
  QByteArray bytes = text;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  return readRules(buffer, QStringLiteral("t.qfrules"));
}

// An unopenable file gives an empty array, so a byte comparison fails instead of the test
// stopping.
QByteArray fileBytes(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT here returns only from this helper, not from the calling test.
void writeBytes(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// Collects the note texts, for prefix checks and for failure output.
QStringList messages(const RulesRead& r)
{
  QStringList m;
  for (const RulesNote& n : r.notes)
    m << n.message;
  return m;
}

} // namespace

TEST(RulesFile, everyOperationAndValueSurvivesWriteAndRead)
{
  // The chain covers all six operations, a disabled rule, quotes and backslashes, leading and
  // trailing spaces, non-ASCII text, an empty value and a rule with no fields at all.
  const Chain chain = {
      rule(ReplaceTab, true,
           {{"oldTextPref", QStringLiteral(" (draft) ")},
            {"newTextPref", QStringLiteral(R"(say "hi" \ C:\dir\)")},
            {"replaceOptionPref", QStringLiteral("2")},
            {"replaceRegexPref", QStringLiteral("true")}}),
      rule(PrefixSuffixTab, false, {{"addBeforePref", QStringLiteral("Fotos ä✓ 📷")}, {"addAfterPref", {}}}),
      rule(RemoveTab, true,
           {{"removeFieldPref", QStringLiteral("\"")}, {"removeLeadingPref", QStringLiteral("false")}}),
      rule(StripTab, true,
           {{"stripLengthPref", QStringLiteral("3")}, {"stripStartPref", QStringLiteral("#1")}}),
      rule(ChangeCaseTab, true, {{"extensionCasePref", QStringLiteral("2")}}),
      // A row written as " 2" or "\"x" must read back as it was given.
      rule(NumberTab, true,
           {{"startNumPref", QStringLiteral("007")},
            {"preceedFieldPref", QStringLiteral("_")},
            {"digitsMenuPref", QStringLiteral(" 2")},
            {"placementPref", QStringLiteral("\"1")}}),
      rule(NumberTab, true, {}),
  };
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sub/chain.qfrules"));
  // The sub folder does not exist yet, so writing must create the parent folders.
  ASSERT_EQ(writeRulesFile(path, chain), QString());
  const RulesRead read = readRulesFile(path);
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  EXPECT_EQ(read.chain, chain);
  EXPECT_TRUE(read.notes.empty()) << messages(read).join(u'\n').toStdString();
  // rulesText of the chain read back equals the file's bytes, so writing the same chain always
  // gives the same text.
  EXPECT_EQ(rulesText(read.chain), fileBytes(path));
  // The header is followed by a blank line, and a value with surrounding spaces is written quoted.
  EXPECT_TRUE(fileBytes(path).startsWith("Quillfern rules 1.0\n\nrule replace\noldTextPref=\" (draft) \"\n"));
  // A disabled rule is written with "off" after the operation word.
  EXPECT_TRUE(fileBytes(path).contains("\nrule prefix-suffix off\n"));
}

// Hand-written and foreign-platform spellings of one chain.
TEST(RulesFile, readsTolerantly)
{
  const Chain expected = {rule(ReplaceTab, true, {{"oldTextPref", QStringLiteral(" (draft)")}}),
                          rule(ChangeCaseTab, false, {{"extensionCasePref", QStringLiteral("2")}})};
  // Variants covered: a BOM with CRLF, bare CR with no final newline, an upper-case header with
  // minor 1.7, a header of just "1", comments, blank lines, indentation, keywords in any case,
  // spaces around '=', and unquoted values.
  const struct {
    const char* name;
    QByteArray text;
  } cases[] = {
      {"canonical",
       "Quillfern rules 1.0\nrule replace\noldTextPref=\" (draft)\"\nrule case off\nextensionCasePref=2\n"},
      {"bom+crlf", "\xEF\xBB\xBFQuillfern rules 1.0\r\nrule replace\r\noldTextPref=\" (draft)\"\r\nrule case "
                   "off\r\nextensionCasePref=2\r\n"},
      {"cr",
       "Quillfern rules 1.0\rrule replace\roldTextPref=\" (draft)\"\rrule case off\rextensionCasePref=2"},
      {"header-case+minor", "QUILLFERN RULES 1.7\nrule replace\noldTextPref=\" (draft)\"\nrule case off\n"
                            "extensionCasePref=2\n"},
      {"comments+blanks+indent",
       "# camera import\n\nquillfern rules 1\n\n  # step one\n  Rule  Replace\n"
       "    oldTextPref = \" (draft)\"  \n\nRULE case OFF\n\textensionCasePref=2\n"},
      {"unquoted-to-line-end", "Quillfern rules 1.0\nrule replace\noldTextPref= (draft)\nrule case off\n"
                               "extensionCasePref=\"2\"\n"},
  };
  for (const auto& c : cases) {
    // In the unquoted case the value runs from just after '=' to the line's end, which is how "
    // (draft)" keeps its leading space, while a quoted "2" reads as 2.
    const RulesRead read = readText(c.text);
    ASSERT_TRUE(read.ok()) << c.name << ": " << read.error.toStdString();
    EXPECT_EQ(read.chain, expected) << c.name << "\n" << rulesText(read.chain).toStdString();
    // None of these spellings is worth a note.
    EXPECT_TRUE(read.notes.empty()) << c.name << ": " << messages(read).join(u'\n').toStdString();
  }

  // Escapes: \" and \\ only; any other backslash stays, as a pattern needs it.
  const RulesRead escapes =
      readText("Quillfern rules 1.0\nrule replace\noldTextPref=\"\\d+ \\\"q\\\" \\\\n\"\n"
               "newTextPref=a \"b\" \\ \n");
  ASSERT_TRUE(escapes.ok());
  EXPECT_EQ(escapes.chain.at(0).value("oldTextPref"), QStringLiteral(R"(\d+ "q" \n)"));
  EXPECT_EQ(escapes.chain.at(0).value("newTextPref"), QStringLiteral(R"(a "b" \ )"));
}

TEST(RulesFile, keepsAndReportsWhatItDoesNotUnderstand)
{
  // Each line's number is written beside it, so the expected note prefixes below can be matched by
  // eye.
  const QByteArray text = "Quillfern rules 1.3\n" // 1
                          "stray=1\n"             // 2: before any rule
                          "rule replace\n"        // 3
                          "oldTextPref=x\n"       // 4
                          "sparkleLevel=\"7 \"\n" // 5: a newer field
                          "just some words\n"     // 6
                          "newTextPref=\"open\n"  // 7: no closing quote
                          "renameOptionsPref=2\n" // 8: the run's, not a rule's
                          "rule blur  off\n"      // 9: a newer operation
                          "radius = 3\n"          // 10
                          "  edges=\"soft\"\n"    // 11
                          "rule case\n"           // 12
                          "nameCasePref=9\n";     // 13: no such row
  const RulesRead read = readText(text);
  ASSERT_TRUE(read.ok()) << read.error.toStdString();
  // The unknown "blur" operation still becomes a rule, so the chain is replace, blur, case.
  ASSERT_EQ(read.chain.size(), 3u);

  const QStringList noted = messages(read);
  const char* const expectedAt[] = {"t.qfrules:2: ", "t.qfrules:5: ", "t.qfrules:6: ", "t.qfrules:7: ",
                                    "t.qfrules:8: ", "t.qfrules:9: ", "t.qfrules:13: "};
  ASSERT_EQ(noted.size(), qsizetype(std::size(expectedAt))) << noted.join(u'\n').toStdString();
  for (qsizetype i = 0; i < noted.size(); ++i)
    EXPECT_TRUE(noted[i].startsWith(QLatin1String(expectedAt[i]))) << noted[i].toStdString();
  EXPECT_TRUE(noted[1].contains(u"sparkleLevel"));
  EXPECT_TRUE(noted[5].contains(u"blur"));
  // The note for nameCasePref=9 names the valid range.
  EXPECT_TRUE(noted[6].contains(QLatin1String("0 to 5")));

  EXPECT_FALSE(read.chain[0].understood());
  EXPECT_FALSE(read.chain[1].understood());
  // The blur rule keeps its "off" as a disabled flag even though its operation is unknown.
  EXPECT_FALSE(read.chain[1].enabled);
  EXPECT_TRUE(read.chain[2].understood());
  EXPECT_FALSE(read.chain[2].rowsInRange());
  // renameOptionsPref=2 inside a rule never reaches the settings; the default 0 remains.
  EXPECT_EQ(settingsFor(RenameSettings{}, read.chain[0]).renameOptionsPref, 0);

  // Written back, every line it could not use comes back as it was, and reads as before.
  const QByteArray written = rulesText(read.chain);
  // Each unusable line is written back byte for byte, including its spacing and the unclosed
  // quote.
  for (const char* line : {"\nsparkleLevel=\"7 \"\n", "\njust some words\n", "\nnewTextPref=\"open\n",
                           "\nrule blur  off\nradius = 3\n  edges=\"soft\"\n", "\nnameCasePref=9\n"})
    EXPECT_TRUE(written.contains(line)) << line << " in\n" << written.toStdString();
  // Reading the written text gives the same chain again, so the round trip is stable.
  EXPECT_EQ(readText(written).chain, read.chain);

  // What stops a rename: a note on an enabled rule, or a line before the first rule.
  EXPECT_TRUE(read.stopsApply());
  // With the stray-line note removed and every rule disabled, the notes left on rules no longer
  // stop a rename. Enabling rule 0, which has notes, stops it again.
  RulesRead disabled = read;
  disabled.notes.erase(disabled.notes.begin());
  for (Rule& r : disabled.chain)
    r.enabled = false;
  EXPECT_FALSE(disabled.stopsApply());
  disabled.chain[0].enabled = true;
  EXPECT_TRUE(disabled.stopsApply());
}

// A rule line this version cannot read says what is wrong: a typing error in a file of this version
// is an unknown word with the words known, and only an operation of a later version of the format
// needs a newer Quillfern.
TEST(RulesFile, aRuleLineItCannotReadNamesTheRealProblem)
{
  const QString known = QStringLiteral("(known: replace, prefix-suffix, remove, strip, case, number, each "
                                       "followed by on or off or by nothing)");
  // Under 1.0 an unknown operation or field is a typing error, answered with the known words.
  // Under 1.3 an unknown operation is taken as newer, but "case of" is still a typing error
  // because "case" is known and "of" is neither on nor off.
  const struct {
    const char* text;
    QString says;
  } cases[] = {
      {"Quillfern rules 1.0\nrule replace\nrule case of\n",
       QStringLiteral("t.qfrules:3: unknown word \u201Ccase of\u201D on line 3 ") + known},
      {"Quillfern rules 1.0\nrule blur\n", QStringLiteral("t.qfrules:2: unknown word \u201Cblur\u201D on line 2 ") + known},
      {"Quillfern rules 1.3\nrule case of\n", QStringLiteral("t.qfrules:2: unknown word \u201Ccase of\u201D on line 2 ") + known},
      {"Quillfern rules 1.3\nrule blur off\n",
       QStringLiteral("t.qfrules:2: the rule \"blur off\" needs a newer Quillfern")},
      {"Quillfern rules 1.0\nrule replace\noldTxtPref=\"a\"\n",
       QStringLiteral("t.qfrules:3: unknown field \u201ColdTxtPref\u201D on line 3 (the fields are those of --set")},
      {"Quillfern rules 1.3\nrule replace\nlevel=3\n",
       QStringLiteral("t.qfrules:3: the field \"level\" is unknown to this version of Quillfern")},
  };
  for (const auto& c : cases) {
    const RulesRead read = readText(c.text);
    // Each case must give exactly one note, on the line named.
    ASSERT_EQ(read.notes.size(), 1u) << c.text;
    EXPECT_TRUE(read.notes.front().message.startsWith(c.says)) << read.notes.front().message.toStdString();
    EXPECT_FALSE(read.chain.back().understood()) << c.text;
    // Only a later version's file can hold what this version does not know yet.
    EXPECT_EQ(read.chain.back().fromNewerFormat, QByteArray(c.text).startsWith("Quillfern rules 1.3")) << c.text;
  }
}

// Files this version cannot read are refused whole, and never overwritten.
TEST(RulesFile, refusesWhatItCannotReadAndNeverOverwritesIt)
{
  // A newer major version is refused, with the header's own line number 2, after a comment. Other
  // files refused whole: non-rules text, version 0.9, empty input, a header only inside a comment,
  // a non-UTF-8 byte, a NUL byte, and a file over the size limit.
  const struct {
    const char* name;
    QByteArray bytes;
    RulesRead::Status status;
    const char* says;
  } cases[] = {
      {"newer-major", "# from the future\nQuillfern rules 2.0\nrule replace\n", RulesRead::NewerFormat,
       "t.qfrules:2: these rules are in version 2.0 of the format, which needs a newer Quillfern"},
      {"preferences", "Quillfern Preference version 1.1\n0\ntrue\n", RulesRead::NotRules,
       "is not a Quillfern rules file"},
      {"version-0", "Quillfern rules 0.9\n", RulesRead::NotRules, "is not a Quillfern rules file"},
      {"empty", "", RulesRead::NotRules, "is not a Quillfern rules file"},
      {"only-comments", "# Quillfern rules 1.0\n\n", RulesRead::NotRules, "is not a Quillfern rules file"},
      {"latin1", "Quillfern rules 1.0\nrule replace\noldTextPref=\"caf\xE9\"\n", RulesRead::CannotRead,
       "is not UTF-8 text"},
      {"nul", QByteArray("Quillfern rules 1.0\n\0rule replace\n", 34), RulesRead::CannotRead,
       "is not UTF-8 text"},
      {"too-large", "Quillfern rules 1.0\n" + QByteArray(rulesFileLimit, '#'), RulesRead::CannotRead,
       "is larger than"},
  };
  const Chain chain = {rule(NumberTab, true, {{"startNumPref", QStringLiteral("1")}})};
  QTemporaryDir dir;
  for (const auto& c : cases) {
    const RulesRead read = readText(c.bytes);
    EXPECT_EQ(read.status, c.status) << c.name;
    // A file refused whole yields no rules at all.
    EXPECT_TRUE(read.chain.empty()) << c.name;
    EXPECT_TRUE(read.error.contains(QLatin1String(c.says))) << c.name << ": " << read.error.toStdString();

    const QString path = dir.filePath(QLatin1String(c.name) + QStringLiteral(".qfrules"));
    // The same bytes are put on disk, and writing a valid chain over them must be refused, leaving
    // every byte as it was.
    writeBytes(path, c.bytes);
    const QString error = writeRulesFile(path, chain);
    EXPECT_TRUE(error.contains(QLatin1String("is left as it is"))) << c.name << ": " << error.toStdString();
    EXPECT_EQ(fileBytes(path), c.bytes) << c.name;
  }

  // A folder in the file's place, and a missing file: nothing to read; only the missing one is written.
  const QString folder = dir.filePath(QStringLiteral("folder.qfrules"));
  // A folder in the file's place cannot be read, is not written, and is still a folder afterwards.
  ASSERT_TRUE(QDir().mkdir(folder));
  EXPECT_EQ(readRulesFile(folder).status, RulesRead::CannotRead);
  EXPECT_FALSE(writeRulesFile(folder, chain).isEmpty());
  EXPECT_TRUE(QFileInfo(folder).isDir());
  const QString missing = dir.filePath(QStringLiteral("missing.qfrules"));
  EXPECT_EQ(readRulesFile(missing).status, RulesRead::CannotRead);
  // The error for a missing file starts with its path, and writing that path then succeeds and
  // reads back as the same chain.
  EXPECT_TRUE(
      readRulesFile(missing).error.startsWith(QStringLiteral("cannot read the rules file ") + missing));
  EXPECT_EQ(writeRulesFile(missing, chain), QString());
  EXPECT_EQ(readRulesFile(missing).chain, chain);
}
