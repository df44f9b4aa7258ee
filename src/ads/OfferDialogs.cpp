/*
 * Builds the free-reward dialogs, the key offers in the not-enough-keys dialog and the box that
 * confirms a test purchase. BuildOfferDialogs creates the Purchaser with its products, then the
 * dialogs, and stores their roots in the page. It reads the page's counters and its
 * not-enough-keys dialog, which have to be set before the call. Buttons are tied to code by
 * operation names, so an operation renamed in its component must be changed here too.
 */
#include "ads/OfferDialogs.h"

#include "ads/CooldownReward.h"
#include "ads/ProductButton.h"
#include "ads/Purchaser.h"
#include "ads/TestStore.h"
#include "platform/data/ContentFolder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DialogAutomation.h"
#include "ui/PageMainGame.h"
#include "ui/SettingsDialog.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace {
using namespace content;
using namespace content::palette;

constexpr int kStoreScreenOrder = 900;  // over the pages' canvases, under the ad screen

// One layout for both dialogs; the Cooldown type brings the texts and the stamp. The component
// sits on the root, which is why the buttons take `root` as their target while the widgets go into
// `box`, set by PausableDialog.
template <class Cooldown>
engine::SceneObject& FreeRewardBox(engine::SceneObject& canvas, const char* name, const char* icon,
                                   engine::Text* counter, PageMainGame& page, const char* menuButton) {
    engine::SceneObject* box = nullptr;
    engine::SceneObject& root = PausableDialog(canvas, name, {400, 460}, box);
    auto& cooldown = root.addComponent<Cooldown>();
    cooldown.messageBox = &root;
    // May be null; the menu button below is then left out, and the cooldown skips the counter
    // text.
    cooldown.textNumMenu = counter;
    engine::Text& title = UiLabel(*box, "TextTitle", {{0.5f, 1}, {-10, -56}, {280, 76}}, "", 36, kGold);
    title.wrap = true;
    cooldown.textTitle = &title;
    engine::Button& close = UiButton(*box, "ButtonClose", {{1, 1}, {-30, -30}, {44, 44}}, {0.86f, 0.26f, 0.22f, 1}, "X",
                                     root, "ButtonCloseClick");
    close.object().getComponent<engine::Image>()->sprite = kSpriteRound;
    UiPanel(*box, "Icon", {{0.5f, 1}, {0, -150}, {64, 64}}, {1, 1, 1, 1}, icon);
    engine::Text& info = UiLabel(*box, "TextInfo", {{0.5f, 0.5f}, {0, 0}, {360, 84}}, "", 24);
    info.wrap = true;
    cooldown.textInfo = &info;
    UiPanel(*box, "BarBack", {{0.5f, 0.5f}, {0, -66}, {300, 24}}, {0.02f, 0.06f, 0.18f, 1}, kSpriteRound);
    // 2 units smaller on each side than the back, which shows as a rim around it. UpdateTime sets
    // the fill between 0 and 1.
    engine::Image& bar = UiPanel(*box, "RunProgress", {{0.5f, 0.5f}, {0, -66}, {296, 20}}, kGreen, kSpriteRound);
    bar.fillMethod = engine::FillMethod::Horizontal;
    // Empty from the start, because ShowMessageBox reads this fill to choose its status text
    // before it starts the timer.
    bar.fillAmount = 0;
    bar.raycastTarget = false;
    cooldown.runProgress = &bar;
    cooldown.textStatus = &UiLabel(*box, "TextStatus", {{0.5f, 0.5f}, {0, -106}, {300, 40}}, "", 28);
    engine::Button& watch = UiButton(*box, "ButtonViewAds", {{0.5f, 0}, {0, 56}, {200, 64}}, kOrange, " ", root,
                                     "ButtonViewAdsClick");
    UiCaption(watch, "shopButtonBuy");
    // The counter's pill opens the dialog.
    if (counter && counter->object().parent())
        counter->object().parent()->addComponent<engine::Button>().bind(page.object(), menuButton);
    return root;
}

// Looks the page up at each call and does nothing without one, so no pointer to a page that is
// gone is kept.
void OpenFreeKeys(engine::SceneObject*) {
    if (PageMainGame* page = PageMainGame::Find()) page->ButtonKeyMenuClick();
}
void OpenFreeHoverboards(engine::SceneObject*) {
    if (PageMainGame* page = PageMainGame::Find()) page->ButtonSkisMenuClick();
}

