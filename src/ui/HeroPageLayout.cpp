/*
 * Builds the character page once, as a hidden object tree, and fills the fields of one
 * PageConstructHero with pointers to its parts. The page's buttons are bound by operation name to
 * the object that holds that component, so it must exist before the builders run. Each panel pairs
 * a scroll list with a camera that draws small models into a texture laid over the entries, while
 * the main camera shows the large preview. Layout, cameras and scroll positions share the same
 * size constants, so a change to one of these reaches all three.
 */
#include "ui/HeroPageLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "models/CharacterCatalogue.h"
#include "core/Modules.h"
#include "effects/ChangeImageClick.h"
#include "effects/PlayParticle.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Synth.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/PageConstructHero.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
using namespace palette;

// The page's stage, far from the track, so that its camera sees only the preview.
constexpr engine::Vec3 kStage{500, 0, 0};
// From the stage, a little above and looking down, so that a ridden board shows
// its deck; the preview stands in the upper half of the screen.
constexpr engine::Vec3 kEye{0, 2.5f, -10.4f}, kEyeAngles{12, 0, 0};
// The lists' cameras, each far from the stage and from the other.
constexpr engine::Vec3 kThumbsHero{-3000, 0, 0}, kThumbsSkis{-3000, 1000, 0};
constexpr engine::Color kBackground{0.20f, 0.10f, 0.35f, 1};
constexpr engine::Color kEntry{0.06f, 0.15f, 0.36f, 0.92f}, kEntryLit{0.98f, 0.55f, 0.10f, 0.95f};
constexpr engine::Color kPriceRed{1, 0.3f, 0.25f, 1};
// Canvas units, and world units as well for the lists' cameras, whose view is kListSize.y high.
constexpr engine::Vec2 kListSize{460, 128}, kEntrySize{96, 116};
constexpr float kListY = 160;  // the list's centre, above the bottom row
constexpr float kSpacing = 8;
constexpr int kThumbPixels = 2;  // texture pixels a canvas unit: sharp on a screen twice the reference

// With centres at -110 and 110, tabs 210 wide leave a gap of 10 between them.
constexpr engine::Vec2 kTabSize{210, 50};
constexpr float kTabY = -138;

// The main camera and both list cameras use this one layer, so the mask alone does not keep their
// pictures apart. Distance does: the list cameras stand 1000 units from each other but see only 64
// up and down, and the main camera's far clip is 60. Anything meant to be seen on the page's stage
// must be on this layer.
int HeroLayerMask() { return static_cast<int>(engine::Layers::bit(engine::Layers::index("Vexa-Hero"))); }

// The list's scroll positions that bring each entry into the middle of the view (the ends stay at the edges).
std::vector<float> ScrollPositions(size_t count) {
    // The content starts with one gap, then each entry adds its width and a gap: the pitch is 104,
    // so ten entries make 8 + 1040 = 1048, and the view of 460 can move at most 588. Up to four
    // entries fit (424), which makes the furthest position 0 and every result 0.
    const float pitch = kEntrySize.x + kSpacing, width = kSpacing + pitch * static_cast<float>(count);
    const float furthest = std::max(0.0f, width - kListSize.x);
    std::vector<float> positions;
    for (size_t i = 0; i < count; ++i) {
        float left = kSpacing + pitch * static_cast<float>(i) + kEntrySize.x / 2 - kListSize.x / 2;
        // The offset that centres entry i is 104 * i - 174. Of ten entries, the first gives -174
        // and is held at 0, the third gives 34, and the last gives 762 and is held at 588. The
        // sign is turned because the content moves left to show entries further right.
        positions.push_back(-std::clamp(left, 0.0f, furthest));
    }
    return positions;
}

// A greeting: the character's note gliding up or down, twice.
engine::ClipRef Voice(const CharacterLook& c) {
    engine::SynthBuffer buffer(0.6f);
    for (int i = 0; i < 2; ++i) {
        engine::Tone t;
        t.wave = c.voice.wave;
        // The second tone goes on from where the first ended: note 60 with a glide of 4 goes 60 to
        // 62, then 62 to 64. It starts at 0.22 s, after the first one's 0.16 s, and its length
        // ends at 0.38 s, inside the 0.6 s buffer.
        t.startHz = engine::midiToHz(c.voice.note + (i ? c.voice.glide / 2 : 0));
        t.endHz = engine::midiToHz(c.voice.note + c.voice.glide * (i ? 1.0f : 0.5f));
        t.length = 0.16f;
        t.volume = 0.35f;
        t.lowpassHz = 3500;
        t.envelope = {0.01f, 0.06f, 0.7f, 0.08f};
        buffer.add(t, 0.22f * static_cast<float>(i));
    }
    return buffer.toClip("voice" + c.idHero);
}

