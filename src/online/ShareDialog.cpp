// The share box: title, the note with the promised character, and the share button.
#include "online/ShareDialog.h"

#include "online/MessageShareFB.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DialogAutomation.h"
#include "ui/DialogBox.h"
#include "ui/PageMainGame.h"
#include "ui/SettingsDialog.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
using namespace palette;
constexpr engine::Color kClose{0.86f, 0.26f, 0.22f, 1};

// The box itself, even once the character is unlocked (the menu's button then shares at once).
void OpenShare(engine::SceneObject* box) {
    box->sendMessage("StartShowMessage");
    OpenDialog(box);
}
}  // namespace

void BuildShareDialog(engine::SceneObject& canvas, PageMainGame& page) {
    engine::SceneObject* box = nullptr;
    engine::SceneObject& root = PausableDialog(canvas, "ShareFBBox", {400, 360}, box);
    auto& share = root.addComponent<MessageShareFB>();
    share.textTitle = &UiLabel(*box, "TextTitle", {{0.5f, 1}, {0, -46}, {260, 56}}, "", 40, kGold);
    engine::Button& close = UiButton(*box, "ButtonClose", {{1, 1}, {-38, -38}, {48, 48}}, kClose, "X", root, "ButtonCloseClick");
    close.object().getComponent<engine::Image>()->sprite = kSpriteRound;
    // Up to four lines of running text between the title and the button.
    share.textNote = &UiLabel(*box, "TextNote", {{0.5f, 0.5f}, {0, 14}, {350, 150}}, "", 26);
    share.textNote->wrap = true;
    engine::Button& button = UiButton(*box, "ButtonShare", {{0.5f, 0}, {0, 56}, {220, 62}}, kGreen, " ", root,
                                      "ButtonShareClick");
    share.textButton = button.object().findChild("Label")->getComponent<engine::Text>();
    page.shareFBBox = &root;
    RegisterDialog("shareFBBox", root, OpenShare);
}

}  // namespace content
