// The settings dialog's controls on a small scene of their own: what each
// control does to its setting, its label and the world, and which addresses
// the privacy button may open.
#include "ui/MessageSetting.h"

#include <gtest/gtest.h>

#include "core/Modules.h"
#include "core/SaveLoadData.h"
#include "platform/device/Device.h"
#include "platform/render/CurveController.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/LanguageStartup.h"

using namespace engine;

namespace {
// The dialog's settings are statics in Modules, so TearDown puts the ones changed here back to
// their usual values. Tests rely on that: one that does not set curvedWorld, for instance, expects
// it to be 1.
class SettingsControls : public ::testing::Test {
protected:
    void SetUp() override {
        SaveLoadData::UseStore(&store);
        // Labels take their words from these tables, and the expected strings are English, hence
        // language index 0.
        InstallLanguageTables();
        Modules::indexLanguage = 0;
        SceneObject& root = world.createObject("MesSetting");
        auto label = [&](const char* name) { return &root.createChild(name).addComponent<Text>(); };
        setting = &root.addComponent<MessageSetting>();
        setting->valueVolumeBG = label("ValueVolumeBG");
        setting->valueReducedEffect = label("ValueReducedEffect");
        setting->valueCountryEnemy = label("ValueCountryEnemy");
        setting->valueCurvedWorld = label("ValueCurvedWorld");
        setting->valueLanguage = label("ValueLanguage");
        slider = &root.createChild("SliderSensitivity").addComponent<Slider>();
        setting->sliderSensitivity = slider;
        // Connects the slider to the dialog. The float passed along is dropped, since
        // SliderSensitivity takes no argument.
        slider->onValueChanged.add([this](float) { setting->SliderSensitivity(); });
        SceneObject& bend = world.createObject("CurvedWorld");
        bend.addComponent<CurveController>();
        setting->curvedWorld = &bend;
        // Runs one frame before any test body, so the first checks see a scene that has already
        // been updated.
        world.advanceFrame(1.0 / 60);
    }
    void TearDown() override {
        SaveLoadData::UseStore(nullptr);
        Device::instance().setUrlOpener(nullptr);
        Modules::volumeBackground = Modules::volumeAction = Modules::countryEnemy = Modules::curvedWorld = 1;
        Modules::reducedEffect = 0;
        Modules::valueSensitivity = 60;
    }
    // Reads the render settings rather than the object's active flag, so it shows that the switch
    // really reaches what is drawn.
    bool WorldBends() { return RenderScene::of(world).settings().curvedWorld.enabled; }

