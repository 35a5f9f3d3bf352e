// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: whatever bytes a rules file holds, reading it must not crash, and a chain it
// reads must come back the same once written and read again (what it keeps, it keeps whole).
#include "rules/RulesFile.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

qf::RulesRead read(const QByteArray& bytes)
{
  QByteArray copy = bytes;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  return qf::readRules(buffer, QStringLiteral("fuzz.qfrules"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  const qf::RulesRead first =
      read(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
  if (!first.ok())
    return 0;
  const QByteArray written = qf::rulesText(first.chain);
  const qf::RulesRead again = read(written);
  if (!again.ok() || again.chain != first.chain || qf::rulesText(again.chain) != written)
    std::abort();
  return 0;
}
