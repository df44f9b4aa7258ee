/*
 * Builds the ad objects of the main scene and wires them together. AddAdsToMainScene puts the
 * carousel on the menu, adds the network wrappers and the manager as components, fills the
 * reminder from its content file and creates the ad screen last. The screen's widgets are made
 * once and handed to the AdScreenView as pointers; its buttons reach the view by the operation
 * names "SkipAd" and "CloseAd". The carousel is built the same way: the parts first, then a
 * MoreApps component that gets pointers to them and fills the strip when it starts.
 */
#include "ads/AdsScene.h"

#include <cmath>

#include "ads/AdNetworkWrappers.h"
#include "ads/AdScreenView.h"
#include "ads/AdsManager.h"
#include "ads/CallNotifications.h"
#include "ads/CheckActiveMain.h"
#include "ads/MoreApps.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/data/ContentFolder.h"
#include "platform/render/ImageTexture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "ui/PageMainGame.h"

namespace {
using namespace content;
using namespace content::palette;

constexpr int kAdScreenOrder = 1000;  // over every dialog

// A root of its own: it stays up while the pages switch their roots on and off.
void AdScreen(engine::World& world) {
    engine::SceneObject& canvas = UiCanvas(world.createObject("AdScreen"), "CanvasAds", kAdScreenOrder);
    // The view sits on the canvas object itself, which is why the two buttons below name `canvas`
    // as their target.
    auto& view = canvas.addComponent<AdScreenView>();

    // Along the bottom edge, below the menu's buttons: at the top it would cover the coin and key counters.
    engine::Image& banner = UiPanel(canvas, "AdBanner", {{0.5f, 0}, {0, 15}, {480, 30}}, kBlue);
    // A stand-in has no advertiser to open: a tap on it goes to the page below.
    banner.raycastTarget = false;
    UiTranslate(UiLabel(banner.object(), "TextBanner", {{0.5f, 0.5f}, {-30, 0}, {380, 26}}, "", 18), "adsBanner");
    view.textBannerSource = &UiLabel(banner.object(), "TextBannerSource", {{1, 0.5f}, {-24, 0}, {30, 26}}, "", 16);
    view.banner = &banner.object();

    // Opaque: nothing of the game shows or takes a tap behind an ad.
    engine::Image& overlay = UiPanel(canvas, "AdOverlay", {{0.5f, 0.5f}, {}, {2000, 2000}}, {0.02f, 0.03f, 0.08f, 1});
    view.overlay = &overlay.object();
    engine::Image& card = UiPanel(overlay.object(), "AdCard", {{0.5f, 0.5f}, {0, 20}, {420, 600}}, kBlue, kSpriteRound);
    view.card = &card;
    UiTranslate(UiLabel(card.object(), "TextAdTitle", {{0.5f, 1}, {0, -50}, {360, 60}}, "", 40, kGold), "adsTitle");
    view.textSource = &UiLabel(card.object(), "TextAdSource", {{0.5f, 1}, {0, -100}, {360, 30}}, "", 20);
    UiPanel(card.object(), "AdDiscBack", {{0.5f, 0.5f}, {0, 40}, {210, 210}}, {0.02f, 0.06f, 0.18f, 0.6f}, kSpriteDisc);
    // The gold disc is 200 wide and the dark one created after it is 160 wide and covers its
    // middle, which leaves a ring 20 wide. The radial fill shows the progress on that ring.
    engine::Image& ring = UiPanel(card.object(), "AdProgress", {{0.5f, 0.5f}, {0, 40}, {200, 200}}, kGold, kSpriteDisc);
    ring.fillMethod = engine::FillMethod::Radial360;
    ring.fillOrigin = 2;
    ring.raycastTarget = false;
    view.progress = &ring;
    UiPanel(card.object(), "AdDisc", {{0.5f, 0.5f}, {0, 40}, {160, 160}}, {0.02f, 0.06f, 0.18f, 1}, kSpriteDisc);
    view.textCount = &UiLabel(card.object(), "TextAdCount", {{0.5f, 0.5f}, {0, 40}, {140, 100}}, "", 72);
    engine::Text& caption = UiLabel(card.object(), "TextAdCaption", {{0.5f, 0.5f}, {0, -120}, {380, 70}}, "", 30);
    caption.wrap = true;
    view.textCaption = &caption;

    // Skip and close take the same place on the card, so no more than one of them may be active at
    // a time.
    engine::Button& skip = UiButton(card.object(), "ButtonAdSkip", {{0.5f, 0}, {0, 80}, {220, 64}}, kGrey, "SKIP", canvas, "SkipAd");
    UiCaption(skip, "adsSkip");
    // A child of the skip button, so it appears and vanishes with it and needs no pointer in the
    // view.
    engine::Text& forfeit =
        UiTranslate(UiLabel(skip.object(), "TextSkipNote", {{0.5f, 0}, {0, -24}, {380, 30}}, "", 18), "adsSkipNote", 'B');
    forfeit.wrap = true;
    view.buttonSkip = &skip.object();
    engine::Button& close = UiButton(card.object(), "ButtonAdClose", {{0.5f, 0}, {0, 80}, {220, 64}}, kGreen, "CLOSE", canvas, "CloseAd");
    UiCaption(close, "adsClose");
    view.buttonClose = &close.object();
    // Hidden until an ad shows; the view shows the button its stage has.
    for (engine::SceneObject* o : {view.banner, view.overlay, view.buttonSkip, view.buttonClose}) o->setActive(false);
}
// The template's picture, kept by an icon whose download fails: a play sign on the game's blue.
engine::Picture PlaceholderIcon() {
    constexpr int kSize = 64;
    engine::Picture p(kSize, kSize, kBlue);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // u runs from 0 at column 22 to 1 at column 46, v is the distance from row 32 in units
            // of 20 rows. Gold where v <= 1 - u, a triangle pointing to the right: rows 12 to 52
            // at column 22, rows 22 to 42 at column 34 (u = 0.5), row 32 alone at column 46.
            const float u = (x - 22) / 24.0f, v = std::abs(y - 32) / 20.0f;
            if (u >= 0 && u <= 1 && v <= 1 - u) p.setPixel(x, y, kGold);
        }
    return p;
}

}  // namespace

