// SPDX-License-Identifier: GPL-3.0-or-later
// The rename passes: one per operation, all walking the item list the same way. A pass renames
// nothing: it gives a sink every item's new name, or why it gets none, and the sink makes of them
// the preview's rows or the plan a batch carries out. A pass reads the settings it is given by
// reference while it runs; a run of the rules gives it a copy of its own.
#pragma once

#include "platform/FolderItem.h"
#include "rename/NameSink.h"
#include "settings/RenameSettings.h"

#include <QHash>

#include <functional>
#include <memory>
#include <optional>

namespace qf {

// What an earlier rule of a chain made of an item: the name the next rule works on, or why the
// item has none (and so takes no part in the rules that follow).
struct EarlierName {
  std::optional<QString> name;
  RenameError why = RenameError::EmptyName;
  QString refusal;
};

// New names given whole rather than computed: typed in an editor, or read from a list. Found by the
// item itself (the walk must meet the very items the names were given for: the listed ones, and
// inside folders those of listings kept from the walk that listed the names); an item that is in
// neither table keeps its name.
struct GivenNames {
  QHash<const FolderItem*, QString> names;
  QHash<const FolderItem*, QString> refusals; // why an item gets no name (a name that would move it)
};

struct PassHooks {
  // Lets pending events run: called before the first item and before every tenth one.
  std::function<void()> yield;
  // Asked at the same points: true ends the walk there, every pass of it, and the sink holds only
  // part of the names (a preview nobody wants any more).
  std::function<bool()> stopped;
  // A folder's entries as the walk enters it; unset, the walk lists the folder. A chain of rules
  // hands every rule the same listing, so that each rule meets the very items the one before named.
  std::function<ItemList(const FolderItem& folder)> children;
  // The name the pass starts from; unset, or returning null, the item's own name.
  std::function<const EarlierName*(const FolderItem& item)> earlier;
};

class Renamer {
public:
  explicit Renamer(const RenameSettings& live, PassHooks hooks = {})
      : m_settings(live), m_hooks(std::move(hooks))
  {
  }

  void doReplace(ItemList& items, NameSink& sink);
  void doPrefixSuffix(ItemList& items, NameSink& sink);
  void doRemove(ItemList& items, NameSink& sink);
  void stripCharacterSet(ItemList& items, NameSink& sink);
  void stripByPosition(ItemList& items, NameSink& sink);
  void doChangeCase(ItemList& items, NameSink& sink);
  void doNumber(ItemList& items, bool startOver, qint64 mode, NameSink& sink);
  // The given names, over the common walk (with its folder scope).
  void doGivenNames(ItemList& items, const std::shared_ptr<const GivenNames>& given, NameSink& sink);

  // The running number of the Number pass, carried across folders when numbering does not start over.
  qint64 globalNumber = 0;
  // What the Number button and the preview refresh do before a top-level call: start from the start field.
  void resetGlobalNumber();

  const RenameSettings& settings() const { return m_settings; }
  // Whether a pass's guard held it (no text to find, a pattern that does not compile): it then named
  // and skipped nothing.
  bool held() const { return m_held; }

  // One operation's part of the common walk.
  struct Operation;

  // The operations of the passes that use the common walk, as their walks build them (reading the
  // live settings): for a caller that runs several operations' names in one walk. Number walks its
  // own way and has none.
  Operation replaceOperation() const;
  Operation prefixSuffixOperation() const;
  Operation removeOperation() const;
  Operation characterSetOperation() const;
  Operation byPositionOperation() const;
  Operation changeCaseOperation() const;

  struct Operation {
    bool guardPassed = true;
    bool tagsInUse = false;
    // False when the pass lists names its button never carries out (see buttonRenames): it then
    // stays out of the folders, whose contents no batch would touch.
    bool entersFolders = true;
    // The new name of one item, or nothing when the part tested for emptiness is empty.
    std::function<std::optional<QString>(const FolderItem& item, const QString& name, bool tagsInUse)>
        newName;
    // Where newName leaves the reason when a pattern could not be applied to a name; the walk reads
    // and clears it. Null for operations that cannot be refused.
    std::shared_ptr<QString> refusal;
  };

private:
  void runPass(ItemList& items, NameSink& sink, ItemPlace place, const std::function<Operation()>& operation);
  void runNumber(ItemList& items, bool startOver, qint64 mode, NameSink& sink, ItemPlace place);
  // Before the item at index: yields when due, and whether the walk goes on.
  bool goOn(qsizetype index);
  ItemList childrenOf(const FolderItem& folder) const;
  // The name the pass works on, or null when an earlier rule gave the item none.
  const EarlierName* earlierName(const FolderItem& item) const;
  qint64 folderScope() const { return m_settings.renameOptionsPref; }
  // Whether a pass enters a listed folder: folder scopes 1 and 2 enter a visible one, and one
  // listed as "." or "..", which names its folder by place and so never has its own name changed.
  bool entersFolder(const FolderItem& item) const;

  const RenameSettings& m_settings;
  PassHooks m_hooks;
  bool m_held = false;
  bool m_stopped = false;
};

// Shared steps of the operations.
struct NameParts {
  QString base;
  QString extension; // from the last "." on, dot included; empty without a dot or when not kept
};
NameParts splitExtension(const QString& name, bool keepExtension);
QString trimSpaces(const QString& text, bool leading, bool trailing);

} // namespace qf
