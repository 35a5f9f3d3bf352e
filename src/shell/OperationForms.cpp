// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/OperationForms.h"

#include "rename/NumberRules.h"
#include "shell/ControlNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>

#include <algorithm>
#include <map>
#include <string_view>

namespace qf {

namespace {

using S = RenameSettings;
using K = ControlKind;

constexpr int caseSeparatorRow = 1;

// A popup whose rows are the command line's words for them (the digit counts).
QStringList wordsOf(std::string_view field)
{
  QStringList rows;
  for (const std::string_view word : findPopup(field)->words)
    rows << QString::fromLatin1(word.data(), qsizetype(word.size()));
  return rows;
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

// The two ways of stripping exclude each other: typing into the character set empties the
// positions, typing into a position empties the set. Moving on from a position with Tab is no
// typing; from the set it is, as it always was.
class StripKeyRule : public QObject {
public:
  StripKeyRule(QLineEdit* set, QLineEdit* count, QLineEdit* start)
      : QObject(set), m_set(set), m_count(count), m_start(start)
  {
    for (QLineEdit* field : {set, count, start})
      field->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() != QEvent::KeyPress)
      return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (isModifierKey(key))
      return false;
    if (watched == m_set) {
      m_count->clear();
      m_start->clear();
    } else if (key != Qt::Key_Tab && key != Qt::Key_Backtab) {
      m_set->clear();
    }
    return false;
  }

private:
  QLineEdit* m_set;
  QLineEdit* m_count;
  QLineEdit* m_start;
};

void stripRules(const OperationPage& page)
{
  new StripKeyRule(page.control<QLineEdit>(controlName::stripField),
                   page.control<QLineEdit>(controlName::stripNumberOfChars),
                   page.control<QLineEdit>(controlName::stripStartPosn));
}

// "Number of digits" grows to fit the longer of the two numbers as they are typed, never shrinks.
void numberRules(const OperationPage& page)
{
  auto* start = page.control<QLineEdit>(controlName::startNumField);
  auto* step = page.control<QLineEdit>(controlName::incrementNumField);
  auto* digits = page.control<QComboBox>(controlName::digitsMenu);
  const auto follow = [digits](QLineEdit* changed, QLineEdit* other) {
    return [digits, changed, other] {
      if (const auto row = autoDigitsRow(changed->text(), other->text(), digits->currentIndex()))
        digits->setCurrentIndex(int(*row));
    };
  };
  QObject::connect(start, &QLineEdit::textChanged, digits, follow(start, step));
  QObject::connect(step, &QLineEdit::textChanged, digits, follow(step, start));
}

QWidget* makeControl(const ControlForm& c, FormUse use, QWidget* page)
{
  const bool window = use == FormUse::Window;
  QWidget* control = nullptr;
  switch (c.kind) {
  case K::Text:
  case K::Digits: {
    auto* field = new QLineEdit(c.builtText, page);
    if (c.kind == K::Digits) {
      const int digits = window ? c.digits : c.defaultsDigits;
      field->setValidator(new QRegularExpressionValidator(
          QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), field));
      // The dialog shows a longer number from the record as it is; the window takes no more.
      if (window)
        field->setMaxLength(digits);
    }
    control = field;
    break;
  }
  case K::Popup:
  case K::CasePopup: {
    auto* menu = new QComboBox(page);
    menu->addItems(!window && !c.defaultsRows.isEmpty() ? c.defaultsRows : c.rows);
    if (c.kind == K::CasePopup) {
      // The separator keeps the rows where the record's numbers put them.
      menu->insertSeparator(caseSeparatorRow);
      QObject::connect(menu, &QComboBox::currentIndexChanged, menu, [menu](int row) {
        if (row == caseSeparatorRow)
          menu->setCurrentIndex(0);
      });
    }
    menu->setCurrentIndex(c.builtRow);
    menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    menu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    control = menu;
    break;
  }
  case K::CheckBox: {
    auto* box = new QCheckBox(c.caption, page);
    box->setChecked(!c.builtUnticked);
    control = box;
    break;
  }
  case K::Note:
    control = new QLabel(c.caption, page);
    break;
  }
  control->setObjectName(QLatin1String(window ? c.name : c.defaultsName));
  if (c.width > 0)
    control->setFixedWidth(c.width);
  if (!c.accessibleName.isEmpty())
    control->setAccessibleName(c.accessibleName);
  if (!c.toolTip.isEmpty())
    control->setToolTip(c.toolTip);
  return control;
}

QString labelName(const ControlForm& c, FormUse use)
{
  if (use == FormUse::Window && c.labelName)
    return QLatin1String(c.labelName);
  return QLatin1String(use == FormUse::Window ? c.name : c.defaultsName) + QLatin1String("Label");
}

// Asked for when the forms are built, after the translation is installed.
QString leadingSpaces()
{
  return QCoreApplication::translate("qf::OperationForms", "Remove Leading Spaces");
}
QString regularExpression()
{
  return QCoreApplication::translate("qf::OperationForms", "Regular expression");
}
QString trailingSpaces()
{
  return QCoreApplication::translate("qf::OperationForms", "Remove Trailing Spaces");
}
QString keepExtensions()
{
  return QCoreApplication::translate("qf::OperationForms", "Keep extensions");
}

OperationForm replaceForm()
{
  return OperationForm{
      .tab = ReplaceTab,
      .pageName = "replaceTab",
      .taskItem = "TaskReplace",
      .actionName = controlName::replaceButton,
      .actionCaption = QCoreApplication::translate("qf::OperationForms", "Replace"),
      .quitName = controlName::cancelReplaceButton,
      .controls = {
          {.kind = K::Text,
           .name = controlName::oldText,
           .defaultsName = "oldTextDefault",
           .caption = QCoreApplication::translate("qf::OperationForms", "Text to replace:"),
           .captionAt = CaptionAt::LabelColumn,
           .field = &S::oldTextPref,
           .line = 0},
          {.kind = K::Text,
           .name = controlName::newText,
           .defaultsName = "newTextDefault",
           .caption = QCoreApplication::translate("qf::OperationForms", "Replacement text:"),
           .captionAt = CaptionAt::LabelColumn,
           .field = &S::newTextPref,
           .line = 1},
          {.kind = K::Popup,
           .name = controlName::replaceOptions,
           .defaultsName = "replaceOptionsDefault",
           .field = &S::replaceOptionPref,
           .line = 2,
           .rows = {QCoreApplication::translate("qf::OperationForms", "Replace First Occurrence"),
                    QCoreApplication::translate("qf::OperationForms", "Replace Last Occurrence"),
                    QCoreApplication::translate("qf::OperationForms", "Replace All Occurrences")},
           .accessibleName = QCoreApplication::translate("qf::OperationForms", "Occurrences to replace")},
          {.kind = K::CheckBox,
           .name = controlName::replaceRegexCk,
           .defaultsName = "replaceRegexCkDefault",
           .caption = regularExpression(),
           .field = &S::replaceRegexPref,
           .line = 2,
           .right = true,
           .builtUnticked = true},
          {.kind = K::CheckBox,
           .name = "stripLeadingCkBox",
           .defaultsName = "replaceLeadingCkBoxDefault",
           .caption = leadingSpaces(),
           .field = &S::replaceLeadingPref,
           .line = 3},
          {.kind = K::CheckBox,
           .name = "stripTrailingCkBox",
           .defaultsName = "replaceTrailingCkBoxDefault",
           .caption = trailingSpaces(),
           .field = &S::replaceTrailingPref,
           .line = 3},
      }};
}

OperationForm prefixSuffixForm()
{
  return OperationForm{
      .tab = PrefixSuffixTab,
      .pageName = "prefixSuffixTab",
      .taskItem = "TaskPrefixSuffix",
      .actionName = controlName::addButton,
      .actionCaption = QCoreApplication::translate("qf::OperationForms", "Add"),
      .quitName = controlName::cancelAddButton,
      .controls = {
          {.kind = K::Text,
           .name = controlName::addBeforeField,
           .defaultsName = "addBeforeFieldDefault",
           .caption = QCoreApplication::translate("qf::OperationForms", "Text to add before name:"),
           .captionAt = CaptionAt::LabelColumn,
           .field = &S::addBeforePref,
           .line = 0},
          {.kind = K::Text,
           .name = controlName::addAfterField,
           .defaultsName = "addAfterFieldDefault",
           .caption = QCoreApplication::translate("qf::OperationForms", "Text to add after name:"),
           .captionAt = CaptionAt::LabelColumn,
           .field = &S::addAfterPref,
           .line = 1},
          {.kind = K::CheckBox,
           .name = "suffixUseExtensionCk",
           .defaultsName = "suffixUseExtensionCkDefault",
           .caption = keepExtensions(),
           .field = &S::suffixUseExtensionPref,
           .line = 3,
           .right = true},
          {.kind = K::CheckBox,
           .name = "prefixLeadingCkBox",
           .defaultsName = "prefixLeadingCkBoxDefault",
           .caption = leadingSpaces(),
           .field = &S::prefixLeadingPref,
           .line = 3},
          {.kind = K::CheckBox,
           .name = "prefixTrailingCkBox",
           .defaultsName = "prefixTrailingCkBoxDefault",
           .caption = trailingSpaces(),
           .field = &S::prefixTrailingPref,
           .line = 3},
      }};
}

OperationForm removeForm()
{
  return OperationForm{
      .tab = RemoveTab,
      .pageName = "removeTab",
      .taskItem = "TaskRemove",
      .actionName = "removeButton",
      .actionCaption = QCoreApplication::translate("qf::OperationForms", "Remove"),
      .quitName = "cancelRemoveButton",
      .controls = {
          {.kind = K::Text,
           .name = controlName::removeField,
           .defaultsName = "removeFieldDefault",
           .caption = QCoreApplication::translate("qf::OperationForms", "Text to remove:"),
           .captionAt = CaptionAt::LabelColumn,
           .field = &S::removeFieldPref,
           .line = 0},
          {.kind = K::Popup,
           .name = controlName::removeOptions,
           .defaultsName = "removeOptionsDefault",
           .field = &S::removeOptionPref,
           .line = 1,
           .rows = {QCoreApplication::translate("qf::OperationForms", "Remove First Occurrence"),
                    QCoreApplication::translate("qf::OperationForms", "Remove Last Occurrence"),
                    QCoreApplication::translate("qf::OperationForms", "Remove All Occurrences")},
           .accessibleName = QCoreApplication::translate("qf::OperationForms", "Occurrences to remove")},
          {.kind = K::CheckBox,
           .name = controlName::removeRegexCk,
           .defaultsName = "removeRegexCkDefault",
           .caption = regularExpression(),
           .field = &S::removeRegexPref,
           .line = 2,
           .builtUnticked = true},
          {.kind = K::CheckBox,
           .name = "removeLeadingCkBox",
           .defaultsName = "removeLeadingCkBoxDefault",
           .caption = leadingSpaces(),
           .field = &S::removeLeadingPref,
           .line = 3},
          {.kind = K::CheckBox,
           .name = "removeTrailingCkBox",
           .defaultsName = "removeTrailingCkBoxDefault",
           .caption = trailingSpaces(),
           .field = &S::removeTrailingPref,
           .line = 3},
      }};
}

OperationForm stripForm()
{
  return OperationForm{
      .tab = StripTab,
      .pageName = "stripTab",
      .taskItem = "TaskStripCharacters",
      .actionName = "stripButton",
      .actionCaption = QCoreApplication::translate("qf::OperationForms", "Remove"),
      .quitName = "cancelStripButton",
      .controls =
          {
              {.kind = K::Text,
               .name = controlName::stripField,
               .defaultsName = "stripFieldDefault",
               .caption = QCoreApplication::translate("qf::OperationForms", "Characters to remove:"),
               .captionAt = CaptionAt::LabelColumn,
               .field = &S::stripFieldPref,
               .line = 0},
              {.kind = K::Note,
               .name = "stripOrLabel",
               .defaultsName = "stripOrLabelDefault",
               .caption = QCoreApplication::translate("qf::OperationForms", "- or -"),
               .line = 1},
              {.kind = K::Digits,
               .name = controlName::stripNumberOfChars,
               .defaultsName = "stripNumberOfCharsDefault",
               .caption = QCoreApplication::translate("qf::OperationForms", "Remove"),
               .captionAt = CaptionAt::Before,
               .field = &S::stripLengthPref,
               .line = 2,
               .digits = 3,
               .defaultsDigits = 3,
               .width = 44,
               .accessibleName =
                   QCoreApplication::translate("qf::OperationForms", "Number of characters to remove")},
              {.kind = K::Digits,
               .name = controlName::stripStartPosn,
               .defaultsName = "stripStartPosnDefault",
               .caption =
                   QCoreApplication::translate("qf::OperationForms", "characters starting at position"),
               .captionAt = CaptionAt::Before,
               .field = &S::stripStartPref,
               .line = 2,
               .digits = 3,
               .defaultsDigits = 3,
               .width = 44,
               .accessibleName = QCoreApplication::translate("qf::OperationForms", "Starting at position")},
              {.kind = K::CheckBox,
               .name = controlName::stripUseExtensionCk,
               .defaultsName = "stripUseExtensionCkDefault",
               .caption = keepExtensions(),
               .field = &S::stripKeepExtensionsPref,
               .line = 3,
               .right = true},
              {.kind = K::CheckBox,
               .name = controlName::stripLeadingSpaces,
               .defaultsName = "stripLeadingCkBoxDefault",
               .caption = leadingSpaces(),
               .field = &S::stripLeadingSpacesPref,
               .line = 3},
              {.kind = K::CheckBox,
               .name = controlName::stripTrailingSpaces,
               .defaultsName = "stripTrailingCkBoxDefault",
               .caption = trailingSpaces(),
               .field = &S::stripTrailingSpacesPref,
               .line = 3},
          },
      .rules = stripRules};
}

OperationForm changeCaseForm()
{
  return OperationForm{
      .tab = ChangeCaseTab,
      .pageName = "changeCaseTab",
      .taskItem = "TaskChangeCase",
      .actionName = "changeCaseButton",
      .actionCaption = QCoreApplication::translate("qf::OperationForms", "Change"),
      .quitName = "cancelChangeCaseButton",
      .controls = {
          {.kind = K::CasePopup,
           .name = controlName::nameCase,
           .defaultsName = "nameCaseDefault",
           .caption = QCoreApplication::translate("qf::OperationForms", "Change file name to:"),
           .captionAt = CaptionAt::LabelColumn,
           .field = &S::nameCasePref,
           .line = 0,
           .rows = {QCoreApplication::translate("qf::OperationForms", "No change"),
                    QCoreApplication::translate("qf::OperationForms", "all lower case"),
                    QCoreApplication::translate("qf::OperationForms", "ALL UPPER CASE"),
                    QCoreApplication::translate("qf::OperationForms", "Title Caps"),
                    QCoreApplication::translate("qf::OperationForms", "Initial caps")},
           .builtRow = 4},
          {.kind = K::CasePopup,
           .name = controlName::extensionCase,
           .defaultsName = "extensionCaseDefault",
           .caption = QCoreApplication::translate("qf::OperationForms", "Change file extension to:"),
           .captionAt = CaptionAt::LabelColumn,
           .field = &S::extensionCasePref,
           .line = 1,
           .rows = {QCoreApplication::translate("qf::OperationForms", "No change"),
                    QCoreApplication::translate("qf::OperationForms", "all lower case"),
                    QCoreApplication::translate("qf::OperationForms", "ALL UPPER CASE"),
                    QCoreApplication::translate("qf::OperationForms", "Initial caps")},
           .builtRow = 2},
          {.kind = K::CheckBox,
           .name = "caseLeadingSpaces",
           .defaultsName = "caseLeadingSpacesDefault",
           .caption = leadingSpaces(),
           .field = &S::caseLeadingSpacesPref,
           .line = 3},
          {.kind = K::CheckBox,
           .name = "caseTrailingSpaces",
           .defaultsName = "caseTrailingSpacesDefault",
           .caption = trailingSpaces(),
           .field = &S::caseTrailingSpacesPref,
           .line = 3},
      }};
}

OperationForm numberForm()
{
  return OperationForm{
      .tab = NumberTab,
      .pageName = "numberTab",
      .taskItem = "TaskNumber",
      .actionName = controlName::numberButton,
      .actionCaption = QCoreApplication::translate("qf::OperationForms", "Number"),
      .quitName = controlName::cancelNumberButton,
      .controls =
          {
              {.kind = K::Digits,
               .name = controlName::startNumField,
               .defaultsName = "startNumFieldDefault",
               .caption = QCoreApplication::translate("qf::OperationForms", "Number files beginning with:"),
               .captionAt = CaptionAt::LabelColumn,
               .field = &S::startNumPref,
               .line = 0,
               .digits = 5,
               .defaultsDigits = 4,
               .width = 60,
               .builtText = QStringLiteral("1"),
               .selectedWhenShown = true},
              {.kind = K::Digits,
               .name = controlName::incrementNumField,
               .defaultsName = "incrementNumFieldDefault",
               .caption = QCoreApplication::translate("qf::OperationForms", "Increment numbering by:"),
               .captionAt = CaptionAt::LabelColumn,
               .field = &S::incrementNumPref,
               .line = 1,
               .digits = 5,
               .defaultsDigits = 4,
               .width = 60,
               .builtText = QStringLiteral("1")},
              {.kind = K::Text,
               .name = controlName::preceedField,
               .defaultsName = "preceedFieldDefault",
               .caption = QCoreApplication::translate("qf::OperationForms", "Separate numbers with:"),
               .captionAt = CaptionAt::LabelColumn,
               .field = &S::preceedFieldPref,
               .line = 2,
               .builtText = QStringLiteral(" "),
               .labelName = controlName::textLabel},
              {.kind = K::Popup,
               .name = controlName::digitsMenu,
               .defaultsName = "digitsMenuDefault",
               .caption = QCoreApplication::translate("qf::OperationForms", "Number of digits"),
               .captionAt = CaptionAt::Before,
               .field = &S::digitsMenuPref,
               .line = 0,
               .right = true,
               .rows = wordsOf("digitsMenuPref")},
              {.kind = K::Popup,
               .name = controlName::placementMenu,
               .defaultsName = "placementMenuDefault",
               .field = &S::placementPref,
               .line = 1,
               .right = true,
               .rows = {QCoreApplication::translate("qf::OperationForms", "After file name"),
                        QCoreApplication::translate("qf::OperationForms", "Before file name")},
               .accessibleName = QCoreApplication::translate("qf::OperationForms", "Number placement")},
              {.kind = K::Popup,
               .name = controlName::removeFirstMenu,
               .defaultsName = "removeFirstMenuDefault",
               .field = &S::removeNumbersFirstPref,
               .line = 2,
               .rows = {QCoreApplication::translate("qf::OperationForms", "Add numbers to name"),
                        QCoreApplication::translate("qf::OperationForms", "Remove numbers first"),
                        QCoreApplication::translate("qf::OperationForms", "Replace entire name")},
               .defaultsRows = {QCoreApplication::translate("qf::OperationForms", "Add numbers to name"),
                                QCoreApplication::translate("qf::OperationForms", "Remove numbers first"),
                                QCoreApplication::translate("qf::OperationForms", "Replace name")},
               .accessibleName = QCoreApplication::translate("qf::OperationForms", "Numbering mode")},
              {.kind = K::CheckBox,
               .name = "numberUseExtensionsCk",
               .defaultsName = "numberUseExtensionsCkDefault",
               .caption = keepExtensions(),
               .field = &S::numberUseExtensionsPref,
               .line = 3,
               .right = true},
              {.kind = K::CheckBox,
               .name = controlName::startOverCk,
               .defaultsName = "startOverCkDefault",
               .caption = QCoreApplication::translate("qf::OperationForms", "Start over in Folders"),
               .field = &S::startOverPref,
               .line = 4,
               .right = true},
              {.kind = K::CheckBox,
               .name = "numberLeadingSpacesCk",
               .defaultsName = "numberLeadingSpacesCkDefault",
               .caption = leadingSpaces(),
               .field = &S::numberLeadingSpacesPref,
               .line = 3},
              {.kind = K::CheckBox,
               .name = "numberTrailingSpacesCk",
               .defaultsName = "numberTrailingSpacesCkDefault",
               .caption = trailingSpaces(),
               .field = &S::numberTrailingSpacesPref,
               .line = 3},
          },
      .rules = numberRules};
}

} // namespace

