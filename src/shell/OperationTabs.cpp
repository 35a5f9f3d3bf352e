#include "shell/OperationTabs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace qf {

namespace {

constexpr int buttonWidth = 88;

QLineEdit* textField(QWidget* parent, const char* name)
{
  auto* field = new QLineEdit(parent);
  field->setObjectName(QLatin1String(name));
  return field;
}

// A short field that takes at most `digits` decimal digits.
QLineEdit* numberField(QWidget* parent, const char* name, int digits, int width)
{
  auto* field = textField(parent, name);
  field->setMaxLength(digits);
  field->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), field));
  field->setFixedWidth(width);
  return field;
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text)
{
  auto* box = new QCheckBox(text, parent);
  box->setObjectName(QLatin1String(name));
  box->setChecked(true);
  return box;
}

QComboBox* popup(QWidget* parent, const char* name, const QStringList& rows, int row,
                 const QString& accessibleName)
{
  auto* menu = new QComboBox(parent);
  menu->setObjectName(QLatin1String(name));
  menu->addItems(rows);
  menu->setCurrentIndex(row);
  menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  menu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  if (!accessibleName.isEmpty())
    menu->setAccessibleName(accessibleName);
  return menu;
}

// The case popups have a separator as their second row, as row 1 of the settings.
QComboBox* casePopup(QWidget* parent, const char* name, const QStringList& rows, int row)
{
  auto* menu = popup(parent, name, rows, 0, {});
  menu->insertSeparator(1);
  menu->setCurrentIndex(row);
  return menu;
}

QPushButton* pushButton(QWidget* parent, const char* name, const QString& text)
{
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QLatin1String(name));
  button->setMinimumWidth(buttonWidth);
  button->setAutoDefault(false);
  return button;
}

QLabel* label(QWidget* parent, const QString& text, QWidget* buddy, const char* name = nullptr)
{
  auto* caption = new QLabel(text, parent);
  if (name)
    caption->setObjectName(QLatin1String(name));
  else if (buddy)
    caption->setObjectName(buddy->objectName() + QLatin1String("Label"));
  caption->setBuddy(buddy);
  return caption;
}

QGridLayout* pageGrid(QWidget* page)
{
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(12, 10, 12, 8);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(6);
  grid->setColumnStretch(1, 1);
  return grid;
}

// The row of check boxes at the foot of a tab; boxes given as `right` keep to the right edge.
QHBoxLayout* boxRow(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right = {})
{
  auto* row = new QHBoxLayout;
  row->setSpacing(16);
  for (QWidget* w : left)
    row->addWidget(w);
  row->addStretch(1);
  for (QWidget* w : right)
    row->addWidget(w);
  return row;
}

// Action button above "Quit" in the right-hand column, the first being the default button.
void addButtons(QGridLayout* grid, QPushButton* action, QPushButton* quit, int quitRow = 1)
{
  action->setDefault(true);
  grid->addWidget(action, 0, 2);
  grid->addWidget(quit, quitRow, 2);
}

// The "Regular expression" box, off until the user ticks it, and the line under the search text
// that tells why it does not compile (its row takes no room while it is hidden).
QCheckBox* regexBox(QWidget* parent, const char* name)
{
  auto* box = checkBox(parent, name, QStringLiteral("Regular expression"));
  box->setChecked(false);
  return box;
}

QLabel* patternError(QWidget* parent, const char* name)
{
  auto* message = new QLabel(parent);
  message->setObjectName(QLatin1String(name));
  message->setWordWrap(true);
  QPalette palette = message->palette();
  palette.setColor(QPalette::WindowText, QColor(0xd0, 0x00, 0x00));
  message->setPalette(palette);
  message->hide();
  return message;
}

QString occurrenceRow(const char* verb, const char* which)
{
  return QStringLiteral("%1 %2 Occurrence").arg(QLatin1String(verb), QLatin1String(which));
}

} // namespace

OperationTabs::OperationTabs(QWidget* parent) : QTabWidget(parent)
{
  setObjectName(QStringLiteral("functionTab"));
  setDocumentMode(false);
  addTab(buildReplaceTab(), QStringLiteral("Replace"));
  addTab(buildPrefixSuffixTab(), QStringLiteral("Prefix/Suffix"));
  addTab(buildRemoveTab(), QStringLiteral("Remove"));
  addTab(buildStripTab(), QStringLiteral("Strip Characters"));
  addTab(buildChangeCaseTab(), QStringLiteral("Change Case"));
  addTab(buildNumberTab(), QStringLiteral("Number"));
  setCurrentIndex(0);
}

