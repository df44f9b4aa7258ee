#pragma once
// The language the game starts in: the device's language on the first start
// when the game has it, the player's stored choice otherwise.
#include <string_view>

namespace engine {
class PreferenceStore;
}
class AllLanguages;

inline constexpr const char* kKeyCheckLanguage = "SaveCheckLanguage";
inline constexpr const char* kKeySetLanguage = "SaveSetLanguage";

struct LanguageChoice {
    int indexLanguage = 0;
    int autoCheckLang = 1;        // 1 while the device language is still to be tried
    bool adoptedDevice = false;   // the choice must be saved (check flag and settings)
};

// `deviceCountry` is ToCountryCode of the device language; `storedShort` the
// saved short code. The result's index is always a valid language index.
LanguageChoice ChooseStartLanguage(const AllLanguages& languages, int autoCheckLang, std::string_view deviceCountry,
                                   std::string_view storedShort, int indexLanguage);

// Runs the choice on the saved keys and saves it when the device language is
// adopted; returns the language index.
int StartLanguage(engine::PreferenceStore& store, const AllLanguages& languages, std::string_view deviceLanguage,
                  int indexLanguage);

// Keeps the short code of the language as the player's choice.
void SaveLanguageSetting(engine::PreferenceStore& store, int indexLanguage);
