// SPDX-License-Identifier: GPL-3.0-or-later
// The operations' forms: each tab's controls as data, and the rules between them.
// OperationPageBuilder.cpp makes the pages from these.
#include "shell/OperationForms.h"

#include "rename/NumberRules.h"
#include "shell/ControlNames.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <string_view>

namespace qf {

namespace {

using S = RenameSettings;
using K = ControlKind;

// A popup whose rows are the command line's words for them (the digit counts).
QStringList wordsOf(std::string_view field)
{
  // Row i of the popup is word i of the popup named by the field, in the same order, converted as
  // Latin-1.
  QStringList rows;
  for (const std::string_view word : findPopup(field)->words)
    rows << QString::fromLatin1(word.data(), qsizetype(word.size()));
  return rows;
}

// Keys that change nothing by themselves. Letting them pass keeps Shift, pressed to type a
// capital, from clearing the other fields.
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
  // The rule is parented to the character-set field, so it is deleted with that field. It watches
  // all three fields.
  StripKeyRule(QLineEdit* set, QLineEdit* count, QLineEdit* start)
      : QObject(set), m_set(set), m_count(count), m_start(start)
  {
    for (QLineEdit* field : {set, count, start})
      field->installEventFilter(this);
  }

protected:
  // Every event is passed on (the filter always returns false). The rule only clears the other
  // fields and never swallows a key, and it clears them before the field handles the key. With "3"
  // and "5" in the positions, typing "a" into the set empties both and then inserts "a".
  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() != QEvent::KeyPress)
      return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (isModifierKey(key))
      return false;
    // Any key that is not a modifier counts, including Tab and the arrow keys.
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

// Finds the three strip fields by their control names on the built page. Nothing keeps the
// returned pointer, because the set field owns the rule.
void stripRules(const OperationPage& page)
{
  new StripKeyRule(page.control<QLineEdit>(controlName::stripField),
                   page.control<QLineEdit>(controlName::stripNumberOfChars),
                   page.control<QLineEdit>(controlName::stripStartPosn));
}

// "Number of digits" grows to fit the longer of the two numbers as they are typed, never shrinks.
void numberRules(const OperationPage& page)
{
  // autoDigitsRow receives the edited text, the other field's text and the current row. The popup
  // moves only when it returns a row.
  auto* start = page.control<QLineEdit>(controlName::startNumField);
  auto* step = page.control<QLineEdit>(controlName::incrementNumField);
  auto* digits = page.control<QComboBox>(controlName::digitsMenu);
  // Builds one handler per direction, so the edited field is always the first argument.
  const auto follow = [digits](QLineEdit* changed, QLineEdit* other) {
    return [digits, changed, other] {
      if (const auto row = autoDigitsRow(changed->text(), other->text(), digits->currentIndex()))
        digits->setCurrentIndex(int(*row));
    };
  };
  // The popup is the connection's context, so both connections end when the popup is destroyed.
  QObject::connect(start, &QLineEdit::textChanged, digits, follow(start, step));
  QObject::connect(step, &QLineEdit::textChanged, digits, follow(step, start));
}
// Asked for when the forms are built, after the translation is installed.
QString leadingSpaces()
{
  // Shared by several tabs, so one translation of the text serves all of them. Each call
  // translates again in the "qf::OperationForms" context.
  return QCoreApplication::translate("qf::OperationForms", "Remove Leading Spaces");
}
// The caption of the regular-expression boxes on the Replace and Remove tabs.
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
  // Designated initializers must follow the declaration order of OperationForm's members, or the
  // code does not compile. Members left out take their default values.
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
  // This form, like the Replace and Number forms, names its action and cancel buttons through
  // controlName constants.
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
  // The button names are written as literals here, so any lookup of these buttons must use the
  // same strings.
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
  // The only form besides Number with a rules hook. It runs stripRules on the built page.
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

// The two popups have different rows. The extension popup has no "Title Caps", so row 3 is
// "Initial caps" there but "Title Caps" for the name. builtRow 4 and 2 pick "Initial caps" and
// "ALL UPPER CASE".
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

// Start and increment are built as "1", and the separator as a single space. The digits popup
// takes its rows from the command line's words, and numberRules ties it to the two number fields.
OperationForm numberForm()
{
  // The numbering-mode popup gives a different text in defaultsRows for the third row ("Replace
  // name"). The rows line up by position.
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

// Three captions in a fixed order, translated in the "qf::FolderScope" context at each call.
QStringList folderScopeCaptions()
{
  return {QCoreApplication::translate("qf::FolderScope", "Rename listed items only"),
          QCoreApplication::translate("qf::FolderScope", "Rename items, folders and folder contents"),
          QCoreApplication::translate("qf::FolderScope", "Rename items and contents but not folders")};
}

// A function-local static is built once, on the first call. The captions are translated then, and
// later calls return the same texts.
const std::array<OperationForm, operationCount>& operationForms()
{
  // The order here is the order of the Task menu items. The list must give operationCount forms;
  // more would not compile.
  static const std::array<OperationForm, operationCount> forms = {
      replaceForm(), prefixSuffixForm(), removeForm(), stripForm(), changeCaseForm(), numberForm(),
  };
  // Returns a reference to the static array, which lives until the program ends.
  return forms;
}

} // namespace qf
