// SPDX-License-Identifier: GPL-3.0-or-later
// quillfern-cli --help: the text, laid out for an 80-column terminal in every language.
#pragma once

#include <QString>

namespace qf::cli {

QString usageText();

} // namespace qf::cli
