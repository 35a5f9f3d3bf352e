// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RenameSettings.h"

#include <algorithm>

namespace qf {

using S = RenameSettings;

const std::array<SettingsField, 37> settingsFields = {{
    {"defaultTab", &S::defaultTab},
    {"useMostRecent", &S::useMostRecent},
    {"renameOptionsPref", &S::renameOptionsPref},
    {"oldTextPref", &S::oldTextPref},
    {"newTextPref", &S::newTextPref},
    {"replaceOptionPref", &S::replaceOptionPref},
    {"replaceLeadingPref", &S::replaceLeadingPref},
    {"replaceTrailingPref", &S::replaceTrailingPref},
    {"addBeforePref", &S::addBeforePref},
    {"addAfterPref", &S::addAfterPref},
    {"suffixUseExtensionPref", &S::suffixUseExtensionPref},
    {"prefixLeadingPref", &S::prefixLeadingPref},
    {"prefixTrailingPref", &S::prefixTrailingPref},
    {"removeFieldPref", &S::removeFieldPref},
    {"removeOptionPref", &S::removeOptionPref},
    {"removeLeadingPref", &S::removeLeadingPref},
    {"removeTrailingPref", &S::removeTrailingPref},
    {"stripFieldPref", &S::stripFieldPref},
    {"stripLengthPref", &S::stripLengthPref, true},
    {"stripStartPref", &S::stripStartPref, true},
    {"stripKeepExtensionsPref", &S::stripKeepExtensionsPref, true},
    {"stripLeadingSpacesPref", &S::stripLeadingSpacesPref},
    {"stripTrailingSpacesPref", &S::stripTrailingSpacesPref},
    {"nameCasePref", &S::nameCasePref},
    {"extensionCasePref", &S::extensionCasePref},
    {"caseLeadingSpacesPref", &S::caseLeadingSpacesPref},
    {"caseTrailingSpacesPref", &S::caseTrailingSpacesPref},
    {"startNumPref", &S::startNumPref},
    {"incrementNumPref", &S::incrementNumPref},
    {"preceedFieldPref", &S::preceedFieldPref},
    {"digitsMenuPref", &S::digitsMenuPref},
    {"placementPref", &S::placementPref},
    {"removeNumbersFirstPref", &S::removeNumbersFirstPref},
    {"numberUseExtensionsPref", &S::numberUseExtensionsPref},
    {"startOverPref", &S::startOverPref},
    {"numberLeadingSpacesPref", &S::numberLeadingSpacesPref},
    {"numberTrailingSpacesPref", &S::numberTrailingSpacesPref},
}};

const std::array<SettingsField, 2> extraSettingsFields = {{
    {"replaceRegexPref", &S::replaceRegexPref},
    {"removeRegexPref", &S::removeRegexPref},
}};

const SettingsField* findSettingsField(std::string_view name)
{
  const auto named = [name](const SettingsField& f) { return f.name == name; };
  if (const auto it = std::find_if(settingsFields.begin(), settingsFields.end(), named);
      it != settingsFields.end())
    return &*it;
  const auto it = std::find_if(extraSettingsFields.begin(), extraSettingsFields.end(), named);
  return it == extraSettingsFields.end() ? nullptr : &*it;
}

} // namespace qf
