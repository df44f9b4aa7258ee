#include "ui/RunFeedbackViews.h"

#include <cmath>

#include "effects/DisableMe.h"
#include "effects/Gradient.h"
#include "effects/PlayAudioOnEnable.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/DeactiveMessageBox.h"
#include "ui/PageMainGame.h"
#include "ui/UiAnimators.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {

constexpr engine::Color kBarBack = palette::kPanel;
// The bar slots are laid out for a 1080-unit-wide screen; the column container scales them to ours.
constexpr float kSlotScale = 480.0f / 1080.0f;
constexpr int kIcon = 64;

// A round badge with a symbol drawn by `mark(x, y)` (coordinates -1..1).
template <class Mark>
engine::Picture Icon(engine::Color fill, engine::Color rim, engine::Color symbol, Mark mark) {
    engine::Picture p(kIcon, kIcon);
    const float c = (kIcon - 1) * 0.5f;
    for (int y = 0; y < kIcon; ++y)
        for (int x = 0; x < kIcon; ++x) {
            float u = (x - c) / c, v = (y - c) / c, d = std::hypot(u, v);
            if (d > 1) continue;
            p.setPixel(x, y, d > 0.84f ? rim : (mark(u, v) ? symbol : fill));
        }
    return p;
}

bool Box(float u, float v, float x0, float y0, float x1, float y1) { return u >= x0 && u <= x1 && v >= y0 && v <= y1; }

// A bar: dark pill, icon at its left, the filling time bar and the board count.
engine::SceneObject& BarTemplate(engine::SceneObject& parent, const char* name) {
    engine::Image& back = UiPanel(parent, name, {{0.5f, 0}, {}, {230, 56}}, kBarBack, kSpriteRound);
    engine::SceneObject& bar = back.object();
    bar.getComponent<engine::RectTransform>()->pivot = {0, 0};
    UiPanel(bar, "Icon", {{0, 0.5f}, {30, 0}, {48, 48}}, {1, 1, 1, 1});
    engine::Image& fill = UiPanel(bar, "RunTime", {{0, 0.5f}, {140, 0}, {150, 18}}, {0.3f, 0.95f, 0.4f, 1}, kSpriteRound);
    fill.fillMethod = engine::FillMethod::Horizontal;
    UiLabel(bar, "Number", {{1, 0.5f}, {-22, 14}, {40, 28}}, "", 24, palette::kGold);
    bar.setActive(false);
    return bar;
}

// The animator of a feedback view (content/ui): it pops the view in and, with DisableMe, switches it off after its show.
void Animate(engine::SceneObject& view, std::string_view file) {
    if (auto animator = LoadUiAnimator(file)) view.addComponent<engine::Animator>().setController(animator);
}

engine::SceneObject& Message(engine::SceneObject& parent, const char* name, int lines, float y) {
    engine::SceneObject& panel = UiGroup(parent, name, {{0.5f, 0.5f}, {0, y}, {460, 200}});
    UiPanel(panel, "Back", {{0.5f, 0.5f}, {}, {460, 60.0f * lines + 20}}, {0, 0, 0, 0.35f}, kSpriteRound);
    engine::SceneObject& texts = UiGroup(panel, "Texts", {{0.5f, 0.5f}, {}, {460, 200}});
    for (int i = 0; i < lines; ++i) {
        engine::Text& t = UiLabel(texts, "Text" + std::to_string(i), {{0.5f, 0.5f}, {0, 30.0f * (lines - 1) - 60.0f * i}, {440, 56}},
                                  "", i == 0 ? 52 : 36);
        t.richText = false;
        if (i == 0) t.object().addComponent<Gradient>().StartColor = {1, 1, 1, 1};
    }
    panel.addComponent<DisableMe>();
    panel.addComponent<PlayAudioOnEnable>();
    Animate(panel, "message.json");
    panel.setActive(false);
    return panel;
}

// Two orange curtains, each half the screen, pinned to the top and bottom edges
// so that growing from their edge they meet in the middle.
engine::SceneObject& BonusOverlay(engine::SceneObject& parent) {
    constexpr engine::Color kCurtain{1, 0.59f, 0, 1};
    engine::SceneObject& overlay = UiFill(parent, "PanelBGEffectBonus");
    struct Curtain {
        const char* name;
        float bottom, top, pivotY;
    };
    for (const Curtain& c : {Curtain{"CurtainTop", 0.5f, 1, 1}, Curtain{"CurtainBottom", 0, 0.5f, 0}}) {
        engine::SceneObject& curtain = UiFill(overlay, c.name);
        auto& place = *curtain.getComponent<engine::RectTransform>();
        place.setAnchors({0, c.bottom}, {1, c.top});
        place.pivot = {0.5f, c.pivotY};
        curtain.addComponent<engine::Image>().color = kCurtain;
    }
    overlay.addComponent<DeactiveMessageBox>();
    if (auto animator = LoadUiAnimator("bonusOverlay.json")) overlay.addComponent<engine::Animator>().setController(animator);
    overlay.setActive(false);
    return overlay;
}

