// The Prefix/Suffix operation: a text before and a text after each name.
#include "rename/Renamer.h"

namespace qf {

void Renamer::doPrefix_Suffix(ItemList&, bool, RowSink*) {}

} // namespace qf