const std::array<OperationForm, operationCount>& operationForms()
{
  static const std::array<OperationForm, operationCount> forms = {
      replaceForm(), prefixSuffixForm(), removeForm(), stripForm(), changeCaseForm(), numberForm(),
  };
  return forms;
}

void showSetting(const ControlForm& c, QWidget* control, const RenameSettings& block)
{
  std::visit(
      [&](auto member) {
        using T = decltype(member);
        if constexpr (std::is_same_v<T, QString S::*>) {
          qobject_cast<QLineEdit*>(control)->setText(block.*member);
        } else if constexpr (std::is_same_v<T, qint64 S::*>) {
          // A row that names no row of the popup (a hand-edited file) shows the first row, as the
          // command line reads it.
          qobject_cast<QComboBox*>(control)->setCurrentIndex(int(findPopup(member)->shownRow(block.*member)));
        } else if constexpr (std::is_same_v<T, bool S::*>) {
          qobject_cast<QCheckBox*>(control)->setChecked(block.*member);
        }
      },
      c.field);
}

void takeSetting(const ControlForm& c, const QWidget* control, RenameSettings& block)
{
  std::visit(
      [&](auto member) {
        using T = decltype(member);
        if constexpr (std::is_same_v<T, QString S::*>)
          block.*member = qobject_cast<const QLineEdit*>(control)->text();
        else if constexpr (std::is_same_v<T, qint64 S::*>)
          block.*member = qobject_cast<const QComboBox*>(control)->currentIndex();
        else if constexpr (std::is_same_v<T, bool S::*>)
          block.*member = qobject_cast<const QCheckBox*>(control)->isChecked();
      },
      c.field);
}

