/*
 * Builds the settings dialog, along with a web link loader and a closed dialog frame that the
 * rating dialog uses too. BuildSettingsDialog gets a root and a box from PausableDialog, puts
 * MessageSetting on the root, fills the box with rows and hands the component pointers to the
 * texts, flag and slider it works with. Button clicks reach the root by operation name, while the
 * slider calls the component through a lambda. The finished root is stored in the page and
 * registered with OpenSettings as its opener. The page's language list and camera are read once,
 * during the build.
 */
#include "ui/SettingsDialog.h"

#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"
#include "platform/device/Device.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextureGenerator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/DeactiveMessageBox.h"
#include "ui/DialogAutomation.h"
#include "ui/DialogBox.h"
#include "ui/MessageSetting.h"
#include "ui/PageMainGame.h"
#include "ui/UiAnimators.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
using namespace palette;

constexpr engine::Vec2 kBoxSize{420, 660};
// Offsets from the box's top edge, downwards negative. Row 7, the last, is centred at -118 - 7 *
// 60 = -538 and its caption ends at -566; the two bottom buttons begin at -579. Another row at
// this step would run into them.
constexpr float kFirstRow = -118;
constexpr float kRowStep = 60;
constexpr engine::Color kValue{0.16f, 0.32f, 0.62f, 1};
constexpr engine::Color kClose{0.86f, 0.26f, 0.22f, 1};

float RowY(int row) { return kFirstRow - row * kRowStep; }

engine::Text& Caption(engine::SceneObject& box, const char* name, int row) {
    // Spans x 16 to 252 in the 420-wide box; the value buttons begin at 275, so a caption can't
    // grow much wider.
    engine::Text& t = UiLabel(box, name, {{0, 1}, {134, RowY(row)}, {236, 56}}, "", 20);
    t.alignment = engine::TextAlign::MiddleLeft;
    t.wrap = true;  // longer translations take two lines
    return t;
}

// The value of a row on a button at its right: a click changes the setting.
engine::Text& ValueButton(engine::SceneObject& box, engine::SceneObject& root, const char* name, int row,
                          const char* operation) {
    engine::Button& b = UiButton(box, name, {{1, 1}, {-80, RowY(row)}, {130, 48}}, kValue, " ", root, operation);
    // The label is taken without a null check, so the button has to come with a child named
    // "Label" that holds a Text.
    return *b.object().findChild("Label")->getComponent<engine::Text>();
}

engine::Slider& SensitivitySlider(engine::SceneObject& box, int row) {
    engine::SceneObject& track =
        UiPanel(box, "SliderSensitivity", {{1, 1}, {-80, RowY(row)}, {130, 16}}, {0.03f, 0.08f, 0.22f, 1}, kSpriteRound)
            .object();
    engine::SceneObject& fill = UiPanel(track, "Fill", {{0, 0.5f}, {}, {0, 0}}, kGold, kSpriteRound).object();
    // Anchored to the track's left edge over its full height and with no size of its own, the fill
    // starts with zero width; the slider gets it as its fillRect below.
    fill.getComponent<engine::RectTransform>()->setAnchors({0, 0}, {0, 1});
    engine::SceneObject& handle = UiPanel(track, "Handle", {{0, 0.5f}, {}, {28, 12}}, {1, 1, 1, 1}, kSpriteRound).object();
    auto& slider = track.addComponent<engine::Slider>();
    slider.fillRect = fill.handle();
    slider.handleRect = handle.handle();
    return slider;
}

// `box` has to be the dialog's root, since MessageSetting sits there and not on the inner box. The
// dialog is opened first and the component told to show its message after that.
void OpenSettings(engine::SceneObject* box) {
    OpenDialog(box);
    if (auto* settings = box->getComponent<MessageSetting>()) settings->StartShowMessage();
}
}  // namespace

std::string LoadLink(const char* key) {
    const auto file = engine::contentPath("ui/links.json");
    std::string site;
    try {
        site = engine::ContentFile(file).root().text(key, "");
    } catch (const engine::ContentError& e) {
        // A failed read is logged but doesn't return: `site` goes on to the address check, which
        // decides what the caller gets.
        engine::logWarn("{}; nothing will open '{}'", e.what(), key);
    }
    if (!engine::Device::isWebAddress(site)) {
        engine::logWarn("{}: '{}' is no http or https address; nothing will open it", file.string(), key);
        return {};
    }
    return site;
}

// Returns the root and sets `box` to the panel that takes the contents. The caller adds its own
// component to the root and its controls to the box.
engine::SceneObject& PausableDialog(engine::SceneObject& canvas, const std::string& name, engine::Vec2 boxSize,
                                    engine::SceneObject*& box) {
    // A box drawn at its own size keeps round corners; the shared round sprite would stretch them.
    const std::string sprite = "dialog." + name;
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::of(canvas.world());
    // Drawn once for each dialog name and then reused, so a name has to keep to one box size: a
    // second call with another size would get the first picture.
    if (!sprites.find(sprite))
        sprites.add(sprite, engine::textures::roundedRect(static_cast<int>(boxSize.x), static_cast<int>(boxSize.y), 28,
                                                          {1, 1, 1, 1}));
    engine::SceneObject& root = UiFill(canvas, name);
    root.addComponent<DeactiveMessageBox>();
    // Added before the box, so that the box is drawn over it.
    UiPanel(root, "PanelOutside", {{0.5f, 0.5f}, {}, {480, 1200}}, kDim);
    box = &UiPanel(root, "Box", {{0.5f, 0.5f}, {}, boxSize}, kBox, sprite).object();
    // After the box: its clips move the box.
    if (auto animator = LoadUiAnimator("dialog.json")) {
        auto& a = root.addComponent<engine::Animator>();
        a.setController(animator);
        a.setUnscaledTime(true);
    }
    // Left inactive, so what the callers add below it stays hidden until the dialog is opened.
    root.setActive(false);
    return root;
}

