// SPDX-License-Identifier: GPL-3.0-or-later
// The walk every pass shares, and the operations that are Replace in one form or another.
#include "rename/Renamer.h"

#include "rename/PatternReplacer.h"
#include "rename/Tags.h"
#include "text/Text.h"

#include <memory>

namespace qf {

using namespace qf::text;

NameParts splitExtension(const QString& name, bool keepExtension)
{
  if (!keepExtension)
    return {name, {}};
  // A full stop has no other case and is never half of a surrogate pair, so the last one is found
  // and cut at as it stands.
  const qsizetype p = name.lastIndexOf(u'.');
  if (p < 0)
    return {name, {}};
  return {name.first(p), name.sliced(p)};
}

QString trimSpaces(const QString& text, bool leading, bool trailing)
{
  QString result = leading ? trimmedStart(text) : text;
  return trailing ? trimmedEnd(result) : result;
}

void Renamer::resetGlobalNumber()
{
  globalNumber = leadingInteger(m_settings.startNumPref);
}

bool Renamer::goOn(qsizetype index)
{
  if (index % 10 == 0 && !m_stopped) {
    if (m_hooks.yield)
      m_hooks.yield();
    m_stopped = m_hooks.stopped && m_hooks.stopped();
  }
  return !m_stopped;
}

ItemList Renamer::childrenOf(const FolderItem& folder) const
{
  return m_hooks.children ? m_hooks.children(folder) : folder.children();
}

const EarlierName* Renamer::earlierName(const FolderItem& item) const
{
  return m_hooks.earlier ? m_hooks.earlier(item) : nullptr;
}

bool Renamer::entersFolder(const FolderItem& item) const
{
  if (!entersFolders(folderScope()))
    return false;
  const QByteArray name = item.nativeName();
  return (item.isVisible() || name == "." || name == "..") && item.isDirectory();
}

// The common walk. The operation is built afresh for every call (its guard and tag test are made
// once per call, a descent included); its settings are read from the live block for every item.
void Renamer::runPass(ItemList& items, NameSink& sink, ItemPlace place,
                      const std::function<Operation()>& operation)
{
  if (items.empty())
    return;
  const Operation op = operation();
  if (!op.guardPassed) {
    m_held = true;
    return;
  }

  ItemList contents;
  // The list may grow, shrink or be emptied while the pass yields: its size is read before every
  // step, and the item in hand is held by a shared reference.
  for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
    if (!goOn(i) || i >= qsizetype(items.size()))
      break;
    // A folder's contents are the walk's own list, read once: each item leaves it as it is taken,
    // so that the items of a large folder go one by one while its names are collected, not all
    // at its end.
    const ItemRef item = place == ItemPlace::Inside ? std::move(items[size_t(i)]) : items[size_t(i)];
    if (!item || !item->isVisible()) {
      if (item && op.entersFolders && entersFolder(*item)) {
        contents = childrenOf(*item);
        runPass(contents, sink, ItemPlace::Inside, operation);
      }
      sink.skipped(item, item ? RenameError::NotListed : RenameError::Vanished, {}, place);
      continue;
    }
    // Only scopes 1 and 2 treat folders apart: scope 0 spares the walk a look at the disk per item.
    const bool isFolder = folderScope() != ScopeListedOnly && item->isDirectory();
    if (isFolder && op.entersFolders && entersFolders(folderScope())) {
      // Every child is gathered, and named, before the folder itself: renaming the folder first
      // would move the paths of its contents, and renaming siblings cannot disturb the listing.
      contents = childrenOf(*item);
      runPass(contents, sink, ItemPlace::Inside, operation);
    }
    if (isFolder && folderScope() == ScopeContentsOnly) {
      sink.skipped(item, RenameError::ContentsOnly, {}, place);
      continue;
    }
    const EarlierName* earlier = earlierName(*item);
    if (earlier && !earlier->name) {
      sink.skipped(item, earlier->why, earlier->refusal, place);
      continue;
    }
    const std::optional<QString> newName =
        op.newName(*item, earlier ? *earlier->name : item->name(), op.tagsInUse);
    if (!newName) {
      if (op.refusal && !op.refusal->isEmpty()) {
        sink.skipped(item, RenameError::Other, *op.refusal, place);
        op.refusal->clear();
      } else {
        sink.skipped(item, RenameError::EmptyName, {}, place);
      }
      continue;
    }
    sink.named(item, *newName, place);
  }
}

