// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlist/PreviewDispatch.h"

namespace qf {

void runPreviewPass(Renamer& renamer, ItemList& items, qint64 tab, RowSink* list)
{
  if (const OperationInfo* operation = findOperation(tab))
    operation->run(renamer, items, true, list);
}

void runApplyPass(Renamer& renamer, ItemList& items, qint64 tab)
{
  if (items.empty())
    return;
  if (const OperationInfo* operation = findOperation(tab))
    operation->run(renamer, items, false, nullptr);
}

} // namespace qf
