// SPDX-License-Identifier: GPL-3.0-or-later
// The rules file (.qfrules): a chain of rules as UTF-8 text, one line each for the header, for
// every rule and for every field. docs/rules-format.md describes it for users.
#pragma once

#include "rules/Rule.h"

#include <QIODevice>
#include <QString>

#include <vector>

namespace qf {

// Something in a rules file this version reads only in part. The message is ready for the user,
// beginning with FILE:LINE.
struct RulesNote {
  enum Kind {
    NotUnderstood, // an operation, field or line this version does not know: kept, never run
    OutOfRange,    // a popup row that no row of its popup has
    RunField,      // a field of the run (the folder scope, …), which a rule never sets: ignored
  };
  Kind kind = NotUnderstood;
  int line = 0;
  int rule = -1; // the rule it belongs to; -1 for a line before the first rule
  QString message;

  // A rename never guesses: an enabled rule with such a note cannot be applied.
  bool stopsApply() const { return kind != RunField; }
};

struct RulesRead {
  enum Status {
    Read,        // the chain, with notes on anything read only in part
    CannotRead,  // no such file, no permission, too large, not UTF-8 text
    NotRules,    // no rules header
    NewerFormat, // a later major version of the format
  };
  Status status = Read;
  Chain chain;
  std::vector<RulesNote> notes;
  QString error; // for any status but Read

  bool ok() const { return status == Read; }
  // Whether a note stops applying the chain: one on an enabled rule or before the first rule.
  bool stopsApply() const;
};

// The format's version as this program writes it; it reads every 1.x and refuses 2 and later.
inline constexpr int rulesFormatMajor = 1;
inline constexpr int rulesFormatMinor = 0;
// Larger files are refused unread: a rules file is a few lines per rule.
inline constexpr qint64 rulesFileLimit = 1 << 20;

// fileName is the name the notes and errors give (FILE in FILE:LINE).
RulesRead readRules(QIODevice& in, const QString& fileName);
RulesRead readRulesFile(const QString& path);

QByteArray rulesText(const Chain& chain);
// Writes the chain atomically. A file that is there but cannot be read as rules by this version is
// left as it is and the chain is not written. Returns an error for the user, empty on success.
QString writeRulesFile(const QString& path, const Chain& chain);

} // namespace qf
