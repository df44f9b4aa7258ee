/*
 * Picks the language index at startup and writes it to Modules. The free ChooseStartLanguage
 * decides from its arguments alone; the member of the same name gathers those from Modules, the
 * device and the saved data, then stores the result. Saving happens just when the device language
 * was adopted.
 */
#include "ui/LanguageStartup.h"

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "lang/AllLanguages.h"
#include "lang/CountryCodes.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"

namespace {
// The range is tested before the table is read, so the negative index of an unknown code simply
// counts as not offered.
bool Offered(const AllLanguages& languages, int index) {
    return index >= 0 && index < kLanguageCount && languages.listSupport[static_cast<size_t>(index)];
}
}  // namespace

LanguageChoice ChooseStartLanguage(const AllLanguages& languages, int autoCheckLang, std::string_view deviceCountry,
                                   std::string_view storedShort, int indexLanguage) {
    LanguageChoice choice{indexLanguage, autoCheckLang, false};
    if (autoCheckLang == 1) {
        int device = AllLanguages::IndexOfShort(deviceCountry);
        // Adopting the device language clears the flag to 0, so later starts skip this step. When
        // it is not offered, the flag stays 1 and the stored code decides.
        if (Offered(languages, device)) return {device, 0, true};
    }
    int stored = AllLanguages::IndexOfShort(storedShort);
    if (stored < 0) stored = 0;
    // If the stored language is not offered, the caller's index stays: stored 5 not offered with
    // indexLanguage 2 gives 2.
    if (Offered(languages, stored)) choice.indexLanguage = stored;
    // An index out of the tables (a garbage start value) would read past them.
    if (choice.indexLanguage < 0 || choice.indexLanguage >= kLanguageCount) choice.indexLanguage = 0;
    return choice;
}

void LanguageTablesSetup::ChooseStartLanguage() {
    std::string stored = SaveLoadData::LoadData("SaveSetLanguage", true);
    LanguageChoice choice =
        ::ChooseStartLanguage(AllLanguages::Instance(), Modules::autoCheckLang,
                              ToCountryCode(engine::Device::instance().languageCode()),
                              stored.empty() ? "EN" : stored, Modules::indexLanguage);
    Modules::indexLanguage = choice.indexLanguage;
    if (!choice.adoptedDevice) return;
    engine::logInfo("starting in the device language {}", ShortCode(choice.indexLanguage));
    Modules::autoCheckLang = choice.autoCheckLang;
    Modules::SaveCheckLanguage();
    Modules::SaveSettingValue();
}

std::string LanguageTablesSetup::ShortCode(int indexLanguage) const {
    bool valid = indexLanguage >= 0 && indexLanguage < kLanguageCount;
    return std::string(AllLanguages::listLangShort[valid ? static_cast<size_t>(indexLanguage) : 0]);
}

std::string LanguageTablesSetup::NoName(int indexLanguage) const {
    return AllLanguages::Instance().Text("topNoName", indexLanguage);
}

void InstallLanguageTables() {
    // The slot is given a pointer, so the object is static and lives until the program ends.
    static LanguageTablesSetup setup;
    engine::ServiceSlot<LanguageSetup>::install(&setup);
}