    World world;
    PreferenceStore store;
    MessageSetting* setting = nullptr;
    Slider* slider = nullptr;
};

// The values differ from the ones TearDown restores, except curvedWorld, so a label that ignored
// its setting would show the wrong word. Sensitivity is stored as a percentage and shown as a
// fraction: 35 puts the slider at 0.35.
TEST_F(SettingsControls, ShowsEachSettingsValueInTheCurrentLanguage) {
    Modules::volumeBackground = 0;
    Modules::reducedEffect = 1;
    Modules::countryEnemy = 0;
    Modules::valueSensitivity = 35;
    setting->StartShowMessage();
    EXPECT_EQ(setting->valueVolumeBG->text(), "Off");
    EXPECT_EQ(setting->valueReducedEffect->text(), "Medium");
    EXPECT_EQ(setting->valueCountryEnemy->text(), "Friend");
    EXPECT_EQ(setting->valueCurvedWorld->text(), "On");
    EXPECT_EQ(setting->valueLanguage->text(), "EN");
    EXPECT_FLOAT_EQ(slider->value(), 0.35f);
    // The slider's listener is connected during StartShowMessage, so showing the value could write
    // it back. The stored 35 must survive that.
    EXPECT_EQ(Modules::valueSensitivity, 35) << "showing the saved value is no change";
}

// The stored number falls as the effects rise: 2 is Low, 1 is Medium and 0 is High. One click
// therefore goes 2, 1, 0 and back to 2.
struct LevelCase { int before, after; const char* label; };
class EffectLevels : public SettingsControls, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(EffectLevels, CycleLowMediumHighAndAnyOtherValueGoesToLow) {
    Modules::reducedEffect = GetParam().before;
    setting->ButtonReducedEffects();
    EXPECT_EQ(Modules::reducedEffect, GetParam().after);
    EXPECT_EQ(setting->valueReducedEffect->text(), GetParam().label);
    // Reads the value back from the store as text, which proves that the click saved it and did
    // not just change the static.
    EXPECT_EQ(SaveLoadData::LoadData("SaveReducedEffect", true), std::to_string(GetParam().after)) << "saved at once";
}
INSTANTIATE_TEST_SUITE_P(Settings, EffectLevels,
                         ::testing::Values(LevelCase{2, 1, "Medium"}, LevelCase{1, 0, "High"}, LevelCase{0, 2, "Low"},
                                           LevelCase{7, 2, "Low"}, LevelCase{-1, 2, "Low"}));

struct SliderCase { float value; int sensitivity; };
class SensitivitySlider : public SettingsControls, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(SensitivitySlider, GivesAWholePercentRoundedHalfToEven) {
    // The silent start at 0.5 differs from the value of every case, so the second call is a real
    // change and reaches the listener.
    slider->setValue(0.5f, false);  // listeners hear changes only
    slider->setValue(GetParam().value);
    EXPECT_EQ(Modules::valueSensitivity, GetParam().sensitivity);
}
// Both 0.125 and 0.375 are exact in binary, so they give true ties: 12.5 goes down to the even 12
// and 37.5 up to the even 38. Rounding halves upwards would give 13 for the first.
INSTANTIATE_TEST_SUITE_P(Settings, SensitivitySlider,
                         ::testing::Values(SliderCase{0.6f, 60}, SliderCase{0, 0}, SliderCase{1, 100},
                                           SliderCase{0.125f, 12}, SliderCase{0.375f, 38}));

TEST_F(SettingsControls, TogglesFlipAndSaveAndTheCurvedWorldFollows) {
    setting->ButtonVolumeATClick();
    EXPECT_EQ(Modules::volumeAction, 0);
    setting->ButtonCountryEnemy();
    EXPECT_EQ(Modules::countryEnemy, 0);
    EXPECT_EQ(setting->valueCountryEnemy->text(), "Friend");
    // Must hold before the toggle, or finding the bend off afterwards would prove nothing.
    ASSERT_TRUE(WorldBends());
    setting->ButtonCurvedWorld();
    EXPECT_EQ(Modules::curvedWorld, 0);
    EXPECT_EQ(setting->valueCurvedWorld->text(), "Off");
    EXPECT_FALSE(WorldBends()) << "the curved-world object is switched off";
    setting->ButtonCurvedWorld();
    EXPECT_TRUE(WorldBends());
    setting->ButtonVolumeBGClick();
    EXPECT_EQ(Modules::volumeBackground, 0);
    EXPECT_EQ(setting->valueVolumeBG->text(), "Off");
}

// An empty expected address means that the opener was not called at all.
struct SiteCase { const char* site; const char* opened; };
class PrivacyPolicy : public SettingsControls, public ::testing::WithParamInterface<SiteCase> {};

TEST_P(PrivacyPolicy, OpensOnlyAPageOfAWebSite) {
    std::string opened;
    // The opener holds a reference to a local of this test, so it must not be called once the body
    // has returned. TearDown removes it.
    Device::instance().setUrlOpener([&](const std::string& url) { opened = url; return true; });
    setting->publisherSite = GetParam().site;
    setting->ButtonPrivacyPolicy();
    EXPECT_EQ(opened, GetParam().opened);
}
// The first two sites differ in their trailing slash, and both must end up with exactly one slash
// before the page name. Other schemes and an empty site open nothing.
INSTANTIATE_TEST_SUITE_P(
    Settings, PrivacyPolicy,
    ::testing::Values(
        SiteCase{"https://quindle.games/", "https://quindle.games/Quindle-Multiplayer-Runner-Privacy-PolicyEULA/"},
        SiteCase{"http://quindle.games", "http://quindle.games/Quindle-Multiplayer-Runner-Privacy-PolicyEULA/"},
        SiteCase{"javascript:alert(1)", ""}, SiteCase{"file:///etc/passwd", ""}, SiteCase{"", ""}));
}  // namespace
