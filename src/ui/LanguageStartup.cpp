#include "ui/LanguageStartup.h"

#include "online/CountryCodes.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/AllLanguages.h"

namespace {
bool Offered(const AllLanguages& languages, int index) {
    return index >= 0 && index < kLanguageCount && languages.listSupport[static_cast<size_t>(index)];
}
}  // namespace

LanguageChoice ChooseStartLanguage(const AllLanguages& languages, int autoCheckLang, std::string_view deviceCountry,
                                   std::string_view storedShort, int indexLanguage) {
    LanguageChoice choice{indexLanguage, autoCheckLang, false};
    if (autoCheckLang == 1) {
        int device = AllLanguages::IndexOfShort(deviceCountry);
        if (Offered(languages, device)) return {device, 0, true};
    }
    int stored = AllLanguages::IndexOfShort(storedShort);
    if (stored < 0) stored = 0;
    if (Offered(languages, stored)) choice.indexLanguage = stored;
    // An index out of the tables (a garbage start value) would read past them.
    if (choice.indexLanguage < 0 || choice.indexLanguage >= kLanguageCount) choice.indexLanguage = 0;
    return choice;
}

int StartLanguage(engine::PreferenceStore& store, const AllLanguages& languages, std::string_view deviceLanguage,
                  int indexLanguage) {
    LanguageChoice choice = ChooseStartLanguage(languages, store.getInt(kKeyCheckLanguage, 1),
                                                ToCountryCode(deviceLanguage), store.getString(kKeySetLanguage, "EN"),
                                                indexLanguage);
    if (choice.adoptedDevice) {
        engine::logInfo("starting in the device language {}", AllLanguages::listLangShort[static_cast<size_t>(choice.indexLanguage)]);
        store.setInt(kKeyCheckLanguage, choice.autoCheckLang);
        SaveLanguageSetting(store, choice.indexLanguage);
    }
    return choice.indexLanguage;
}

void SaveLanguageSetting(engine::PreferenceStore& store, int indexLanguage) {
    if (indexLanguage < 0 || indexLanguage >= kLanguageCount) indexLanguage = 0;
    store.setString(kKeySetLanguage, AllLanguages::listLangShort[static_cast<size_t>(indexLanguage)]);
    store.save();
}