QPushButton* OperationTabs::actionButton(int tab) const
{
  QPushButton* const buttons[] = {replaceButton, addButton,        removeButton,
                                  stripButton,   changeCaseButton, numberButton};
  return tab >= 0 && tab < 6 ? buttons[tab] : nullptr;
}

QPushButton* OperationTabs::quitButton(int tab) const
{
  QPushButton* const buttons[] = {cancelReplaceButton, cancelAddButton,        cancelRemoveButton,
                                  cancelStripButton,   cancelChangeCaseButton, cancelNumberButton};
  return tab >= 0 && tab < 6 ? buttons[tab] : nullptr;
}

QWidget* OperationTabs::buildReplaceTab()
{
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("replaceTab"));
  auto* grid = pageGrid(page);
  oldText = textField(page, "oldText");
  newText = textField(page, "newText");
  replaceOptions = popup(page, "replaceOptions",
                         {occurrenceRow("Replace", "First"), occurrenceRow("Replace", "Last"),
                          QStringLiteral("Replace All Occurrences")},
                         0, QStringLiteral("Occurrences to replace"));
  stripLeadingCkBox = checkBox(page, "stripLeadingCkBox", QStringLiteral("Remove Leading Spaces"));
  stripTrailingCkBox = checkBox(page, "stripTrailingCkBox", QStringLiteral("Remove Trailing Spaces"));
  replaceButton = pushButton(page, "replaceButton", QStringLiteral("Replace"));
  cancelReplaceButton = pushButton(page, "cancelReplaceButton", QStringLiteral("Quit"));

  replaceRegexCk = regexBox(page, "replaceRegexCk");
  replacePatternError = patternError(page, "replacePatternError");

  grid->addWidget(label(page, QStringLiteral("Text to replace:"), oldText), 0, 0);
  grid->addWidget(oldText, 0, 1);
  grid->addWidget(replacePatternError, 1, 1, 1, 2);
  grid->addWidget(label(page, QStringLiteral("Replacement text:"), newText), 2, 0);
  grid->addWidget(newText, 2, 1);
  grid->addWidget(replaceOptions, 3, 1, Qt::AlignLeft);
  grid->addLayout(boxRow({stripLeadingCkBox, stripTrailingCkBox}, {replaceRegexCk}), 4, 0, 1, 3);
  addButtons(grid, replaceButton, cancelReplaceButton, 2);
  grid->setRowStretch(5, 1);
  setTabOrder(replaceOptions, replaceRegexCk);
  setTabOrder(replaceRegexCk, stripLeadingCkBox);
  return page;
}

QWidget* OperationTabs::buildPrefixSuffixTab()
{
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("prefixSuffixTab"));
  auto* grid = pageGrid(page);
  addBeforeField = textField(page, "addBeforeField");
  addAfterField = textField(page, "addAfterField");
  suffixUseExtensionCk = checkBox(page, "suffixUseExtensionCk", QStringLiteral("Keep extensions"));
  prefixLeadingCkBox = checkBox(page, "prefixLeadingCkBox", QStringLiteral("Remove Leading Spaces"));
  prefixTrailingCkBox = checkBox(page, "prefixTrailingCkBox", QStringLiteral("Remove Trailing Spaces"));
  addButton = pushButton(page, "addButton", QStringLiteral("Add"));
  cancelAddButton = pushButton(page, "cancelAddButton", QStringLiteral("Quit"));

  grid->addWidget(label(page, QStringLiteral("Text to add before name:"), addBeforeField), 0, 0);
  grid->addWidget(addBeforeField, 0, 1);
  grid->addWidget(label(page, QStringLiteral("Text to add after name:"), addAfterField), 1, 0);
  grid->addWidget(addAfterField, 1, 1);
  grid->addLayout(boxRow({prefixLeadingCkBox, prefixTrailingCkBox}, {suffixUseExtensionCk}), 3, 0, 1, 3);
  addButtons(grid, addButton, cancelAddButton);
  grid->setRowMinimumHeight(2, 4);
  grid->setRowStretch(4, 1);
  return page;
}

