// The find-opponent box: the two avatars, the waiting mark that the countdown
// replaces, the close button and the way to the rooms dialog.
#include "multiplayer/MessageFindOpponent.h"
#include "multiplayer/RaceLayout.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/SettingsDialog.h"
#include "ui/TextLoading.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
using namespace palette;
constexpr engine::Color kClose{0.86f, 0.26f, 0.22f, 1};
}  // namespace

// Anchored to the top right corner of the box and moved 38 units inwards on both axes. The
// operation is given by name together with root, so a component there has to register that name.
engine::Button& CloseButton(engine::SceneObject& box, engine::SceneObject& root, const char* operation) {
    engine::Button& close = UiButton(box, "ButtonClose", {{1, 1}, {-38, -38}, {48, 48}}, kClose, "X", root, operation);
    close.object().getComponent<engine::Image>()->sprite = kSpriteRound;
    return close;
}

// Builds the box and fills in the widget pointers that MessageFindOpponent works through. The
// component sits on the root, not on the inner box, because the buttons name the root as their
// target. Its roomsDialog is not set here, and until it is, the rooms button only closes this box.
engine::SceneObject& BuildFindOpponentDialog(engine::SceneObject& dialogs) {
    engine::SceneObject* box = nullptr;
    engine::SceneObject& root = PausableDialog(dialogs, "FindOpponentsBox", {400, 360}, box);
    auto& find = root.addComponent<MessageFindOpponent>();
    UiTranslate(UiLabel(*box, "TextTitle", {{0.5f, 1}, {-20, -46}, {280, 56}}, "", 34, kGold), "menuFindOpponents");
    CloseButton(*box, root, "ButtonCloseBox");
    find.myAvatar = &UiPanel(*box, "MyAvatar", {{0.5f, 0.5f}, {-120, 20}, {100, 100}}, {1, 1, 1, 1}, kIconAvatarNull);
    find.enemyAvatar = &UiPanel(*box, "EnemyAvatar", {{0.5f, 0.5f}, {120, 20}, {100, 100}}, {1, 1, 1, 1}, kIconAvatarNull);
    // The waiting mark: the dotted word of the loading screen, in the middle.
    engine::Text& waiting = UiLabel(*box, "IconLoading", {{0.5f, 0.5f}, {0, 20}, {120, 40}}, "", 22);
    // The component sits on the label's own object, which is also iconLoading, so the CallStart
    // message sent to iconLoading reaches it.
    auto& dots = waiting.object().addComponent<TextLoading>();
    dots.textLoading = &waiting;
    find.iconLoading = &waiting.object();
    find.numLoading = &UiLabel(*box, "NumLoading", {{0.5f, 0.5f}, {0, 20}, {100, 90}}, "3", 72, kGold);
    // The number shares its centre with the waiting mark, so it stays hidden until CheckRooms
    // swaps the two.
    find.numLoading->object().setActive(false);
    UiCaption(UiButton(*box, "ButtonRooms", {{0.5f, 0}, {0, 56}, {200, 60}}, kBlue, " ", root, "ButtonRooms"), "netRooms");
    return root;
}

}  // namespace content
