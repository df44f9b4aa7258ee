// The shop's page: counters and the best score at the top, two tabs (goods
// and upgrades) each a scrolled list of collapsible rows, and HOME, TOP RUN
// and PLAY at the bottom.
#include "ui/ShopPageLayout.h"

#include <memory>
#include <string>

#include "core/Modules.h"
#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalStack.h"
#include "ui/ButtonBuyItem.h"
#include "ui/ButtonDownItem.h"
#include "ui/ButtonStatus.h"
#include "ui/ButtonUpgradesItem.h"
#include "ui/BuyItemController.h"
#include "ui/EffectUpScore.h"
#include "ui/LanguageText.h"
#include "ui/PageShopItems.h"
#include "ui/RunFeedbackViews.h"
#include "ui/ShopGoods.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"
#include "ui/UpgradesController.h"

namespace content {
namespace {
using namespace palette;

constexpr float kRowWidth = 440;
constexpr float kRowHeight = 80;       // closed; open, the description shows below
constexpr float kHeaderHeight = 34;
// The tabs are centred at -138 and 50 high, so they end at -163 and the list starts 5 units lower.
constexpr float kListTop = -168;       // below the tabs
constexpr engine::Vec2 kListSize{460, 540};
constexpr engine::Color kRow{0.06f, 0.15f, 0.36f, 0.92f};
constexpr engine::Color kTabOn = kOrange;
constexpr engine::Color kPriceRed{1, 0.3f, 0.25f, 1};

// The initial values are the built-in prices, which stand wherever the shop file gives none.
struct Prices {
    int hoverboard = 1500, mysteryBox = 1000, headStart = 2000, scoreBooster = 3000;
    int freeCoins = 200;
};

// Starts from the built-in prices and overwrites them step by step, handing each current value to
// the reader as its default. With no file, all of them stay.
Prices LoadPrices() {
    Prices p;
    auto file = engine::ContentFile::tryLoad(engine::contentPath("ui/shop.json"), "using the built-in prices");
    if (!file) return p;
    engine::ContentNode root = file->root();
    // Read before the check for "prices", so a file without that block still sets the free coins
    // while, for example, the hoverboard stays at 1500.
    p.freeCoins = engine::readInteger(root, "freeCoins", p.freeCoins, 0);
    if (!root.has("prices")) return p;
    engine::ContentNode prices = root.child("prices");
    p.hoverboard = engine::readInteger(prices, "hoverboard", p.hoverboard, 0);
    p.mysteryBox = engine::readInteger(prices, "mysteryBox", p.mysteryBox, 0);
    p.headStart = engine::readInteger(prices, "headStart", p.headStart, 0);
    p.scoreBooster = engine::readInteger(prices, "scoreBooster", p.scoreBooster, 0);
    return p;
}

struct List {
    engine::SceneObject* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

// A clipped, dragged viewport whose content stacks its entries from the top.
List ListView(engine::SceneObject& panel) {
    // Places are given by their centre: -168 - 540 / 2 = -438 puts the upper edge at kListTop.
    engine::SceneObject& view = UiPanel(panel, "ListView", {{0.5f, 1}, {0, kListTop - kListSize.y / 2}, kListSize},
                                        {0.02f, 0.06f, 0.18f, 0.55f}, kSpriteRound)
                                    .object();
    view.addComponent<engine::RectMask>();
    engine::SceneObject& content = UiGroup(view, "Content", {{0.5f, 1}, {}, {0, 0}});
    auto& rect = *content.getComponent<engine::RectTransform>();
    // Stretched over the viewport's width and hung from its top edge, with the pivot at the top,
    // so that the content grows downwards as entries are added or opened.
    rect.setAnchors({0, 1}, {1, 1});
    rect.pivot = {0.5f, 1};
    auto& stack = content.addComponent<engine::VerticalStack>();
    stack.spacing = 6;
    stack.paddingTop = stack.paddingBottom = 10;
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.content = content.handle();
    scroll.horizontal = false;
    return {&content, &scroll};
}

// An entry of a list, as wide as the list less a margin, `height` high.
engine::SceneObject& Entry(engine::SceneObject& list, const std::string& name, float height, engine::Color color) {
    // No offset is given, because the list's VerticalStack places its entries.
    engine::Image& back = UiPanel(list, name, {{0.5f, 1}, {}, {kRowWidth, height}}, color, kSpriteRound);
    return back.object();
}

engine::Text& Header(engine::SceneObject& list, const std::string& name) {
    // A fully transparent entry: the heading takes its place in the stack like a row but shows no
    // panel.
    engine::SceneObject& entry = Entry(list, name, kHeaderHeight, {0, 0, 0, 0});
    engine::Text& text = UiLabel(entry, "Text", {{0.5f, 0.5f}, {}, {kRowWidth - 20, kHeaderHeight}}, "", 24, kGold);
    text.alignment = engine::TextAlign::MiddleLeft;
    return text;
}

struct Row {
    engine::SceneObject* entry = nullptr;
    engine::SceneObject* all = nullptr;  // "AllElements": everything the entry shows
    engine::Text* title = nullptr;
};

// A row: a picture, a title and a line under it, in a clipped entry whose
// lower half holds `note` (shown once the entry is opened).
Row RowFrame(engine::SceneObject& list, const List& view, const std::string& name, const char* icon, bool collapsible) {
    Row r;
    r.entry = &Entry(list, name, kRowHeight, kRow);
    // Cuts off what lies beyond the entry. While the entry is 80 high, this hides the description
    // in the lower half of "AllElements".
    r.entry->addComponent<engine::RectMask>();
    // Laid out at the full open height of 160 from the start, with its centre at -80 so that its
    // top meets the entry's top. Opening a row therefore needs a taller entry and no new layout.
    r.all = &UiGroup(*r.entry, "AllElements", {{0.5f, 1}, {0, -kRowHeight}, {kRowWidth, 2 * kRowHeight}});
    if (collapsible) {
        // The whole closed row is the tap that opens it; what lies over it takes its own taps.
        engine::Image& down = UiPanel(*r.all, "ButDown", {{0.5f, 1}, {0, -kRowHeight / 2}, {kRowWidth, kRowHeight}},
                                      {0, 0, 0, 0});
        // Gets the list's content and scroll view besides the two heights, 80 closed and 160 open,
        // since a row that changes height also changes the list around it.
        auto& item = down.object().addComponent<ButtonDownItem>();
        item.listItems = view.content;
        item.objParent = view.content->getComponent<engine::RectTransform>();
        item.myScrollrect = view.scroll;
        item.minHeightItem = kRowHeight;
        item.maxHeightItem = 2 * kRowHeight;
        // Bound to its own object, where the ButtonDownItem added above takes the click.
        down.object().addComponent<engine::Button>().bind(down.object(), "ButtonClick");
        // Points down: the row opens.
        engine::Image& arrow = UiPanel(*r.all, "Arrow", {{0, 1}, {16, -40}, {14, 10}}, {1, 1, 1, 0.7f}, kSpriteGuideArrow);
        arrow.raycastTarget = false;
        arrow.object().transform().setLocalEuler({0, 0, 90});
    }
    // The picture lies over the tap area, so it must not be a raycast target or it would take the
    // taps meant to open the row.
    UiPanel(*r.all, "Icon", {{0, 1}, {56, -40}, {54, 54}}, {1, 1, 1, 1}, icon).raycastTarget = false;
    r.title = &UiLabel(*r.all, "Title", {{0, 1}, {190, -26}, {200, 32}}, "", 24, kGold);
    r.title->alignment = engine::TextAlign::MiddleLeft;
    return r;
}

engine::Text& Note(const Row& r) {
    // Centred at -120 and 70 high, the note covers -85 to -155 and so stays within the lower half,
    // which a closed row cuts off.
    engine::Text& note = UiLabel(*r.all, "Note", {{0.5f, 1}, {0, -kRowHeight * 1.5f}, {kRowWidth - 30, kRowHeight - 10}},
                                 "", 19);
    note.wrap = true;
    return note;
}

engine::Text& LineUnderTitle(const Row& r, const char* name) {
    // Covers -43 to -69, just under the title, which ends at -42. Both stay inside the closed row.
    engine::Text& line = UiLabel(*r.all, name, {{0, 1}, {190, -56}, {200, 26}}, "", 19);
    line.alignment = engine::TextAlign::MiddleLeft;
    return line;
}

// Centred 40 below the top, the middle of the closed row, so the button doesn't move when the row
// opens. It is 56 high, with 12 units left above and below.
constexpr UiPlace kRowButton{{1, 1}, {-72, -40}, {128, 56}};

// The button at a row's right, whose own component (added next) takes the click.
engine::Button& RowButton(const Row& r, const std::string& name) {
    engine::Button& b = UiButton(*r.all, name, kRowButton, kGreen, "", *r.all, "ButtonClick");
    // UiButton has bound the click to "AllElements", which carries no component for it. That
    // binding is dropped so that the one to the button itself is left. The caller must then add a
    // component with a ButtonClick operation to the button's object.
    b.onClick.clear();
    b.bind(b.object(), "ButtonClick");
    return b;
}

engine::Text& PriceOn(engine::Button& button, int price) {
    // On a button 128 wide the coin covers 8 to 36 and the price 36 to 124, so they meet without
    // overlapping.
    UiPanel(button.object(), "Coin", {{0, 0.5f}, {22, 0}, {28, 28}}, {1, 1, 1, 1}, kIconCoin).raycastTarget = false;
    engine::Text& cost = UiLabel(button.object(), "Cost", {{0.5f, 0.5f}, {16, 0}, {88, 50}}, std::to_string(price), 26);
    return cost;
}

// Holds references to the panel's locals and lives no longer than the GoodsPanel call. What
// outlasts the build gets the pointers themselves.
struct Goods {
    PageShopItems& page;
    const List& view;
    engine::Text& coins;
};

// A good bought for coins: codes 2 to 5.
void GoodRow(Goods& g, int codeItem, const char* icon, int price, engine::Text*& title, engine::Text*& note) {
    // Dereferenced unchecked, so codeItem has to be in the goods table.
    const ShopGood& good = *FindShopGood(codeItem);
    std::string name(good.name);
    // Makes the object names: "hoverboard" gives "RowHoverboard" and "ButtonBuyHoverboard". The
    // cast to unsigned char is needed because toupper is undefined for negative char values.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    Row r = RowFrame(*g.view.content, g.view, "Row" + name, icon, true);
    auto& total = r.entry->addComponent<BuyItemController>();
    total.codeItem = codeItem;
    total.textTotal = &LineUnderTitle(r, "Total");
    engine::Button& button = RowButton(r, "ButtonBuy" + name);
    auto& buy = button.object().addComponent<ButtonBuyItem>();
    buy.codeItem = codeItem;
    buy.textCost = &PriceOn(button, price);
    // The line under the title serves two components: the controller has it as the total and the
    // buy button as its note. A change to how one writes it affects the other.
    buy.textNote = total.textTotal;
    buy.textCoin = &g.coins;
    buy.colorNotCoin = kPriceRed;
    // `title` and `note` are references to the page's own fields, so these assignments hand the
    // new texts to the page.
    title = r.title;
    note = &Note(r);
    g.page.listSingleItems.push_back(&total);
}

// A pack of the store (codes 0 and 1): no description; greyed while there is no store.
void PackRow(Goods& g, int codeItem, const char* icon, int packRow) {
    Row r = RowFrame(*g.view.content, g.view, codeItem == 0 ? "RowCoinPack" : "RowKeyPack", icon, false);
    // Has to come before the next line, which takes the LanguageText from the title's object
    // without a null check.
    UiTranslate(*r.title, "shopPackage");
    r.title->object().getComponent<LanguageText>()->row = packRow;
    auto& total = r.entry->addComponent<BuyItemController>();
    total.codeItem = codeItem;
    total.textTotal = &LineUnderTitle(r, "Total");
    engine::Button& button = RowButton(r, codeItem == 0 ? "ButtonBuyCoins" : "ButtonBuyKeys");
    // Unlike the goods bought for coins, a pack gets no price label and no coin counter here:
    // textCost and textCoin keep their defaults, and the button shows the pack's icon instead.
    auto& buy = button.object().addComponent<ButtonBuyItem>();
    buy.codeItem = codeItem;
    buy.textNote = total.textTotal;
    UiPanel(button.object(), "Icon", {{0.5f, 0.5f}, {}, {36, 36}}, {1, 1, 1, 1}, icon).raycastTarget = false;
    auto& look = button.object().addComponent<ButtonStatus>();
    look.myBackground = button.object().getComponent<engine::Image>();
    // Finds the picture added a few lines above by its name, so the two "Icon" names have to stay
    // equal.
    look.myIcon = button.object().findChild("Icon")->getComponent<engine::Image>();
    look.enableColorBackground = kGreen;
    look.disableColorBackground = kGrey;
    look.disableColorText = {1, 1, 1, 0.35f};
    g.page.listSingleItems.push_back(&total);
    // Filled in the order of the PackRow calls: the coin pack first, then the key pack.
    g.page.listProductButtons.push_back(&look);
}

void FreeCoinRow(Goods& g, int coins) {
    Row r = RowFrame(*g.view.content, g.view, "RowFreeCoins", kIconCoin, true);
    UiTranslate(*r.title, "shopFreeCoins");
    LineUnderTitle(r, "Amount").setText("+" + std::to_string(coins));
    // The click goes to the page's object, as this row has no buying component of its own; that is
    // why it uses UiButton directly and not RowButton.
    engine::Button& watch = UiButton(*r.all, "ButtonFreeCoin", kRowButton, kOrange, "", g.page.object(), "BtnFreeCoin");
    UiPanel(watch.object(), "Video", {{0, 0.5f}, {20, 0}, {26, 26}}, {1, 1, 1, 1}, kIconVideo).raycastTarget = false;
    // The page gets this label in its textBuy list and sets the caption from there; here it starts
    // empty.
    g.page.textBuy.push_back(&UiLabel(watch.object(), "Label", {{0.5f, 0.5f}, {20, 0}, {80, 50}}, "", 22));
    UiTranslate(Note(r), "shopDetailFreeCoins", 'B');
}

constexpr engine::Vec2 kTabSize{210, 50};
constexpr float kTabY = -138;

// The two tabs' buttons; each panel carries the lit look of its own tab, drawn over them.
void TabButtons(engine::SceneObject& canvas, PageShopItems& page) {
    // Builds one tab button and returns its label, which the page keeps. At -110 and 110 with a
    // width of 210, the tabs leave 10 units between them.
    auto tab = [&](const char* name, float x, const char* operation) -> engine::Text& {
        engine::Button& b = UiButton(canvas, name, {{0.5f, 1}, {x, kTabY}, kTabSize}, kBlue, " ", page.object(), operation);
        return *b.object().findChild("Label")->getComponent<engine::Text>();
    };
    page.textBuyItemA = &tab("ButtonTabItems", -110, "ButtonBuyItemClick");
    page.textUpgradeA = &tab("ButtonTabUpgrades", 110, "ButtonUpgradesClick");
}

engine::Text& LitTab(engine::SceneObject& panel, float x) {
    // Same height, size and x as the tab button below it, so it covers that button exactly; `x`
    // has to match the value in TabButtons. As a child of the panel, it shows and hides with it.
    engine::Image& on = UiPanel(panel, "TabOn", {{0.5f, 1}, {x, kTabY}, kTabSize}, kTabOn, kSpriteRound);
    return UiLabel(on.object(), "Label", {{0.5f, 0.5f}, {}, kTabSize}, "", 21);
}

void GoodsPanel(engine::SceneObject& canvas, PageShopItems& page, engine::Text& coins, const Prices& prices) {
    engine::SceneObject& panel = UiFill(canvas, "PanelBuyItem");
    page.panelBuyItem = &panel;
    page.textBuyItemB = &LitTab(panel, -110);
    List view = ListView(panel);
    // `view` is a local, but the rows copy the pointers out of it, so nothing built here refers to
    // it after the return.
    Goods g{page, view, coins};
    // The calls from here on set the order of the list, since the stack shows its entries in the
    // order they are added.
    page.textSingleUse = &Header(*view.content, "HeaderSingleUse");
    GoodRow(g, 2, kIconHoverboard, prices.hoverboard, page.textHoverboard, page.textHoverboardNote);
    GoodRow(g, 3, kIconMysteryBox, prices.mysteryBox, page.textChestBox, page.textChestBoxNote);
    GoodRow(g, 4, kIconHeadStart, prices.headStart, page.textHeadStart, page.textHeadStartNote);
    GoodRow(g, 5, kIconScoreBooster, prices.scoreBooster, page.textScoreBooster, page.textScoreBoosterNote);
    page.textBuyCoins = &Header(*view.content, "HeaderBuyCoins");
    FreeCoinRow(g, prices.freeCoins);
    PackRow(g, 0, kIconCoin, 0);
    page.textBuyKeys = &Header(*view.content, "HeaderBuyKeys");
    PackRow(g, 1, kIconKey, 0);
    // The same number that the free coin row shows, so that the page and the label agree.
    page.freeCoins = prices.freeCoins;
}

// An upgrade row: a bar of the levels reached under the title, which a
// refusal covers with its note for a second.
void UpgradeRow(PageShopItems& page, const List& view, engine::Text& coins, int codeItem, engine::Text*& title,
                engine::Text*& note) {
    // Dereferenced unchecked, and the code also indexes kIcon below, so it must be from 0 to 5.
    const ShopUpgrade& upgrade = *FindShopUpgrade(codeItem);
    std::string name(upgrade.name);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    // The run's timer icons: 0 hoverboard, 1 sneakers, 2 magnet, 3 jetpack, 4 multiplier, 5 hoverbike.
    static constexpr int kIcon[] = {3, 1, 2, 4, 5, 0};
    // Two steps lead from code to icon: the hoverbike, code 4, gives kIcon[4] = 5 and so
    // "icon.cable"; the hoverboard, code 5, gives 0 and so kIconHoverboard.
    Row r = RowFrame(*view.content, view, "Row" + name, kPowerUpIcons[kIcon[codeItem]], true);
    auto& controller = r.entry->addComponent<UpgradesController>();
    controller.codeItem = codeItem;
    engine::Image& bar = UiPanel(*r.all, "ProgressBox", {{0, 1}, {190, -57}, {200, 14}}, {0.02f, 0.05f, 0.14f, 1},
                                 kSpriteRound);
    engine::Image& fill = UiPanel(bar.object(), "Fill", {{0.5f, 0.5f}, {}, {196, 10}}, kGreen, kSpriteRound);
    // Filled horizontally, so the bar can show a share of the levels without changing its size.
    fill.fillMethod = engine::FillMethod::Horizontal;
    controller.progressBox = &fill;
    // In the bar's place, on a group of its own: the bar hides while it shows.
    engine::SceneObject& errorLine = UiGroup(*r.all, "ErrorLine", {{0, 1}, {190, -56}, {200, 26}});
    controller.textNote = &UiLabel(errorLine, "Error", {{0.5f, 0.5f}, {}, {200, 26}}, "", 19);
    controller.textNote->alignment = engine::TextAlign::MiddleLeft;
    engine::Button& button = RowButton(r, "ButtonUpgrade" + name);
    auto& buy = button.object().addComponent<ButtonUpgradesItem>();
    buy.codeItem = codeItem;
    // The two progressBox fields differ: the button gets the whole bar, which hides while the
    // error line shows, and the controller gets the fill inside it.
    buy.progressBox = &bar.object();
    // The button and the controller share one cost label. The 0 is just its starting text, as no
    // price is known here.
    buy.textCost = controller.textCost = &PriceOn(button, 0);
    buy.textNote = controller.textNote;
    buy.textCoin = &coins;
    buy.colorError = kPriceRed;
    title = r.title;
    note = &Note(r);
    // Filled in the order of the calls in UpgradesPanel, which is the order of the codes, 0 to 5.
    page.listUpgrades.push_back(&controller);
}

void UpgradesPanel(engine::SceneObject& canvas, PageShopItems& page, engine::Text& coins) {
    engine::SceneObject& panel = UiFill(canvas, "PanelUpgrades");
    page.panelUpgrades = &panel;
    page.textUpgradeB = &LitTab(panel, 110);
    List view = ListView(panel);
    UpgradeRow(page, view, coins, 0, page.textJetpack, page.textJetpackNote);
    UpgradeRow(page, view, coins, 1, page.textSuperSneaker, page.textSuperSneakerNote);
    UpgradeRow(page, view, coins, 2, page.textMagnet, page.textMagnetNote);
    UpgradeRow(page, view, coins, 3, page.textMultiplier, page.textMultiplierNote);
    UpgradeRow(page, view, coins, 4, page.textHoverbike, page.textHoverbikeNote);
    UpgradeRow(page, view, coins, 5, page.textHoverboardU, page.textHoverboardUNote);
    // The goods panel stays active and this one starts hidden, so the page begins on the goods
    // tab.
    panel.setActive(false);
}

void TopBar(engine::SceneObject& canvas, PageShopItems& page) {
    engine::Button& back = UiButton(canvas, "ButtonBack", {{0, 1}, {40, -38}, {56, 48}}, kBlue, "", page.object(),
                                    "ButtonBackClick");
    UiPanel(back.object(), "Arrow", {{0.5f, 0.5f}, {}, {30, 20}}, {1, 1, 1, 1}, kSpriteGuideArrow).raycastTarget = false;
    // Both panels take this counter for their buy buttons, so the top bar has to be built before
    // them.
    page.textCoin = &UiCounter(canvas, "CoinsShop", {{0.5f, 1}, {10, -38}, {170, 46}}, kIconCoin);
    page.textCoin->object().addComponent<EffectUpScore>();
    page.textKey = &UiCounter(canvas, "KeysShop", {{1, 1}, {-72, -38}, {124, 46}}, kIconKey);
    page.textHighScore = &UiBestScore(canvas);
}

void BottomRow(engine::SceneObject& canvas, PageShopItems& page) {
    // Shared by the three buttons so that they stay in one line. At -155, 0 and 155 with a width
    // of 140, they leave 15 units between them.
    const float y = 52;
    UiCaption(UiButton(canvas, "ButtonGoHome", {{0.5f, 0}, {-155, y}, {140, 62}}, kGrey, " ", page.object(),
                       "ButtonGoHomeClick"),
              "playGoHome");
    UiCaption(UiButton(canvas, "ButtonRank", {{0.5f, 0}, {0, y}, {140, 62}}, kBlue, " ", page.object(), "ButtonRankClick"),
              "menuTopRun");
    engine::Button& play = UiButton(canvas, "ButtonPlay", {{0.5f, 0}, {155, y}, {140, 62}}, kOrange, " ", page.object(),
                                    "ButtonPlayClick");
    // Unlike its two neighbours, this button gets no translation key here; the page receives the
    // label and is in charge of its text.
    page.textPlay = play.object().findChild("Label")->getComponent<engine::Text>();
}
}  // namespace

engine::SceneObject& BuildShopPage(engine::World& world) {
    engine::SceneObject& root = world.createObject("ContainShopItem");
    engine::SceneObject& cam = root.createChild("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.clear = engine::ClearMode::Color;
    camera.clearColor = {0.04f, 0.22f, 0.20f, 1};
    // No layer is drawn by this camera: it clears the screen to the colour above, and what the
    // page shows comes from the canvas.
    camera.cullingMask = 0;
    // Sits on the camera's object and not on the root. The page's buttons are bound to
    // page.object(), so their clicks arrive there.
    auto& page = cam.addComponent<PageShopItems>();
    engine::SceneObject& canvas = UiCanvas(root, "Canvas", 0);
    UiPanel(canvas, "Backdrop", {{0.5f, 0.5f}, {}, {480, 1200}}, {0.55f, 0.95f, 0.85f, 1}, kSpriteBackdrop);
    // The order matters from here on: the top bar sets page.textCoin, which both panels
    // dereference, and the tab buttons come before the panels so that each panel's lit tab is
    // drawn over them.
    TopBar(canvas, page);
    TabButtons(canvas, page);
    GoodsPanel(canvas, page, *page.textCoin, LoadPrices());
    UpgradesPanel(canvas, page, *page.textCoin);
    BottomRow(canvas, page);
    // Switched off as the last step; the caller gets a complete but hidden page and has to
    // activate it.
    root.setActive(false);
    return root;
}

}  // namespace content
