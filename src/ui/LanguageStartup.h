#pragma once
// The language the game starts in: the device's language on the first start
// when the game has it, the player's stored choice otherwise.
#include <string>
#include <string_view>

#include "core/LanguageSetup.h"

class AllLanguages;

struct LanguageChoice {
    int indexLanguage = 0;
    int autoCheckLang = 1;        // 1 while the device language is still to be tried
    bool adoptedDevice = false;   // the choice must be saved (check flag and settings)
};

// `deviceCountry` is ToCountryCode of the device language; `storedShort` the
// saved short code. The result's index is always a valid language index.
LanguageChoice ChooseStartLanguage(const AllLanguages& languages, int autoCheckLang, std::string_view deviceCountry,
                                   std::string_view storedShort, int indexLanguage);

// What saving and loading ask of the text tables; installed by InstallLanguageTables.
class LanguageTablesSetup : public LanguageSetup {
public:
    // From Modules::autoCheckLang, the device language and "SaveSetLanguage";
    // adopting the device language saves the check flag and the settings.
    void ChooseStartLanguage() override;
    std::string ShortCode(int indexLanguage) const override;
    std::string NoName(int indexLanguage) const override;
};

// Puts the text tables behind Modules' language needs; call before the saved
// data is loaded.
void InstallLanguageTables();
