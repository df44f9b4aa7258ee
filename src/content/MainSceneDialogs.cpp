// The dialogs that end or continue a run (revive offer, not enough keys,
// welcome bonus) and the five other page roots.
#include <memory>
#include <string>

#include "ads/OfferDialogs.h"
#include "content/MainScene.h"
#include "content/OnlinePages.h"
#include "goals/GoalDialogs.h"
#include "online/ShareDialog.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DeactiveMessageBox.h"
#include "ui/DialogAutomation.h"
#include "ui/LanguageListDialog.h"
#include "ui/MessageBonusFirst.h"
#include "ui/MessageBuyKeys.h"
#include "ui/MessageListLanguage.h"
#include "ui/MessageSaveMe.h"
#include "ui/MysteryBoxPageLayout.h"
#include "ui/PageMainGame.h"
#include "ui/SettingsDialog.h"
#include "ui/HeroPageLayout.h"
#include "ui/ShopPageLayout.h"
#include "ui/UiAnimators.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
using namespace palette;


// A closed dialog: a dimmed screen (its "PanelOutside") with a box in the middle.
engine::SceneObject& Dialog(engine::SceneObject& canvas, const std::string& name, engine::Vec2 boxSize,
                            const std::shared_ptr<const engine::AnimatorController>& animator,
                            engine::SceneObject*& box) {
    // Root of the dialog and the object the handlers are bound to: it carries the
    // DeactiveMessageBox and, when a controller is given, the Animator, while the visible parts
    // hang below it.
    engine::SceneObject& root = UiFill(canvas, name);
    root.addComponent<DeactiveMessageBox>();
    // Made before the box so that the box is drawn over it. SaveMeBox looks this child up by name,
    // so the two names must stay the same.
    UiPanel(root, "PanelOutside", {{0.5f, 0.5f}, {}, {480, 1200}}, palette::kDim);
    box = &UiPanel(root, "Box", {{0.5f, 0.5f}, {}, boxSize}, palette::kBox, kSpriteRound).object();
    // After the box: its clips move the box.
    if (animator) root.addComponent<engine::Animator>().setController(animator);
    root.setActive(false);
    return root;
}

// Fills the shared frame with the revive offer. MessageSaveMe gets pointers to the countdown disc,
// the price and the key total, and the root is stored in the page for BuildDialogs to use.
void SaveMeBox(engine::SceneObject& canvas, PageMainGame& page, const std::shared_ptr<const engine::AnimatorController>& a) {
    engine::SceneObject* box = nullptr;
    engine::SceneObject& root = Dialog(canvas, "MesSaveMeBox", {360, 360}, a, box);
    auto& offer = root.addComponent<MessageSaveMe>();
    // Dialog makes this child for each dialog, so the lookup result is used without a null check.
    root.findChild("PanelOutside")->addComponent<engine::Button>().bind(root, "PanelOutsideClick");
    // The box itself takes taps, so that only the area around it declines.
    UiTranslate(UiLabel(*box, "TextSaveMe", {{0.5f, 1}, {0, -42}, {330, 54}}, "", 40, kGold), "playSaveMe");
    // Backing disc, 130 across against 120 for the green one, so a dark rim 5 wide stays visible
    // and the dark shows wherever the green is not filled.
    UiPanel(*box, "CooldownBack", {{0.5f, 0.5f}, {0, 26}, {130, 130}}, {0.02f, 0.06f, 0.18f, 1}, kSpriteDisc);
    engine::Image& cooldown = UiPanel(*box, "IconCooldown", {{0.5f, 0.5f}, {0, 26}, {120, 120}}, kGreen, kSpriteDisc);
    cooldown.fillMethod = engine::FillMethod::Radial360;
    cooldown.fillOrigin = 2;
    offer.iconCooldown = &cooldown;
    UiPanel(*box, "KeyIcon", {{0.5f, 0.5f}, {0, 26}, {64, 64}}, {1, 1, 1, 1}, kIconKey);
    // The two buttons share the bottom row: this one covers x from -148 to -8 and the free one 8
    // to 148, which leaves a gap of 16 and fits the box's 180 to either side.
    engine::Button& pay = UiButton(*box, "ButtonSaveMe", {{0.5f, 0}, {-78, 56}, {140, 64}}, kOrange, "", root, "ButtonSaveMeClick");
    UiPanel(pay.object(), "Icon", {{0, 0.5f}, {30, 0}, {40, 40}}, {1, 1, 1, 1}, kIconKey);
    offer.textKey = &UiLabel(pay.object(), "Price", {{0.5f, 0.5f}, {18, 0}, {80, 60}}, "1", 36);
    engine::Button& video = UiButton(*box, "ButtonFree", {{0.5f, 0}, {78, 56}, {140, 64}}, kGreen, "", root, "OnFreeClick");
    UiPanel(video.object(), "Icon", {{0.5f, 0.5f}, {}, {44, 44}}, {1, 1, 1, 1}, kIconVideo);
    UiPanel(*box, "OwnedIcon", {{0.5f, 0}, {-30, 112}, {30, 30}}, {1, 1, 1, 1}, kIconKey);
    offer.totalTextKey = &UiLabel(*box, "TotalKey", {{0.5f, 0}, {14, 112}, {60, 30}}, "0", 24);
    page.mesSaveMeBox = &root;
}