QWidget* OperationTabs::buildRemoveTab()
{
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("removeTab"));
  auto* grid = pageGrid(page);
  removeField = textField(page, "removeField");
  removeOptions = popup(page, "removeOptions",
                        {occurrenceRow("Remove", "First"), occurrenceRow("Remove", "Last"),
                         QStringLiteral("Remove All Occurrences")},
                        0, QStringLiteral("Occurrences to remove"));
  removeLeadingCkBox = checkBox(page, "removeLeadingCkBox", QStringLiteral("Remove Leading Spaces"));
  removeTrailingCkBox = checkBox(page, "removeTrailingCkBox", QStringLiteral("Remove Trailing Spaces"));
  removeButton = pushButton(page, "removeButton", QStringLiteral("Remove"));
  cancelRemoveButton = pushButton(page, "cancelRemoveButton", QStringLiteral("Quit"));

  removeRegexCk = regexBox(page, "removeRegexCk");
  removePatternError = patternError(page, "removePatternError");

  grid->addWidget(label(page, QStringLiteral("Text to remove:"), removeField), 0, 0);
  grid->addWidget(removeField, 0, 1);
  grid->addWidget(removePatternError, 1, 1, 1, 2);
  grid->addWidget(removeOptions, 2, 1, Qt::AlignLeft);
  grid->addLayout(boxRow({removeLeadingCkBox, removeTrailingCkBox}, {removeRegexCk}), 4, 0, 1, 3);
  addButtons(grid, removeButton, cancelRemoveButton, 2);
  grid->setRowMinimumHeight(3, 4);
  grid->setRowStretch(5, 1);
  setTabOrder(removeOptions, removeRegexCk);
  setTabOrder(removeRegexCk, removeLeadingCkBox);
  return page;
}

QWidget* OperationTabs::buildStripTab()
{
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("stripTab"));
  auto* grid = pageGrid(page);
  stripField = textField(page, "stripField");
  stripNumberOfChars = numberField(page, "stripNumberOfChars", 3, 44);
  stripStartPosn = numberField(page, "stripStartPosn", 3, 44);
  stripUseExtensionCk = checkBox(page, "stripUseExtensionCk", QStringLiteral("Keep extensions"));
  stripLeadingSpaces = checkBox(page, "stripLeadingSpaces", QStringLiteral("Remove Leading Spaces"));
  stripTrailingSpaces = checkBox(page, "stripTrailingSpaces", QStringLiteral("Remove Trailing Spaces"));
  stripButton = pushButton(page, "stripButton", QStringLiteral("Remove"));
  cancelStripButton = pushButton(page, "cancelStripButton", QStringLiteral("Quit"));

  grid->addWidget(label(page, QStringLiteral("Characters to remove:"), stripField), 0, 0);
  grid->addWidget(stripField, 0, 1);
  auto* orLabel = new QLabel(QStringLiteral("- or -"), page);
  orLabel->setObjectName(QStringLiteral("stripOrLabel"));
  grid->addWidget(orLabel, 1, 1, Qt::AlignLeft);
  auto* positional = new QHBoxLayout;
  positional->setSpacing(8);
  positional->addWidget(label(page, QStringLiteral("Remove"), stripNumberOfChars));
  positional->addWidget(stripNumberOfChars);
  positional->addWidget(label(page, QStringLiteral("characters starting at position"), stripStartPosn));
  positional->addWidget(stripStartPosn);
  positional->addStretch(1);
  grid->addLayout(positional, 2, 0, 1, 2);
  grid->addLayout(boxRow({stripLeadingSpaces, stripTrailingSpaces}, {stripUseExtensionCk}), 3, 0, 1, 3);
  addButtons(grid, stripButton, cancelStripButton);
  grid->setRowStretch(4, 1);
  return page;
}

