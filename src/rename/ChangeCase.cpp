// The Change Case operation.
#include "rename/Renamer.h"

namespace qf {

void Renamer::doChangeCase(ItemList&, bool, RowSink*) {}

} // namespace qf