// Where a list's parts go on the page.
struct List {
    // References to the page's own pointer fields, so what ListView assigns here lands directly in
    // the page. One ListView can thus serve both tabs.
    engine::SceneObject*& content;
    const engine::SceneObject*& temp;
    engine::SceneObject*& camera;
    engine::SceneObject*& view;
};

// A list entry's template: a panel that lights up when chosen, its sale badge
// first, and a click that tells the page its code.
engine::SceneObject& EntryTemplate(engine::SceneObject& parent, const char* name, const char* operation) {
    engine::Image& back = UiPanel(parent, name, {{0, 0.5f}, {}, kEntrySize}, kEntry, kSpriteRound);
    engine::SceneObject& entry = back.object();
    engine::Image& badge = UiPanel(UiGroup(entry, "Sale", {{1, 1}, {-18, -18}, {34, 34}}), "Badge",
                                   {{0.5f, 0.5f}, {}, {34, 34}}, {1, 1, 1, 0}, kIconSale);
    // The badge lies on the entry's button and must not catch taps meant for it.
    badge.raycastTarget = false;
    auto& click = entry.addComponent<ChangeImageClick>();
    click.spriteFrontButton = click.spriteOriginButton = kSpriteRound;
    click.colorFontButton = kEntryLit;
    click.colorOriginButton = kEntry;
    // The click goes to the entry itself, not to the page; the page operation's name travels along
    // as the argument.
    entry.addComponent<engine::Button>().bind(entry, "ButtonClick", engine::Value(std::string(operation)));
    // The template must not show up as an entry of its own, so a copy taken from it has to be
    // activated.
    entry.setActive(false);
    return entry;
}

// The camera whose picture `view` shows over the entries: parallel, as many units high as the view, clear around the models.
engine::SceneObject& ThumbsCamera(engine::SceneObject& panel, const char* name, engine::Vec3 at) {
    engine::SceneObject& o = panel.createChild(name);
    o.transform().setPosition(at);
    auto& camera = o.addComponent<engine::Camera>();
    camera.orthographic = true;
    // Half the height, so the camera sees 128 units over a view 128 high: one world unit equals
    // one canvas unit, and model positions and scales can be given in the list's own measure.
    camera.orthographicSize = kListSize.y / 2;
    camera.nearClip = 1;
    camera.farClip = 400;
    camera.clear = engine::ClearMode::Color;
    camera.clearColor = {0, 0, 0, 0};
    camera.cullingMask = static_cast<uint32_t>(HeroLayerMask());
    camera.depth = -1;
    // 920 by 256 pixels, the same proportions as the view, so the models are not stretched.
    camera.target = engine::RenderTexture::make(static_cast<int>(kListSize.x) * kThumbPixels,
                                                static_cast<int>(kListSize.y) * kThumbPixels);
    return o;
}