// A row of offer buttons of one kind, built from a hidden template.
void OfferList(engine::SceneObject& parent, ModificationType type, const UiPlace& place) {
    engine::SceneObject& list = UiGroup(parent, "OfferList", place);
    engine::SceneObject& item = UiGroup(list, "ItemButton", {{0.5f, 0.5f}, {}, {150, 80}});
    auto& product = item.addComponent<ProductButton>();
    // The tap goes to `item`, which carries the ProductButton; the list's type picks the
    // operation's name, and the builder below gets the same type.
    engine::Button& button = UiButton(item, "ButtonOffer", {{0.5f, 0.5f}, {}, {150, 80}}, kGreen, "", item,
                                      type == ModificationType::Key ? "OnClickkey" : "OnClickcoins");
    product.image = &UiPanel(button.object(), "Image", {{0, 0.5f}, {30, 8}, {36, 36}}, {1, 1, 1, 1});
    product.image->raycastTarget = false;
    product.modification = &UiLabel(button.object(), "Modification", {{0.5f, 1}, {18, -22}, {96, 30}}, "", 22);
    product.price = &UiLabel(button.object(), "Price", {{0.5f, 0}, {0, 16}, {140, 26}}, "", 18, kGold);
    // Alpha 0: there but not seen until its colour is set, and with raycastTarget off it takes no
    // tap from the button below.
    product.iconSale = &UiPanel(button.object(), "IconSale", {{1, 1}, {-4, -4}, {26, 26}}, {1, 1, 1, 0});
    product.iconSale->raycastTarget = false;
    auto& builder = list.addComponent<InitializePurchaserButton>();
    builder.Type = type;
    builder.itemButton = &item;
}

void TestPurchaseBox(engine::World& world, PageMainGame& page) {
    engine::SceneObject& canvas = UiCanvas(world.createObject("StoreScreen"), "CanvasStore", kStoreScreenOrder);
    engine::SceneObject* box = nullptr;
    engine::SceneObject& root = PausableDialog(canvas, "TestPurchaseBox", {400, 380}, box);
    auto& confirm = root.addComponent<TestPurchaseDialog>();
    UiTranslate(UiLabel(*box, "TextTitle", {{0.5f, 1}, {0, -46}, {360, 56}}, "", 38, kGold), "storeTestTitle");
    confirm.image = &UiPanel(*box, "Image", {{0.5f, 1}, {-40, -120}, {60, 60}}, {1, 1, 1, 1});
    confirm.textAmount = &UiLabel(*box, "TextAmount", {{0.5f, 1}, {40, -120}, {100, 60}}, "", 40);
    engine::Text& note = UiLabel(*box, "TextNote", {{0.5f, 0.5f}, {0, -20}, {360, 90}}, "", 24);
    note.wrap = true;
    UiTranslate(note, "storeTestNote", 'B');
    // 150 wide at -85 and 85, the two buttons span -160 to -10 and 10 to 160, a gap of 20 in a box
    // 400 wide.
    UiCaption(UiButton(*box, "ButtonConfirm", {{0.5f, 0}, {-85, 56}, {150, 60}}, kGreen, " ", root, "ButtonConfirm"),
              "storeTestBuy");
    UiCaption(UiButton(*box, "ButtonCancel", {{0.5f, 0}, {85, 56}, {150, 60}}, kGrey, " ", root, "ButtonCancel"),
              "menuCancel");
    page.testPurchaseBox = &root;
}
}  // namespace

void BuildOfferDialogs(engine::SceneObject& dialogCanvas, PageMainGame& page) {
    engine::SceneObject& offers = page.object().world().createObject("Purchaser");
    offers.addComponent<Purchaser>().productIAP = ReadProducts(engine::contentPath("ads/products.json"));
    page.getKeysBox = &FreeRewardBox<CooldownKey>(dialogCanvas, "GetKeysBox", kIconKey, page.textKeys, page,
                                                   "ButtonKeyMenuClick");
    page.getSkisBox = &FreeRewardBox<CooldownSkis>(dialogCanvas, "GetSkisBox", kIconHoverboard, page.textSkis, page,
                                                    "ButtonSkisMenuClick");
    // Only after both boxes are built, since the registration dereferences the page's pointers to
    // them.
    RegisterDialog("getKeysBox", *page.getKeysBox, OpenFreeKeys);
    RegisterDialog("getSkisBox", *page.getSkisBox, OpenFreeHoverboards);
    // The list goes into a dialog the page already has; where that or its "Box" is not there, the
    // offers are left out and the rest is still built.
    if (engine::SceneObject* box = page.mesNotEnoughKey ? page.mesNotEnoughKey->findChild("Box") : nullptr)
        OfferList(*box, ModificationType::Key, {{0.5f, 0.5f}, {0, -70}, {340, 84}});
    TestPurchaseBox(page.object().world(), page);
}