engine::SceneObject& RewardPanel(engine::SceneObject& parent) {
    engine::Image& back = UiPanel(parent, "PanelBonus", {{0.5f, 0.5f}, {0, 120}, {300, 110}}, kBarBack, kSpriteRound);
    engine::SceneObject& panel = back.object();
    engine::Image& icon = UiPanel(panel, "Icon", {{0, 0.5f}, {56, 0}, {72, 72}}, {1, 1, 1, 1});
    // It shows over the middle of the run for two seconds: a swipe that starts on it still steers the hero.
    back.raycastTarget = icon.raycastTarget = false;
    engine::SceneObject& texts = UiGroup(panel, "Texts", {{0.5f, 0.5f}, {40, 0}, {200, 100}});
    UiLabel(texts, "Text0", {{0.5f, 0.5f}, {0, 30}, {200, 30}}, "", 24);
    UiLabel(texts, "Amount", {{0.5f, 0.5f}, {0, 0}, {200, 44}}, "", 40, palette::kGold);
    UiLabel(texts, "Title", {{0.5f, 0.5f}, {0, -34}, {200, 28}}, "", 22).richText = false;
    panel.addComponent<DisableMe>();
    Animate(panel, "rewardPanel.json");
    panel.setActive(false);
    return panel;
}

engine::SceneObject& PointsPopup(engine::SceneObject& parent) {
    engine::SceneObject& popup = UiGroup(parent, "PanelEffectAddPoint", {{0.5f, 0.5f}, {}, {200, 80}});
    UiLabel(popup, "TextXPoint", {{0.5f, 0.5f}, {}, {200, 80}}, "", 60, palette::kGold).richText = false;
    Animate(popup, "pointsPopup.json");  // the caller removes it
    popup.setActive(false);
    return popup;
}

}  // namespace

void AddPowerUpIcons(engine::World& world) {
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::of(world);
    const engine::Color white{1, 1, 1, 1};
    sprites.add(kPowerUpIcons[1], Icon({0.25f, 0.8f, 0.35f, 1}, {0.1f, 0.45f, 0.15f, 1}, white, [](float u, float v) {
                    return Box(u, v, -0.5f, -0.4f, 0.55f, -0.15f) || Box(u, v, -0.5f, -0.15f, -0.1f, 0.35f);
                }));
    sprites.add(kPowerUpIcons[2], Icon({0.95f, 0.2f, 0.2f, 1}, {0.6f, 0.05f, 0.05f, 1}, white, [](float u, float v) {
                    return Box(u, v, -0.5f, -0.45f, -0.25f, 0.45f) || Box(u, v, 0.25f, -0.45f, 0.5f, 0.45f) ||
                           Box(u, v, -0.5f, 0.25f, 0.5f, 0.45f);
                }));
    sprites.add(kPowerUpIcons[3], Icon({0.55f, 0.58f, 0.65f, 1}, {0.3f, 0.32f, 0.38f, 1}, {1, 0.55f, 0.1f, 1},
                                       [](float u, float v) { return Box(u, v, -0.45f, -0.5f, -0.1f, 0.5f) ||
                                                                     Box(u, v, 0.1f, -0.5f, 0.45f, 0.5f); }));
    sprites.add(kPowerUpIcons[4], Icon({1, 0.75f, 0.1f, 1}, {0.75f, 0.45f, 0.05f, 1}, white, [](float u, float v) {
                    return std::fabs(u) < 0.5f && (std::fabs(u - v) < 0.18f || std::fabs(u + v) < 0.18f);
                }));
    sprites.add(kPowerUpIcons[5], Icon({0.2f, 0.8f, 1, 1}, {0.05f, 0.4f, 0.6f, 1}, white, [](float u, float v) {
                    return Box(u, v, -0.65f, -0.35f, 0.65f, -0.15f) || Box(u, v, 0.3f, -0.15f, 0.45f, 0.45f);
                }));
}

void BuildRunFeedbackViews(engine::SceneObject& hud, PageMainGame& page) {
    if (page.containMesItems) {
        // The bars sit in two columns across the lower screen, above the item buttons.
        auto* place = page.containMesItems->getComponent<engine::RectTransform>();
        if (place) {
            place->setAnchors({0.5f, 0}, {0.5f, 0});
            place->anchoredPosition = {0, 300};
            place->sizeDelta = {1080, 400};
        }
        page.containMesItems->transform().setLocalScale({kSlotScale, kSlotScale, 1});
    }
    // Templates stay out of the bar container: a run reset empties it.
    engine::SceneObject& templates = UiGroup(hud, "FeedbackTemplates", {{0.5f, 0}, {}, {1080, 400}});
    templates.setActive(false);
    page.panelShowEatItemsLeft = &BarTemplate(templates, "PanelShowEatItemsLeft");
    page.panelShowEatItemsRight = &BarTemplate(templates, "PanelShowEatItemsRight");
    page.panelEffectAddPoint = &PointsPopup(templates);
    page.panelBGEffectBonus = &BonusOverlay(hud);
    page.panelTextEffectBonus = &Message(hud, "PanelTextEffectBonus", 2, 140);
    // Over the race's result stage, which hides the run display.
    engine::SceneObject& above = hud.parent() ? *hud.parent() : hud;
    page.panelTextEffectWinLose = &Message(above, "PanelTextEffectWinLose", 3, 100);
    page.panelBonus = &RewardPanel(hud);
}

}  // namespace content
