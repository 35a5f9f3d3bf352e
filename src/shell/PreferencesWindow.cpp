#include "shell/PreferencesWindow.h"

#include "rename/NumberRules.h"
#include "settings/Preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qf {

namespace {

const QStringList tabNames = {
    QStringLiteral("Replace"),          QStringLiteral("Prefix/Suffix"), QStringLiteral("Remove"),
    QStringLiteral("Strip Characters"), QStringLiteral("Change Case"),   QStringLiteral("Number"),
};

constexpr int numberTab = 5;
constexpr int caseSeparatorRow = 1;

QLineEdit* textField(QWidget* parent, const QString& name)
{
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  return field;
}

// Digits only, at most maxDigits of them as typed. A longer text can still come from the record
// (the main window allows five digits) and is shown as it is.
QLineEdit* digitsField(QWidget* parent, const QString& name, int maxDigits)
{
  auto* field = textField(parent, name);
  const QRegularExpression digits(QStringLiteral("[0-9]{0,%1}").arg(maxDigits));
  field->setValidator(new QRegularExpressionValidator(digits, field));
  field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
  return field;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption)
{
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setChecked(true);
  return box;
}

QComboBox* popup(QWidget* parent, const QString& name, const QStringList& rows)
{
  auto* menu = new QComboBox(parent);
  menu->setObjectName(name);
  menu->addItems(rows);
  return menu;
}

// The case popups keep a separator as row 1, so that rows match the record's numbers.
QComboBox* casePopup(QWidget* parent, const QString& name, const QStringList& rowsAfterSeparator)
{
  auto* menu = popup(parent, name, {QStringLiteral("No change")});
  menu->insertSeparator(caseSeparatorRow);
  menu->addItems(rowsAfterSeparator);
  return menu;
}

QLabel* label(QWidget* parent, const QString& text, QWidget* buddy)
{
  auto* result = new QLabel(text, parent);
  result->setBuddy(buddy);
  return result;
}

QFrame* separator(QWidget* parent, const QString& name)
{
  auto* line = new QFrame(parent);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

QHBoxLayout* row(std::initializer_list<QWidget*> widgets)
{
  auto* layout = new QHBoxLayout;
  layout->setSpacing(16);
  for (QWidget* widget : widgets)
    layout->addWidget(widget);
  layout->addStretch(1);
  return layout;
}

QGridLayout* tabGrid(QWidget* page)
{
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(14, 12, 14, 10);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(7);
  return grid;
}

// A row number from the record. One outside the popup's rows (from a hand-edited file) shows
// the first row instead of an empty popup.
void setRow(QComboBox* menu, qint64 row)
{
  menu->setCurrentIndex(row >= 0 && row < menu->count() ? static_cast<int>(row) : 0);
}

bool isModifierKey(int key)
{
  switch (key) {
  case Qt::Key_Shift:
  case Qt::Key_Control:
  case Qt::Key_Meta:
  case Qt::Key_Alt:
  case Qt::Key_AltGr:
  case Qt::Key_CapsLock:
  case Qt::Key_NumLock:
  case Qt::Key_ScrollLock:
    return true;
  default:
    return false;
  }
}

} // namespace

PreferencesWindow::PreferencesWindow(preferenceClass& preferences, QWidget* parent)
    : QDialog(parent), m_preferences(preferences)
{
  setObjectName(QStringLiteral("preferencesWindow"));
  setWindowTitle(QStringLiteral("Quillfern Preferences"));
  setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowModality(Qt::WindowModal);
  setFixedSize(600, 468);

  auto* intro = new QLabel(
      QStringLiteral(
          "For each tab below, select your preferred default values. Each time you open Quillfern, "
          "these values will be pre-selected. If you prefer to have Quillfern remember your most "
          "recent selections, check the \"Use most recent settings\" box."),
      this);
  intro->setObjectName(QStringLiteral("StaticText14"));
  intro->setWordWrap(true);

  m_useRecentCheckbox =
      checkBox(this, QStringLiteral("useRecentCheckbox"), QStringLiteral("Use Most Recent Selections"));

  m_defaultTabMenu = popup(this, QStringLiteral("defaultTabMenu"), tabNames);
  m_defaultLabel = label(this, QStringLiteral("Default tab:"), m_defaultTabMenu);
  m_defaultLabel->setObjectName(QStringLiteral("defaultLabel"));

  m_functionTab = new QTabWidget(this);
  m_functionTab->setObjectName(QStringLiteral("functionTab"));
  m_functionTab->setAccessibleName(QStringLiteral("Defaults of each tab"));
  m_functionTab->addTab(buildReplaceTab(), tabNames[0]);
  m_functionTab->addTab(buildPrefixSuffixTab(), tabNames[1]);
  m_functionTab->addTab(buildRemoveTab(), tabNames[2]);
  m_functionTab->addTab(buildStripTab(), tabNames[3]);
  m_functionTab->addTab(buildChangeCaseTab(), tabNames[4]);
  m_functionTab->addTab(buildNumberTab(), tabNames[5]);

  m_folderPopupDefault = popup(this, QStringLiteral("folderPopupDefault"),
                               {QStringLiteral("Rename listed items only"),
                                QStringLiteral("Rename items, folders and folder contents"),
                                QStringLiteral("Rename items and contents but not folders")});
  m_folderPopupDefault->setAccessibleName(QStringLiteral("Folders"));

  m_check4UpdatesCheckbox =
      checkBox(this, QStringLiteral("check4UpdatesCheckbox"), QStringLiteral("Check for Quillfern Updates"));

  auto* cancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  cancelButton->setObjectName(QStringLiteral("PrefCancelButton"));
  cancelButton->setAutoDefault(false);
  auto* okButton = new QPushButton(QStringLiteral("OK"), this);
  okButton->setObjectName(QStringLiteral("PrefOKButton"));
  okButton->setDefault(true);

  auto* defaultRow = new QHBoxLayout;
  defaultRow->addWidget(m_defaultLabel);
  defaultRow->addWidget(m_defaultTabMenu);
  defaultRow->addStretch(1);

  auto* bottomRow = new QHBoxLayout;
  bottomRow->addWidget(m_check4UpdatesCheckbox);
  bottomRow->addStretch(1);
  bottomRow->addWidget(cancelButton);
  bottomRow->addWidget(okButton);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(20, 14, 20, 14);
  layout->setSpacing(6);
  layout->addWidget(intro);
  layout->addWidget(m_useRecentCheckbox);
  layout->addWidget(separator(this, QStringLiteral("Separator2")));
  layout->addLayout(defaultRow);
  layout->addWidget(m_functionTab, 1);
  layout->addWidget(m_folderPopupDefault, 0, Qt::AlignLeft);
  layout->addWidget(separator(this, QStringLiteral("Separator1")));
  layout->addLayout(bottomRow);

  // The built state: most-recent mode, so everything below the box starts disabled.
  useRecentCheckbox_Action();

  connect(m_useRecentCheckbox, &QCheckBox::toggled, this, &PreferencesWindow::useRecentCheckbox_Action);
  connect(m_functionTab, &QTabWidget::currentChanged, this, &PreferencesWindow::functionTab_Change);
  connect(m_folderPopupDefault, &QComboBox::currentIndexChanged, this,
          &PreferencesWindow::folderPopupDefault_Change);
  connect(m_nameCaseDefault, &QComboBox::currentIndexChanged, this,
          [this] { caseMenu_Change(m_nameCaseDefault); });
  connect(m_extensionCaseDefault, &QComboBox::currentIndexChanged, this,
          [this] { caseMenu_Change(m_extensionCaseDefault); });
  connect(m_startNumFieldDefault, &QLineEdit::textChanged, this,
          [this] { numberField_TextChange(m_startNumFieldDefault, m_incrementNumFieldDefault); });
  connect(m_incrementNumFieldDefault, &QLineEdit::textChanged, this,
          [this] { numberField_TextChange(m_incrementNumFieldDefault, m_startNumFieldDefault); });
  // A mouse press counts as a change even before the click completes; a toggle from the keyboard
  // or an assistive tool counts too, so the box works without a mouse.
  m_check4UpdatesCheckbox->installEventFilter(this);
  connect(m_check4UpdatesCheckbox, &QCheckBox::clicked, this, [this] { m_check4UpdatesChanged = true; });
  m_stripFieldDefault->installEventFilter(this);
  m_stripNumberOfCharsDefault->installEventFilter(this);
  m_stripStartPosnDefault->installEventFilter(this);
  connect(okButton, &QPushButton::clicked, this, &PreferencesWindow::PrefOKButton_Action);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

  openingStep();
}

QWidget* PreferencesWindow::buildReplaceTab()
{
  auto* page = new QWidget;
  m_oldTextDefault = textField(page, QStringLiteral("oldTextDefault"));
  m_newTextDefault = textField(page, QStringLiteral("newTextDefault"));
  m_replaceOptionsDefault =
      popup(page, QStringLiteral("replaceOptionsDefault"),
            {QStringLiteral("Replace First Occurrence"), QStringLiteral("Replace Last Occurrence"),
             QStringLiteral("Replace All Occurrences")});
  m_replaceOptionsDefault->setAccessibleName(QStringLiteral("Occurrences to replace"));
  m_replaceLeadingCkBoxDefault =
      checkBox(page, QStringLiteral("replaceLeadingCkBoxDefault"), QStringLiteral("Remove Leading Spaces"));
  m_replaceTrailingCkBoxDefault =
      checkBox(page, QStringLiteral("replaceTrailingCkBoxDefault"), QStringLiteral("Remove Trailing Spaces"));

  auto* grid = tabGrid(page);
  grid->addWidget(label(page, QStringLiteral("Text to replace:"), m_oldTextDefault), 0, 0);
  grid->addWidget(m_oldTextDefault, 0, 1);
  grid->addWidget(label(page, QStringLiteral("Replacement text:"), m_newTextDefault), 1, 0);
  grid->addWidget(m_newTextDefault, 1, 1);
  m_replaceRegexCkDefault =
      checkBox(page, QStringLiteral("replaceRegexCkDefault"), QStringLiteral("Regular expression"));
  m_replaceRegexCkDefault->setChecked(false);
  grid->addLayout(row({m_replaceOptionsDefault, m_replaceRegexCkDefault}), 2, 1);
  grid->addLayout(row({m_replaceLeadingCkBoxDefault, m_replaceTrailingCkBoxDefault}), 3, 1);
  setTabOrder(m_replaceOptionsDefault, m_replaceRegexCkDefault);
  setTabOrder(m_replaceRegexCkDefault, m_replaceLeadingCkBoxDefault);
  grid->setRowStretch(4, 1);
  return page;
}

QWidget* PreferencesWindow::buildPrefixSuffixTab()
{
  auto* page = new QWidget;
  m_addBeforeFieldDefault = textField(page, QStringLiteral("addBeforeFieldDefault"));
  m_addAfterFieldDefault = textField(page, QStringLiteral("addAfterFieldDefault"));
  m_suffixUseExtensionCkDefault =
      checkBox(page, QStringLiteral("suffixUseExtensionCkDefault"), QStringLiteral("Keep extensions"));
  m_prefixLeadingCkBoxDefault =
      checkBox(page, QStringLiteral("prefixLeadingCkBoxDefault"), QStringLiteral("Remove Leading Spaces"));
  m_prefixTrailingCkBoxDefault =
      checkBox(page, QStringLiteral("prefixTrailingCkBoxDefault"), QStringLiteral("Remove Trailing Spaces"));

  auto* grid = tabGrid(page);
  grid->addWidget(label(page, QStringLiteral("Text to add before name:"), m_addBeforeFieldDefault), 0, 0);
  grid->addWidget(m_addBeforeFieldDefault, 0, 1);
  grid->addWidget(label(page, QStringLiteral("Text to add after name:"), m_addAfterFieldDefault), 1, 0);
  grid->addWidget(m_addAfterFieldDefault, 1, 1);
  grid->addWidget(m_suffixUseExtensionCkDefault, 2, 1);
  grid->addLayout(row({m_prefixLeadingCkBoxDefault, m_prefixTrailingCkBoxDefault}), 3, 1);
  grid->setRowStretch(4, 1);
  return page;
}

QWidget* PreferencesWindow::buildRemoveTab()
{
  auto* page = new QWidget;
  m_removeFieldDefault = textField(page, QStringLiteral("removeFieldDefault"));
  m_removeOptionsDefault =
      popup(page, QStringLiteral("removeOptionsDefault"),
            {QStringLiteral("Remove First Occurrence"), QStringLiteral("Remove Last Occurrence"),
             QStringLiteral("Remove All Occurrences")});
  m_removeOptionsDefault->setAccessibleName(QStringLiteral("Occurrences to remove"));
  m_removeLeadingCkBoxDefault =
      checkBox(page, QStringLiteral("removeLeadingCkBoxDefault"), QStringLiteral("Remove Leading Spaces"));
  m_removeTrailingCkBoxDefault =
      checkBox(page, QStringLiteral("removeTrailingCkBoxDefault"), QStringLiteral("Remove Trailing Spaces"));

  auto* grid = tabGrid(page);
  grid->addWidget(label(page, QStringLiteral("Text to remove:"), m_removeFieldDefault), 0, 0);
  grid->addWidget(m_removeFieldDefault, 0, 1);
  m_removeRegexCkDefault =
      checkBox(page, QStringLiteral("removeRegexCkDefault"), QStringLiteral("Regular expression"));
  m_removeRegexCkDefault->setChecked(false);
  grid->addLayout(row({m_removeOptionsDefault, m_removeRegexCkDefault}), 1, 1);
  setTabOrder(m_removeOptionsDefault, m_removeRegexCkDefault);
  grid->addLayout(row({m_removeLeadingCkBoxDefault, m_removeTrailingCkBoxDefault}), 2, 1);
  grid->setRowStretch(3, 1);
  return page;
}

QWidget* PreferencesWindow::buildStripTab()
{
  auto* page = new QWidget;
  m_stripFieldDefault = textField(page, QStringLiteral("stripFieldDefault"));
  m_stripNumberOfCharsDefault = digitsField(page, QStringLiteral("stripNumberOfCharsDefault"), 3);
  m_stripNumberOfCharsDefault->setAccessibleName(QStringLiteral("Number of characters to remove"));
  m_stripStartPosnDefault = digitsField(page, QStringLiteral("stripStartPosnDefault"), 3);
  m_stripStartPosnDefault->setAccessibleName(QStringLiteral("Starting at position"));
  m_stripUseExtensionCkDefault =
      checkBox(page, QStringLiteral("stripUseExtensionCkDefault"), QStringLiteral("Keep extensions"));
  m_stripLeadingCkBoxDefault =
      checkBox(page, QStringLiteral("stripLeadingCkBoxDefault"), QStringLiteral("Remove Leading Spaces"));
  m_stripTrailingCkBoxDefault =
      checkBox(page, QStringLiteral("stripTrailingCkBoxDefault"), QStringLiteral("Remove Trailing Spaces"));

  auto* positional = new QHBoxLayout;
  positional->setSpacing(6);
  positional->addWidget(label(page, QStringLiteral("Remove"), m_stripNumberOfCharsDefault));
  positional->addWidget(m_stripNumberOfCharsDefault);
  positional->addWidget(
      label(page, QStringLiteral("characters starting at position"), m_stripStartPosnDefault));
  positional->addWidget(m_stripStartPosnDefault);
  positional->addStretch(1);

  auto* grid = tabGrid(page);
  grid->addWidget(label(page, QStringLiteral("Characters to remove:"), m_stripFieldDefault), 0, 0);
  grid->addWidget(m_stripFieldDefault, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("- or -"), page), 1, 0, Qt::AlignHCenter);
  grid->addLayout(positional, 2, 0, 1, 2);
  grid->addLayout(
      row({m_stripUseExtensionCkDefault, m_stripLeadingCkBoxDefault, m_stripTrailingCkBoxDefault}), 3, 0, 1,
      2);
  grid->setRowStretch(4, 1);
  return page;
}

