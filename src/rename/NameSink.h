// SPDX-License-Identifier: GPL-3.0-or-later
// What a pass's walk gives each item it meets: a new name, or the reason it gets none. The walk
// renames nothing itself; the sink decides what the names are for (the plan a batch carries out,
// the rows of the window's preview, the command line's rows).
#pragma once

#include "platform/FolderItem.h"
#include "platform/RenameReasons.h"

#include <QString>
#include <QStringList>

namespace qf {

// Where the walk met an item: in the list itself, or inside a listed folder (folder scopes 1 and 2).
enum class ItemPlace { Listed, Inside };

class NameSink {
public:
  virtual ~NameSink() = default;
  // The item's new name (which may be its present one).
  virtual void named(const ItemRef& item, const QString& newName, ItemPlace place) = 0;
  // An item that gets no new name, and why; item is null for an entry of the list that no longer
  // holds an item. refusal is the pattern's reason when a regular expression could not be applied
  // to the name (why is then Other), empty otherwise.
  virtual void skipped(const ItemRef& item, RenameError why, const QString& refusal, ItemPlace place) = 0;
};

// The new names of the listed items, in order: what a plain preview lists.
class ListedNames final : public NameSink {
public:
  void named(const ItemRef&, const QString& newName, ItemPlace place) override
  {
    if (place == ItemPlace::Listed)
      names.append(newName);
  }
  void skipped(const ItemRef&, RenameError, const QString&, ItemPlace) override {}
  QStringList names;
};

} // namespace qf
