// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/Preferences.h"

#include "BuildInfo.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using namespace qf;

namespace {

// Tests that check how preferences are written to a file and read back from it. distinctBlock
// gives every setting a value away from its default, and fileLines writes a block to a buffer to
// build the files that load() then reads. The file written-by-1.8.4 and readAs184, which reads
// only the header, the 37 block lines and the two version lines, check that the first 40 lines
// keep their old layout both ways. Other tests feed headers, single lines and line endings to the
// reader. They also force save failures with a file size limit and with a folder path taken by a
// plain file, and point XDG_CONFIG_HOME at a temporary folder to check the default location.
QByteArray fileBytes(const QString& path)
{
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
  QFile f(path);
  // ASSERT_TRUE returns only from this void helper, so the calling test goes on after a failed
  // open, marked failed. The bytes are flushed when f is destroyed on return.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

// A block in which every field differs from its default and from every other field: texts keep
// leading and trailing spaces and leave ASCII, integers include negatives, Booleans are flipped.
RenameSettings distinctBlock()
{
  RenameSettings block;
  // n starts counting at 1. The first field gets the text "  Wert 1 é✓ " or the integer -1 (odd n
  // gives a negative). The second gets 2 * 1000000007 = 2000000014.
  int n = 0;
  // Both tables are joined, so the extra fields after the version lines also move away from their
  // defaults.
  std::vector<SettingsField> fields(settingsFields.begin(), settingsFields.end());
  fields.insert(fields.end(), extraSettingsFields.begin(), extraSettingsFields.end());
  for (const SettingsField& field : fields) {
    ++n;
    std::visit(
        [&block, n](auto member) {
          // Each field holds a pointer to a member of RenameSettings in a variant; std::visit
          // calls the lambda with that pointer's own type, so value is a reference into block.
          auto& value = block.*member;
          using T = std::decay_t<decltype(value)>;
          // The branch is chosen at compile time by the field's type: texts, then Booleans, then
          // the integer fields.
          if constexpr (std::is_same_v<T, QString>)
            value = QStringLiteral("  Wert %1 é✓ ").arg(n);
          else if constexpr (std::is_same_v<T, bool>)
            value = !value;
          else
            value = n % 2 ? -n : n * 1000000007LL;
        },
        field.member);
  }
  return block;
}

PreferencesRecord recordAt(const QString& path)
{
  PreferencesRecord record;
  // The defaults are set first, so only the path differs from a first-run record.
  record.resetToFirstRunDefaults();
  record.filePath = path;
  return record;
}

QByteArray lines(const QStringList& values)
{
  // Every line, the last one included, ends in LF, so the newline count of the result equals
  // values.size().
  return values.join(u'\n').toUtf8() + '\n';
}

// The lines of a file holding block, in the given version's layout.
QStringList fileLines(const QString& header, const RenameSettings& block, bool version11)
{
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // The block is written one line per field, each ending in LF, so the split leaves a trailing
  // empty string, which the next step removes.
  PreferencesRecord::writeSettingsBlock(buffer, block);
  QStringList values = QString::fromUtf8(buffer.data()).split(u'\n');
  values.removeLast();
  if (!version11) {
    // The walk goes backwards so that removeAt never shifts a line whose field is still to be
    // checked. With 37 block lines and three fields only in version 1.1, 34 remain; the header and
    // two version lines make the 37 lines the 1.0 test asserts.
    for (qsizetype i = qsizetype(settingsFields.size()) - 1; i >= 0; --i) {
      if (settingsFields[size_t(i)].onlyInVersion11)
        values.removeAt(i);
    }
  }
  values.prepend(header);
  return values;
}

// The lines a file has: the header, the 37-line block, the two version lines, then the extra lines.
const qsizetype fileLineCount = 40 + qsizetype(extraSettingsFields.size());

class PreferencesFile : public ::testing::Test {
protected:
  // dir is declared before path, and members are built in declaration order, so the folder exists
  // when path is taken from it.
  QTemporaryDir dir;
  QString path = dir.filePath(QStringLiteral("Quillfern Preferences"));
};

} // namespace

TEST_F(PreferencesFile, firstRunDefaults)
{
  PreferencesRecord record = recordAt(path);
  // With no file at the path, load() returns false and leaves the first-run defaults in place.
  EXPECT_FALSE(record.load());
  EXPECT_EQ(record.settings, RenameSettings{});
  EXPECT_TRUE(record.settings.useMostRecent);
  EXPECT_TRUE(record.settings.startNumPref.isEmpty());
  // A first run counts the running build's short version as already checked, and sets the next
  // check to today's date text rather than "0".
  EXPECT_EQ(record.lastCheckedVersion, QString::fromLatin1(build::shortVersion));
  EXPECT_EQ(record.nextVersionCheckTime, shortDateText(QDate::currentDate()));
  EXPECT_NE(record.nextVersionCheckTime, QStringLiteral("0"));
}

TEST_F(PreferencesFile, everyFieldSurvivesSaveAndLoad)
{
  PreferencesRecord record = recordAt(path);
  record.settings = distinctBlock();
  record.settings.useMostRecent = false; // the record's own block is what gets written
  record.lastCheckedVersion = QStringLiteral(" 2.0.1 ");
  record.nextVersionCheckTime = QStringLiteral("0");
  // The record is in defaults mode, so the block handed to save() is ignored.
  ASSERT_TRUE(record.save(RenameSettings{}));

  const QByteArray bytes = fileBytes(path);
  // A saved file always has the full line count and LF endings only, with the 1.1 header.
  EXPECT_EQ(bytes.count('\n'), fileLineCount);
  EXPECT_FALSE(bytes.contains('\r'));
  EXPECT_TRUE(bytes.startsWith("Quillfern Preference version 1.1\n"));

  PreferencesRecord loaded = recordAt(path);
  ASSERT_TRUE(loaded.load());
  EXPECT_EQ(loaded.settings, record.settings);
  EXPECT_EQ(loaded.lastCheckedVersion, record.lastCheckedVersion);
  EXPECT_EQ(loaded.nextVersionCheckTime, record.nextVersionCheckTime);
}

TEST_F(PreferencesFile, mostRecentModeWritesTheWindowsStateAndTheRecordsMode)
{
  PreferencesRecord record = recordAt(path);
  record.settings.oldTextPref = QStringLiteral("from the record");
  record.lastCheckedVersion = QStringLiteral("9.9");
  RenameSettings window = distinctBlock();
  ASSERT_TRUE(record.settings.useMostRecent);
  ASSERT_FALSE(window.useMostRecent);

  // In most-recent mode, save() writes the block passed in, which here stands for the window's
  // current state.
  ASSERT_TRUE(record.save(window));
  PreferencesRecord loaded = recordAt(path);
  ASSERT_TRUE(loaded.load());
  RenameSettings expected = window;
  // The window's block has useMostRecent flipped to false, but the file's mode line comes from the
  // record, so the loaded block has it true.
  expected.useMostRecent = true;
  EXPECT_EQ(loaded.settings, expected);
  EXPECT_EQ(loaded.lastCheckedVersion, QStringLiteral("9.9"));
  EXPECT_EQ(record.settings.oldTextPref, QStringLiteral("from the record")); // save never changes the record

  // Turning most-recent mode off makes the next save write the record's own block instead of the
  // window's.
  record.settings.useMostRecent = false;
  ASSERT_TRUE(record.save(window));
  ASSERT_TRUE(loaded.load());
  EXPECT_EQ(loaded.settings, record.settings);
}

TEST_F(PreferencesFile, version10FileLeavesTheThreeNewerFieldsAlone)
{
  const RenameSettings stored = distinctBlock();
  QStringList content = fileLines(QStringLiteral("Quillfern Preference version 1.0"), stored, false);
  // The two version lines follow the block directly, with no extra lines after them.
  content << QStringLiteral("1.0.5") << QStringLiteral("0");
  ASSERT_EQ(content.size(), 37);
  writeBytes(path, lines(content));

  PreferencesRecord record = recordAt(path);
  ASSERT_TRUE(record.load());
  RenameSettings expected = stored;
  // The fields a 1.0 file lacks keep the defaults recordAt set. The regex fields keep theirs
  // because the file ends at the version lines.
  expected.stripLengthPref = RenameSettings{}.stripLengthPref;
  expected.stripStartPref = RenameSettings{}.stripStartPref;
  expected.stripKeepExtensionsPref = RenameSettings{}.stripKeepExtensionsPref;
  expected.replaceRegexPref = RenameSettings{}.replaceRegexPref; // no extra lines in a 1.0 file
  expected.removeRegexPref = RenameSettings{}.removeRegexPref;
  EXPECT_EQ(record.settings, expected);
  EXPECT_EQ(record.lastCheckedVersion, QStringLiteral("1.0.5"));
  EXPECT_EQ(record.nextVersionCheckTime, QStringLiteral("0"));

  // A file read in the 1.0 layout is rewritten in the full 1.1 layout.
  ASSERT_TRUE(record.save(record.settings));
  EXPECT_EQ(fileBytes(path).count('\n'), fileLineCount);
  EXPECT_TRUE(fileBytes(path).startsWith("Quillfern Preference version 1.1\n"));
}

TEST_F(PreferencesFile, fileCutAfterLine10ReadsTheRestAsEmpty)
{
  const RenameSettings stored = distinctBlock();
  // The file keeps the header and the first nine block lines only.
  writeBytes(path, lines(fileLines(QStringLiteral("Quillfern Preference version 1.1"), stored, true).mid(0, 10)));

  PreferencesRecord record = recordAt(path);
  ASSERT_TRUE(record.load());
  // The test expects addBeforePref to be the last of the nine fields the cut file still holds.
  // Every field after it reads as an empty line, giving empty text, false or zero, not its
  // default.
  bool pastTheCut = false;
  for (const SettingsField& field : settingsFields) {
    std::visit(
        [&](auto member) {
          const auto& value = record.settings.*member;
          using T = std::decay_t<decltype(value)>;
          if (!pastTheCut)
            EXPECT_EQ(value, stored.*member) << field.name;
          else if constexpr (std::is_same_v<T, QString>)
            EXPECT_TRUE(value.isEmpty()) << field.name;
          else if constexpr (std::is_same_v<T, bool>)
            EXPECT_FALSE(value) << field.name;
          else
            EXPECT_EQ(value, 0) << field.name;
        },
        field.member);
    if (field.name == "addBeforePref")
      pastTheCut = true;
  }
  // The missing version lines also read as empty rather than keeping their first-run values.
  EXPECT_TRUE(record.lastCheckedVersion.isEmpty());
  EXPECT_TRUE(record.nextVersionCheckTime.isEmpty());
}

// name labels the test instance, header replaces the file's first line, and accepted is what
// load() should return.
struct HeaderCase {
  const char* name;
  QByteArray header;
  bool accepted;
};

// GoogleTest prints a parameter through PrintTo, so failures show the case's name rather than raw
// bytes.
void PrintTo(const HeaderCase& c, std::ostream* os)
{
  *os << c.name;
}

// Inherits the temporary folder and path of PreferencesFile.
class PreferencesHeader : public PreferencesFile, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(PreferencesHeader, onlyTheTwoVersionsInAnyCaseAreRead)
{
  RenameSettings stored;
  stored.oldTextPref = QStringLiteral("loaded");
  // The file is built with a placeholder header "x", and everything from its first LF on is kept
  // under the case's header.
  QByteArray content = lines(fileLines(QStringLiteral("x"), stored, true));
  content = GetParam().header + content.mid(content.indexOf('\n'));
  // For the empty-file case the content is dropped entirely; otherwise the file would start with a
  // bare LF.
  if (GetParam().header.isEmpty() && !GetParam().accepted)
    content.clear();
  writeBytes(path, content);

