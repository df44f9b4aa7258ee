// The opponent panel of a race's run display (the live picture, the opponent's
// avatar, the waiting word and the result) and the box under the result stage.
#include "core/Modules.h"
#include "multiplayer/MessageResultOnline.h"
#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/RaceLayout.h"
#include "multiplayer/RunEffectViewEnemy.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/TextLoading.h"
#include "ui/UiAnimators.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
using namespace palette;
// Twice the picture's 60x80, framed.
constexpr engine::Vec2 kPicture{120, 160};
}  // namespace

engine::SceneObject& BuildOpponentPanel(engine::SceneObject& hud, NetworkMagnager& manager) {
    engine::Image& frame = UiPanel(hud, "PanelViewEnemy", {{1, 1}, {-80, -220}, {136, 206}}, kPanel, kSpriteRound);
    engine::SceneObject& panel = frame.object();
    auto& view = panel.addComponent<RunEffectViewEnemy>();
    engine::Image& live = UiPanel(panel, "ImageShowLive", {{0.5f, 0}, {0, 88}, kPicture}, {1, 1, 1, 1});
    live.preserveAspect = true;
    manager.imageShowLive = &live;
    engine::Text& waiting = UiLabel(panel, "ImageLoading", {{0.5f, 0}, {0, 88}, {120, 36}}, "", 20);
    waiting.object().addComponent<TextLoading>().textLoading = &waiting;
    view.imageLoading = &waiting.object();
    view.avatarEnemy = &UiPanel(panel, "AvatarEnemy", {{0, 0}, {22, 20}, {34, 34}}, {1, 1, 1, 1}, kIconAvatarNull);
    // Over the live picture and inside it, above the avatar, so that the longest translations fit on two lines.
    view.textMessage = &UiLabel(panel, "TextMessage", {{0.5f, 0}, {0, 92}, {112, 100}}, "", 28);
    view.textMessage->richText = false;
    view.audioEffect = Modules::audioShowMessage;
    // After the children: its clips animate them.
    if (auto animator = LoadUiAnimator("viewEnemy.json")) panel.addComponent<engine::Animator>().setController(animator);
    panel.setActive(false);
    return panel;
}

engine::SceneObject& BuildResultOnlineBox(engine::SceneObject& hud) {
    engine::Image& back = UiPanel(hud, "ResultOnlineBox", {{0.5f, 0}, {0, 110}, {260, 96}}, kBox, kSpriteRound);
    auto& result = back.object().addComponent<MessageResultOnline>();
    engine::Button& okay =
        UiButton(back.object(), "ButtonOkay", {{0.5f, 0.5f}, {}, {200, 64}}, kGreen, " ", back.object(), "ButtonOkayClick");
    result.textButOkay = okay.object().findChild("Label")->getComponent<engine::Text>();
    back.object().setActive(false);
    return back.object();
}

}  // namespace content
