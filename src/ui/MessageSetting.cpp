/*
 * Shows the settings held in Modules and writes the player's changes back there. Handlers that
 * change a setting follow one path: set the value, refresh what depends on it, then call
 * SaveSettingValue. The value texts are drawn from Modules, not from state kept in the dialog, so
 * ShowValues can run at any time. StartShowMessage redraws everything and also serves a change of
 * language while the dialog is open.
 */
#include "ui/MessageSetting.h"

#include <cmath>

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/DialogBackKey.h"
#include "ui/DialogBox.h"
#include "ui/LanguageText.h"
#include "ui/MessageListLanguage.h"
#include "ui/PageMainGame.h"

namespace {
// Has no leading slash, because PrivacyPolicyAddress supplies the separator.
constexpr const char* kPrivacyPolicyPath = "Quindle-Multiplayer-Runner-Privacy-PolicyEULA/";

// Yields a language table key, not the text itself; any value other than 1 reads as off.
const char* OnOff(int setting) { return setting == 1 ? "menuOn" : "menuOff"; }

// The setting counts reduction, so the scale runs backwards: 2 is the low effect level and 0 the
// high one. Any value other than 1 or 2 also reads as high.
const char* EffectLevel(int level) {
    if (level == 2) return "menuLow";
    if (level == 1) return "menuMedium";
    return "menuHigh";
}

void Click() { Modules::PlayAudioClipFree(Modules::audioButton); }
}  // namespace

void MessageSetting::RegisterOperations(engine::Operations<MessageSetting>& ops) {
    ops.add("StartShowMessage", &MessageSetting::StartShowMessage);
    ops.add("ButtonLanguageClick", &MessageSetting::ButtonLanguageClick);
    ops.add("ButtonVolumeBGClick", &MessageSetting::ButtonVolumeBGClick);
    ops.add("ButtonVolumeATClick", &MessageSetting::ButtonVolumeATClick);
    ops.add("ButtonReducedEffects", &MessageSetting::ButtonReducedEffects);
    ops.add("SliderSensitivity", &MessageSetting::SliderSensitivity);
    ops.add("ButtonCountryEnemy", &MessageSetting::ButtonCountryEnemy);
    ops.add("ButtonCurvedWorld", &MessageSetting::ButtonCurvedWorld);
    ops.add("ButtonPrivacyPolicy", &MessageSetting::ButtonPrivacyPolicy);
    ops.add("ButtonQuitGame", &MessageSetting::ButtonQuitGame);
    ops.add("ButtonCloseMessage", &MessageSetting::ButtonCloseMessage);
}

void MessageSetting::onEnable() {
    LanguageViews::Add(*this);
    backKey_.Listen(*this, [this] { ButtonCloseMessage(); });
}

void MessageSetting::onDisable() {
    LanguageViews::Remove(*this);
    backKey_.Stop(*this);
}

void MessageSetting::StartShowMessage() {
    if (iconFlag) iconFlag->sprite = LangEntry(AllLanguages::Instance().listIconLang, Modules::indexLanguage);
    ShowCaptions();
    ShowValues();
    // The setting is a whole percentage and the slider works in fractions: 45 puts it at 0.45.
    // SliderSensitivity does the reverse, so both must keep the factor of 100.
    if (sliderSensitivity) sliderSensitivity->setValue(Modules::valueSensitivity / 100.0f, false);
}

void MessageSetting::ShowCaptions() const {
    ShowTable(textTitle, "menuSetting");
    ShowTable(textLanguage, "menuLanguage");
    ShowTable(textBGMusic, "menuBGMusic");
    ShowTable(textAGMusic, "menuActionSound");
    ShowTable(textLevelEffect, "menuLevelEffect");
    ShowTable(textSkyEffect, "menuSkyEffect");
    ShowTable(textSensitivity, "menuSensitivity");
    ShowTable(textCompetitor, "menuCompititor");
    ShowTable(textCurvedWorld, "menuCurvedWorld");
    ShowTable(textButtonPrivacyPolicy, "menuPrivacyPolicy");
    ShowTable(textButtonQuitGame, "menuQuitGame");
}

