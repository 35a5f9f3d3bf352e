// The Strip Characters operations: by character set and by position.
#include "rename/Renamer.h"

namespace qf {

void Renamer::doStrip(ItemList&, bool, RowSink*) {}
void Renamer::doStripChars(ItemList&, bool, RowSink*) {}

} // namespace qf
