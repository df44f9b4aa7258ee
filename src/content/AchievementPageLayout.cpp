// The layout of the leaderboard and results page in the 480x800 reference
// space: totals at the top, the run's score and the character, the two coin
// offers, the list tabs, and the way back to the menu, the shop and the
// characters. The character is drawn by the page's own camera, which sees only
// the hero layer, so nothing opaque covers its corner.
#include <string>

#include "content/OnlinePages.h"
#include "online/TopListLayout.h"
#include "online/OnlineTuning.h"
#include "online/PageAchievement.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/EffectUpScore.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

using namespace content;
using namespace content::palette;

namespace {
constexpr engine::Color kPageBack{0.05f, 0.20f, 0.40f, 1};

// Builds a rounded pill with an icon at its left and returns the number's Text for the page to
// keep. The number is 56 narrower than the pill and shifted right by 18: in a pill 170 wide it is
// 114 wide and runs from 46 to 160, clear of the icon, which ends at 43. Right alignment keeps the
// last digit in place as the number grows.
engine::Text& Counter(engine::SceneObject& parent, const char* name, const UiPlace& place, const char* icon) {
    engine::Image& pill = UiPanel(parent, name, place, kPanel, kSpriteRound);
    UiPanel(pill.object(), "Icon", {{0, 0.5f}, {24, 0}, {38, 38}}, {1, 1, 1, 1}, icon);
    engine::Text& value = UiLabel(pill.object(), "Value", {{0.5f, 0.5f}, {18, 0}, {place.size.x - 56, 44}}, "0", 26);
    value.alignment = engine::TextAlign::MiddleRight;
    return value;
}

// Makes room at a button's left for its icon.
void LabelRightOfIcon(engine::Button& button, float iconRoom) {
    // The button must already have its "Label" child, as the result is used without a test. With
    // iconRoom 40 the centre moves right by 20 and the width shrinks by 46, so the left edge moves
    // in by 43 and the right edge by 3. The width is reduced from its present value, so a second
    // call would shrink it again.
    auto* rect = button.object().findChild("Label")->getComponent<engine::RectTransform>();
    rect->anchoredPosition.x = iconRoom / 2;
    rect->sizeDelta.x -= iconRoom + 6;
}

// Adds the EffectUpScore component and hands the same Text back, so the call can be wrapped around
// the one that creates the label.
engine::Text& Counted(engine::Text& text) {
    text.object().addComponent<EffectUpScore>();
    return text;
}

// A tab: the list above, and below it the player's own place (or, for friends, the hint).
constexpr engine::Vec2 kTabSize{440, 320};
// The list takes the upper 268 of the tab's 320, which leaves a strip of 52 at the bottom.
// kBelowList is centred 24 above the bottom edge to fit in that strip, so these sizes must be
// changed together.
constexpr UiPlace kListPlace{{0.5f, 1}, {0, -134}, {440, 268}};
constexpr UiPlace kBelowList{{0.5f, 0}, {0, 24}, kTopRowSize};

// Makes the part that all four tabs share and fills in the page's view with pointers to it. The
// row template is the same object for each tab, so a change to it affects them all. A tab starts
// hidden; Tabs shows the first one once all are built.
engine::SceneObject& Tab(engine::SceneObject& area, const char* name, const engine::SceneObject& temp, TopListView& view) {
    engine::SceneObject& tab = UiGroup(area, name, {{0.5f, 0.5f}, {}, kTabSize});
    view.listTemp = &temp;
    view.parentList = &tab;
    view.panelLoading = &TopListLoading(tab, {0, 26});
    tab.setActive(false);
    return tab;
}

void ListTab(engine::SceneObject& area, const char* name, const engine::SceneObject& temp, TopListView& view) {
    engine::SceneObject& tab = Tab(area, name, temp, view);
    engine::SceneObject& own = UiPanel(tab, "OwnRank", kBelowList, kTopRow, kSpriteRound).object();
    TopRowParts(own, false);
    // The player's own row starts hidden, and the view keeps a pointer to it so that it can be
    // shown later.
    own.setActive(false);
    view.ownRank = &own;
}

// The player and the friends kept, at once from the saved game; how to add friends while there are none.
void FriendsTab(engine::SceneObject& area, const engine::SceneObject& temp, PageAchievement& page) {
    engine::SceneObject& tab = Tab(area, "ParentListFriend", temp, page.listFriend);
    page.listFriend.loadingOnNoList = false;
    // Tab creates a loading panel for every list, so the friends list, which has nothing to wait
    // for, must hide its own here.
    page.listFriend.panelLoading->setActive(false);
    // The hint takes the place that the other tabs give to the player's own rank; this tab gets no
    // such row.
    engine::Text& hint = UiLabel(tab, "TextFriendsHint", {{0.5f, 0}, {0, 24}, {430, 52}}, "", 20);
    hint.wrap = true;
    UiTranslate(hint, "topFriendsHint", 'B');
    page.friendsHint = &hint.object();
}

void Tabs(engine::SceneObject& canvas, engine::SceneObject& camera, PageAchievement& page) {
    // Inside this function the local struct hides the helper function of the same name, so tabs
    // are built here through FriendsTab and ListTab.
    struct Tab { const char* button; const char* table; const char* operation; };
    // The position in this table is the index in page.tabButtons and also the order on screen. The
    // last column names the operation as text, so the compiler does not notice a misspelling.
    const Tab tabs[] = {{"ButtonTopFriend", "topTopFriend", "ButtonTopFacebookClick"},
                        {"ButtonTopCountry", "topTopCountry", "ButtonTopCountryClick"},
                        {"ButtonTopWorld", "topTopWorld", "ButtonTopWorldClick"},
                        {"ButtonTopMultiplayer", "topTopMultiplayer", "ButtonTopMultiplayerClick"}};
    for (int i = 0; i < 4; ++i) {
        const Tab& t = tabs[i];
        // Index 1 is the country button, coloured as the open tab to match the country list
        // activated at the end. Change both if another tab is to come first.
        engine::Color color = i == 1 ? page.tabShownColor : page.tabColor;
        // The centres fall at -165, -55, 55 and 165; with a width of 106 and a step of 110 there
        // is a gap of 4 between buttons. The label is only a blank until UiCaption sets the
        // translated one.
        engine::Button& b = UiButton(canvas, t.button, {{0.5f, 0}, {-165.0f + 110 * i, 468}, {106, 50}}, color, " ", camera, t.operation);
        UiCaption(b, t.table).fontSize = 18;
        page.tabButtons[i] = &b.object();
    }
    // Centred at 280 with a height of 320, the area spans 120 to 440 above the bottom edge. That
    // fits between the navigation row, which ends at 92, and the tab buttons, which begin at 443.
    engine::SceneObject& area = UiGroup(canvas, "ListArea", {{0.5f, 0}, {0, 280}, kTabSize});
    // The template is created under pageRoot, so the page must have that pointer before Tabs is
    // called.
    const engine::SceneObject& temp = TopListTemplate(*page.pageRoot, kListPlace, true);
    FriendsTab(area, temp, page);
    ListTab(area, "ParentListCountry", temp, page.listCountry);
    ListTab(area, "ParentListWorld", temp, page.listWorld);
    ListTab(area, "ParentListMultiplayer", temp, page.listMultiplayer);
    page.listMultiplayer.loadingOnNoList = false;  // the multiplayer list keeps what it showed
    page.listCountry.parentList->setActive(true);  // the country tab first
}

void ScoreAndOffers(engine::SceneObject& canvas, engine::SceneObject& camera, PageAchievement& page) {
    // The coin total and the run's score and coins get the counting effect; the key total is a
    // plain label.
    page.textCoin = &Counted(Counter(canvas, "TextCoin", {{0, 1}, {100, -40}, {170, 48}}, kIconCoin));
    page.textKey = &Counter(canvas, "TextKey", {{1, 1}, {-80, -40}, {130, 48}}, kIconKey);
    engine::Image& box = UiPanel(canvas, "PanelScore", {{1, 1}, {-150, -160}, {280, 130}}, kPanel, kSpriteRound);
    UiTranslate(UiLabel(box.object(), "TextScore", {{0.5f, 1}, {0, -22}, {240, 30}}, "", 24, kGold), "topScore");
    page.textHighScore = &Counted(UiLabel(box.object(), "TextHighScore", {{0.5f, 0.5f}, {0, 2}, {260, 50}}, "0", 44));
    UiPanel(box.object(), "CoinIcon", {{0.5f, 0}, {-40, 24}, {30, 30}}, {1, 1, 1, 1}, kIconCoin);
    page.textHighCoin = &Counted(UiLabel(box.object(), "TextHighCoin", {{0.5f, 0}, {20, 24}, {100, 32}}, "0", 26));
    // Left alignment starts the number beside the coin icon whatever its length, where a centred
    // one would drift away from it when short.
    page.textHighCoin->alignment = engine::TextAlign::MiddleLeft;

    engine::Button& twice = UiButton(canvas, "ButtonDoubleCoin", {{1, 1}, {-200, -260}, {180, 54}}, kGreen, " ", camera, "DoubleCoins");
    UiCaption(twice, "topDoubleCoin").fontSize = 22;
    // The room of 40 matches the icon placed next: centred at 24 and 32 wide, it ends 40 from the
    // button's left edge. The smaller button below follows the same sum, 20 plus half of 28 giving
    // 34.
    LabelRightOfIcon(twice, 40);
    UiPanel(twice.object(), "IconVideo", {{0, 0.5f}, {24, 0}, {32, 32}}, {1, 1, 1, 1}, kIconVideo);
    page.btnX2Coin = &twice.object();
    // The amount in the label comes from the loaded tuning, not from the number in the operation's
    // name. It is read once while the page is built, so a later change to the tuning does not
    // alter this label.
    engine::Button& free = UiButton(canvas, "ButtonFreeCoin", {{1, 1}, {-60, -260}, {96, 54}}, kOrange,
                                   "+" + std::to_string(LoadedOnlineTuning().freeCoins), camera, "BtnFreeCoin300");
    LabelRightOfIcon(free, 34);
    UiPanel(free.object(), "IconVideo", {{0, 0.5f}, {20, 0}, {28, 28}}, {1, 1, 1, 1}, kIconVideo);
    page.btnFreeCoin = &free.object();
}

void Navigation(engine::SceneObject& canvas, engine::SceneObject& camera, PageAchievement& page) {
    // The four buttons have their own widths, so their centres are set by hand: they span -230 to
    // 232 around the middle, with gaps of 4 to 6, inside a 480 wide page. Widening one means
    // moving its neighbours.
    UiCaption(UiButton(canvas, "ButtonHome", {{0.5f, 0}, {-170, 60}, {120, 64}}, kGrey, " ", camera, "ButtonGoHomeClick"), "playGoHome");
    UiCaption(UiButton(canvas, "ButtonHero", {{0.5f, 0}, {-50, 60}, {108, 64}}, kBlue, " ", camera, "ButtonHeroClick"), "menuHero");
    UiCaption(UiButton(canvas, "ButtonShop", {{0.5f, 0}, {62, 60}, {108, 64}}, kBlue, " ", camera, "ButtonShopClick"), "menuShop");
    UiCaption(UiButton(canvas, "ButtonPlay", {{0.5f, 0}, {176, 60}, {112, 64}}, kOrange, " ", camera, "ButtonPlayClick"), "menuPlay");
    engine::Button& more = UiButton(canvas, "ButtonMoreGames", {{0.5f, 1}, {0, -40}, {56, 44}}, kBlue, "+", camera, "MoreGamesClick");
    // The page keeps a pointer to this button, unlike the four above, which are reached only
    // through their operations.
    page.btnMoreGames = &more.object();
}
}  // namespace

engine::SceneObject& BuildAchievementPage(engine::World& world) {
    engine::SceneObject& root = world.createObject("ContainAchievement");
    engine::SceneObject& cam = root.createChild("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.clear = engine::ClearMode::Color;
    camera.clearColor = kPageBack;
    camera.cullingMask = engine::Layers::mask({"Vexa-Hero"});
    // The page component sits on the camera's object, and that object is what the builders below
    // pass to each button along with an operation name.
    auto& page = cam.addComponent<PageAchievement>();
    // This must be set before Tabs runs, because Tabs follows the pointer to place the row
    // template.
    page.pageRoot = &root;
    engine::SceneObject& canvas = UiCanvas(root, "Canvas", 0);
    ScoreAndOffers(canvas, cam, page);
    Tabs(canvas, cam, page);
    Navigation(canvas, cam, page);
    // The page is hidden only once it is complete, and the caller gets the root back to show it
    // when wanted. Activating the root brings up the camera and the canvas together, as both are
    // its children.
    root.setActive(false);
    return root;
}