OperationPage::OperationPage(const OperationForm& form, FormUse use) : m_form(&form)
{
  const bool window = use == FormUse::Window;
  m_page = new QWidget;
  m_page->setObjectName(QLatin1String(form.pageName) + QLatin1String(window ? "" : "Default"));
  m_grid = new QGridLayout(m_page);
  m_grid->setContentsMargins(12, 10, 12, 8);
  m_grid->setHorizontalSpacing(10);
  m_grid->setVerticalSpacing(6);
  m_grid->setColumnStretch(1, 1);

  struct Line {
    QHBoxLayout* box = nullptr;
    bool stretches = false;
    std::vector<std::pair<QLabel*, QWidget*>> right;
  };
  std::map<int, Line> lines;
  for (const ControlForm& c : form.controls) {
    QWidget* control = makeControl(c, use, m_page);
    m_controls.push_back(control);
    QLabel* caption = nullptr;
    if (c.captionAt != CaptionAt::None) {
      caption = new QLabel(c.caption, m_page);
      caption->setObjectName(labelName(c, use));
      caption->setBuddy(control);
    }

    Line& line = lines[c.line];
    if (!line.box) {
      line.box = new QHBoxLayout;
      line.box->setSpacing(c.kind == K::CheckBox ? 16 : 8);
      const bool besideButtons = window && c.line < sideColumnLines;
      const int lastColumn = besideButtons ? sideColumn - 1 : sideColumn;
      if (c.captionAt == CaptionAt::LabelColumn) {
        m_grid->addWidget(caption, c.line, 0);
        caption = nullptr;
        m_grid->addLayout(line.box, c.line, 1, 1, lastColumn);
      } else if (c.kind == K::CheckBox || c.captionAt == CaptionAt::Before) {
        m_grid->addLayout(line.box, c.line, 0, 1, lastColumn + 1);
      } else {
        m_grid->addLayout(line.box, c.line, 1, 1, lastColumn);
      }
    }
    Q_ASSERT_X(c.captionAt != CaptionAt::LabelColumn || !caption, c.name,
               "only the first control of a line has its caption in the label column");
    if (c.right) {
      line.right.emplace_back(caption, control);
      continue;
    }
    if (caption)
      line.box->addWidget(caption);
    const bool stretches = c.kind == K::Text && c.width == 0;
    line.box->addWidget(control, stretches ? 1 : 0);
    line.stretches = line.stretches || stretches;
  }

  int lastLine = 0;
  for (auto& [index, line] : lines) {
    if (!line.stretches)
      line.box->addStretch(1);
    for (const auto& [caption, control] : line.right) {
      if (caption)
        line.box->addWidget(caption);
      line.box->addWidget(control);
    }
    lastLine = index;
  }
  // A line left empty keeps a small gap, so the boxes at the foot stand where they do on every tab.
  for (int index = 0; index < lastLine; ++index)
    if (!lines.contains(index))
      m_grid->setRowMinimumHeight(index, 4);
  m_grid->setRowStretch(lastLine + 1, 1);

  if (form.rules)
    form.rules(*this);
}