// Shown when a payment needs more keys than are held. The two texts are stored in the page rather
// than in the component, which reaches them through its own page pointer.
void NotEnoughKeys(engine::SceneObject& canvas, PageMainGame& page, const std::shared_ptr<const engine::AnimatorController>& a) {
    engine::SceneObject* box = nullptr;
    engine::SceneObject& root = Dialog(canvas, "MesNotEnoughKey", {380, 420}, a, box);
    root.addComponent<MessageBuyKeys>().page = &page;
    page.textNeedKeys = &UiLabel(*box, "TextNeedKeys", {{0.5f, 1}, {0, -60}, {350, 50}}, "", 32, palette::kGold);
    UiPanel(*box, "KeyIcon", {{0.5f, 0.5f}, {-30, 10}, {52, 52}}, {1, 1, 1, 1}, kIconKey);
    page.textTotalKeySave = &UiLabel(*box, "TextTotalKeySave", {{0.5f, 0.5f}, {30, 10}, {80, 52}}, "0", 36);
    // Apply covers x from -160 to -10 and Cancel 10 to 160, so the pair sits centred with 30 to
    // spare at each side of the 380 wide box.
    UiCaption(UiButton(*box, "ButtonApply", {{0.5f, 0}, {-85, 56}, {150, 60}}, kOrange, " ", root, "ButtonApply"), "menuApply");
    UiCaption(UiButton(*box, "ButtonCancel", {{0.5f, 0}, {85, 56}, {150, 60}}, kGrey, " ", root, "ButtonCancel"), "menuCancel");
    page.mesNotEnoughKey = &root;
}

// Builds the welcome bonus in the same frame. Its component takes no pointers here; the page only
// keeps the root.
void BonusFirst(engine::SceneObject& canvas, PageMainGame& page, const std::shared_ptr<const engine::AnimatorController>& a) {
    engine::SceneObject* box = nullptr;
    engine::SceneObject& root = Dialog(canvas, "BonusFirstBox", {400, 380}, a, box);
    root.addComponent<MessageBonusFirst>();
    UiTranslate(UiLabel(*box, "TextTitle", {{0.5f, 1}, {0, -45}, {360, 56}}, "", 44, kGold), "playBonusTitle");
    UiPanel(*box, "Coin", {{0.5f, 1}, {0, -120}, {72, 72}}, {1, 1, 1, 1}, kIconCoin);
    // Between the coin and the button.
    engine::Text& content = UiLabel(*box, "TextContent", {{0.5f, 0.5f}, {0, -36}, {360, 128}}, "", 24);
    // The text must wrap to stay within 360 by 128. Measured from the middle of the box it covers
    // y from 28 down to -100, while the coin ends at 34 and the button starts at -107, so a taller
    // text area would run into one of them.
    content.wrap = true;
    UiTranslate(content, "playBonusContent", 'B');
    UiCaption(UiButton(*box, "ButtonBonusFirst", {{0.5f, 0}, {0, 52}, {180, 62}}, kGreen, " ", root, "ButtonCloseBox"),
            "playBonusButton");
    page.bonusFirstBox = &root;
}
}  // namespace

// Builds the dialogs on one canvas and leaves their roots in the page. The page must already
// exist, because the builders write into it and bind to it.
void BuildDialogs(engine::SceneObject& canvas, PageMainGame& page) {
    // One controller is shared by the three dialogs built in this file. If it is null, Dialog adds
    // no Animator to them.
    std::shared_ptr<const engine::AnimatorController> animator = LoadUiAnimator("dialog.json");
    SaveMeBox(canvas, page, animator);
    NotEnoughKeys(canvas, page, animator);
    BonusFirst(canvas, page, animator);
    // Stored first, since the registration on the next line dereferences the pointer.
    page.listLanguageBox = &BuildLanguageListDialog(canvas);
    RegisterDialog("listLanguageBox", *page.listLanguageBox, OpenLanguageList);
    BuildSettingsDialog(canvas, page);
    BuildPauseDialog(canvas, page);
    BuildRateDialog(canvas, page);
    BuildShareDialog(canvas, page);
    BuildMissionsDialog(canvas, page);
    BuildChallengeDialog(canvas, page);
    BuildOfferDialogs(canvas, page);
    // SaveMeBox runs before NotEnoughKeys has set its root, so the offer can only be linked to
    // that dialog once both are built. Moving this line above either call would read a pointer
    // that is not set yet.
    if (auto* offer = page.mesSaveMeBox->getComponent<MessageSaveMe>()) offer->mesNotEnoughKey = page.mesNotEnoughKey;
}

// These pages are built into the world, not onto the main page's canvas, so each builder gets the
// world and returns its own root. The page keeps the addresses to reach them by.
void BuildOtherPages(engine::World& world, PageMainGame& page) {
    page.containHeroConstruct = &BuildHeroPage(world);
    page.containAchievement = &BuildAchievementPage(world);
    page.containShopItem = &BuildShopPage(world);
    page.containHighScore = &BuildHighScorePage(world);
    page.containOpenBox = &BuildMysteryBoxPage(world);
}

}  // namespace content