void BuildSettingsDialog(engine::SceneObject& canvas, PageMainGame& page) {
    engine::SceneObject* box = nullptr;
    engine::SceneObject& root = PausableDialog(canvas, "MesSetting", kBoxSize, box);
    // The buttons below name operations of this component and are bound to the root, so it has to
    // sit on that object.
    auto& s = root.addComponent<MessageSetting>();
    s.publisherSite = LoadLink("publisherSite");
    // Clear of the close button.
    s.textTitle = &UiLabel(*box, "TextTitle", {{0.5f, 1}, {0, -46}, {280, 56}}, "", 40, kGold);
    engine::Button& close = UiButton(*box, "ButtonClose", {{1, 1}, {-38, -38}, {48, 48}}, kClose, "X", root, "ButtonCloseMessage");
    close.object().getComponent<engine::Image>()->sprite = kSpriteRound;

    s.textLanguage = &Caption(*box, "TextLanguage", 0);
    s.valueLanguage = &ValueButton(*box, root, "ButtonLanguage", 0, "ButtonLanguageClick");
    // Makes room for the flag: the button is 130 wide and the flag covers 12 to 60 from its left
    // edge, so the label's centre moves from 65 to 87.
    s.valueLanguage->object().getComponent<engine::RectTransform>()->anchoredPosition.x = 22;
    s.iconFlag = &UiPanel(*s.valueLanguage->object().parent(), "IconFlag", {{0, 0.5f}, {36, 0}, {48, 32}}, {1, 1, 1, 1});
    s.iconFlag->preserveAspect = true;
    // The flag lies on the language button; as no raycast target it leaves clicks there to the
    // button.
    s.iconFlag->raycastTarget = false;
    s.textBGMusic = &Caption(*box, "TextBGMusic", 1);
    s.valueVolumeBG = &ValueButton(*box, root, "ButtonVolumeBG", 1, "ButtonVolumeBGClick");
    s.textAGMusic = &Caption(*box, "TextAGMusic", 2);
    s.valueVolumeAT = &ValueButton(*box, root, "ButtonVolumeAT", 2, "ButtonVolumeATClick");
    s.textLevelEffect = &Caption(*box, "TextLevelEffect", 3);
    s.valueReducedEffect = &ValueButton(*box, root, "ButtonReducedEffect", 3, "ButtonReducedEffects");
    s.textSkyEffect = &Caption(*box, "TextSkyEffect", 4);
    // Shown only: nothing changes the sky effect.
    s.valueSkyEffect = &UiLabel(*box, "ValueSkyEffect", {{1, 1}, {-80, RowY(4)}, {130, 48}}, "", 24, kGold);
    s.textSensitivity = &Caption(*box, "TextSensitivity", 5);
    s.sliderSensitivity = &SensitivitySlider(*box, 5);
    // The lambda holds `s` by reference, which works because the slider sits in the tree below the
    // root that carries `s`. The new value isn't passed on, so SliderSensitivity gets no argument.
    s.sliderSensitivity->onValueChanged.add([&s](float) { s.SliderSensitivity(); });
    s.textCompetitor = &Caption(*box, "TextCompetitor", 6);
    s.textCompetitor->fontSize = 18;
    s.valueCountryEnemy = &ValueButton(*box, root, "ButtonCountryEnemy", 6, "ButtonCountryEnemy");
    s.textCurvedWorld = &Caption(*box, "TextCurvedWorld", 7);
    s.valueCurvedWorld = &ValueButton(*box, root, "ButtonCurvedWorld", 7, "ButtonCurvedWorld");

    // With centres at -96 and 96 and a width of 180, the two bottom buttons leave 12 units between
    // them.
    engine::Button& privacy = UiButton(*box, "ButtonPrivacyPolicy", {{0.5f, 0}, {-96, 52}, {180, 58}}, kGrey, " ", root,
                                       "ButtonPrivacyPolicy");
    s.textButtonPrivacyPolicy = privacy.object().findChild("Label")->getComponent<engine::Text>();
    s.textButtonPrivacyPolicy->fontSize = 20;
    engine::Button& quit = UiButton(*box, "ButtonQuitGame", {{0.5f, 0}, {96, 52}, {180, 58}}, kOrange, " ", root,
                                    "ButtonQuitGame");
    s.textButtonQuitGame = quit.object().findChild("Label")->getComponent<engine::Text>();
    s.textButtonQuitGame->fontSize = 20;

    s.listLanguages = page.listLanguageBox;
    // Null when the page has no parent camera, or may be null when that has no such child.
    s.curvedWorld = page.parentCam ? page.parentCam->findChild("CurvedWorld") : nullptr;
    page.mesSetting = &root;
    RegisterDialog("mesSetting", root, OpenSettings);
}

}  // namespace content
