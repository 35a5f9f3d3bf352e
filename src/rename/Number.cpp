// The Number operation.
#include "rename/Renamer.h"

namespace qf {

void Renamer::doNumber(ItemList&, bool, qint64, bool, RowSink*) {}

} // namespace qf
