// SPDX-License-Identifier: GPL-3.0-or-later
// Change Case: the case of the name proper and, separately, of its extension.
#include "rename/ChangeCase.h"

#include "rename/Renamer.h"
#include "text/Text.h"

#include <QStringList>

namespace qf {

using namespace qf::text;

static QString initialCaps(const QString& text)
{
  return upper(firstChars(text, 1)) + lower(charsFrom(text, 2));
}

QString wordCap(const QString& word, qint64 position)
{
  if (word.contains(u'-')) {
    QStringList parts = word.split(u'-');
    for (QString& part : parts)
      part = wordCap(part, 1);
    return parts.join(u'-');
  }
  if (word.isEmpty())
    return word;
  if (position >= 2 &&
      (charCount(word) <= 2 || equalIgnoringCase(word, QStringLiteral("and")) ||
       equalIgnoringCase(word, QStringLiteral("but")) || equalIgnoringCase(word, QStringLiteral("the"))))
    return lower(word);
  return initialCaps(word);
}

QString titleCaps(const QString& text)
{
  QStringList fields = text.split(u' ');
  const qsizetype n = fields.size();
  bool allBeforeEmpty = true;
  for (qsizetype j = 1; j <= n; ++j) {
    QString& field = fields[j - 1];
    // The first word and the last are always capitalised; leading spaces don't make a word later.
    const qint64 position = (j == n || allBeforeEmpty) ? 0 : j;
    allBeforeEmpty = allBeforeEmpty && field.isEmpty();
    field = wordCap(field, position);
  }
  return fields.join(u' ');
}

static QString applyNameRow(const QString& base, qint64 row)
{
  switch (row) {
  case NameLower:
    return lower(base);
  case NameUpper:
    return upper(base);
  case NameTitleCaps:
    return titleCaps(base);
  case NameInitialCaps:
    return initialCaps(base);
  default:
    return base;
  }
}

static QString applyExtensionRow(const QString& extension, qint64 row)
{
  switch (row) {
  case ExtensionLower:
    return lower(extension);
  case ExtensionUpper:
    return upper(extension);
  case ExtensionInitialCaps:
    return firstChars(extension, 1) + initialCaps(charsFrom(extension, 2));
  default:
    return extension;
  }
}

QString changeCase(const QString& name, qint64 nameRow, qint64 extensionRow)
{
  const NameParts parts = splitExtension(name, true);
  return applyNameRow(parts.base, nameRow) + applyExtensionRow(parts.extension, extensionRow);
}

bool isNoCaseChange(qint64 nameRow, qint64 extensionRow)
{
  const bool nameChanges = nameRow >= NameLower && nameRow <= NameInitialCaps;
  const bool extensionChanges = extensionRow >= ExtensionLower && extensionRow <= ExtensionInitialCaps;
  return !nameChanges && !extensionChanges;
}

Renamer::Operation Renamer::changeCaseOperation() const
{
  const RenameSettings& s = m_settings;
  // With both popups on "No change" the names are still listed, trimmed as the boxes say, but the
  // button renames nothing (buttonRenames), so no folder is entered.
  Operation op;
  op.entersFolders = !isNoCaseChange(s.nameCasePref, s.extensionCasePref);
  op.newName = [&s](const FolderItem&, const QString& name, bool) -> std::optional<QString> {
    const QString result = trimSpaces(changeCase(name, s.nameCasePref, s.extensionCasePref),
                                      s.caseLeadingSpacesPref, s.caseTrailingSpacesPref);
    if (result.isEmpty())
      return std::nullopt;
    return result;
  };
  return op;
}

void Renamer::doChangeCase(ItemList& items, NameSink& sink)
{
  runPass(items, sink, ItemPlace::Listed, [this] { return changeCaseOperation(); });
}

} // namespace qf
