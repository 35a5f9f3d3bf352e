// SPDX-License-Identifier: GPL-3.0-or-later
// The rename passes: one per operation, all walking the item list the same way. In preview mode a
// pass lists the new names; in apply mode it renames on disk. Both share every line of name
// computation. A pass reads the live settings while it runs, so a change made while it yields
// applies to the items that follow.
#pragma once

#include "platform/FolderItem.h"
#include "rename/RowSink.h"
#include "settings/RenameSettings.h"

#include <functional>
#include <optional>

namespace qf {

struct PassHooks {
  // Lets pending events run: called before the first item and before every tenth one.
  std::function<void()> yield;
  // Told of every rename an apply pass attempts, with its outcome (the command line reports refusals).
  // The old path comes as native bytes: decoding it for every rename would cost more than the rename.
  std::function<void(const FolderItem& item, const QByteArray& oldNativePath, const QString& newName,
                     const RenameResult& result)> renamed;
  // When set, an apply pass renames nothing: it hands every rename it would make to this hook, in
  // the order it would make it, so that a batch can be planned and checked before it starts.
  std::function<void(const ItemRef& item, const QString& newName)> planned;
  // Told of an item for which no new name could be computed (a regular expression that needs too
  // many steps on its name), in either mode: the item gets no row and keeps its name.
  std::function<void(const FolderItem& item, const QString& reason)> refused;
};

class Renamer {
public:
  explicit Renamer(const RenameSettings& live, PassHooks hooks = {}) : m_settings(live), m_hooks(std::move(hooks)) {}

  void doReplace(ItemList& items, bool preview, RowSink* list);
  void doPrefixSuffix(ItemList& items, bool preview, RowSink* list);
  void doRemove(ItemList& items, bool preview, RowSink* list);
  void doStrip(ItemList& items, bool preview, RowSink* list);
  void doStripChars(ItemList& items, bool preview, RowSink* list);
  void doChangeCase(ItemList& items, bool preview, RowSink* list);
  void doNumber(ItemList& items, bool startOver, qint64 mode, bool preview, RowSink* list);

  // The running number of the Number pass, carried across folders when numbering does not start over.
  qint64 globalNumber = 0;
  // What the Number button and the preview refresh do before a top-level call: start from the start field.
  void resetGlobalNumber();

  const RenameSettings& settings() const { return m_settings; }
  // Sets (or, with an empty function, clears) the hook that turns apply passes into planning.
  void setPlanned(std::function<void(const ItemRef& item, const QString& newName)> planned)
  {
    m_hooks.planned = std::move(planned);
  }

  // One operation's part of the common walk.
  struct Operation {
    bool guardPassed = true;
    bool tagsInUse = false;
    // The new name of one item, or nothing when the part tested for emptiness is empty.
    std::function<std::optional<QString>(const FolderItem& item, const QString& name, bool tagsInUse)> newName;
  };

private:
  void runPass(ItemList& items, bool preview, RowSink* list, const std::function<Operation()>& operation);
  void yieldIfDue(qsizetype index);
  void applyName(const ItemRef& item, const QString& newName);
  qint64 folderScope() const { return m_settings.renameOptionsPref; }
  // Whether an apply pass enters a listed folder: folder scopes 1 and 2 enter a visible one, and one
  // listed as "." or "..", which names its folder by place and so never has its own name changed.
  bool entersFolder(const FolderItem& item) const;

  const RenameSettings& m_settings;
  PassHooks m_hooks;
};

// Shared steps of the operations.
struct NameParts {
  QString base;
  QString extension; // from the last "." on, dot included; empty without a dot or when not kept
};
NameParts splitExtension(const QString& name, bool keepExtension);
QString trimSpaces(const QString& text, bool leading, bool trailing);

} // namespace qf
