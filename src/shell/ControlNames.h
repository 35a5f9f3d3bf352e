// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the operation tabs that code reaches by name: the window's own rules, the forms'
// rules between controls, and the tests. Each name is written here once; the forms take their
// objectNames from these constants and OperationTabs has a handle named as each control. A new
// operation needs none.
#pragma once

#define QF_NAMED_CONTROLS(X)                                                                                 \
  X(QLineEdit, oldText)                                                                                      \
  X(QLineEdit, newText)                                                                                      \
  X(QComboBox, replaceOptions)                                                                               \
  X(QCheckBox, replaceRegexCk)                                                                               \
  X(QPushButton, replaceButton)                                                                              \
  X(QPushButton, cancelReplaceButton)                                                                        \
  X(QLineEdit, addBeforeField)                                                                               \
  X(QLineEdit, addAfterField)                                                                                \
  X(QPushButton, addButton)                                                                                  \
  X(QPushButton, cancelAddButton)                                                                            \
  X(QLineEdit, removeField)                                                                                  \
  X(QComboBox, removeOptions)                                                                                \
  X(QCheckBox, removeRegexCk)                                                                                \
  X(QLineEdit, stripField)                                                                                   \
  X(QLineEdit, stripNumberOfChars)                                                                           \
  X(QLineEdit, stripStartPosn)                                                                               \
  X(QCheckBox, stripUseExtensionCk)                                                                          \
  X(QCheckBox, stripLeadingSpaces)                                                                           \
  X(QCheckBox, stripTrailingSpaces)                                                                          \
  X(QComboBox, nameCase)                                                                                     \
  X(QComboBox, extensionCase)                                                                                \
  X(QLineEdit, startNumField)                                                                                \
  X(QLineEdit, incrementNumField)                                                                            \
  X(QLabel, textLabel)                                                                                       \
  X(QLineEdit, preceedField)                                                                                 \
  X(QComboBox, digitsMenu)                                                                                   \
  X(QComboBox, placementMenu)                                                                                \
  X(QComboBox, removeFirstMenu)                                                                              \
  X(QCheckBox, startOverCk)                                                                                  \
  X(QPushButton, numberButton)                                                                               \
  X(QPushButton, cancelNumberButton)

namespace qf::controlName {

#define QF_CONTROL_NAME(Type, name) inline constexpr char name[] = #name;
QF_NAMED_CONTROLS(QF_CONTROL_NAME)
#undef QF_CONTROL_NAME

} // namespace qf::controlName

// The rules panel beside the tabs.
#define QF_RULES_CONTROLS(X)                                                                                 \
  X(QLabel, rulesLabel)                                                                                      \
  X(QListWidget, rulesList)                                                                                  \
  X(QPushButton, addRuleButton)                                                                              \
  X(QPushButton, removeRuleButton)                                                                           \
  X(QPushButton, moveRuleUpButton)                                                                           \
  X(QPushButton, moveRuleDownButton)                                                                         \
  X(QPushButton, renameChainButton)                                                                          \
  X(QLabel, rulesNotKept)                                                                                    \
  X(QLabel, ruleSteps)

namespace qf::controlName {

#define QF_CONTROL_NAME(Type, name) inline constexpr char name[] = #name;
QF_RULES_CONTROLS(QF_CONTROL_NAME)
#undef QF_CONTROL_NAME

} // namespace qf::controlName
