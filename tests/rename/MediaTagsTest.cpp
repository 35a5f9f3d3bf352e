// SPDX-License-Identifier: GPL-3.0-or-later
// The tags read from inside files, over the small real files in tests/media (made by its script).
// In the C locale and UTC (set by the test's environment).
#include "rename/FileData.h"
#include "rename/Tags.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <ostream>

using namespace qf;
using qf::testing::TempTree;

namespace {

// Checks expandMetaTags against small real media files, each copied into a temporary tree before
// its tags are read. The tags come from music formats, video containers and photo Exif, along with
// the folder-name and SHA-256 digest tags. In each parameterised case a TagValues is built for the
// copied item and passed to the expansion. The test then checks missing() for the reason a tag had
// no value, and checks the expanded text only when there is no reason. Further tests cover the
// capture-time fallback, the kept values following a rewritten file and damaged copies of every
// file. The last test covers the duration, exposure and name-safe formatters on their own.
QByteArray mediaFile(const QString& name)
{
  QFile file(QStringLiteral(QUILLFERN_MEDIA_DIR "/") + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

// A case either gives an expansion or is refused with a reason; a refused case leaves expanded
// empty.
struct MediaCase {
  const char* label;
  QString file;
  QString text;
  QString expanded; // empty: refused
  QString missing;  // the reason when refused
};

// gtest prints a failing parameter through this, so it shows the label rather than the fields.
std::ostream& operator<<(std::ostream& out, const MediaCase& c)
{
  return out << c.label;
}

// The missing reason is left empty, which is what marks the case as giving a value.
MediaCase gives(const char* label, const QString& file, const QString& text, const QString& expanded)
{
  return {label, file, text, expanded, {}};
}

// The expansion is left empty and is not compared, since only the reason is checked.
MediaCase refused(const char* label, const QString& file, const QString& text, const QString& missing)
{
  return {label, file, text, {}, missing};
}

class MediaTags : public ::testing::TestWithParam<MediaCase> {};

TEST_P(MediaTags, expandFromTheFilesOwnData)
{
  const MediaCase& c = GetParam();
  TempTree tree;
  tree.add(c.file, mediaFile(c.file));
  const ItemRef item = tree.item(c.file);
  // The TagValues object outlives the expansion so the reason for a refused tag can still be read
  // from it afterwards.
  TagValues values(*item);
  const QString expanded = expandMetaTags(c.text, values);
  EXPECT_EQ(values.missing(), c.missing);
  if (c.missing.isEmpty()) {
    EXPECT_EQ(expanded, c.expanded);
  }
}

// The "-2" tags pad to two digits (3 gives "03"), and the duration is minutes and seconds joined
// by a dash.
const QString everyMusicTag =
    "&artist;|&album-artist;|&album;|&title;|&track;|&track-2;|&disc;|&disc-2;|&year;|&genre;|&duration;";
// The values the same tags give in every format that holds them all.
const QString common = "The Quiet Ferns|Various Ferns|Songs Without Sound|Third Silence|3|03|1|01|2019|Ambient|0-02";
const QString photoTags =
    "&camera-make;|&camera-model;|&lens;|&iso;|&focal-length;|&aperture;|&exposure;|&width;x&height;";
// Date parts are joined by dashes and time parts have no separator, giving "2024-07-14 093015".
const QString captureTags = "&capturedate-year;-&capturedate-month;-&capturedate-day; "
                            "&capturetime-hour;&capturetime-minute;&capturetime-second;";

// An ID3v1-only file holds no disc or album artist, so its first case asks only for the fields it
// has. A slash in a value becomes "_" in a name. Tag names match whatever their case. When several
// tags are missing, the reason names the first missing one in the text: the title exists, so the
// disc is named.
INSTANTIATE_TEST_SUITE_P(
    Music, MediaTags,
    ::testing::Values(
        gives("id3v23NonAscii", "id3v23.mp3", everyMusicTag,
                  "森の楽団|色々な森|静かな歌|三番目の静けさ|3|03|1|01|2019|Ambient|0-02"),
        gives("id3v24", "id3v24.mp3", everyMusicTag, "Sigur Rós|Sigur Rós|Takk…|Hoppípolla|3|03|1|01|2019|Ambient|0-02"),
        gives("id3v1Only", "id3v1.mp3", "&artist;|&album;|&title;|&track-2;|&year;|&genre;",
                  "The Quiet Ferns|Songs Without Sound|Third Silence|03|2019|Ambient"),
        gives("flac", "tags.flac", everyMusicTag, common),
        gives("oggVorbis", "tags.ogg", everyMusicTag, common),
        gives("opus", "tags.opus", everyMusicTag, common),
        gives("m4aAtoms", "tags.m4a", everyMusicTag, common),
        gives("wavInfo", "tags.wav", "&artist;|&album;|&title;|&track;|&year;|&genre;|&duration;",
                  "The Quiet Ferns|Songs Without Sound|Third Silence|3|2019|Ambient|0-02"),
        gives("slashStandsIn", "slash.flac", "&artist;", "Fern_Moss"),
        gives("minutesAndSeconds", "long.flac", "&duration;", "3-07"),
        gives("tagsAsTheyAreWritten", "tags.flac", "&ARTIST; &Title;", "The Quiet Ferns Third Silence"),
        refused("untagged", "untagged.mp3", "&artist; - &title;", "no artist in its tags"),
        refused("firstMissingSaysWhy", "id3v1.mp3", "&title; &disc; &album-artist;", "no disc number in its tags"),
        refused("musicTagOfAPhoto", "photo.jpg", "&artist;", "no artist in its tags")),
    [](const auto& info) { return std::string(info.param.label); });

// Both containers give their recording time as the same UTC capture time. A video has no Exif
// data, so a camera tag is refused with that reason.
INSTANTIATE_TEST_SUITE_P(
    Video, MediaTags,
    ::testing::Values(gives("mp4", "clip.mp4", "&width;x&height; &duration;", "64x48 0-01"),
                      gives("matroska", "clip.mkv", "&width;x&height; &duration;", "80x60 0-01"),
                      gives("mp4RecordedUtc", "clip.mp4", captureTags, "2024-07-14 093015"),
                      gives("matroskaDateUtc", "clip.mkv", captureTags, "2024-07-14 093015"),
                      refused("cameraOfAVideo", "clip.mp4", "&camera-make;", "no camera make in its Exif data")),
    [](const auto& info) { return std::string(info.param.label); });

// An audio file has no picture size, so width is refused.
INSTANTIATE_TEST_SUITE_P(
    Photo, MediaTags,
    ::testing::Values(gives("everyDetail", "photo.jpg", photoTags, "Quillcam|QC-1 Mark II|QC 35mm F2|400|35mm|f2.8|1-250s|40x30"),
                      gives("captured", "photo.jpg", captureTags, "2024-07-14 093015"),
                      refused("sizeOfASong", "tags.flac", "&width;", "its picture size could not be read")),
    [](const auto& info) { return std::string(info.param.label); });

// A video without a recording time is dated by its creation, as a photo without Exif data is.
TEST(MediaTags, videoWithoutRecordingTimeFallsBack)
{
  // The capture tags on a file with no recording time must expand exactly as the creation tags do.
  TempTree tree;
  tree.add("nodate.mp4", mediaFile("nodate.mp4"));
  const ItemRef item = tree.item("nodate.mp4");
  EXPECT_EQ(expandMetaTags("&capturedate-year;&capturetime-second;", *item),
            expandMetaTags("&createdate-year;&createtime-second;", *item));
}

// &folder; gives the name of the folder holding the item, and &sha256-8; gives the first eight hex
// digits of the content digest. An empty file is digested as well.
TEST(MediaTags, folderAndDigest)
{
  TempTree tree;
  tree.add("Holiday 2026/a.txt", "test");
  const ItemRef item = tree.item("Holiday 2026/a.txt");
  EXPECT_EQ(expandMetaTags("&folder; &sha256-8;", *item), "Holiday 2026 9f86d081");
  tree.add("empty", "");
  EXPECT_EQ(expandMetaTags("&sha256-8;", *tree.item("empty")), "e3b0c442");
}

// A value kept from an earlier reading is used only while the file is unchanged.
TEST(MediaTags, keptValuesFollowTheFile)
{
  // The same item reference is reused after each rewrite. The second write keeps the length, so
  // its changed digest shows the kept value is dropped even when the size stays the same.
  TempTree tree;
  tree.add("a.txt", "test");
  const ItemRef item = tree.item("a.txt");
  EXPECT_EQ(expandMetaTags("&sha256-8;", *item), "9f86d081");
  tree.add("a.txt", "tesT");
  EXPECT_EQ(expandMetaTags("&sha256-8;", *item), "db60c4e5");
  tree.add("a.txt", "test!");
  EXPECT_EQ(expandMetaTags("&sha256-8;", *item), "1882b91b");
}

// Damaged copies of every file (cut short, or with bytes overwritten) give a value or a reason,
// never a crash or a hang.
TEST(MediaTags, damagedFilesGiveValuesOrReasons)
{
  // Every tag that reads inside a file, so each damaged copy is pushed through all the readers.
  const QString everyDataTag = everyMusicTag + photoTags + captureTags;
  const QStringList files = {"id3v23.mp3", "id3v24.mp3", "id3v1.mp3", "tags.flac", "tags.ogg", "tags.opus",
                             "tags.m4a",   "tags.wav",   "clip.mp4",  "clip.mkv",  "photo.jpg"};
  TempTree tree;
  for (const QString& file : files) {
    const QByteArray whole = mediaFile(file);
    // Flips bits in bytes spread through the whole file, leaving its length and early header bytes
    // as they were.
    QByteArray scrambled = whole;
    for (qsizetype at = 7; at < scrambled.size(); at += 61)
      scrambled[at] = char(scrambled[at] ^ 0x5a);
    // Three damaged forms per file: its first half, its first 100 bytes and the scrambled copy.
    for (const QByteArray& damaged : {whole.left(whole.size() / 2), whole.left(100), scrambled}) {
      // Cleared so each damaged copy, written under the same name, is read afresh and not answered
      // from values kept for the previous copy.
      fileDataCache::clear();
      tree.add(file, damaged);
      const ItemRef item = tree.item(file);
      TagValues values(*item);
      const QString expanded = expandMetaTags(everyDataTag, values);
      // A "&" left in the result would mean a tag neither expanded nor stopped the expansion.
      EXPECT_FALSE(expanded.contains(u'&')) << file.toStdString();
    }
  }
}

TEST(MediaTags, valuesAsTheyStandInNames)
{
  // The duration is in milliseconds with seconds truncated: 187999 gives 187 s, which is "3-07".
  // Minutes are not carried into hours, so 3787000 gives "63-07".
  EXPECT_EQ(formatDuration(187999), "3-07");
  EXPECT_EQ(formatDuration(3787000), "63-07");
  EXPECT_EQ(formatDuration(0), "0-00");
  // The exposure fraction is reduced (10/2500 to "1-250s"). Whole seconds print bare, other values
  // above one second print as decimals (3/2 to "1.5s"), and a zero denominator gives empty text.
  EXPECT_EQ(formatExposure(10, 2500), "1-250s");
  EXPECT_EQ(formatExposure(1, 3), "1-3s");
  EXPECT_EQ(formatExposure(2, 1), "2s");
  EXPECT_EQ(formatExposure(3, 2), "1.5s");
  EXPECT_EQ(formatExposure(0, 0), "");
  // The value is trimmed, and the slash, tab and control character each become "_".
  EXPECT_EQ(nameSafeValue(QStringLiteral(" a/b\tc\u0007 ")), "a_b_c_");
}

} // namespace
