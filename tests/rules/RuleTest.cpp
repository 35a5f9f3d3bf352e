// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/Rule.h"

#include <gtest/gtest.h>

using namespace qf;

// settingsFor starts from the base and applies the rule's fields in order, so a repeated name ends
// with its last value. A run-level field or an unknown line leaves the base value as it was.
TEST(Rule, settingsAreTheBaseThenTheRulesFieldsInOrder)
{
  RenameSettings base;
  base.oldTextPref = QStringLiteral("base");
  base.newTextPref = QStringLiteral("kept");
  base.renameOptionsPref = 1;

  Rule rule;
  rule.fields = {{QStringLiteral("oldTextPref"), QStringLiteral(" first"), {}},
                 {QStringLiteral("replaceOptionPref"), QStringLiteral("2"), {}},
                 {QStringLiteral("replaceRegexPref"), QStringLiteral("TRUE"), {}},
                 {QStringLiteral("oldTextPref"), QStringLiteral(" second "), {}},
                 // The run's fields and lines this version does not know change nothing.
                 {QStringLiteral("renameOptionsPref"), QStringLiteral("2"), {}},
                 {QStringLiteral("defaultTab"), QStringLiteral("5"), {}},
                 {QStringLiteral("sparkle"), {}, QStringLiteral("sparkle=1")}};

  RenameSettings expected = base;
  // The surrounding spaces of " second " are kept, "TRUE" reads as true, and renameOptionsPref
  // stays at the base's 1.
  expected.oldTextPref = QStringLiteral(" second ");
  expected.replaceOptionPref = 2;
  expected.replaceRegexPref = true;
  EXPECT_EQ(settingsFor(base, rule), expected);
  // The raw "sparkle=1" line makes the rule not understood.
  EXPECT_FALSE(rule.understood());

  // set replaces both earlier oldTextPref entries with a single one, as the count below checks.
  rule.set("oldTextPref", QStringLiteral("only"));
  EXPECT_EQ(rule.value("oldTextPref"), QStringLiteral("only"));
  EXPECT_EQ(std::count_if(rule.fields.begin(), rule.fields.end(),
                          [](const RuleField& f) { return f.name == u"oldTextPref"; }),
            1);
  // value gives an empty result for a field the rule does not hold.
  EXPECT_FALSE(rule.value("newTextPref"));
}

// nameCasePref rows run from 0 to 5, so 5 passes while 6 and -1 fail. addBeforePref is not a popup
// field, so its 99 is never checked.
TEST(Rule, popupRowsOutsideTheirPopupAreFound)
{
  Rule rule;
  rule.operation = ChangeCaseTab;
  rule.set("nameCasePref", QStringLiteral("5"));
  rule.set("addBeforePref", QStringLiteral("99")); // a text, never a row
  EXPECT_TRUE(rule.rowsInRange());
  rule.set("nameCasePref", QStringLiteral("6"));
  EXPECT_FALSE(rule.rowsInRange());
  rule.set("nameCasePref", QStringLiteral("-1"));
  EXPECT_FALSE(rule.rowsInRange());
}