void MessageSetting::ShowValues() const {
    if (valueLanguage) {
        const int lang = Modules::indexLanguage;
        // An index outside the table, such as -1 or kLanguageCount, shows the first short name
        // instead of reading out of bounds.
        bool known = lang >= 0 && lang < kLanguageCount;
        valueLanguage->setText(std::string(AllLanguages::listLangShort[known ? static_cast<size_t>(lang) : 0]));
        valueLanguage->font = LangEntry(AllLanguages::Instance().listFontLangA, lang);
    }
    ShowTable(valueVolumeBG, OnOff(Modules::volumeBackground));
    ShowTable(valueVolumeAT, OnOff(Modules::volumeAction));
    ShowTable(valueSkyEffect, OnOff(Modules::skyEffect));
    ShowTable(valueCurvedWorld, OnOff(Modules::curvedWorld));
    ShowTable(valueReducedEffect, EffectLevel(Modules::reducedEffect));
    ShowTable(valueCountryEnemy, Modules::countryEnemy == 1 ? "menuCountry" : "menuFriend");
}

void MessageSetting::ButtonLanguageClick() { OpenLanguageList(listLanguages); }

void MessageSetting::ButtonVolumeBGClick() {
    // Any value other than 1 turns to 1, so an unexpected stored value becomes a valid one on the
    // first press.
    Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
    ShowValues();
    // The music keeps playing at volume 0, so that switching it on starts it afresh.
    if (PageMainGame* page = PageMainGame::Find()) Modules::PlayAudioClipLoop(Modules::audioBackgrond, &page->object());
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::ButtonVolumeATClick() {
    Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
    ShowValues();
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::ButtonReducedEffects() {
    int& level = Modules::reducedEffect;
    // Steps 2, 1, 0 and back to 2, which the player sees as low, medium, high and low again. Any
    // value other than 1 or 2 goes to 2.
    level = level == 2 ? 1 : level == 1 ? 0 : 2;
    ShowValues();
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::SliderSensitivity() {
    if (!sliderSensitivity) return;
    // A slider at 0.456 gives 46; at 0.125 the product is exactly 12.5 and gives 12, while 0.375
    // gives 38.
    Modules::valueSensitivity = static_cast<int>(std::nearbyint(sliderSensitivity->value() * 100));  // halves to even
    // The main page is told directly, so a run in progress picks up the new value; with no page
    // found, the value is still stored and saved.
    if (PageMainGame* page = PageMainGame::Find()) page->UpdateValueSensitivity();
    Modules::SaveSettingValue();
}

void MessageSetting::ButtonCountryEnemy() {
    Modules::countryEnemy = Modules::countryEnemy == 0 ? 1 : 0;
    ShowValues();
    Modules::SaveSettingValue();
    Click();
}

void MessageSetting::ButtonCurvedWorld() {
    Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
    ShowValues();
    // Switches the scene object together with the setting; when none is assigned, only the stored
    // value changes.
    if (curvedWorld) curvedWorld->setActive(Modules::curvedWorld == 1);
    Modules::SaveSettingValue();
    Click();
}

// A site given with or without its final slash leads to the same address. The empty result means
// the site was refused, and callers must check for it before opening anything.
std::string MessageSetting::PrivacyPolicyAddress(const std::string& publisherSite) {
    if (!engine::Device::isWebAddress(publisherSite)) return {};
    return publisherSite + (publisherSite.ends_with('/') ? "" : "/") + kPrivacyPolicyPath;
}

void MessageSetting::ButtonPrivacyPolicy() {
    std::string address = PrivacyPolicyAddress(publisherSite);
    if (address.empty()) {
        engine::logWarn("privacy policy: the publisher's site '{}' is no http or https address; nothing opened",
                        publisherSite);
        return;
    }
    engine::Device::instance().openUrl(address);
}

void MessageSetting::ButtonQuitGame() {
    Click();
    engine::Device::instance().requestQuit();
}

// Reached from the close button and the back key alike. Nothing needs saving here, since each
// handler has already saved its own change.
void MessageSetting::ButtonCloseMessage() {
    Click();
    CloseDialog(&object());
}
