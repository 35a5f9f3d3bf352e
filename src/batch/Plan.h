// SPDX-License-Identifier: GPL-3.0-or-later
// A batch's plan: every new name a pass gives, collected before anything is renamed, each with
// its verdict. The window and the command line both show and run the same plan.
#pragma once

#include "batch/FolderListing.h"
#include "platform/Allocator.h"
#include "platform/FileSystem.h"
#include "platform/FolderItem.h"
#include "platform/NativeName.h"
#include "rename/NameSink.h"
#include "rename/Renamer.h"
#include "settings/RenameSettings.h"

#include <QHash>
#include <QSet>

#include <functional>
#include <memory>
#include <vector>

namespace qf::batch {

enum class Verdict : unsigned char { Rename, Unchanged, Refused };

struct PlannedRename {
  ItemRef item;        // the item the pass named; null in a plan built to be run (see PlanBuilder)
  QByteArray oldName;  // native bytes
  QByteArray newBytes; // the new name as the disk gets it; as text: Plan::newNameOf
  fs::FileId id;      // the item, as its folder's listing found it
  qint32 folder = -1; // index into Plan::folders
  // Why, when refused: an index into Plan::refusals, which keeps the words of the rare refused
  // entry apart from the million others (Plan::refusalOf).
  qint32 refusal = -1;
  Verdict verdict = Verdict::Rename; // beside the flags: a plan holds a million of these
  bool isFolder = false;
  bool inside = false; // inside a listed folder, not listed itself
  // Whether the text the pass gave can name an item at all (isValidNewName), told when it is planned.
  bool validName = true;
  // A change of case alone on a disk that ignores case: the item goes through a temporary name, as
  // a ring's first member does, since the disk holds the new spelling for the item itself.
  bool viaTemporary = false;
};

// One folder that holds planned renames, listed once for all of them.
struct PlanFolder {
  using Listed = FolderListing::Listed;
  QByteArray path; // absolute, links resolved
  // Every name in the folder when the plan was judged; null until then, when the folder could not
  // be read, and once a batch has its verdicts. Shared with the listings kept for the next preview,
  // never copied.
  std::shared_ptr<const FolderListing> listing;
  bool listed = false; // false when the folder could not be read
  quint64 device = 0;
  qint64 nameLimit = 0;           // in bytes; 0 when the file system does not say
  fs::DiskKind disk;              // what its file system is
  bool ignoresCase = false;       // looked at only where a rename changes the case of a name alone
  bool caseProbed = false;
  fs::FolderAccess access;        // what the user may rename in it
  std::vector<qsizetype> renames; // indices into Plan::renames, in plan order
  // What the walk's listing of the folder read, when the walk listed it: the verdicts take it
  // instead of listing the folder again, and let it go.
  std::shared_ptr<const fs::FolderEntries> walked;

  // What the listing said of name (whose NameIndex::hashOf is hash); nothing when the folder does not
  // hold it or was not listed.
  std::optional<Listed> find(QByteArrayView name, quint32 hash) const
  {
    return listing ? listing->find(name, hash) : std::nullopt;
  }
};

// An item the pass could compute no new name for (a regular expression that needs too many steps
// on its name): it keeps its name, and the batch reports it with its refusals.
struct Unnamed {
  ItemRef item;
  QString reason;
  bool inside = false;
};

struct Plan {
  std::vector<PlannedRename, platform::LargeBlocks<PlannedRename>> renames; // in the order the pass gave them
  std::vector<PlanFolder> folders;
  std::vector<Unnamed> unnamed; // in the order the pass met them
  std::vector<RenameResult> refusals; // the refused entries' reasons (PlannedRename::refusal)
  // Items (paths) judge looks at one by one: those a batch was refused for want of permission, which
  // may be locked (immutable, append-only), a thing no folder listing tells.
  QSet<QByteArray> lookCloser;
  // Whether the new names were given whole (typed, or read from a list) rather than made from the
  // old ones: an old name that is not UTF-8 may then be renamed, and one given back as it reads
  // (its undecodable bytes shown as U+FFFD) stays as it is.
  bool namesGivenWhole = false;

  qsizetype count(Verdict verdict) const;
  // Refuses r, which keeps why.
  void refuse(PlannedRename& r, RenameResult why);
  // Why r is refused; a result without an error when it is not.
  const RenameResult& refusalOf(const PlannedRename& r) const;
  // r's new name as text, made from its bytes when asked: only the rows shown or reported need it,
  // and a million of them kept as text would double what the names take.
  static QString newNameOf(const PlannedRename& r);
  // The folder that renames[index] lies in, as a path.
  QByteArray oldPath(qsizetype index) const;
};

// Frees a plan's entries a piece at a time, letting pending events run (yield) between pieces; the
// plan is empty afterwards.
void releasePlan(Plan& plan, const std::function<void()>& yield);

// Adds planned renames one by one, in order: the sink of a batch's walk (RenameRun::plan).
class FolderIndex;
class PlanBuilder final : public NameSink {
public:
  // An entry made from an item that is not to be run (Keep::NoItems) keeps no reference to it, so
  // that the walk's items of a folder go with the folder's walk: a batch reads only the names, and
  // a million items held to its end cost more than its plan.
  enum class Keep { Items, NoItems };
  explicit PlanBuilder(Plan& plan, Keep keep = Keep::Items);
  ~PlanBuilder() override;
  PlanBuilder(const PlanBuilder&) = delete;
  PlanBuilder& operator=(const PlanBuilder&) = delete;
  void add(const ItemRef& item, const QString& newName, bool inside = false);
  // For a plan that is shown and never run (the window's preview): the entry keeps no reference
  // to the item, whose list may change before the plan is looked at again.
  void add(const FolderItem& item, const QString& newName, bool inside = false);

  void named(const ItemRef& item, const QString& newName, ItemPlace place) override;
  // Only a refused pattern is kept (in Plan::unnamed): the other items get no rename to judge.
  void skipped(const ItemRef& item, RenameError why, const QString& refusal, ItemPlace place) override;

private:
  PlannedRename& entry(const FolderItem& item, const QString& newName, bool inside);
  Plan& m_plan;
  std::unique_ptr<FolderIndex> m_folders;
  Keep m_keep;
  native::NameBlocks m_names; // the entries' names (a listed item's old name is a part of its path)
};

// Gives every planned rename its verdict, reading each folder once. Where two renames of a folder
// want one name the first in plan order gets it; a name held by an item that keeps its name is
// refused; a name held by an item that is itself renamed away is free.
void judge(Plan& plan);
// The same, offering a yield between folders and every few names, so that a window stays
// responsive while a long plan is judged on its thread (the yield keeps its own pace).
// listings, when given, keeps each folder's listing for the next call and reuses a kept one while
// its folder has not changed (see ListingCache): for previews, never for a batch.
// stopped is asked before each folder: true leaves the rest unjudged (a preview nobody wants any
// more), and the listings kept as they were.
class ListingCache;
void judge(Plan& plan, const std::function<void()>& yield, ListingCache* listings = nullptr,
           const std::function<bool()>& stopped = {});

} // namespace qf::batch
