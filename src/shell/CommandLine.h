// SPDX-License-Identifier: GPL-3.0-or-later
// The window program's own command line: --help and --version are answered before any window
// (or display connection) exists; every other argument names an item to list.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace qf {

// The text to print when args (after the program's name) ask for the help or the version, as the
// first of them that does before a "--"; nothing when they only name items.
std::optional<QString> commandLineAnswer(const QStringList& args);

QString windowUsageText();

// The window program's argv split at its first "--": Qt sees only what comes before it, so that its
// own options (-reverse, -style X) after "--" stay items, as --help promises.
class WindowArguments {
public:
  WindowArguments(int argc, char* argv[]);

  // For QApplication, which takes its own options out of them; both must outlive it.
  int& qtArgc() { return m_qtArgc; }
  char** qtArgv() { return m_qtArgv.data(); }

  // The items, as raw bytes: what Qt has left before "--", then everything after it untouched.
  // Only meaningful once QApplication has been constructed.
  QList<QByteArray> items() const;

private:
  std::vector<char*> m_qtArgv; // ends in a null pointer, as argv does
  int m_qtArgc = 0;
  QList<QByteArray> m_afterSeparator;
};

} // namespace qf