QWidget* OperationPage::control(const char* name) const
{
  const std::string_view wanted(name);
  for (std::size_t i = 0; i < m_controls.size(); ++i)
    if (wanted == m_form->controls[i].name)
      return m_controls[i];
  return nullptr;
}

QWidget* OperationPage::controlShowing(std::string_view field) const
{
  const SettingsField* named = findSettingsField(field);
  if (!named)
    return nullptr;
  return controlShowing(std::visit([](auto member) { return SettingsMember(member); }, named->member));
}

QWidget* OperationPage::controlShowing(const SettingsMember& field) const
{
  for (std::size_t i = 0; i < m_controls.size(); ++i)
    if (m_form->controls[i].isBound() && m_form->controls[i].field == field)
      return m_controls[i];
  return nullptr;
}

QWidget* OperationPage::firstControl() const
{
  for (std::size_t i = 0; i < m_controls.size(); ++i)
    if (m_form->controls[i].kind != K::Note)
      return m_controls[i];
  return nullptr;
}

OperationPages::OperationPages(QTabWidget* tabs, FormUse use)
{
  m_pages.reserve(operationCount);
  for (const OperationForm& form : operationForms()) {
    m_pages.emplace_back(form, use);
    tabs->addTab(m_pages.back().page(), form.caption());
  }
}