QWidget* PreferencesWindow::buildChangeCaseTab()
{
  auto* page = new QWidget;
  m_nameCaseDefault = casePopup(page, QStringLiteral("nameCaseDefault"),
                                {QStringLiteral("all lower case"), QStringLiteral("ALL UPPER CASE"),
                                 QStringLiteral("Title Caps"), QStringLiteral("Initial caps")});
  m_nameCaseDefault->setCurrentIndex(4);
  m_extensionCaseDefault = casePopup(
      page, QStringLiteral("extensionCaseDefault"),
      {QStringLiteral("all lower case"), QStringLiteral("ALL UPPER CASE"), QStringLiteral("Initial caps")});
  m_extensionCaseDefault->setCurrentIndex(2);
  m_caseLeadingSpacesDefault =
      checkBox(page, QStringLiteral("caseLeadingSpacesDefault"), QStringLiteral("Remove Leading Spaces"));
  m_caseTrailingSpacesDefault =
      checkBox(page, QStringLiteral("caseTrailingSpacesDefault"), QStringLiteral("Remove Trailing Spaces"));

  auto* grid = tabGrid(page);
  grid->addWidget(label(page, QStringLiteral("Change file name to:"), m_nameCaseDefault), 0, 0);
  grid->addWidget(m_nameCaseDefault, 0, 1, Qt::AlignLeft);
  grid->addWidget(label(page, QStringLiteral("Change file extension to:"), m_extensionCaseDefault), 1, 0);
  grid->addWidget(m_extensionCaseDefault, 1, 1, Qt::AlignLeft);
  grid->addLayout(row({m_caseLeadingSpacesDefault, m_caseTrailingSpacesDefault}), 2, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(3, 1);
  return page;
}

QWidget* PreferencesWindow::buildNumberTab()
{
  auto* page = new QWidget;
  m_startNumFieldDefault = digitsField(page, QStringLiteral("startNumFieldDefault"), 4);
  m_startNumFieldDefault->setText(QStringLiteral("1"));
  m_incrementNumFieldDefault = digitsField(page, QStringLiteral("incrementNumFieldDefault"), 4);
  m_incrementNumFieldDefault->setText(QStringLiteral("1"));
  m_preceedFieldDefault = textField(page, QStringLiteral("preceedFieldDefault"));
  m_preceedFieldDefault->setText(QStringLiteral(" "));
  m_preceedFieldDefault->setFixedWidth(
      m_preceedFieldDefault->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16);
  m_digitsMenuDefault =
      popup(page, QStringLiteral("digitsMenuDefault"),
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
  m_placementMenuDefault = popup(page, QStringLiteral("placementMenuDefault"),
                                 {QStringLiteral("After file name"), QStringLiteral("Before file name")});
  m_placementMenuDefault->setAccessibleName(QStringLiteral("Number placement"));
  m_removeFirstMenuDefault = popup(page, QStringLiteral("removeFirstMenuDefault"),
                                   {QStringLiteral("Add numbers to name"),
                                    QStringLiteral("Remove numbers first"), QStringLiteral("Replace name")});
  m_removeFirstMenuDefault->setAccessibleName(QStringLiteral("Numbers already in the name"));
  m_numberUseExtensionsCkDefault =
      checkBox(page, QStringLiteral("numberUseExtensionsCkDefault"), QStringLiteral("Keep extensions"));
  m_startOverCkDefault =
      checkBox(page, QStringLiteral("startOverCkDefault"), QStringLiteral("Start over in Folders"));
  m_numberLeadingSpacesCkDefault =
      checkBox(page, QStringLiteral("numberLeadingSpacesCkDefault"), QStringLiteral("Remove Leading Spaces"));
  m_numberTrailingSpacesCkDefault = checkBox(page, QStringLiteral("numberTrailingSpacesCkDefault"),
                                             QStringLiteral("Remove Trailing Spaces"));

  auto* grid = tabGrid(page);
  grid->addWidget(label(page, QStringLiteral("Number files beginning with:"), m_startNumFieldDefault), 0, 0);
  grid->addWidget(m_startNumFieldDefault, 0, 1);
  grid->addWidget(label(page, QStringLiteral("Increment numbering by:"), m_incrementNumFieldDefault), 1, 0);
  grid->addWidget(m_incrementNumFieldDefault, 1, 1);
  grid->addWidget(label(page, QStringLiteral("Separate numbers with:"), m_preceedFieldDefault), 2, 0);
  grid->addWidget(m_preceedFieldDefault, 2, 1);
  grid->addWidget(label(page, QStringLiteral("Number of digits"), m_digitsMenuDefault), 3, 0);
  grid->addWidget(m_digitsMenuDefault, 3, 1, Qt::AlignLeft);
  grid->addWidget(m_placementMenuDefault, 0, 3, Qt::AlignLeft);
  grid->addWidget(m_removeFirstMenuDefault, 1, 3, Qt::AlignLeft);
  grid->addWidget(m_numberUseExtensionsCkDefault, 2, 3);
  grid->addWidget(m_startOverCkDefault, 3, 3);
  grid->addLayout(row({m_numberLeadingSpacesCkDefault, m_numberTrailingSpacesCkDefault}), 4, 0, 1, 4);
  grid->setColumnStretch(2, 1);
  grid->setRowStretch(5, 1);
  return page;
}

void PreferencesWindow::openingStep()
{
  // The order matters: each control's change handler runs as it is set, and the digits popup
  // must come after the two number texts so that it ends on the record's row.
  const RenameSettings& s = m_preferences.settings;
  m_useRecentCheckbox->setChecked(s.useMostRecent);
  setRow(m_folderPopupDefault, s.renameOptionsPref);

  m_oldTextDefault->setText(s.oldTextPref);
  m_newTextDefault->setText(s.newTextPref);
  setRow(m_replaceOptionsDefault, s.replaceOptionPref);
  m_replaceLeadingCkBoxDefault->setChecked(s.replaceLeadingPref);
  m_replaceTrailingCkBoxDefault->setChecked(s.replaceTrailingPref);
  m_replaceRegexCkDefault->setChecked(s.replaceRegexPref);

  m_addBeforeFieldDefault->setText(s.addBeforePref);
  m_addAfterFieldDefault->setText(s.addAfterPref);
  m_suffixUseExtensionCkDefault->setChecked(s.suffixUseExtensionPref);
  m_prefixLeadingCkBoxDefault->setChecked(s.prefixLeadingPref);
  m_prefixTrailingCkBoxDefault->setChecked(s.prefixTrailingPref);

  m_removeFieldDefault->setText(s.removeFieldPref);
  setRow(m_removeOptionsDefault, s.removeOptionPref);
  m_removeLeadingCkBoxDefault->setChecked(s.removeLeadingPref);
  m_removeTrailingCkBoxDefault->setChecked(s.removeTrailingPref);
  m_removeRegexCkDefault->setChecked(s.removeRegexPref);

  m_stripFieldDefault->setText(s.stripFieldPref);
  m_stripNumberOfCharsDefault->setText(s.stripLengthPref);
  m_stripStartPosnDefault->setText(s.stripStartPref);
  m_stripUseExtensionCkDefault->setChecked(s.stripKeepExtensionsPref);
  m_stripLeadingCkBoxDefault->setChecked(s.stripLeadingSpacesPref);
  m_stripTrailingCkBoxDefault->setChecked(s.stripTrailingSpacesPref);

  setRow(m_nameCaseDefault, s.nameCasePref);
  setRow(m_extensionCaseDefault, s.extensionCasePref);
  m_caseLeadingSpacesDefault->setChecked(s.caseLeadingSpacesPref);
  m_caseTrailingSpacesDefault->setChecked(s.caseTrailingSpacesPref);

  m_startNumFieldDefault->setText(s.startNumPref);
  m_incrementNumFieldDefault->setText(s.incrementNumPref);
  m_preceedFieldDefault->setText(s.preceedFieldPref);
  setRow(m_digitsMenuDefault, s.digitsMenuPref);
  setRow(m_placementMenuDefault, s.placementPref);
  setRow(m_removeFirstMenuDefault, s.removeNumbersFirstPref);
  m_numberUseExtensionsCkDefault->setChecked(s.numberUseExtensionsPref);
  m_startOverCkDefault->setChecked(s.startOverPref);
  m_numberLeadingSpacesCkDefault->setChecked(s.numberLeadingSpacesPref);
  m_numberTrailingSpacesCkDefault->setChecked(s.numberTrailingSpacesPref);

  setRow(m_defaultTabMenu, s.defaultTab);
  const int shownBefore = m_functionTab->currentIndex();
  m_functionTab->setCurrentIndex(m_defaultTabMenu->currentIndex());
  // The panel opens with the focus in its tab's first control, also when that tab was already on show.
  if (m_functionTab->currentIndex() == shownBefore)
    functionTab_Change();

  m_check4UpdatesCheckbox->setChecked(m_preferences.nextVersionCheckTime != QLatin1String("0"));
}

void PreferencesWindow::useRecentCheckbox_Action()
{
  const bool editable = !m_useRecentCheckbox->isChecked();
  m_defaultLabel->setEnabled(editable);
  m_defaultTabMenu->setEnabled(editable);
  m_functionTab->setEnabled(editable);
  m_folderPopupDefault->setEnabled(editable);
}

void PreferencesWindow::functionTab_Change()
{
  QWidget* const firstControls[] = {m_oldTextDefault,    m_addBeforeFieldDefault, m_removeFieldDefault,
                                    m_stripFieldDefault, m_nameCaseDefault,       m_startNumFieldDefault};
  const int tab = m_functionTab->currentIndex();
  if (tab < 0 || tab >= static_cast<int>(std::size(firstControls)))
    return;
  firstControls[tab]->setFocus(Qt::TabFocusReason);
  if (tab == numberTab)
    m_startNumFieldDefault->selectAll();
}

void PreferencesWindow::folderPopupDefault_Change()
{
  if (m_functionTab->currentIndex() != numberTab)
    return;
  m_startOverCkDefault->setEnabled(m_folderPopupDefault->currentIndex() > 0);
}

void PreferencesWindow::caseMenu_Change(QComboBox* menu)
{
  if (menu->currentIndex() == caseSeparatorRow)
    menu->setCurrentIndex(0);
}

void PreferencesWindow::numberField_TextChange(QLineEdit* changed, QLineEdit* other)
{
  // The main window's rule: the popup grows to fit the longer number, never shrinks, and beyond
  // its last row (a five-digit number from the record) stays on the last row.
  if (const auto row = autoDigitsRow(changed->text(), other->text(), m_digitsMenuDefault->currentIndex()))
    m_digitsMenuDefault->setCurrentIndex(int(*row));
}

bool PreferencesWindow::eventFilter(QObject* watched, QEvent* event)
{
  if (watched == m_check4UpdatesCheckbox && event->type() == QEvent::MouseButtonPress) {
    m_check4UpdatesChanged = true;
  } else if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // The two ways of stripping exclude each other: typing into one empties the other. Moving on
    // from a position field with Tab does not count as typing.
    if (!isModifierKey(key)) {
      if (watched == m_stripFieldDefault) {
        m_stripNumberOfCharsDefault->clear();
        m_stripStartPosnDefault->clear();
      } else if ((watched == m_stripNumberOfCharsDefault || watched == m_stripStartPosnDefault) &&
                 key != Qt::Key_Tab && key != Qt::Key_Backtab) {
        m_stripFieldDefault->clear();
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void PreferencesWindow::PrefOKButton_Action()
{
  RenameSettings& s = m_preferences.settings;
  s.useMostRecent = m_useRecentCheckbox->isChecked();
  s.renameOptionsPref = m_folderPopupDefault->currentIndex();

  s.oldTextPref = m_oldTextDefault->text();
  s.newTextPref = m_newTextDefault->text();
  s.replaceOptionPref = m_replaceOptionsDefault->currentIndex();
  s.replaceLeadingPref = m_replaceLeadingCkBoxDefault->isChecked();
  s.replaceTrailingPref = m_replaceTrailingCkBoxDefault->isChecked();
  s.replaceRegexPref = m_replaceRegexCkDefault->isChecked();

  s.addBeforePref = m_addBeforeFieldDefault->text();
  s.addAfterPref = m_addAfterFieldDefault->text();
  s.suffixUseExtensionPref = m_suffixUseExtensionCkDefault->isChecked();
  s.prefixLeadingPref = m_prefixLeadingCkBoxDefault->isChecked();
  s.prefixTrailingPref = m_prefixTrailingCkBoxDefault->isChecked();

  s.removeFieldPref = m_removeFieldDefault->text();
  s.removeOptionPref = m_removeOptionsDefault->currentIndex();
  s.removeLeadingPref = m_removeLeadingCkBoxDefault->isChecked();
  s.removeTrailingPref = m_removeTrailingCkBoxDefault->isChecked();
  s.removeRegexPref = m_removeRegexCkDefault->isChecked();

  s.stripFieldPref = m_stripFieldDefault->text();
  s.stripLengthPref = m_stripNumberOfCharsDefault->text();
  s.stripStartPref = m_stripStartPosnDefault->text();
  s.stripKeepExtensionsPref = m_stripUseExtensionCkDefault->isChecked();
  s.stripLeadingSpacesPref = m_stripLeadingCkBoxDefault->isChecked();
  s.stripTrailingSpacesPref = m_stripTrailingCkBoxDefault->isChecked();

  s.nameCasePref = m_nameCaseDefault->currentIndex();
  s.extensionCasePref = m_extensionCaseDefault->currentIndex();
  s.caseLeadingSpacesPref = m_caseLeadingSpacesDefault->isChecked();
  s.caseTrailingSpacesPref = m_caseTrailingSpacesDefault->isChecked();

  s.startNumPref = m_startNumFieldDefault->text();
  s.incrementNumPref = m_incrementNumFieldDefault->text();
  s.preceedFieldPref = m_preceedFieldDefault->text();
  s.digitsMenuPref = m_digitsMenuDefault->currentIndex();
  s.placementPref = m_placementMenuDefault->currentIndex();
  s.removeNumbersFirstPref = m_removeFirstMenuDefault->currentIndex();
  s.numberUseExtensionsPref = m_numberUseExtensionsCkDefault->isChecked();
  s.startOverPref = m_startOverCkDefault->isChecked();
  s.numberLeadingSpacesPref = m_numberLeadingSpacesCkDefault->isChecked();
  s.numberTrailingSpacesPref = m_numberTrailingSpacesCkDefault->isChecked();

  s.defaultTab = m_defaultTabMenu->currentIndex();

  if (m_check4UpdatesChanged) {
    m_preferences.nextVersionCheckTime =
        m_check4UpdatesCheckbox->isChecked() ? shortDateText(QDate::currentDate()) : QStringLiteral("0");
  }
  accept();
}

} // namespace qf
