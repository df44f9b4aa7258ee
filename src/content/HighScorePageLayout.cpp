// The layout of the new-high-score page: the title, the record counted up,
// the character running in, and the whole screen as the tap to continue.
#include "content/OnlinePages.h"
#include "online/PageHighScore.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/EffectUpScore.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

using namespace content;

// Assembles the page under one root and returns it inactive, so whoever shows the page has to
// activate that root. The PageHighScore component lives on the camera object, which is why the tap
// button is bound to that object and why the page receives pointers to the root and to the score
// text.
engine::SceneObject& BuildHighScorePage(engine::World& world) {
    engine::SceneObject& root = world.createObject("ContainHighScore");
    engine::SceneObject& cam = root.createChild("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.clear = engine::ClearMode::Color;
    camera.clearColor = {0.35f, 0.20f, 0.05f, 1};
    camera.cullingMask = engine::Layers::mask({"Vexa-Hero"});
    auto& page = cam.addComponent<PageHighScore>();
    page.pageRoot = &root;
    engine::SceneObject& canvas = UiCanvas(root, "Canvas", 0);
    // With zero alpha the panel shows nothing and serves as the touch area of the button added to
    // it.
    engine::Image& tap = UiPanel(canvas, "ButtonTapToContinue", {{0.5f, 0.5f}, {}, {480, 1200}}, {0, 0, 0, 0});
    tap.object().addComponent<engine::Button>().bind(cam, "TapToContinue");
    UiTranslate(UiLabel(canvas, "TextTitleHighScore", {{0.5f, 1}, {0, -150}, {440, 80}}, "", 52, palette::kGold),
                "otherNewHighScore");
    engine::Text& score = UiLabel(canvas, "TextHighScore", {{0.5f, 1}, {0, -240}, {440, 90}}, "0", 72);
    // The effect goes on the text's own object, and the page reaches the same text through
    // textHighScore.
    score.object().addComponent<EffectUpScore>();
    page.textHighScore = &score;
    UiTranslate(UiLabel(canvas, "TextTapToContinue", {{0.5f, 0}, {0, 110}, {440, 50}}, "", 32), "otherTapContinue", 'B');
    root.setActive(false);
    return root;
}
