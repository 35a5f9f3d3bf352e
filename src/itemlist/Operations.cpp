// SPDX-License-Identifier: GPL-3.0-or-later
#include "itemlist/Operations.h"

#include "rename/ChangeCase.h"
#include "rename/NumberRules.h"

#include <QCoreApplication>

#include <algorithm>

namespace qf {

namespace {

// Which strip runs is decided from the settings on each call, so changing the character field
// between two refreshes switches the kind of strip.
void runStrip(Renamer& renamer, ItemList& items, NameSink& sink)
{
  // An empty character field means the positional strip.
  if (renamer.settings().stripFieldPref.isEmpty())
    renamer.stripByPosition(items, sink);
  else
    renamer.stripCharacterSet(items, sink);
}

// This makes the same test as runStrip, so the common walk strips just as the tab's own pass
// would; if only one of the two tests changed, the walk and the button would disagree.
Renamer::Operation stripOperation(const Renamer& renamer)
{
  return renamer.settings().stripFieldPref.isEmpty() ? renamer.byPositionOperation()
                                                     : renamer.characterSetOperation();
}

// Number's row has no operation for the common walk, so this function is the only place its names
// are made.
void runNumber(Renamer& renamer, ItemList& items, NameSink& sink)
{
  // Every top-level run counts from the start field, however often the preview is refreshed.
  const RenameSettings& s = renamer.settings();
  renamer.resetGlobalNumber();
  renamer.doNumber(items, s.startOverPref, s.removeNumbersFirstPref, sink);
}

using W = std::string_view;

// These are the rows of both occurrence popups, Replace's and Remove's; the assert ties their
// count to lastOccurrence, so an occurrence value added without a word stops the build.
constexpr W occurrenceWords[] = {"first", "last", "all"};
static_assert(std::size(occurrenceWords) == lastOccurrence + 1);

constexpr W replaceFields[] = {"oldTextPref",      "newTextPref",        "replaceOptionPref",
                               "replaceRegexPref", "replaceLeadingPref", "replaceTrailingPref"};
// The field named here must also be among replaceFields and be a settings field holding a qint64,
// since readPopupsAsShown looks it up and reads it as one.
constexpr SettingsPopup replacePopups[] = {{"replaceOptionPref", occurrenceWords}};

// Prefix/Suffix has no popup, so its row in the table leaves popups empty.
constexpr W prefixSuffixFields[] = {"addBeforePref", "addAfterPref", "suffixUseExtensionPref",
                                    "prefixLeadingPref", "prefixTrailingPref"};

constexpr W removeFields[] = {"removeFieldPref", "removeOptionPref", "removeRegexPref", "removeLeadingPref",
                              "removeTrailingPref"};
constexpr SettingsPopup removePopups[] = {{"removeOptionPref", occurrenceWords}};

constexpr W stripFields[] = {"stripFieldPref",          "stripLengthPref",        "stripStartPref",
                             "stripKeepExtensionsPref", "stripLeadingSpacesPref", "stripTrailingSpacesPref"};

// The case popups keep row 1 for their separator, which no word names.
constexpr W nameCaseWords[] = {"none", "", "lower", "upper", "title", "initial"};
// The extension popup has no title-caps row, so it has one word fewer than the name popup.
constexpr W extensionCaseWords[] = {"none", "", "lower", "upper", "initial"};
// Each word is pinned to its enum value, so reordering either the enum or the words breaks the
// build instead of quietly mapping a word to the wrong case.
static_assert(nameCaseWords[NameNoChange] == "none" && nameCaseWords[NameLower] == "lower" &&
              nameCaseWords[NameUpper] == "upper" && nameCaseWords[NameTitleCaps] == "title" &&
              nameCaseWords[NameInitialCaps] == "initial" && std::size(nameCaseWords) == NameInitialCaps + 1);
static_assert(extensionCaseWords[ExtensionNoChange] == "none" &&
              extensionCaseWords[ExtensionLower] == "lower" &&
              extensionCaseWords[ExtensionUpper] == "upper" &&
              extensionCaseWords[ExtensionInitialCaps] == "initial" &&
              std::size(extensionCaseWords) == ExtensionInitialCaps + 1);
constexpr W changeCaseFields[] = {"nameCasePref", "extensionCasePref", "caseLeadingSpacesPref",
                                  "caseTrailingSpacesPref"};
// Through shownRow, a stored value of 1 shows as row 0, "none", so a file that holds the
// separator's row changes no case.
constexpr qint64 caseSeparatorRow = 1;
constexpr SettingsPopup changeCasePopups[] = {{"nameCasePref", nameCaseWords, caseSeparatorRow},
                                              {"extensionCasePref", extensionCaseWords, caseSeparatorRow}};

// Row r of "Number of digits" means r + 1 digits, as --digits takes it.
constexpr W digitsWords[] = {"1", "2", "3", "4"};
// For example, rowOf("3") gives row 2, which means three digits.
static_assert(std::size(digitsWords) == digitsRowCount);
// Row 0 has no word, and rowOf refuses the empty word, so rowOf never returns 0 for this popup.
constexpr W placementWords[] = {"", "before"};
static_assert(std::size(placementWords) == NumberBeforeName + 1);
// As with placement, the first row has no word, so only the other two rows can be named.
constexpr W numberModeWords[] = {"", "remove-numbers", "replace-name"};
static_assert(numberModeWords[NumberRemoveNumbersFirst] == "remove-numbers" &&
              numberModeWords[NumberReplaceName] == "replace-name" &&
              std::size(numberModeWords) == NumberReplaceName + 1);
constexpr W numberFields[] = {"startNumPref",
                              "incrementNumPref",
                              "preceedFieldPref",
                              "digitsMenuPref",
                              "placementPref",
                              "removeNumbersFirstPref",
                              "numberUseExtensionsPref",
                              "startOverPref",
                              "numberLeadingSpacesPref",
                              "numberTrailingSpacesPref"};
constexpr SettingsPopup numberPopups[] = {{"digitsMenuPref", digitsWords},
                                          {"placementPref", placementWords},
                                          {"removeNumbersFirstPref", numberModeWords}};

// This list is indexed by tab value both for cliName and for defaultTabPopup's rows, so its order
// must follow OperationTab.
constexpr W tabWords[] = {"replace", "prefix-suffix", "remove", "strip", "case", "number"};
// Folder scopes are named by their digits; the assert keeps the count equal to lastFolderScope +
// 1.
constexpr W scopeWords[] = {"0", "1", "2"};
static_assert(std::size(scopeWords) == lastFolderScope + 1);

} // namespace

// Members left out of a row keep their defaults, so Number's operation stays nullptr and the tabs
// without popups, patterns or extension fields keep empty spans, empty views or null pointers.
constexpr std::array<OperationInfo, operationCount> operations = {{
    {.tab = ReplaceTab,
     .caption = QT_TRANSLATE_NOOP("qf::Operations", "Replace"),
     .cliName = tabWords[ReplaceTab],
     .run = [](Renamer& r, ItemList& items, NameSink& sink) { r.doReplace(items, sink); },
     .operation = [](const Renamer& r) { return r.replaceOperation(); },
     .fields = replaceFields,
     .popups = replacePopups,
     .spaces = {"replaceLeadingPref", "replaceTrailingPref"},
     .occurrenceField = "replaceOptionPref",
     .patternField = &RenameSettings::oldTextPref,
     .patternCheck = replacePatternCheck},
    {.tab = PrefixSuffixTab,
     .caption = QT_TRANSLATE_NOOP("qf::Operations", "Prefix/Suffix"),
     .cliName = tabWords[PrefixSuffixTab],
     .run = [](Renamer& r, ItemList& items, NameSink& sink) { r.doPrefixSuffix(items, sink); },
     .operation = [](const Renamer& r) { return r.prefixSuffixOperation(); },
     .fields = prefixSuffixFields,
     .spaces = {"prefixLeadingPref", "prefixTrailingPref"},
     .keepExtensionField = "suffixUseExtensionPref"},
    {.tab = RemoveTab,
     .caption = QT_TRANSLATE_NOOP("qf::Operations", "Remove"),
     .cliName = tabWords[RemoveTab],
     .run = [](Renamer& r, ItemList& items, NameSink& sink) { r.doRemove(items, sink); },
     .operation = [](const Renamer& r) { return r.removeOperation(); },
     .fields = removeFields,
     .popups = removePopups,
     .spaces = {"removeLeadingPref", "removeTrailingPref"},
     .occurrenceField = "removeOptionPref",
     .patternField = &RenameSettings::removeFieldPref,
     .patternCheck = removePatternCheck},
    {.tab = StripTab,
     .caption = QT_TRANSLATE_NOOP("qf::Operations", "Strip Characters"),
     .cliName = tabWords[StripTab],
     .run = runStrip,
     .operation = stripOperation,
     .fields = stripFields,
     .spaces = {"stripLeadingSpacesPref", "stripTrailingSpacesPref"},
     .keepExtensionField = "stripKeepExtensionsPref"},
    {.tab = ChangeCaseTab,
     .caption = QT_TRANSLATE_NOOP("qf::Operations", "Change Case"),
     .cliName = tabWords[ChangeCaseTab],
     .run = [](Renamer& r, ItemList& items, NameSink& sink) { r.doChangeCase(items, sink); },
     .operation = [](const Renamer& r) { return r.changeCaseOperation(); },
     .fields = changeCaseFields,
     .popups = changeCasePopups,
     .spaces = {"caseLeadingSpacesPref", "caseTrailingSpacesPref"}},
    {.tab = NumberTab,
     .caption = QT_TRANSLATE_NOOP("qf::Operations", "Number"),
     .cliName = tabWords[NumberTab],
     .run = runNumber,
     .fields = numberFields,
     .popups = numberPopups,
     .spaces = {"numberLeadingSpacesPref", "numberTrailingSpacesPref"},
     .keepExtensionField = "numberUseExtensionsPref",
     .inFoldersField = "startOverPref"},
}};

// Because it shares tabWords, the start-tab popup's rows are exactly the names --tab takes.
constexpr SettingsPopup defaultTabPopup = {"defaultTab", tabWords};
constexpr SettingsPopup folderScopePopup = {"renameOptionsPref", scopeWords};

// Whether a row's pass is set cannot be asked at compile time in every build (the sanitizers make a
// lambda's address a run-time value); a row left out shows as a tab out of order.
static_assert(
    [] {
      // This loop runs at compile time over the table; findOperation depends on it, since it
      // indexes the table by tab value.
      for (int t = 0; t < operationCount; ++t)
        if (operations[t].tab != t)
          return false;
      return true;
    }(),
    "every tab has its operation, in the order of the tabs");

// The context matches the one given to QT_TRANSLATE_NOOP in the table, and caption comes from a
// string literal, so data() is null-terminated.
QString OperationInfo::captionText() const
{
  return QCoreApplication::translate("qf::Operations", caption.data());
}

// For example, tab 5 gives Number's row, while 6 and -1 give nullptr.
const OperationInfo* findOperation(qint64 tab)
{
  return tab >= 0 && tab < operationCount ? &operations[std::size_t(tab)] : nullptr;
}

// An empty word is refused first, so blank rows such as the separator and placement's row 0 can
// never be matched; otherwise the first equal word wins, so rowOf("last") on the occurrence words
// gives 1.
qint64 SettingsPopup::rowOf(std::string_view word) const
{
  if (word.empty())
    return -1;
  const auto it = std::find(words.begin(), words.end(), word);
  return it == words.end() ? -1 : qint64(it - words.begin());
}

// Worked on the name-case popup, whose highest row is 5: a value of 3 stays 3, while 1 (the
// separator), 7 and -2 all become 0.
qint64 SettingsPopup::shownRow(qint64 value) const
{
  return value < 0 || value > highestRow() || value == separatorRow ? 0 : value;
}

// The two popups outside the tabs are searched first, then each tab's popups in table order; the
// first match wins, and the result points into static storage.
const SettingsPopup* findPopup(std::string_view field)
{
  for (const SettingsPopup* popup : {&defaultTabPopup, &folderScopePopup})
    if (popup->field == field)
      return popup;
  for (const OperationInfo& operation : operations)
    for (const SettingsPopup& popup : operation.popups)
      if (popup.field == field)
        return &popup;
  return nullptr;
}

// The member is turned into its field name through settingsFields, then extraSettingsFields, and
// that name is then searched for; fields holding any other kind of member fail get_if and are
// skipped.
const SettingsPopup* findPopup(qint64 RenameSettings::*member)
{
  const auto same = [member](const SettingsField& f) {
    const auto* m = std::get_if<qint64 RenameSettings::*>(&f.member);
    return m && *m == member;
  };
  if (const auto it = std::find_if(settingsFields.begin(), settingsFields.end(), same);
      it != settingsFields.end())
    return findPopup(it->name);
  if (const auto it = std::find_if(extraSettingsFields.begin(), extraSettingsFields.end(), same);
      it != extraSettingsFields.end())
    return findPopup(it->name);
  return nullptr;
}

// Every popup's field must name a settings field holding a qint64 member, because
// findSettingsField's result is used as found and std::get throws bad_variant_access for any other
// kind.
void readPopupsAsShown(RenameSettings& settings)
{
  const auto show = [&settings](const SettingsPopup& popup) {
    const SettingsField* field = findSettingsField(popup.field);
    qint64& row = settings.*std::get<qint64 RenameSettings::*>(field->member);
    row = popup.shownRow(row);
  };
  show(defaultTabPopup);
  show(folderScopePopup);
  for (const OperationInfo& operation : operations)
    std::for_each(operation.popups.begin(), operation.popups.end(), show);
}

// Every tab except Change Case always renames; Change Case renames unless both of its popups ask
// for no change.
bool buttonRenames(qint64 tab, const RenameSettings& settings)
{
  return tab != ChangeCaseTab || !isNoCaseChange(settings.nameCasePref, settings.extensionCasePref);
}

void runOperation(Renamer& renamer, ItemList& items, qint64 tab, NameSink& sink)
{
  // An empty list leaves the running number where it was.
  if (items.empty())
    return;
  // A tab value outside 0 to 5 finds no operation and sends nothing to sink.
  if (const OperationInfo* operation = findOperation(tab))
    operation->run(renamer, items, sink);
}

} // namespace qf
