// File-attribute tags: "&", a lower-case name, ";", standing for an attribute of the item being
// renamed (its size, or a part of its creation or modification date).
#pragma once

#include <QString>

#include <array>
#include <string_view>

namespace qf {

class FolderItem;

struct TagInfo {
  std::string_view tag;      // "&filesize;"
  std::string_view menuText; // "File Size (bytes)"
};

// The eighteen tags in the order of the "Insert File Attribute" menu.
extern const std::array<TagInfo, 18> tagVocabulary;

// The cheap test whether a text may hold a tag: its first "&" comes before its first ";".
bool ckForAttributes(const QString& text);
// The text with every tag (matched without regard to case) replaced by the item's value.
QString expandMetaTags(const QString& text, const FolderItem& item);
// "Weekday, Month Day, Year" becomes "Year, Month DD, Weekday"; other shapes are returned unchanged.
QString arrangeLongDate(const QString& longDate);
// Trimmed, and given a leading "0" when shorter than two characters.
QString formatDigits(const QString& text);
// The "#.#" number pattern with the decimal separator of the user's locale.
QString formatTenths(double value);

} // namespace qf
