// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: whatever bytes the preferences file holds, reading it must not crash.
#include "settings/Preferences.h"

#include <QBuffer>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  qf::PreferencesRecord record;
  record.resetToFirstRunDefaults();
  record.load(buffer);
  return 0;
}