// The list of one tab, its entries' template, its camera and the picture of it over the entries.
void ListView(engine::SceneObject& panel, const char* name, const char* operation, engine::Vec3 cameraAt, List& l) {
    engine::SceneObject& view = UiPanel(panel, name, {{0.5f, 0}, {0, kListY}, kListSize}, {0.02f, 0.06f, 0.18f, 0.55f},
                                        kSpriteRound)
                                    .object();
    // Cuts off the entries that are scrolled past the view's edges.
    view.addComponent<engine::RectMask>();
    l.content = &UiGroup(view, "Content", {{0, 0.5f}, {}, {kSpacing, kListSize.y}});
    auto& rect = *l.content->getComponent<engine::RectTransform>();
    // Anchored to the view's left edge and stretched over its height, hence the 0 in sizeDelta.y.
    // With the pivot on the left, a wider content grows to the right and the first entry keeps its
    // place. The width starts as the leading gap alone, since there are no entries yet.
    rect.setAnchors({0, 0}, {0, 1});
    rect.pivot = {0, 0.5f};
    rect.sizeDelta = {kSpacing, 0};
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.content = l.content->handle();
    scroll.vertical = false;
    // Making a std::string compares the text; two `const char*` would compare addresses.
    l.temp = &EntryTemplate(view, operation == std::string("ButtonHeroClick") ? "ItemHero" : "ItemSkis", operation);
    l.camera = &ThumbsCamera(panel, operation == std::string("ButtonHeroClick") ? "CameraThumbsHero" : "CameraThumbsSkis",
                             cameraAt);
    // Over the entries, under nothing that takes a tap.
    engine::SceneObject& thumbs = UiFill(view, "Thumbs");
    auto& picture = thumbs.addComponent<engine::RawImage>();
    // The texture the camera draws into, so ThumbsCamera has to run before this.
    picture.texture = l.camera->getComponent<engine::Camera>()->target;
    picture.raycastTarget = false;
    l.view = &thumbs;
}

// Lies exactly on the blue button that TabButtons puts at the same x. The panels are created after
// those buttons, so the active panel's orange tab covers its own blue one, while the other tab
// stays free to tap. The text is left empty here and the label is returned for the page to fill.
engine::Text& LitTab(engine::SceneObject& panel, float x) {
    engine::Image& on = UiPanel(panel, "TabOn", {{0.5f, 1}, {x, kTabY}, kTabSize}, kOrange, kSpriteRound);
    return UiLabel(on.object(), "Label", {{0.5f, 0.5f}, {}, kTabSize}, "", 22);
}

// The buy-or-select button with its coin (shown with a price only) and its label.
engine::Text& BuyButton(engine::SceneObject& panel, PageConstructHero& page, const char* name, const char* operation,
                        engine::SceneObject*& coin, float x, float width) {
    engine::Button& b = UiButton(panel, name, {{0.5f, 0}, {x, 262}, {width, 62}}, kGreen, " ", page.object(), operation);
    engine::Image& icon = UiPanel(b.object(), "Coin", {{0, 0.5f}, {26, 0}, {30, 30}}, {1, 1, 1, 1}, kIconCoin);
    icon.raycastTarget = false;
    coin = &icon.object();
    engine::Text& label = *b.object().findChild("Label")->getComponent<engine::Text>();
    label.fontSize = 24;
    // Makes room for the coin on the left. In a button 200 wide the coin ends 41 from the left
    // edge; the label is 140 wide and sits 14 right of the middle, so it begins at 44.
    label.object().getComponent<engine::RectTransform>()->sizeDelta = {width - 60, 50};
    label.object().getComponent<engine::RectTransform>()->anchoredPosition = {14, 0};
    return label;
}

engine::Text& Description(engine::SceneObject& panel, const char* name) {
    // Beside the preview, on its right.
    engine::Text& note = UiLabel(panel, name, {{0.5f, 0.5f}, {145, 40}, {170, 120}}, "", 20);
    note.wrap = true;
    return note;
}

engine::Image& SaleBadge(engine::SceneObject& panel, const char* name) {
    engine::Image& badge = UiPanel(panel, name, {{0.5f, 0.5f}, {120, 220}, {62, 62}}, {1, 1, 1, 0}, kIconSale);
    badge.raycastTarget = false;
    return badge;
}

void TabButtons(engine::SceneObject& canvas, PageConstructHero& page) {
    // Both tabs pass `true` to their operation. The labels returned here are the unlit ones; the
    // lit ones come from LitTab.
    auto tab = [&](const char* name, float x, const char* operation) -> engine::Text* {
        engine::Button& b = UiButton(canvas, name, {{0.5f, 1}, {x, kTabY}, kTabSize}, kBlue, " ", page.object(), operation,
                                     engine::Value(true));
        return b.object().findChild("Label")->getComponent<engine::Text>();
    };
    page.textCharactersA = tab("ButtonTabHero", -110, "ButtonBuyHeroClick");
    page.textHoverboardA = tab("ButtonTabSkis", 110, "ButtonBuySkisClick");
}

