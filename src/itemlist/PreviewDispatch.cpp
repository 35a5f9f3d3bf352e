#include "itemlist/PreviewDispatch.h"

namespace qf {

namespace {

void runPass(Renamer& renamer, ItemList& items, qint64 tab, bool preview, RowSink* list)
{
  const RenameSettings& s = renamer.settings();
  switch (tab) {
  case ReplaceTab:
    renamer.doReplace(items, preview, list);
    break;
  case PrefixSuffixTab:
    renamer.doPrefix_Suffix(items, preview, list);
    break;
  case RemoveTab:
    renamer.doRemove(items, preview, list);
    break;
  case StripTab:
    // An empty character field means the positional strip.
    if (s.stripFieldPref.isEmpty())
      renamer.doStripChars(items, preview, list);
    else
      renamer.doStrip(items, preview, list);
    break;
  case ChangeCaseTab:
    renamer.doChangeCase(items, preview, list);
    break;
  case NumberTab:
    // Every top-level run counts from the start field, however often the preview is refreshed.
    renamer.resetGlobalNumber();
    renamer.doNumber(items, s.startOverPref, s.removeNumbersFirstPref, preview, list);
    break;
  default:
    break;
  }
}

} // namespace

void runPreviewPass(Renamer& renamer, ItemList& items, qint64 tab, RowSink* list)
{
  runPass(renamer, items, tab, true, list);
}

void runApplyPass(Renamer& renamer, ItemList& items, qint64 tab)
{
  if (items.empty())
    return;
  runPass(renamer, items, tab, false, nullptr);
}

} // namespace qf
