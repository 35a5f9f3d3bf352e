// SPDX-License-Identifier: GPL-3.0-or-later
// The verdicts of a plan (judge, declared in Plan.h): each folder listed once, and every planned
// rename in it found free to make, unchanged, or refused and why.
#include "batch/Plan.h"

#include "batch/ListingCache.h"
#include "platform/DiskRules.h"
#include "platform/NativeName.h"
#include "text/Text.h"


#include <algorithm>

namespace qf::batch {

namespace {

// Offers the yield every so many steps of one long loop; the yield itself keeps the pace
// (platform/Pace.h), so the first uses of a large table, which fault its pages in and can take tens
// of milliseconds for a thousand steps, do not hold the events back.
class Pacer {
public:
  explicit Pacer(const std::function<void()>& yield) : m_yield(yield) {}
  void step()
  {
    if (m_yield && ++m_steps % 16 == 0)
      m_yield();
  }
  void now()
  {
    if (m_yield)
      m_yield();
  }

private:
  const std::function<void()>& m_yield;
  quint64 m_steps = 0;
};

// A listing kept from the last preview, when the folder has not changed since: the folder's
// descriptor, or -1 when it must be listed.
int reuse(PlanFolder& folder, ListingCache& cache, std::optional<fs::FolderStamp>& stamp)
{
  const int fd = fs::openFolder(folder.path);
  if (fd < 0)
    return -1;
  stamp = fs::folderStamp(fd);
  const ListingCache::Kept* kept = stamp ? cache.find(folder.path, *stamp) : nullptr;
  if (!kept) {
    fs::closeFolder(fd);
    return -1;
  }
  folder.listed = true;
  folder.access = fs::folderAccess(fd, folder.path);
  folder.device = stamp->id.device;
  folder.nameLimit = kept->nameLimit;
  folder.disk = fs::diskKindOf(fd);
  folder.listing = kept->listing;
  return fd;
}

// What a look at an entry finds, where the listing did not say whether it is a folder.
PlanFolder::Listed lookAt(const PlanFolder& folder, QByteArrayView name, quint64 inode)
{
  const auto st = fs::statusOf(native::joined(folder.path, name.toByteArray()));
  return {inode, st && st->kind == fs::Kind::Folder, st && st->locked};
}

// The folder's entries into its listing, as a listing read them.
template <typename Each> void fill(PlanFolder& folder, Pacer& pacer, const Each& each)
{
  auto listing = std::make_shared<FolderListing>();
  each([&](QByteArrayView name, quint64 inode, bool isFolder, bool kindKnown) {
    pacer.step();
    listing->append(name, kindKnown ? PlanFolder::Listed{inode, isFolder, false} : lookAt(folder, name, inode));
  });
  listing->indexAll([&pacer] { pacer.step(); });
  folder.listing = std::move(listing);
}

// The walk's listing of the folder, when it read the very folder the plan names: the folder's
// descriptor, or -1 when the folder must be listed.
int takeWalked(PlanFolder& folder, Pacer& pacer)
{
  const std::shared_ptr<const fs::FolderEntries> walked = std::move(folder.walked);
  folder.walked.reset();
  if (!walked)
    return -1;
  const int fd = fs::openFolder(folder.path);
  if (fd < 0)
    return -1;
  if (fs::folderId(fd) != std::optional<fs::FileId>(walked->folder)) {
    fs::closeFolder(fd);
    return -1;
  }
  folder.listed = true;
  folder.access = fs::folderAccess(fd, folder.path);
  folder.device = walked->folder.device;
  folder.nameLimit = fs::nameLimit(fd, folder.path);
  folder.disk = fs::diskKindOf(fd);
  pacer.now();
  // The walk's entries themselves, not a copy: the folder is held once.
  auto listing = std::make_shared<FolderListing>(walked);
  for (qsizetype i = 0; i < listing->size(); ++i) {
    const fs::FolderEntries::Entry& e = walked->entries[size_t(i)];
    if (!e.kindKnown) {
      pacer.step();
      listing->lookedAt(i, lookAt(folder, walked->nameOf(e), e.inode));
    }
  }
  listing->indexAll([&pacer] { pacer.step(); });
  folder.listing = std::move(listing);
  return fd;
}

// Lists the folder and looks at what the user may do in it. Returns the folder's descriptor, for
// the few looks at single items that a sticky folder needs (-1 when it could not be listed).
int list(PlanFolder& folder, Pacer& pacer, ListingCache* cache)
{
  if (const int fd = takeWalked(folder, pacer); fd >= 0)
    return fd;
  std::optional<fs::FolderStamp> stamp;
  qint64 listedNs = 0;
  if (cache) {
    listedNs = cache->now();
    if (const int fd = reuse(folder, *cache, stamp); fd >= 0)
      return fd;
  }
  const int fd = fs::openFolder(folder.path);
  folder.listed = fd >= 0;
  // A folder that cannot be read may still be written: its renames go ahead.
  folder.access = fs::folderAccess(fd, folder.path);
  if (fd < 0)
    return fd;
  if (const auto id = fs::folderId(fd))
    folder.device = id->device;
  folder.nameLimit = fs::nameLimit(fd, folder.path);
  folder.disk = fs::diskKindOf(fd);
  pacer.now();
  // Names go straight from the system's listing into the listing's one block, and are indexed
  // once their number is known.
  fill(folder, pacer, [&](const auto& add) {
    fs::forEachEntry(fd, [&](const fs::EntryView& e) { add(e.name, e.inode, e.isFolder, e.kindKnown); });
  });
  // Kept only when the folder listed is the one whose change time was read before.
  if (cache && stamp && fs::folderId(fd) == std::optional<fs::FileId>(stamp->id))
    cache->keep(folder.path, {folder.listing, stamp->id, folder.nameLimit, stamp->changedNs, listedNs});
  return fd;
}

// The reasons of the folder's permission refusals, worded once for all its items.
struct PermissionReasons {
  explicit PermissionReasons(const PlanFolder& folder) : m_folder(folder) {}
  const RenameResult& of(PermissionCause cause)
  {
    RenameResult& reason = m_reasons[size_t(cause)];
    if (reason.ok())
      reason = m_folder.access.refusal == RenameError::ReadOnly
                   ? renameFailure(RenameError::ReadOnly)
                   : permissionFailure(cause, QString::fromUtf8(m_folder.path));
    return reason;
  }

private:
  const PlanFolder& m_folder;
  RenameResult m_reasons[3];
};

void refuse(Plan& plan, PlannedRename& r, RenameError error)
{
  plan.refuse(r, renameFailure(error, Plan::newNameOf(r)));
}

// Whether a rename changes the case of its name and nothing else.
bool caseOnly(const PlannedRename& r)
{
  if (r.newBytes.size() != r.oldName.size() || r.newBytes == r.oldName)
    return false;
  // Names of ASCII alone, most of a large batch's, are compared without being decoded.
  for (qsizetype i = 0; i < r.oldName.size(); ++i) {
    const auto a = static_cast<unsigned char>(r.oldName[i]);
    const auto b = static_cast<unsigned char>(r.newBytes[i]);
    if ((a | b) & 0x80)
      return text::equalIgnoringCase(native::decodeName(r.oldName), Plan::newNameOf(r));
    if (a != b && QChar::toLower(a) != QChar::toLower(b))
      return false;
  }
  return true;
}

// Whether the folder's disk ignores case, asked once per folder and only of a folder where a rename
// changes case alone: the new spelling is found while the listing holds no entry so spelled.
bool ignoresCase(int fd, PlanFolder& folder, const PlannedRename& r)
{
  if (!folder.caseProbed) {
    folder.caseProbed = true;
    folder.ignoresCase = fd >= 0 && !folder.find(r.newBytes, NameIndex::hashOf(r.newBytes)) &&
                         fs::idOf(fd, folder.path, r.newBytes).has_value();
  }
  return folder.ignoresCase;
}

// The same asked of any folder not known to keep case (a disk without the atomic rename: cards,
// Windows disks, shares): one of its listed names is looked up in another case; found while the
// listing holds no such entry, the disk ignores case. A folder whose names have no letters to tell
// takes what its kind of disk does. Creates nothing; one look per folder.
void probeCase(int fd, PlanFolder& folder)
{
  if (folder.caseProbed || folder.disk.noReplaceKnown || !folder.listing || fd < 0)
    return;
  folder.caseProbed = true;
  folder.ignoresCase = folder.disk.ignoresCase;
  const FolderListing& listing = *folder.listing;
  for (qsizetype i = 0; i < std::min<qsizetype>(listing.size(), 64); ++i) {
    const QString name = native::decodeName(listing.nameOf(i).toByteArray());
    QString other = text::upper(name);
    if (other == name)
      other = text::lower(name);
    const QByteArray otherBytes = native::encodeName(other);
    if (other == name || listing.contains(otherBytes))
      continue;
    folder.ignoresCase = fs::idOf(fd, folder.path, otherBytes).has_value();
    return;
  }
}

void judgeFolder(Plan& plan, PlanFolder& folder, Pacer& pacer, ListingCache* cache)
{
  const int fd = list(folder, pacer, cache);
  const struct Closer {
    int fd;
    ~Closer() { fs::closeFolder(fd); }
  } closer{fd};
  probeCase(fd, folder);
  // Where the disk ignores case, or is made for Windows (which does), a name is taken by an item of
  // any spelling of it: the listing's names by their folded text, and the claims of the batch too.
  const bool foldCase = folder.ignoresCase || folder.disk.windowsRules;
  QHash<QString, QByteArray> listedFolded;
  QHash<QString, qint32> claimedFolded;
  std::vector<QByteArray> takenBy; // by rename: the spelling of the item holding its new name
  if (foldCase) {
    takenBy.resize(folder.renames.size());
    if (folder.listing)
      for (qsizetype i = 0; i < folder.listing->size(); ++i) {
        pacer.step();
        const QByteArray name = folder.listing->nameOf(i).toByteArray();
        listedFolded.insert(text::caseFolded(native::decodeName(name)), name);
      }
  }
  PermissionReasons permission(folder);
  // Why this rename, on its own, is not the user's to make; nullptr when it is.
  auto permissionRefusal = [&](const PlannedRename& r,
                               const std::optional<PlanFolder::Listed>& listed) -> const RenameResult* {
    if (folder.access.refusal != RenameError::None)
      return &permission.of(PermissionCause::Folder);
    if (listed && listed->locked)
      return &permission.of(PermissionCause::LockedItem);
    if (!folder.access.ownItemsOnly &&
        (plan.lookCloser.isEmpty() || !plan.lookCloser.contains(native::joined(folder.path, r.oldName))))
      return nullptr;
    switch (fs::itemAccess(fd, folder.path, r.oldName, folder.access.ownItemsOnly)) {
    case fs::ItemAccess::Locked:
      return &permission.of(PermissionCause::LockedItem);
    case fs::ItemAccess::NotOwner:
      return &permission.of(PermissionCause::NotOwner);
    case fs::ItemAccess::Allowed:
      break;
    }
    return nullptr;
  };
  // Per name: the rename that moves its item away (source) and the rename that gets it (claim).
  // One table for both, so that a rename costs a lookup of its old name and one of its new name;
  // a use is found by the name of the rename that made it.
  struct Use {
    qint32 source = -1; // a million renames make two million of these: indices below 2^31 suffice
    qint32 claim = -1;
  };
  std::vector<Use> uses;
  uses.reserve(2 * folder.renames.size());
  NameIndex useIndex;
  useIndex.reserve(2 * qsizetype(folder.renames.size()));
  const auto useName = [&](qsizetype u) -> QByteArrayView {
    const Use& use = uses[size_t(u)];
    return use.source >= 0 ? QByteArrayView(plan.renames[size_t(use.source)].oldName)
                           : QByteArrayView(plan.renames[size_t(use.claim)].newBytes);
  };
  // The use of name, made when there is none yet by the rename index (as its source or its claim).
  const auto useOf = [&](QByteArrayView name, quint32 hash, qsizetype index, bool asSource) -> Use& {
    const qsizetype found = useIndex.find(name, hash, useName);
    if (found >= 0)
      return uses[size_t(found)];
    uses.push_back(asSource ? Use{qint32(index), -1} : Use{-1, qint32(index)});
    useIndex.insert(hash, qsizetype(uses.size()) - 1);
    return uses.back();
  };
  const auto findUse = [&](QByteArrayView name) -> const Use* {
    const qsizetype found = useIndex.find(name, useName);
    return found < 0 ? nullptr : &uses[size_t(found)];
  };
  // Whether a claimed new name is held on disk, found when the claim is made.
  std::vector<bool> taken(folder.renames.size());

  // Each rename on its own, then the first claim of a name wins.
  for (size_t k = 0; k < folder.renames.size(); ++k) {
    pacer.step();
    const qsizetype index = folder.renames[k];
    PlannedRename& r = plan.renames[size_t(index)];
    const quint32 oldHash = NameIndex::hashOf(r.oldName);
    const std::optional<PlanFolder::Listed> listed = folder.find(r.oldName, oldHash);
    if (listed) {
      r.id = {folder.device, listed->inode};
      r.isFolder = listed->isFolder;
    }
    {
      const qsizetype before = qsizetype(uses.size());
      Use& from = useOf(r.oldName, oldHash, index, true);
      if (qsizetype(uses.size()) == before) {
        if (from.source >= 0) {
          // The first row of an item decides its name; a later one that leaves it alone is harmless.
          if (r.newBytes == r.oldName)
            r.verdict = Verdict::Unchanged;
          else
            refuse(plan, r, RenameError::ListedTwice);
          continue;
        }
        from.source = qint32(index);
      }
    }
    const bool undecodable = !native::isValidUtf8(r.oldName);
    if (undecodable && plan.namesGivenWhole && Plan::newNameOf(r) == native::decodeName(r.oldName)) {
      r.verdict = Verdict::Unchanged;
    } else if (undecodable && !plan.namesGivenWhole) {
      refuse(plan, r, RenameError::UndecodableName);
    } else if (!r.validName) {
      refuse(plan, r, RenameError::InvalidName);
    } else if (folder.listed && !listed) {
      refuse(plan, r, RenameError::Vanished);
    } else if (r.newBytes == r.oldName) {
      r.verdict = Verdict::Unchanged;
    } else if (const auto problem = folder.disk.windowsRules ? fs::windowsNameProblem(Plan::newNameOf(r))
                                                               : std::optional<fs::NameProblem>()) {
      plan.refuse(r, diskRuleFailure(Plan::newNameOf(r), folder.disk.label, *problem));
    } else if (folder.nameLimit > 0 && r.newBytes.size() > folder.nameLimit) {
      refuse(plan, r, RenameError::TooLong);
    } else if (r.isFolder && !folder.disk.keepsRenamedFolders) {
      refuse(plan, r, RenameError::DiskLosesFolders);
    } else if (const RenameResult* denied = permissionRefusal(r, listed)) {
      // Refused before it claims its new name: the name stays free for a later rename.
      plan.refuse(r, *denied);
    } else {
      const qsizetype before = qsizetype(uses.size());
      const quint32 newHash = NameIndex::hashOf(r.newBytes);
      Use& to = useOf(r.newBytes, newHash, index, false);
      if (qsizetype(uses.size()) == before && to.claim >= 0) {
        refuse(plan, r, RenameError::TakenInBatch);
      } else {
        to.claim = qint32(index);
        taken[k] = folder.find(r.newBytes, newHash).has_value();
        if (foldCase && !taken[k]) {
          const QString folded = text::caseFolded(Plan::newNameOf(r));
          const auto held = listedFolded.constFind(folded);
          if (held != listedFolded.cend() && *held != r.oldName) {
            taken[k] = true;
            takenBy[k] = *held;
          }
          const auto claimed = claimedFolded.constFind(folded);
          if (claimed != claimedFolded.cend() && *claimed != qint32(index)) {
            refuse(plan, r, RenameError::TakenInBatch);
            to.claim = -1;
            continue;
          }
          claimedFolded.insert(folded, qint32(index));
        }
        // Where the disk finds the new spelling as the item itself, the item takes a detour.
        r.viaTemporary = !taken[k] && caseOnly(r) && ignoresCase(fd, folder, r);
      }
    }
  }

  // A name that is taken stays taken unless its holder is renamed away; a refused rename keeps its
  // holder in place, which may refuse the rename that wanted its name, and so on down the chain.
  std::vector<qsizetype> stuck;
  auto holderStays = [&](const QByteArray& name) {
    const Use* holder = findUse(name);
    return !holder || holder->source < 0 || plan.renames[size_t(holder->source)].verdict != Verdict::Rename;
  };
  for (size_t k = 0; k < folder.renames.size(); ++k) {
    pacer.step();
    const qsizetype index = folder.renames[k];
    PlannedRename& r = plan.renames[size_t(index)];
    if (r.verdict == Verdict::Rename && taken[k] &&
        holderStays(k < takenBy.size() && !takenBy[k].isEmpty() ? takenBy[k] : r.newBytes)) {
      refuse(plan, r, RenameError::Exists);
      stuck.push_back(index);
    }
  }
  while (!stuck.empty()) {
    pacer.step();
    const Use* wanting = findUse(plan.renames[size_t(stuck.back())].oldName);
    stuck.pop_back();
    if (!wanting || wanting->claim < 0)
      continue;
    const qsizetype claim = wanting->claim;
    PlannedRename& r = plan.renames[size_t(claim)];
    if (r.verdict == Verdict::Rename) {
      refuse(plan, r, RenameError::Exists);
      stuck.push_back(claim);
    }
  }
}

} // namespace

void judge(Plan& plan)
{
  judge(plan, {});
}

void judge(Plan& plan, const std::function<void()>& yield, ListingCache* listings,
           const std::function<bool()>& stopped)
{
  Pacer pacer(yield);
  for (PlanFolder& folder : plan.folders) {
    if (stopped && stopped())
      return;
    judgeFolder(plan, folder, pacer, listings);
    pacer.now();
  }
  if (listings)
    listings->keepOnly(plan.folders);
}

} // namespace qf::batch