void OperationPages::show(const RenameSettings& block) const
{
  for (const OperationPage& page : m_pages)
    for (std::size_t i = 0; i < page.controls().size(); ++i)
      showSetting(page.form().controls[i], page.controls()[i], block);
}

void OperationPages::take(RenameSettings& block) const
{
  for (const OperationPage& page : m_pages)
    for (std::size_t i = 0; i < page.controls().size(); ++i)
      takeSetting(page.form().controls[i], page.controls()[i], block);
}

void OperationPages::onChange(QObject* context,
                              const std::function<void(const ControlForm&, QWidget*)>& changed) const
{
  for (const OperationPage& page : m_pages) {
    for (std::size_t i = 0; i < page.controls().size(); ++i) {
      const ControlForm& c = page.form().controls[i];
      QWidget* control = page.controls()[i];
      if (!c.isBound())
        continue;
      const auto report = [&c, control, changed] { changed(c, control); };
      if (auto* field = qobject_cast<QLineEdit*>(control))
        QObject::connect(field, &QLineEdit::textChanged, context, report);
      else if (auto* menu = qobject_cast<QComboBox*>(control))
        QObject::connect(menu, &QComboBox::currentIndexChanged, context, report);
      else if (auto* box = qobject_cast<QCheckBox*>(control))
        QObject::connect(box, &QCheckBox::toggled, context, report);
    }
  }
}

void OperationPages::focusFirstControl(int tab, Qt::FocusReason reason) const
{
  if (tab < 0 || tab >= count())
    return;
  const OperationPage& page = m_pages[std::size_t(tab)];
  QWidget* first = page.firstControl();
  if (!first)
    return;
  first->setFocus(reason);
  const ControlForm& form = page.form().controls[std::size_t(
      std::find(page.controls().begin(), page.controls().end(), first) - page.controls().begin())];
  if (auto* field = qobject_cast<QLineEdit*>(first); field && form.selectedWhenShown)
    field->selectAll();
}

} // namespace qf