  PreferencesRecord record = recordAt(path);
  // A value the file never sets shows that a refused file leaves the record untouched.
  record.lastCheckedVersion = QStringLiteral("kept");
  EXPECT_EQ(record.load(), GetParam().accepted);
  EXPECT_EQ(record.settings.oldTextPref == QStringLiteral("loaded"), GetParam().accepted);
  if (!GetParam().accepted) {
    EXPECT_EQ(record.settings, RenameSettings{});
    EXPECT_EQ(record.lastCheckedVersion, QStringLiteral("kept"));
  }
}

// The cases show the header is matched without regard to letter case and after a UTF-8 byte order
// mark, but exactly otherwise: a trailing space, another version or another name is refused.
INSTANTIATE_TEST_SUITE_P(
    Headers, PreferencesHeader,
    ::testing::Values(HeaderCase{"v11", "Quillfern Preference version 1.1", true},
                      HeaderCase{"lowerCase", "quillfern preference version 1.1", true},
                      HeaderCase{"upperCase10", "QUILLFERN PREFERENCE VERSION 1.0", true},
                      HeaderCase{"byteOrderMark", "\xEF\xBB\xBFQuillfern Preference version 1.1", true},
                      HeaderCase{"otherVersion", "Quillfern Preference version 1.2", false},
                      HeaderCase{"otherProgram", "Featherquill Preference version 1.1", false},
                      HeaderCase{"trailingSpace", "Quillfern Preference version 1.1 ", false},
                      HeaderCase{"emptyFile", "", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct ReadingCase {
  const char* field;
  const char* line;
  const char* expected; // as the field would be written
};

void PrintTo(const ReadingCase& c, std::ostream* os)
{
  *os << c.field << "/" << c.line;
}

class FieldReading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(FieldReading, lineBecomesValue)
{
  // The lookup gives a pointer into the field table, or null for an unknown name.
  const SettingsField* field = findSettingsField(GetParam().field);
  ASSERT_NE(field, nullptr);
  RenameSettings block;
  // One line is read into a default block, and the result is checked by writing the block and
  // taking that field's line.
  readSettingsField(block, *field, QString::fromUtf8(GetParam().line));
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  PreferencesRecord::writeSettingsBlock(buffer, block);
  const QStringList written = QString::fromUtf8(buffer.data()).split(u'\n');
  // The pointer difference is the field's index in settingsFields. The written block has no
  // header, so that index is also its line.
  EXPECT_EQ(written[field - settingsFields.data()], QString::fromUtf8(GetParam().expected));
}

// Integer lines take their leading digits ("2.9" gives 2, "3 tabs" gives 3), and a non-number
// gives 0. Booleans are true only for "true" in any letter case, with no trimming. Texts keep
// their spaces.
INSTANTIATE_TEST_SUITE_P(Readings, FieldReading,
                         ::testing::Values(ReadingCase{"digitsMenuPref", "2.9", "2"},
                                           ReadingCase{"digitsMenuPref", "-1", "-1"},
                                           ReadingCase{"digitsMenuPref", "abc", "0"},
                                           ReadingCase{"digitsMenuPref", "", "0"},
                                           ReadingCase{"defaultTab", "3 tabs", "3"},
                                           ReadingCase{"useMostRecent", "true", "true"},
                                           ReadingCase{"useMostRecent", "TRUE", "true"},
                                           ReadingCase{"useMostRecent", "True", "true"},
                                           ReadingCase{"useMostRecent", "yes", "false"},
                                           ReadingCase{"useMostRecent", "1", "false"},
                                           ReadingCase{"useMostRecent", "", "false"},
                                           ReadingCase{"useMostRecent", " true", "false"},
                                           ReadingCase{"preceedFieldPref", " ", " "},
                                           ReadingCase{"addBeforePref", "IMG ", "IMG "}));

TEST(SettingsFields, extraFieldsByName)
{
  for (const SettingsField& field : extraSettingsFields) {
    // The lookup returns the address inside extraSettingsFields itself, not a copy.
    EXPECT_EQ(findSettingsField(field.name), &field);
    EXPECT_FALSE(field.onlyInVersion11);
  }
  EXPECT_EQ(findSettingsField("replaceRegexPref"), &extraSettingsFields[0]);
  EXPECT_EQ(findSettingsField("removeRegexPref"), &extraSettingsFields[1]);
  RenameSettings block;
  // Extra fields are read by the same Boolean rule as the block, so "True" turns the field on.
  readSettingsField(block, *findSettingsField("removeRegexPref"), "True");
  EXPECT_TRUE(block.removeRegexPref);
  EXPECT_FALSE(RenameSettings{}.replaceRegexPref);
  EXPECT_FALSE(RenameSettings{}.removeRegexPref);
}

// The file as version 1.8.4 wrote it, before any line was added after line 40: the block of
// distinctBlock(), defaults mode, "1.8.4", "0".
QByteArray writtenBy184()
{
  // The fixture folder comes from the build as a string literal, joined here with the file name.
  return fileBytes(QStringLiteral(QUILLFERN_SETTINGS_FIXTURES "/written-by-1.8.4"));
}

PreferencesRecord distinctRecord()
{
  PreferencesRecord record;
  record.resetToFirstRunDefaults();
  record.settings = distinctBlock();
  // Defaults mode, so write() puts this block in the file regardless of the block passed to it.
  record.settings.useMostRecent = false;
  record.lastCheckedVersion = QStringLiteral("1.8.4");
  record.nextVersionCheckTime = QStringLiteral("0");
  return record;
}

// How version 1.8.4 reads a file: the header, the 37-line block, the two version lines, and
// nothing after them.
PreferencesRecord readAs184(QByteArray bytes)
{
  PreferencesRecord record;
  record.resetToFirstRunDefaults();
  QStringList lines = QString::fromUtf8(bytes).split(u'\n');
  // Padding to 40 lines makes a short file read as empty lines, and any line after the 40th is
  // never looked at.
  while (lines.size() < 40)
    lines << QString();
  EXPECT_EQ(lines[0], QStringLiteral("Quillfern Preference version 1.1"));
  for (size_t i = 0; i < settingsFields.size(); ++i)
    readSettingsField(record.settings, settingsFields[i], lines[qsizetype(i) + 1]);
  record.lastCheckedVersion = lines[38];
  record.nextVersionCheckTime = lines[39];
  return record;
}

// The header and the first 40 lines are exactly those version 1.8.4 writes; the new fields follow.
TEST_F(PreferencesFile, first40LinesAsVersion184WritesThem)
{
  const QByteArray before = writtenBy184();
  // 40 newlines: the header, the 37 block lines and the two version lines.
  ASSERT_EQ(before.count('\n'), 40);
  const PreferencesRecord record = distinctRecord();
  // distinctBlock flipped both regex fields on, so the tail after the first 40 lines is expected
  // to be two "true" lines.
  ASSERT_TRUE(record.settings.replaceRegexPref && record.settings.removeRegexPref);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  record.write(buffer, RenameSettings{});
  const QByteArray now = buffer.data();
  // The first 40 lines must match the fixture byte for byte.
  EXPECT_EQ(now.left(before.size()), before);
  EXPECT_EQ(now.mid(before.size()), QByteArray("true\ntrue\n"));
}

// A file of version 1.8.4 loads as it always did, the new fields off.
TEST_F(PreferencesFile, fileOfVersion184Loads)
{
  writeBytes(path, writtenBy184());
  PreferencesRecord loaded = recordAt(path);
  ASSERT_TRUE(loaded.load());
  RenameSettings expected = distinctBlock();
  expected.useMostRecent = false;
  // The fixture has no extra lines, so both regex fields keep the false that recordAt's defaults
  // gave them.
  expected.replaceRegexPref = false;
  expected.removeRegexPref = false;
  EXPECT_EQ(loaded.settings, expected);
  EXPECT_EQ(loaded.lastCheckedVersion, QStringLiteral("1.8.4"));
  EXPECT_EQ(loaded.nextVersionCheckTime, QStringLiteral("0"));
}

// The other direction: version 1.8.4's reader, given a file of this version, gets what it gets
// from its own file.
TEST_F(PreferencesFile, readerOfVersion184ReadsThisVersionsFile)
{
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  distinctRecord().write(buffer, RenameSettings{});
  const PreferencesRecord fromNew = readAs184(buffer.data());
  const PreferencesRecord fromOld = readAs184(writtenBy184());
  EXPECT_EQ(fromNew.settings, fromOld.settings);
  EXPECT_EQ(fromNew.lastCheckedVersion, QStringLiteral("1.8.4"));
  EXPECT_EQ(fromNew.nextVersionCheckTime, QStringLiteral("0"));
  RenameSettings expected = distinctBlock();
  expected.useMostRecent = false;
  expected.replaceRegexPref = false;
  expected.removeRegexPref = false;
  EXPECT_EQ(fromNew.settings, expected);
}

// Extra lines a file does not have leave their fields as they are; those it has are read.
TEST_F(PreferencesFile, missingExtraLinesKeepTheirFields)
{
  // One extra line sets replaceRegexPref from "TRUE". removeRegexPref has no line, so the true set
  // before load() survives.
  writeBytes(path, writtenBy184() + "TRUE\n");
  PreferencesRecord loaded = recordAt(path);
  loaded.settings.removeRegexPref = true;
  ASSERT_TRUE(loaded.load());
  EXPECT_TRUE(loaded.settings.replaceRegexPref);
  EXPECT_TRUE(loaded.settings.removeRegexPref);

  // Lines beyond the known extra fields are ignored, and the load still succeeds.
  writeBytes(path, writtenBy184() + "false\nfalse\nlines of a later version\n");
  ASSERT_TRUE(loaded.load());
  EXPECT_FALSE(loaded.settings.replaceRegexPref);
  EXPECT_FALSE(loaded.settings.removeRegexPref);
}

TEST_F(PreferencesFile, readerAcceptsLfCrlfAndCr)
{
  PreferencesRecord record = recordAt(path);
  record.settings = distinctBlock();
  record.settings.useMostRecent = false;
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  record.write(buffer, {});
  const QByteArray lf = buffer.data();

  for (const QByteArray& ending : {QByteArray("\n"), QByteArray("\r\n"), QByteArray("\r")}) {
    QByteArray content = lf;
    // Every LF becomes the tested ending, so the content gets CRLF, lone CR or plain LF
    // throughout.
    content.replace("\n", ending);
    QBuffer in(&content);
    in.open(QIODevice::ReadOnly);
    PreferencesRecord loaded;
    loaded.resetToFirstRunDefaults();
    // The ending is printed in hex so a failure names it readably.
    ASSERT_TRUE(loaded.load(in)) << ending.toHex().constData();
    EXPECT_EQ(loaded.settings, record.settings) << ending.toHex().constData();
    EXPECT_EQ(loaded.nextVersionCheckTime, record.nextVersionCheckTime);
  }
}

TEST_F(PreferencesFile, lineBreakInATextBecomesASpaceAndKeepsTheLayout)
{
  PreferencesRecord record = recordAt(path);
  record.settings.useMostRecent = false;
  // Each line break of any kind, CRLF counting as one, is saved as a single space, so every text
  // stays on its line.
  record.settings.oldTextPref = QStringLiteral("one\ntwo\r\nthree\rfour");
  record.settings.preceedFieldPref = QStringLiteral("\n");
  ASSERT_TRUE(record.save({}));
  EXPECT_EQ(fileBytes(path).count('\n'), fileLineCount);

  PreferencesRecord loaded = recordAt(path);
  ASSERT_TRUE(loaded.load());
  EXPECT_EQ(loaded.settings.oldTextPref, QStringLiteral("one two three four"));
  EXPECT_EQ(loaded.settings.preceedFieldPref, QStringLiteral(" "));
  EXPECT_EQ(loaded.lastCheckedVersion, record.lastCheckedVersion);
}

// A save that fails while writing (here the file size limit, as a full disk would) leaves the
// previous file as it was and no half-written file behind.
TEST_F(PreferencesFile, failedSaveLeavesTheOldFileIntact)
{
  PreferencesRecord record = recordAt(path);
  ASSERT_TRUE(record.save({}));
  const QByteArray before = fileBytes(path);
  ASSERT_GT(before.size(), 100);

  // Small contents reach the disk at the final flush, large ones already while being written.
  for (const qsizetype length : {qsizetype(4000), qsizetype(40000)}) {
    record.settings.useMostRecent = false;
    record.settings.oldTextPref = QString(length, u'x');
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // With SIGXFSZ ignored, writing past the size limit fails with an error instead of ending the
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // 64 bytes is below the size of the file already saved, which is over 100, so the save cannot
    // complete.
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool saved = record.save({});
    // The limit and the handler are restored before any expectation, so later file writes work as
    // usual.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(saved) << length;
    EXPECT_EQ(fileBytes(path), before) << length;
    // Hidden files are listed too, so a temporary file left beside the preferences would show
    // here.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Quillfern Preferences")});
  }
}

TEST_F(PreferencesFile, saveWhereNoFolderCanBeMadeFails)
{
  // A plain file takes the place of the folder the save would need to create.
  writeBytes(dir.filePath(QStringLiteral("plain file")), "x");
  PreferencesRecord record = recordAt(dir.filePath(QStringLiteral("plain file/Quillfern Preferences")));
  EXPECT_FALSE(record.save({}));
  // The failed save leaves the plain file's content as it was.
  EXPECT_EQ(fileBytes(dir.filePath(QStringLiteral("plain file"))), QByteArray("x"));
}

TEST_F(PreferencesFile, defaultLocationFollowsXdgConfigHomeAndIsCreatedOnSave)
{
  // The old value is kept, and isNull() tells an unset variable from one set to empty, so the
  // environment can be restored exactly.
  const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
  const QString config = dir.filePath(QStringLiteral("config"));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
  // The default path is read while the variable points at the temporary folder, whose config
  // folder does not exist yet.
  const QString location = PreferencesRecord::defaultFilePath();
  PreferencesRecord record;
  record.resetToFirstRunDefaults();
  const bool saved = record.save({});
  // The variable is restored before any check, and unset again if it was unset before.
  if (previous.isNull())
    qunsetenv("XDG_CONFIG_HOME");
  else
    qputenv("XDG_CONFIG_HOME", previous);

  EXPECT_EQ(location, config + QStringLiteral("/Quillfern Preferences"));
  EXPECT_EQ(record.filePath, location);
  EXPECT_TRUE(saved);
  EXPECT_TRUE(QFile::exists(location));
}
