// SPDX-License-Identifier: GPL-3.0-or-later
// Number: a running number before or after each name. Unlike the common walk it numbers every item
// of a list before it enters any folder, and it carries the running number between calls.
#include "rename/NumberRules.h"

#include "rename/Renamer.h"
#include "rename/Tags.h"
#include "text/Text.h"

#include <algorithm>

namespace qf {

using namespace qf::text;

// The widest number a 64-bit integer has, sign included: wider padding is a settings-file accident.
static constexpr qint64 maxNumberWidth = 20;

void Renamer::doNumber(ItemList& items, bool startOver, qint64 mode, NameSink& sink)
{
  runNumber(items, startOver, mode, sink, ItemPlace::Listed);
}

void Renamer::runNumber(ItemList& items, bool startOver, qint64 mode, NameSink& sink, ItemPlace place)
{
  const RenameSettings& s = m_settings;
  if (items.empty())
    return;

  qint64 number = startOver ? leadingInteger(s.startNumPref) : globalNumber;
  const qint64 step = leadingInteger(s.incrementNumPref);
  const qint64 width = std::clamp<qint64>(s.digitsMenuPref, 0, maxNumberWidth - 1) + 1;
  const bool tags = mayHoldTags(s.preceedFieldPref);

  for (qsizetype i = 0; i < qsizetype(items.size()); ++i) {
    if (!goOn(i) || i >= qsizetype(items.size()))
      break;
    const ItemRef item = items[size_t(i)];
    // Only scope 2 skips folders here: other scopes spare the walk a look at the disk per item.
    const bool hidden = !item || !item->isVisible();
    if (hidden || (folderScope() == ScopeContentsOnly && item->isDirectory())) {
      sink.skipped(item,
                   !item    ? RenameError::Vanished
                   : hidden ? RenameError::NotListed
                            : RenameError::ContentsOnly,
                   {}, place);
      continue;
    }
    // An item an earlier rule of a chain gave no name takes no number.
    const EarlierName* earlier = earlierName(*item);
    if (earlier && !earlier->name) {
      sink.skipped(item, earlier->why, earlier->refusal, place);
      continue;
    }
    const NumberLayout layout{mode, s.placementPref, s.numberUseExtensionsPref, s.numberLeadingSpacesPref,
                              s.numberTrailingSpacesPref};
    QString joiner = s.preceedFieldPref;
    if (tags) {
      TagValues values(*item);
      joiner = expandMetaTags(joiner, values);
      // An item refused for a missing value takes no number, as one an earlier rule refused.
      if (!values.missing().isEmpty()) {
        sink.skipped(item, RenameError::Other, values.missing(), place);
        continue;
      }
    }
    const QString newName =
        numberedName(earlier ? *earlier->name : item->name(), numberDigits(number, width), joiner, layout);
    sink.named(item, newName, place);
    // Wraps instead of overflowing: only a settings file can bring a count near the limit.
    number = qint64(quint64(number) + quint64(step));
    if (!startOver)
      globalNumber = number;
  }

  if (!entersFolders(folderScope()))
    return;
  for (qsizetype i = 0; i < qsizetype(items.size()) && !m_stopped; ++i) {
    const ItemRef item = items[size_t(i)];
    if (!item || !entersFolder(*item))
      continue;
    // Gathered whole before any is named, so renaming siblings cannot disturb the listing.
    ItemList contents = childrenOf(*item);
    runNumber(contents, startOver, mode, sink, ItemPlace::Inside);
  }
}

} // namespace qf
