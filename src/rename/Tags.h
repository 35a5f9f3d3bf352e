// SPDX-License-Identifier: GPL-3.0-or-later
// File-attribute tags: "&", a lower-case name, ";", standing for an attribute of the item being
// renamed: its size, a part of its creation, modification or capture date, its folder, a digest
// of its content, or what its own data says (a song's tags, a photo's camera, a video's size).
#pragma once

#include <QString>

#include <array>
#include <memory>
#include <string_view>

namespace qf {

class FolderItem;

// What a tag reads.
enum class TagSource {
  Size,
  Created,
  Modified,
  Captured, // when a photo was taken or a video recorded, from its data; the creation date where it has none
  Music,    // a music file's tags
  Photo,    // a photo's Exif data
  Media,    // a picture's size or a recording's length, from the reader the file's kind calls for
  Folder,   // the folder holding the item
  Content,  // the bytes of the file
};

// How a tag writes what it read.
enum class TagField {
  Bytes, Kilo, Mega, Giga,
  LongDate, Year, Month, Day, Hour, Minute, Second,
  Artist, AlbumArtist, Album, Title, Track, TrackTwoDigits, Disc, DiscTwoDigits, Genre,
  Duration, Width, Height,
  CameraMake, CameraModel, Lens, Iso, FocalLength, Aperture, Exposure,
  Name, Sha256Head,
};

// The menus a tag's item stands in: the "Insert File Attribute" menu itself, or its submenus.
enum TagMenu : quint8 {
  TopMenu = 0,
  PhotoMenu = 1,
  VideoMenu = 2,
  MusicMenu = 4,
  FileMenu = 8,
};

// One tag: everything the expansion, the menu and the tests know of it.
struct TagInfo {
  std::string_view tag;      // "&filesize;"
  std::string_view menuText; // "File Size (bytes)"
  // The menu item's name, "FileAttributesFileSizebytes"; for a submenu's item, what follows the
  // submenu's name in it (tagMenuItemName).
  std::string_view menuItem;
  TagSource source;
  TagField field;
  // The name of the menu separator that follows the tag's item; empty when none does.
  std::string_view separatorAfter = {};
  // A longer description for the menu item; empty when the caption says it all.
  std::string_view helpText = {};
  // Bits of TagMenu: the submenus holding the tag's item; TopMenu (none) for the menu itself.
  quint8 menus = TopMenu;
  // Why an item gets no name when its data has no value for the tag ("no artist in its tags");
  // empty for the tags every item has a value for.
  std::string_view missing = {};
  // An example of the tag's value, for the lists of tags.
  std::string_view example = {};
};

// The tags in the order of the "Insert File Attribute" menu, the submenus' tags after the menu's own.
extern const std::array<TagInfo, 47> tagVocabulary;

// An example of the tag's value, as the lists of tags show it.
std::string_view tagExample(const TagInfo& tag);

// The submenus in menu order: their bit, caption and name.
struct TagSubmenu {
  TagMenu menu;
  std::string_view caption;  // "Music"
  std::string_view menuName; // "FileAttributesMusicMenu"
  std::string_view itemStem; // "FileAttributesMusic": the stem of its items' names
};
extern const std::array<TagSubmenu, 4> tagSubmenus;
// The name of the tag's item in the submenu: its stem and the tag's menuItem.
QString tagMenuItemName(const TagSubmenu& submenu, const TagInfo& tag);

// What stands in a value read from a file for each character no name may hold ("/" and control
// characters).
inline constexpr char16_t valueStandIn = u'_';
// A value read from a file, ready to stand in a name: each "/" and control character replaced by
// the stand-in, spaces at the ends removed.
QString nameSafeValue(const QString& value);
// "3-07": minutes (counting past 59) and whole seconds of a duration.
QString formatDuration(qint64 milliseconds);
// "1-250s" for 1/250 of a second, "2s", "1.5s".
QString formatExposure(quint32 numerator, quint32 denominator);

// The values of one item's tags. Each attribute is read once, and only when a tag asks for it:
// size and file dates with one look at the item, the capture date with one read of its metadata.
// A pass makes one for each item it expands tags for, whatever the number of fields or tags.
class TagValues {
public:
  explicit TagValues(const FolderItem& item);
  ~TagValues();
  TagValues(const TagValues&) = delete;
  TagValues& operator=(const TagValues&) = delete;

  QString value(const TagInfo& tag);
  // Why the item gets no name: the reason of the first tag asked for that had no value in its data
  // (its value() was then empty). Empty while every tag had one.
  const QString& missing() const { return m_missing; }

private:
  QString contentValue(const TagInfo& tag);
  QString m_missing;
  struct Cache;
  const FolderItem& m_item;
  std::unique_ptr<Cache> m_cache;
};

// How an expanded value is written into the text: as it is, or escaped so that it stays literal
// text inside a regular expression or its replacement.
using TagEscape = QString (*)(const QString& value);

// The cheap test whether a text may hold a tag: its first "&" comes before its first ";".
bool mayHoldTags(const QString& text);
// Whether the text holds a tag whose value is read from the file's data or content (music tags,
// photo and video details, the digest): reading those costs a look inside every file.
bool readsFileData(const QString& text);
// The text with every tag (matched without regard to case) replaced by the item's value, in one
// pass from left to right: a value is never searched for tags.
QString expandMetaTags(const QString& text, const FolderItem& item);
QString expandMetaTags(const QString& text, TagValues& values, TagEscape escape = nullptr);
// The text with every tag replaced by as many copies of `mask` as the tag has characters: the
// positions in the text stay those of the text as typed.
QString maskMetaTags(const QString& text, QChar mask);
// "Weekday, Month Day, Year" becomes "Year, Month DD, Weekday"; other shapes are returned unchanged.
QString arrangeLongDate(const QString& longDate);
// Trimmed, and given a leading "0" when shorter than two characters.
QString formatDigits(const QString& text);
// The "#.#" number pattern with the decimal separator of the user's locale.
QString formatTenths(double value);

} // namespace qf