void HeroPanel(engine::SceneObject& canvas, PageConstructHero& page, const CharacterCatalogue& catalogue) {
    engine::SceneObject& panel = UiFill(canvas, "PanelBuyHero");
    page.panelBuyHero = &panel;
    page.textCharactersB = &LitTab(panel, -110);
    page.iconHeroSale = &SaleBadge(panel, "IconHeroSale");
    page.textNoteHero = &Description(panel, "TextNoteHero");
    page.textValueHero = &BuyButton(panel, page, "ButtonCoinHero", "ButtonCoinHeroClick", page.iconCoinHero, -85, 200);
    engine::Button& tryOn = UiButton(panel, "ButtonTryHero", {{0.5f, 0}, {100, 262}, {150, 62}}, kOrange, " ",
                                     page.object(), "WatchAdsTry");
    UiPanel(tryOn.object(), "Video", {{0, 0.5f}, {22, 0}, {26, 26}}, {1, 1, 1, 1}, kIconVideo).raycastTarget = false;
    engine::Text& tryLabel = *tryOn.object().findChild("Label")->getComponent<engine::Text>();
    tryLabel.fontSize = 22;
    tryLabel.object().getComponent<engine::RectTransform>()->sizeDelta = {94, 50};
    tryLabel.object().getComponent<engine::RectTransform>()->anchoredPosition = {18, 0};
    UiTranslate(tryLabel, "heroTry");
    page.buttonTryHero = &tryOn.object();
    // Binds the hero fields; SkisPanel does the same with its own, and mixing the two would make
    // one tab overwrite the other's list.
    List list{page.contentHero, page.itemTempHero, page.cameraThumbHero, page.viewThumbHero};
    ListView(panel, "ListHero", "ButtonHeroClick", kThumbsHero, list);
    // Scroll positions and voices both follow the catalogue's order, so the same index serves a
    // character in either list.
    page.valueScrollHero = ScrollPositions(catalogue.characters.size());
    for (const CharacterLook& c : catalogue.characters) page.audioHero.push_back(Voice(c));
}

void SkisPanel(engine::SceneObject& canvas, PageConstructHero& page, const CharacterCatalogue& catalogue) {
    engine::SceneObject& panel = UiFill(canvas, "PanelBuySkis");
    page.panelBuySkis = &panel;
    page.textHoverboardB = &LitTab(panel, 110);
    page.iconSkisSale = &SaleBadge(panel, "IconSkisSale");
    page.textNoteSkis = &Description(panel, "TextNoteSkis");
    page.textValueSkis = &BuyButton(panel, page, "ButtonCoinSkis", "ButtonCoinSkisClick", page.iconCoinSkis, 0, 220);
    List list{page.contentSkis, page.itemTempSkis, page.cameraThumbSkis, page.viewThumbSkis};
    ListView(panel, "ListSkis", "ButtonSkisClick", kThumbsSkis, list);
    page.valueScrollSkis = ScrollPositions(catalogue.hoverboards.size());
    // Both panels fill the canvas, so only one may be active; the page starts on the characters.
    panel.setActive(false);
}

void TopBar(engine::SceneObject& canvas, PageConstructHero& page) {
    // Shown once the remote settings give an address.
    page.buttonMoreGames =
        &UiButton(canvas, "ButtonMoreGames", {{0, 1}, {40, -38}, {56, 44}}, kBlue, "+", page.object(), "MoreGamesClick").object();
    page.textCoin = &UiCounter(canvas, "CoinsHero", {{0.5f, 1}, {-40, -38}, {190, 46}}, kIconCoin);
    page.textKey = &UiCounter(canvas, "KeysHero", {{1, 1}, {-72, -38}, {124, 46}}, kIconKey);
    page.textHighScore = &UiBestScore(canvas);
}

void BottomRow(engine::SceneObject& canvas, PageConstructHero& page) {
    // The centres are 116 apart, so buttons 108 wide leave gaps of 8. A new width or a fifth
    // button means moving all the centres.
    const float y = 52, w = 108;
    UiCaption(UiButton(canvas, "ButtonGoHome", {{0.5f, 0}, {-174, y}, {w, 62}}, kGrey, " ", page.object(), "ButtonGoHomeClick"),
              "playGoHome");
    UiCaption(UiButton(canvas, "ButtonRank", {{0.5f, 0}, {-58, y}, {w, 62}}, kBlue, " ", page.object(), "ButtonRankClick"),
              "menuTopRun");
    UiCaption(UiButton(canvas, "ButtonShop", {{0.5f, 0}, {58, y}, {w, 62}}, kBlue, " ", page.object(), "ButtonShopClick"),
              "menuShop");
    engine::Button& play =
        UiButton(canvas, "ButtonPlay", {{0.5f, 0}, {174, y}, {w, 62}}, kOrange, " ", page.object(), "ButtonPlayClick");
    // Unlike its neighbours this button gets no fixed caption: its label is handed to the page.
    page.textPlay = play.object().findChild("Label")->getComponent<engine::Text>();
}

