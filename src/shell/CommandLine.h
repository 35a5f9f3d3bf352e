// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's own command line: --help and --version are answered before any window
// (or display connection) exists; every other argument names an item to list.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace qf {

// The text to print when args (after the program's name) ask for the help or the version, as the
// first of them that does before a "--"; nothing when they only name items.
std::optional<QString> commandLineAnswer(const QStringList& args);

QString windowUsageText();

} // namespace qf
