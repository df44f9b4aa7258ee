// The menu controls and the run HUD of the main page.
#include <string>

#include "content/MainScene.h"
#include "goals/GoalPanels.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "track/TerrainController.h"
#include "ui/ButtonItemBuy.h"
#include "ui/ButtonStatus.h"
#include "ui/DeactiveMessageBox.h"
#include "ui/PageMainGame.h"
#include "ui/RunFeedbackViews.h"
#include "ui/UiAnimators.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
using namespace palette;

constexpr engine::Color kRaceRed{0.86f, 0.24f, 0.40f, 1};


engine::Button& MenuButton(engine::SceneObject& parent, const char* name, float x, const char* table,
                           PageMainGame& page, const char* operation, float y = 70) {
    engine::Button& b = UiButton(parent, name, {{0.5f, 0}, {x, y}, {140, 64}}, kBlue, " ", page.object(), operation);
    UiCaption(b, table);
    return b;
}

// Builds one purchase button, complete with its own tap handler, and leaves it inactive in the
// page's hands. Its icon has no sprite yet and its number reads 0, so both must be set before it
// is shown.
void ItemButtonTemplate(engine::SceneObject& parent, PageMainGame& page) {
    engine::Image& back = UiPanel(parent, "PanelShowBuyItems", {{0.5f, 0.5f}, {}, {96, 96}}, kPanel, kSpriteRound);
    engine::SceneObject& o = back.object();
    o.addComponent<ButtonItemBuy>();
    o.addComponent<engine::Button>().bind(o, "ClickButton");
    // Pops in at the start of a run, shrinks away when its stock runs out.
    if (auto animator = LoadUiAnimator("itemButton.json")) {
        // Animator and DeactiveMessageBox are added as a pair, or not at all if the clips are
        // missing; the button itself works the same in both cases.
        o.addComponent<engine::Animator>().setController(animator);
        o.addComponent<DeactiveMessageBox>();
    }
    UiPanel(o, "Icon", {{0.5f, 0.5f}, {0, 6}, {64, 64}}, {1, 1, 1, 1});
    UiLabel(o, "Number", {{1, 0}, {-14, 14}, {40, 28}}, "0", 22, palette::kGold);
    // Shown over the head start while the hoverbike is locked; never over the booster.
    UiPanel(o, "IconLock", {{0.5f, 0.5f}, {}, {96, 96}}, {0.1f, 0.1f, 0.1f, 0.6f}, kSpriteRound).setEnabled(false);
    o.setActive(false);
    page.panelShowBuyItems = &o;
}
}  // namespace

void BuildMenu(engine::SceneObject& canvas, PageMainGame& page) {
    engine::SceneObject& menu = UiFill(canvas, "ContainUIMenu");
    page.containUIMenu = &menu;
    // The whole middle of the screen is the tap-to-play control; drawn first so the buttons lie over it.
    auto& tap = UiPanel(menu, "ButtonTapToPlay", {{0.5f, 0.5f}, {0, 20}, {480, 580}}, {0, 0, 0, 0});
    tap.object().addComponent<engine::Button>().bind(page.object(), "ClickPlayGame", true);
    engine::Text& prompt = UiLabel(menu, "TextTapToPlay", {{0.5f, 0.3f}, {}, {440, 64}}, "", 46, {1, 1, 1, 1});
    UiTranslate(prompt, "menuTapToPlay");
    engine::Text& title = UiLabel(menu, "TextTitle", {{0.5f, 1}, {0, -170}, {440, 80}}, "QUINDLE", 64, kGold);
    title.richText = false;
    page.textCoins = &UiCounter(menu, "CoinsMenu", {{0, 1}, {100, -40}, {170, 48}}, kIconCoin);
    page.textKeys = &UiCounter(menu, "KeysMenu", {{1, 1}, {-80, -40}, {130, 48}}, kIconKey);
    page.textKey = page.textKeys;
    page.textSkis = &UiCounter(menu, "SkisMenu", {{1, 1}, {-80, -96}, {130, 48}}, kIconHoverboard);
    MenuButton(menu, "ButtonHero", -155, "menuHero", page, "ButtonHeroClick");
    MenuButton(menu, "ButtonTopRun", 0, "menuTopRun", page, "ButtonRankingClick");
    MenuButton(menu, "ButtonShop", 155, "menuShop", page, "ButtonShopClick");
    // A row above: the daily goals either side of the online race.
    MenuButton(menu, "ButtonMissions", -155, "menuMissions", page, "ButtonMissionsClick", 146).object().getComponent<engine::Image>()->color = kGreen;
    MenuButton(menu, "ButtonOnline", 0, "menuOnline", page, "ButtonOnlineClick", 146).object().getComponent<engine::Image>()->color = kRaceRed;
    MenuButton(menu, "ButtonChallenge", 155, "menuChallenge", page, "ButtonChallengeClick", 146).object().getComponent<engine::Image>()->color = kOrange;
    engine::Button& settings = UiButton(menu, "ButtonSetting", {{0, 1}, {80, -100}, {130, 44}}, kBlue, " ", page.object(),
                                        "ButtonSettingClick");
    UiCaption(settings, "menuSetting").fontSize = 20;
    // Below the title, clear of it.
    engine::Button& share = UiButton(menu, "ButtonShareFacebook", {{0, 1}, {80, -238}, {130, 44}}, kBlue, " ", page.object(),
                                     "ButtonShareFacebook");
    UiCaption(share, "menuShare").fontSize = 20;
}