engine::SceneObject& BuildMoreAppsStrip(engine::SceneObject& menu) {
    engine::SceneObject& strip = UiGroup(menu, "MoreApps", {{0.5f, 1}, {0, -290}, {480, 116}});
    engine::Image& well = UiPanel(strip, "ScrollView", {{0.5f, 0.5f}, {0, 6}, {460, 104}}, kPanel, kSpriteRound);
    well.object().addComponent<engine::RectMask>();
    engine::SceneObject& content = UiGroup(well.object(), "Content", {{0, 0.5f}, {}, {0, 104}});
    // With the pivot on the left edge the content grows to the right when MoreApps widens it from
    // 0 to the width of its icons, and icon 0 stays at the well's left end.
    content.getComponent<engine::RectTransform>()->pivot = {0, 0.5f};
    auto& scroll = well.object().addComponent<engine::ScrollRect>();
    scroll.content = content.handle();
    scroll.vertical = false;

    // The template of the icons, a child of the content like its copies. MoreApps switches it off
    // and counts just the active children.
    engine::SceneObject& item = UiGroup(content, "ListItem", {{0, 0.5f}, {}, {96, 96}});
    auto& picture = item.addComponent<engine::RawImage>();
    picture.texture = engine::ImageTexture::make(PlaceholderIcon());
    item.addComponent<engine::Button>();

    engine::SceneObject& track = UiPanel(strip, "Scrollbar", {{0.5f, 0}, {0, 4}, {300, 8}}, kDim, kSpriteRound).object();
    engine::SceneObject& handle = UiPanel(track, "Handle", {{0.5f, 0.5f}, {}, {0, 8}}, kGold, kSpriteRound).object();
    handle.getComponent<engine::RectTransform>()->setAnchors({0, 0}, {1, 1});
    auto& bar = track.addComponent<engine::Scrollbar>();
    bar.direction = engine::SlideDirection::LeftToRight;
    bar.handleRect = handle.handle();
    scroll.horizontalScrollbar = track.handle();

    // On the content object, because MoreApps makes the icons children of its own object and walks
    // those children in its update.
    auto& carousel = content.addComponent<MoreApps>();
    carousel.scrollbar = &track;
    carousel.listItem = &item;
    carousel.strip = &strip;
    return strip;
}

void AddAdsToMainScene(engine::SceneObject& adsManager, engine::SceneObject& mainRoot, PageMainGame& page) {
    if (page.containUIMenu) BuildMoreAppsStrip(*page.containUIMenu);
    mainRoot.addComponent<AdmobBanner>();
    adsManager.addComponent<AdmobInterstitial>();
    adsManager.addComponent<VideoAdsInterstitial>();
    adsManager.addComponent<AdmobReward>();
    adsManager.addComponent<VideoAdsReward>();
    adsManager.addComponent<CheckActiveMain>();
    adsManager.addComponent<AdsManager>();
    ReadReminder(engine::contentPath("ads/reminder.json"), adsManager.addComponent<CallNotifications>());
    AdScreen(adsManager.world());
}