QWidget* OperationTabs::buildChangeCaseTab()
{
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("changeCaseTab"));
  auto* grid = pageGrid(page);
  nameCase = casePopup(page, "nameCase",
                       {QStringLiteral("No change"), QStringLiteral("all lower case"),
                        QStringLiteral("ALL UPPER CASE"), QStringLiteral("Title Caps"),
                        QStringLiteral("Initial caps")},
                       4);
  extensionCase = casePopup(page, "extensionCase",
                            {QStringLiteral("No change"), QStringLiteral("all lower case"),
                             QStringLiteral("ALL UPPER CASE"), QStringLiteral("Initial caps")},
                            2);
  caseLeadingSpaces = checkBox(page, "caseLeadingSpaces", QStringLiteral("Remove Leading Spaces"));
  caseTrailingSpaces = checkBox(page, "caseTrailingSpaces", QStringLiteral("Remove Trailing Spaces"));
  changeCaseButton = pushButton(page, "changeCaseButton", QStringLiteral("Change"));
  cancelChangeCaseButton = pushButton(page, "cancelChangeCaseButton", QStringLiteral("Quit"));

  grid->addWidget(label(page, QStringLiteral("Change file name to:"), nameCase), 0, 0);
  grid->addWidget(nameCase, 0, 1, Qt::AlignLeft);
  grid->addWidget(label(page, QStringLiteral("Change file extension to:"), extensionCase), 1, 0);
  grid->addWidget(extensionCase, 1, 1, Qt::AlignLeft);
  grid->addLayout(boxRow({caseLeadingSpaces, caseTrailingSpaces}), 3, 0, 1, 3);
  addButtons(grid, changeCaseButton, cancelChangeCaseButton);
  grid->setRowMinimumHeight(2, 4);
  grid->setRowStretch(4, 1);
  return page;
}

QWidget* OperationTabs::buildNumberTab()
{
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("numberTab"));
  auto* grid = pageGrid(page);
  startNumField = numberField(page, "startNumField", 5, 60);
  startNumField->setText(QStringLiteral("1"));
  incrementNumField = numberField(page, "incrementNumField", 5, 60);
  incrementNumField->setText(QStringLiteral("1"));
  preceedField = textField(page, "preceedField");
  preceedField->setText(QStringLiteral(" "));
  digitsMenu =
      popup(page, "digitsMenu",
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, 0, {});
  placementMenu =
      popup(page, "placementMenu", {QStringLiteral("After file name"), QStringLiteral("Before file name")}, 0,
            QStringLiteral("Number placement"));
  removeFirstMenu = popup(page, "removeFirstMenu",
                          {QStringLiteral("Add numbers to name"), QStringLiteral("Remove numbers first"),
                           QStringLiteral("Replace entire name")},
                          0, QStringLiteral("Numbering mode"));
  numberUseExtensionsCk = checkBox(page, "numberUseExtensionsCk", QStringLiteral("Keep extensions"));
  startOverCk = checkBox(page, "startOverCk", QStringLiteral("Start over in Folders"));
  startOverCk->setEnabled(false);
  numberLeadingSpacesCk = checkBox(page, "numberLeadingSpacesCk", QStringLiteral("Remove Leading Spaces"));
  numberTrailingSpacesCk = checkBox(page, "numberTrailingSpacesCk", QStringLiteral("Remove Trailing Spaces"));
  numberButton = pushButton(page, "numberButton", QStringLiteral("Number"));
  cancelNumberButton = pushButton(page, "cancelNumberButton", QStringLiteral("Quit"));
  textLabel = label(page, QStringLiteral("Separate numbers with:"), preceedField, "textLabel");

  auto* startRow = new QHBoxLayout;
  startRow->setSpacing(8);
  startRow->addWidget(startNumField);
  startRow->addStretch(1);
  startRow->addWidget(label(page, QStringLiteral("Number of digits"), digitsMenu));
  startRow->addWidget(digitsMenu);
  auto* incrementRow = new QHBoxLayout;
  incrementRow->setSpacing(8);
  incrementRow->addWidget(incrementNumField);
  incrementRow->addStretch(1);
  incrementRow->addWidget(placementMenu);
  auto* joinRow = new QHBoxLayout;
  joinRow->setSpacing(8);
  joinRow->addWidget(preceedField, 1);
  joinRow->addWidget(removeFirstMenu);

  grid->addWidget(label(page, QStringLiteral("Number files beginning with:"), startNumField), 0, 0);
  grid->addLayout(startRow, 0, 1);
  grid->addWidget(label(page, QStringLiteral("Increment numbering by:"), incrementNumField), 1, 0);
  grid->addLayout(incrementRow, 1, 1);
  grid->addWidget(textLabel, 2, 0);
  grid->addLayout(joinRow, 2, 1, 1, 2);
  grid->addLayout(boxRow({numberLeadingSpacesCk, numberTrailingSpacesCk}, {numberUseExtensionsCk}), 3, 0, 1,
                  3);
  grid->addLayout(boxRow({}, {startOverCk}), 4, 0, 1, 3);
  addButtons(grid, numberButton, cancelNumberButton);
  grid->setRowStretch(5, 1);
  return page;
}

} // namespace qf
