// SPDX-License-Identifier: GPL-3.0-or-later
// Strip Characters: by a set of characters (stripCharacterSet) and by position (stripByPosition).
// Both test the whole new name for emptiness, so a base that became empty leaves the kept extension
// as the name.
#include "rename/Renamer.h"

#include "rename/StripCharacters.h"
#include "rename/Tags.h"
#include "text/Text.h"

namespace qf {

using namespace qf::text;

QString withoutCharacters(const QString& text, const QString& set)
{
  QString result = text;
  // Most characters of a set are absent from most names. One whose folded form is not in the
  // folded name cannot match, so the search for it is skipped.
  QString folded = caseFolded(result);
  const qsizetype count = charCount(set);
  for (qsizetype i = 1; i <= count && !result.isEmpty(); ++i) {
    const QString character = charsFrom(set, i, 1);
    if (!folded.contains(caseFolded(character)))
      continue;
    result = replaceAll(result, character, QString());
    folded = caseFolded(result);
  }
  return result;
}

QString stripPositions(const QString& text, qint64 count, qint64 start)
{
  if (count < 1 || start < 1)
    return text;
  const qsizetype length = charCount(text);
  if (start > length)
    return text;
  // Compared before adding, so settings from a file with huge numbers cannot overflow.
  if (count > length - start)
    return firstChars(text, start - 1);
  return firstChars(text, start - 1) + charsFrom(text, start + count);
}

static std::optional<QString> joinStripped(const QString& base, const QString& extension,
                                           const RenameSettings& s)
{
  const QString name = trimSpaces(base, s.stripLeadingSpacesPref, s.stripTrailingSpacesPref) + extension;
  if (name.isEmpty())
    return std::nullopt;
  return name;
}

Renamer::Operation Renamer::characterSetOperation() const
{
  const RenameSettings& s = m_settings;
  Operation op;
  op.guardPassed = !s.stripFieldPref.isEmpty();
  op.tagsInUse = mayHoldTags(s.stripFieldPref);
  op.refusal = std::make_shared<QString>();
  op.newName = [&s, refusal = op.refusal](const FolderItem& item, const QString& name,
                                          bool tags) -> std::optional<QString> {
    const NameParts parts = splitExtension(name, s.stripKeepExtensionsPref);
    QString set = s.stripFieldPref;
    if (tags) {
      TagValues values(item);
      set = expandMetaTags(set, values);
      if (!values.missing().isEmpty()) {
        *refusal = values.missing();
        return std::nullopt;
      }
    }
    return joinStripped(withoutCharacters(parts.base, set), parts.extension, s);
  };
  return op;
}

void Renamer::stripCharacterSet(ItemList& items, NameSink& sink)
{
  runPass(items, sink, ItemPlace::Listed, [this] { return characterSetOperation(); });
}

Renamer::Operation Renamer::byPositionOperation() const
{
  const RenameSettings& s = m_settings;
  // The count and the start position are read once per call; the boxes for every item.
  const qint64 count = leadingInteger(s.stripLengthPref);
  const qint64 start = leadingInteger(s.stripStartPref);
  Operation op;
  op.guardPassed = start >= 1 && count >= 1;
  op.newName = [&s, count, start](const FolderItem&, const QString& name, bool) -> std::optional<QString> {
    const NameParts parts = splitExtension(name, s.stripKeepExtensionsPref);
    return joinStripped(stripPositions(parts.base, count, start), parts.extension, s);
  };
  return op;
}

void Renamer::stripByPosition(ItemList& items, NameSink& sink)
{
  runPass(items, sink, ItemPlace::Listed, [this] { return byPositionOperation(); });
}

} // namespace qf
