// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: whatever bytes a journal holds, reading it must not crash, and what it reads
// must hold together (every step's folder and partner within range).
#include "batch/Journal.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  const qf::batch::JournalRecord r = qf::batch::readJournal(bytes);
  for (const qf::batch::Step& s : r.steps) {
    if (s.folder < 0 || size_t(s.folder) >= r.folders.size())
      std::abort();
    if (s.role != qf::batch::Step::Role::Rename && (s.partner < 0 || size_t(s.partner) >= r.steps.size()))
      std::abort();
  }
  if (r.planComplete && (r.forward.size() != r.steps.size() || r.logged.size() != r.steps.size()))
    std::abort();
  (void)r.state();
  return 0;
}
