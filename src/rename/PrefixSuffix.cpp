// SPDX-License-Identifier: GPL-3.0-or-later
// Prefix/Suffix: a text before and a text after each name, the suffix going before the extension
// while "Keep extensions" is ticked.
#include "rename/Renamer.h"

#include "rename/Tags.h"

#include <QStringBuilder>

namespace qf {

Renamer::Operation Renamer::prefixSuffixOperation() const
{
  const RenameSettings& s = m_settings;
  Operation op;
  op.tagsInUse = mayHoldTags(s.addBeforePref) || mayHoldTags(s.addAfterPref);
  op.refusal = std::make_shared<QString>();
  op.newName = [&s, refusal = op.refusal](const FolderItem& item, const QString& name,
                                          bool tags) -> std::optional<QString> {
    const NameParts parts = splitExtension(name, s.suffixUseExtensionPref);
    QString prefix = s.addBeforePref;
    QString suffix = s.addAfterPref;
    if (tags) {
      TagValues values(item); // one read of the item for both fields
      prefix = expandMetaTags(prefix, values);
      suffix = expandMetaTags(suffix, values);
      if (!values.missing().isEmpty()) {
        *refusal = values.missing();
        return std::nullopt;
      }
    }
    const QString base = trimSpaces(prefix % parts.base % suffix, s.prefixLeadingPref, s.prefixTrailingPref);
    if (base.isEmpty())
      return std::nullopt;
    return base % parts.extension;
  };
  return op;
}

void Renamer::doPrefixSuffix(ItemList& items, NameSink& sink)
{
  runPass(items, sink, ItemPlace::Listed, [this] { return prefixSuffixOperation(); });
}

} // namespace qf