// What pops up below the score-to-beat panel as a rival is passed: the rival's
// picture and name, for a second.
static void RivalPassedPopUp(engine::SceneObject& hud, PageMainGame& page) {
    auto* terrain = page.object().getComponent<TerrainController>();
    if (!terrain) return;
    engine::SceneObject& place = UiGroup(hud, "ContainEffectAvatar", {{0.5f, 1}, {0, -200}, {230, 56}});
    engine::Image& popUp = UiPanel(hud, "EffectAvatar", {{0.5f, 0.5f}, {}, {230, 56}}, kGreen, kSpriteRound);
    UiPanel(popUp.object(), "Avatar", {{0, 0.5f}, {30, 0}, {44, 44}}, {1, 1, 1, 1}, kIconAvatarNull);
    UiLabel(popUp.object(), "TextHighScore", {{0.5f, 0.5f}, {24, 0}, {164, 40}}, "", 22).richText = false;
    popUp.object().setActive(false);
    terrain->effectAvatar = &popUp.object();
    terrain->containEffectAvatar = &place;
}

void BuildRunHud(engine::SceneObject& canvas, PageMainGame& page) {
    engine::SceneObject& hud = UiFill(canvas, "ContainUIPlay");
    page.containUIPlay = &hud;
    page.textCoinPlay = &UiCounter(hud, "CoinsPlay", {{0, 1}, {100, -40}, {170, 48}}, kIconCoin);
    engine::Image& scoreBack = UiPanel(hud, "ScorePlay", {{1, 1}, {-110, -40}, {200, 52}}, kPanel, kSpriteRound);
    page.textScorePlay = &UiLabel(scoreBack.object(), "Value", {{0.5f, 0.5f}, {}, {190, 52}}, "0000000", 36);
    engine::Button& pause =
        UiButton(hud, "ButtonPause", {{0, 1}, {42, -100}, {56, 56}}, kBlue, "II", page.object(), "ButtonPauseGameClick");
    page.buttonPause = &pause.object();
    // Greyed and deaf during a race, which cannot be paused.
    auto& look = pause.object().addComponent<ButtonStatus>();
    look.myBackground = pause.object().getComponent<engine::Image>();
    look.myText = pause.object().findChild("Label")->getComponent<engine::Text>();
    look.enableColorBackground = kBlue;
    look.disableColorBackground = kGrey;
    page.textXPointPlay = &UiLabel(hud, "XPointPlay", {{1, 1}, {-50, -94}, {80, 40}}, "x1", 32, palette::kGold);

    engine::Image& beat = UiPanel(hud, "PanelHighScoreNow", {{0.5f, 1}, {0, -130}, {230, 64}}, kPanel, kSpriteRound);
    UiPanel(beat.object(), "Avatar", {{0, 0.5f}, {34, 0}, {52, 52}}, {1, 1, 1, 1}, kIconAvatarNull);
    // Rivals name themselves: their names are shown without markup.
    UiLabel(beat.object(), "TextHighScore", {{0.5f, 0.5f}, {28, 12}, {160, 26}}, "", 20, palette::kGold).richText = false;
    page.textHighScore = &UiLabel(beat.object(), "TextGap", {{0.5f, 0.5f}, {28, -14}, {160, 26}}, "", 22);
    beat.object().setActive(false);
    page.panelHighScoreNow = &beat.object();
    RivalPassedPopUp(hud, page);

    // Room for the two-line prompts above the arrow, and for the icon the hoverbike prompt points at under them.
    engine::Image& guide = UiPanel(hud, "PanelGameGuide", {{0.5f, 0.5f}, {0, 150}, {420, 150}}, kPanel, kSpriteRound);
    UiTranslate(UiLabel(guide.object(), "TextGuide", {{0.5f, 0.5f}, {0, 26}, {400, 88}}, "", 34), "playSwipeLeft");
    // Points left; the tutorial turns it to each swipe's direction.
    UiPanel(guide.object(), "ArrowGuide", {{0.5f, 0.5f}, {0, -45}, {54, 36}}, {1, 1, 1, 1}, kSpriteGuideArrow);
    UiPanel(guide.object(), "IconItemBuy", {{0.5f, 0.5f}, {0, -45}, {44, 44}}, {1, 1, 1, 1}, kIconHeadStart);
    guide.object().setActive(false);
    page.panelGameGuide = &guide.object();

    // The item buttons take the left column; while any are owned the timer bars keep to the right one.
    page.containButtonBuy = &UiGroup(hud, "ContainButtonBuy", {{0, 0}, {64, 150}, {96, 96}});
    page.containMesItems = &UiGroup(hud, "ContainMesItems", {{0, 0.5f}, {80, 0}, {140, 400}});
    page.containEffectAddPoint = &UiGroup(hud, "ContainEffectAddPoint", {{0.5f, 0.5f}, {}, {480, 800}});
    ItemButtonTemplate(hud, page);
    BuildGoalPanels(hud, page);
    BuildRunFeedbackViews(hud, page);
}

}  // namespace content