// Confetti over the preview when something is bought.
engine::SceneObject& BuyBurst(engine::SceneObject& root) {
    engine::SceneObject& o = root.createChild("EffectBuy");
    // One unit nearer the camera than the model, so that the confetti falls in front of it.
    o.transform().setPosition(kStage + engine::Vec3{0, 2.2f, -1});
    o.setLayer(engine::Layers::index("Vexa-Hero"));
    o.addComponent<PlayParticle>();
    engine::SceneObject& sparks = o.createChild("Confetti");
    // The emitter sits on the child, so the child needs the layer too, or the page's camera would
    // leave the sparks out.
    sparks.setLayer(o.layer());
    auto& e = sparks.addComponent<engine::ParticleEmitter>();
    // Showing the page must not set off the burst; it waits to be played, then throws all 60
    // particles at once.
    e.playOnEnable = false;
    e.bursts = {{0, 60}};
    e.lifetime = 1.1f;
    e.spreadDegrees = 70;
    e.startSpeedMin = 3;
    e.startSpeedMax = 7;
    e.gravity = {0, -6, 0};
    e.startSize = 0.22f;
    e.endSize = 0.12f;
    e.startColor = kGold;
    e.endColor = {1, 0.4f, 0.8f, 0};
    return o;
}

}  // namespace

engine::SceneObject& BuildHeroPage(engine::World& world) {
    // Scroll positions and voices are worked out once from what the catalogue holds now; a
    // character added later would have neither.
    const CharacterCatalogue& catalogue = LoadedCharacterCatalogue();
    engine::SceneObject& root = world.createObject("ContainHeroConstruct");
    engine::SceneObject& cam = root.createChild("MainCamera");
    // Looking 12 degrees down over 10.4 units, the middle of the view drops about 2.2 from its
    // height of 2.5. It meets the stage about 0.3 above the origin, so a model with its feet there
    // rises mostly into the upper half.
    cam.transform().setPosition(kStage + kEye);
    cam.transform().setEuler(kEyeAngles);
    auto& camera = cam.addComponent<engine::Camera>();
    camera.clear = engine::ClearMode::Color;
    camera.clearColor = kBackground;
    camera.cullingMask = static_cast<uint32_t>(HeroLayerMask());
    camera.farClip = 60;
    cam.addComponent<engine::AudioSource>();  // the characters' greetings
    // Added before the builders below, which write into its fields and bind buttons to its object.
    auto& page = cam.addComponent<PageConstructHero>();
    page.pageRoot = &root;
    page.pointShowHero = page.pointShowSkis = kStage;
    page.scaleShowHero = 1.0f;
    page.scaleShowSkis = 0.95f;
    // In the list camera's units, which match the canvas: an entry 116 high ends at -58, so the
    // feet stand 10 above its edge.
    page.pointShowThumHero = {0, -48, 0};  // the feet, near the entry's bottom
    page.scaleShowThumHero = 28;
    page.pointShowThumSkis = {0, 0, 0};
    page.scaleShowThumSkis = 34;
    page.spacingEntry = kSpacing;
    page.colorError = kPriceRed;
    page.effectBuy = &BuyBurst(root);
    engine::SceneObject& canvas = UiCanvas(root, "Canvas", 0);
    TopBar(canvas, page);
    // Has to come before the two panels, whose lit tabs must lie over these buttons.
    TabButtons(canvas, page);
    HeroPanel(canvas, page, catalogue);
    SkisPanel(canvas, page, catalogue);
    BottomRow(canvas, page);
    // The whole page is returned hidden; the caller activates the root to show it.
    root.setActive(false);
    return root;
}

}  // namespace content
