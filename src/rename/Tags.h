// SPDX-License-Identifier: GPL-3.0-or-later
// File-attribute tags: "&", a lower-case name, ";", standing for an attribute of the item being
// renamed (its size, or a part of its creation, modification or capture date).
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
  Captured, // the date a photo was taken, from its Exif data; the creation date where it has none
};

// How a tag writes what it read.
enum class TagField { Bytes, Kilo, Mega, Giga, LongDate, Year, Month, Day, Hour, Minute, Second };

// One tag: everything the expansion, the menu and the tests know of it.
struct TagInfo {
  std::string_view tag;      // "&filesize;"
  std::string_view menuText; // "File Size (bytes)"
  std::string_view menuItem; // the menu item's name, "FileAttributesFileSizebytes"
  TagSource source;
  TagField field;
  // Where the tag comes in the order in which the expansion replaces the tags (0 first).
  int replaceOrder;
  // The name of the menu separator that follows the tag's item; empty when none does.
  std::string_view separatorAfter = {};
  // A longer description for the menu item; empty when the caption says it all.
  std::string_view helpText = {};
};

// The tags in the order of the "Insert File Attribute" menu.
extern const std::array<TagInfo, 25> tagVocabulary;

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

private:
  struct Cache;
  const FolderItem& m_item;
  std::unique_ptr<Cache> m_cache;
};

// How an expanded value is written into the text: as it is, or escaped so that it stays literal
// text inside a regular expression or its replacement.
using TagEscape = QString (*)(const QString& value);

// The cheap test whether a text may hold a tag: its first "&" comes before its first ";".
bool mayHoldTags(const QString& text);
// The text with every tag (matched without regard to case) replaced by the item's value.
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