// Replace and Remove: the first, last or every occurrence of a text, matched without regard to case.
static QString replaceOccurrences(const QString& name, const QString& find, const QString& replacement,
                                  qint64 row)
{
  switch (row) {
  case FirstOccurrence:
    return replaceFirst(name, find, replacement);
  case LastOccurrence:
    return replaceLast(name, find, replacement);
  case AllOccurrences:
    return replaceAll(name, find, replacement);
  default:
    return name;
  }
}

// Replace and Remove share one operation: Remove is Replace with an empty replacement and no guard.
// The arguments are references into the live settings, read afresh for every item. With the
// "Regular expression" box ticked the search text is a pattern: one that does not compile fails the
// guard, so the pass lists and renames nothing; the pass compiles each pattern once.
static Renamer::Operation occurrenceOperation(const QString& find, const QString* replacement,
                                              const qint64& row, const bool& leading, const bool& trailing,
                                              const bool& regex, bool guarded)
{
  Renamer::Operation op;
  op.tagsInUse = mayHoldTags(find) || (replacement && mayHoldTags(*replacement));
  auto patterns = std::make_shared<PatternReplacer>();
  op.refusal = std::make_shared<QString>();
  op.guardPassed = (!guarded || !find.isEmpty()) && (!regex || patterns->check(find, op.tagsInUse).ok);
  op.newName = [&find, replacement, &row, &leading, &trailing, &regex, patterns, refusal = op.refusal](
                   const FolderItem& item, const QString& name, bool tags) -> std::optional<QString> {
    QString f = find;
    QString r = replacement ? *replacement : QString();
    if (tags) {
      // A tag's value is literal text in a pattern and in its replacement.
      TagValues values(item);
      f = expandMetaTags(f, values, regex ? escapeForPattern : nullptr);
      r = expandMetaTags(r, values, regex ? escapeForReplacement : nullptr);
      if (!values.missing().isEmpty()) {
        *refusal = values.missing();
        return std::nullopt;
      }
    }
    QString replaced;
    if (regex) {
      PatternOutcome outcome = patterns->replace(name, f, r, row);
      if (!outcome.ok()) {
        *refusal = outcome.refusal;
        return std::nullopt;
      }
      replaced = std::move(outcome.name);
    } else {
      replaced = replaceOccurrences(name, f, r, row);
    }
    QString result = trimSpaces(replaced, leading, trailing);
    if (result.isEmpty())
      return std::nullopt;
    return result;
  };
  return op;
}

Renamer::Operation Renamer::replaceOperation() const
{
  const RenameSettings& s = m_settings;
  return occurrenceOperation(s.oldTextPref, &s.newTextPref, s.replaceOptionPref, s.replaceLeadingPref,
                             s.replaceTrailingPref, s.replaceRegexPref, true);
}

Renamer::Operation Renamer::removeOperation() const
{
  const RenameSettings& s = m_settings;
  return occurrenceOperation(s.removeFieldPref, nullptr, s.removeOptionPref, s.removeLeadingPref,
                             s.removeTrailingPref, s.removeRegexPref, false);
}

void Renamer::doReplace(ItemList& items, NameSink& sink)
{
  runPass(items, sink, ItemPlace::Listed, [this] { return replaceOperation(); });
}

void Renamer::doRemove(ItemList& items, NameSink& sink)
{
  runPass(items, sink, ItemPlace::Listed, [this] { return removeOperation(); });
}

void Renamer::doGivenNames(ItemList& items, const std::shared_ptr<const GivenNames>& given, NameSink& sink)
{
  runPass(items, sink, ItemPlace::Listed, [given] {
    Operation op;
    op.refusal = std::make_shared<QString>();
    op.newName = [given, refusal = op.refusal](const FolderItem& item, const QString& name,
                                               bool) -> std::optional<QString> {
      if (const auto refused = given->refusals.constFind(&item); refused != given->refusals.cend()) {
        *refusal = *refused;
        return std::nullopt;
      }
      if (const auto named = given->names.constFind(&item); named != given->names.cend())
        return *named;
      return name;
    };
    return op;
  });
}

} // namespace qf
