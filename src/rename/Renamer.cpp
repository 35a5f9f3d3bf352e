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
  const qsizetype p = lastPositionOf(name, QStringLiteral("."));
  if (p == 0)
    return {name, {}};
  return {firstChars(name, p - 1), charsFrom(name, p)};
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

void Renamer::yieldIfDue(qsizetype index)
{
  if (index % 10 == 0 && m_hooks.yield)
    m_hooks.yield();
}

void Renamer::applyName(const ItemRef& item, const QString& newName)
{
  if (m_hooks.planned) {
    m_hooks.planned(item, newName);
    return;
  }
  const QByteArray oldPath = item->nativePath();
  const RenameResult result = item->setName(newName);
  if (m_hooks.renamed)
    m_hooks.renamed(*item, oldPath, newName, result);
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
void Renamer::runPass(ItemList& items, bool preview, RowSink* list, const std::function<Operation()>& operation)
{
  ItemList contents;
  if (preview && list)
    list->clearRows();
  if (items.empty())
    return;
  const Operation op = operation();
  if (!op.guardPassed)
    return;

  // The list may grow, shrink or be emptied while the pass yields: its size is read before every
  // step, and the item in hand is held by a shared reference.
  for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
    yieldIfDue(i);
    if (i >= qsizetype(items.size()))
      break;
    const ItemRef item = items[size_t(i)];
    const auto skip = [&](RenameError reason) {
      if (preview && list)
        list->addSkippedRow(item.get(), reason);
    };
    if (!item || !item->isVisible()) {
      if (item && !preview && entersFolder(*item)) {
        contents = item->children();
        runPass(contents, false, nullptr, operation);
      }
      skip(item ? RenameError::NotListed : RenameError::Vanished);
      continue;
    }
    const QString name = item->name();
    // Only scopes 1 and 2 treat folders apart: scope 0 spares the preview a look at the disk per item.
    const bool isFolder = folderScope() != ScopeListedOnly && item->isDirectory();
    if (!preview && isFolder && entersFolders(folderScope())) {
      // Gather every child before renaming any, so renaming siblings cannot disturb the listing.
      contents = item->children();
      runPass(contents, false, nullptr, operation);
    }
    if (isFolder && folderScope() == ScopeContentsOnly) {
      skip(RenameError::ContentsOnly);
      continue;
    }
    const std::optional<QString> newName = op.newName(*item, name, op.tagsInUse);
    if (!newName) {
      skip(RenameError::EmptyName);
      continue;
    }
    if (preview) {
      if (list)
        list->addItemRow(*item, *newName);
    } else {
      applyName(item, *newName);
    }
  }
}

// Replace and Remove: the first, last or every occurrence of a text, matched without regard to case.
static QString replaceOccurrences(const QString& name, const QString& find, const QString& replacement, qint64 row)
{
  switch (row) {
  case FirstOccurrence: return replaceFirst(name, find, replacement);
  case LastOccurrence: return replaceLast(name, find, replacement);
  case AllOccurrences: return replaceAll(name, find, replacement);
  default: return name;
  }
}

// Replace and Remove share one operation: Remove is Replace with an empty replacement and no guard.
// The arguments are references into the live settings, read afresh for every item. With the
// "Regular expression" box ticked the search text is a pattern: one that does not compile fails the
// guard, so the pass lists and renames nothing; the pass compiles each pattern once.
static Renamer::Operation occurrenceOperation(const QString& find, const QString* replacement,
                                              const qint64& row, const bool& leading, const bool& trailing,
                                              const bool& regex, bool guarded, const PassHooks& hooks)
{
  Renamer::Operation op;
  op.tagsInUse = ckForAttributes(find) || (replacement && ckForAttributes(*replacement));
  auto patterns = std::make_shared<PatternReplacer>();
  op.guardPassed = (!guarded || !find.isEmpty()) && (!regex || patterns->check(find, op.tagsInUse).ok);
  op.newName = [&find, replacement, &row, &leading, &trailing, &regex, &hooks,
                patterns](const FolderItem& item, const QString& name, bool tags) -> std::optional<QString> {
    QString f = find;
    QString r = replacement ? *replacement : QString();
    if (tags) {
      // A tag's value is literal text in a pattern and in its replacement.
      TagValues values(item);
      f = expandMetaTags(f, values, regex ? escapeForPattern : nullptr);
      r = expandMetaTags(r, values, regex ? escapeForReplacement : nullptr);
    }
    QString replaced;
    if (regex) {
      PatternOutcome outcome = patterns->replace(name, f, r, row);
      if (!outcome.ok()) {
        if (hooks.refused)
          hooks.refused(item, outcome.refusal);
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

void Renamer::doReplace(ItemList& items, bool preview, RowSink* list)
{
  const RenameSettings& s = m_settings;
  const PassHooks& hooks = m_hooks;
  runPass(items, preview, list, [&s, &hooks] {
    return occurrenceOperation(s.oldTextPref, &s.newTextPref, s.replaceOptionPref, s.replaceLeadingPref,
                               s.replaceTrailingPref, s.replaceRegexPref, true, hooks);
  });
}

void Renamer::doRemove(ItemList& items, bool preview, RowSink* list)
{
  const RenameSettings& s = m_settings;
  const PassHooks& hooks = m_hooks;
  runPass(items, preview, list, [&s, &hooks] {
    return occurrenceOperation(s.removeFieldPref, nullptr, s.removeOptionPref, s.removeLeadingPref,
                               s.removeTrailingPref, s.removeRegexPref, false, hooks);
  });
}

} // namespace qf
