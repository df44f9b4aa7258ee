#pragma once
// The settings dialog: shows every setting with its value and lets the player
// switch music and sounds, the effect level, the swipe sensitivity, where the
// rivals come from and the curved world; opens the language list, the privacy
// policy page and quits the game. Every change is saved at once. While shown
// it takes the back key (closing itself) and follows a change of language.
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "ui/DialogBackKey.h"
#include "ui/LanguageViews.h"

namespace engine {
class Image;
class Slider;
class SceneObject;
class Text;
}  // namespace engine

class MessageSetting : public engine::ComponentOf<MessageSetting>, public LanguageListener {
public:
    std::string_view typeName() const override { return "MessageSetting"; }
    static void RegisterOperations(engine::Operations<MessageSetting>& ops);
    void onEnable() override;
    void onDisable() override;
    void ChangeAllLanguage() override { StartShowMessage(); }

    void StartShowMessage();
    void ButtonLanguageClick();
    void ButtonVolumeBGClick();
    void ButtonVolumeATClick();
    void ButtonReducedEffects();
    void SliderSensitivity();
    void ButtonCountryEnemy();
    void ButtonCurvedWorld();
    void ButtonPrivacyPolicy();
    void ButtonQuitGame();
    void ButtonCloseMessage();

    // The privacy policy page under the publisher's web site (an http or https address).
    static std::string PrivacyPolicyAddress(const std::string& publisherSite);

    engine::Text *valueLanguage = nullptr, *valueVolumeBG = nullptr, *valueVolumeAT = nullptr,
                 *valueReducedEffect = nullptr, *valueSkyEffect = nullptr, *valueCountryEnemy = nullptr,
                 *valueCurvedWorld = nullptr;
    engine::Image* iconFlag = nullptr;
    engine::Slider* sliderSensitivity = nullptr;
    engine::SceneObject* listLanguages = nullptr;
    engine::SceneObject* curvedWorld = nullptr;
    engine::Text *textTitle = nullptr, *textLanguage = nullptr, *textBGMusic = nullptr, *textAGMusic = nullptr,
                 *textLevelEffect = nullptr, *textSkyEffect = nullptr, *textSensitivity = nullptr,
                 *textCompetitor = nullptr, *textCurvedWorld = nullptr, *textButtonPrivacyPolicy = nullptr,
                 *textButtonQuitGame = nullptr;
    std::string publisherSite;  // a setting: the publisher's web site

private:
    void ShowCaptions() const;
    void ShowValues() const;

    DialogBackKey backKey_;
};
