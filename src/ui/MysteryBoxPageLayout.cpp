// The mystery-box page: the boxes left, coins and keys at the top, the box
// (then the reward) in the middle before its glow, the reward's name and
// description under it, the prompt at the bottom, and the whole screen as the
// tap. Nothing opaque lies over the middle: the page's camera draws the models.
#include "ui/MysteryBoxPageLayout.h"

#include <array>

#include "core/Modules.h"
#include "platform/anim/Animator.h"
#include "platform/data/ContentFile.h"
#include "platform/data/ContentFolder.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ItemBonusInformation.h"
#include "ui/MysteryBoxModels.h"
#include "ui/MysteryBoxRewards.h"
#include "ui/PageOpenMysteryBox.h"
#include "ui/UiAnimators.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
using namespace palette;

constexpr engine::Vec3 kPagePoint{0, 40, 0};
// Measured from the page root, as is the camera, which gets no position of its own: the rewards
// appear half a unit up and 7.5 units along z.
constexpr engine::Vec3 kRewardPoint{0, 0.5f, 7.5f};

using Ranges = std::array<engine::Vec2, 5>;

// Starts from the built-in amounts and overwrites them entry by entry, matched by position in the
// list. A missing file or a short list leaves the rest as built in, and entries past the fifth are
// ignored.
Ranges LoadRanges() {
    Ranges ranges{{{100, 1500}, {1, 3}, {1, 3}, {1, 2}, {1, 2}}};
    auto file = engine::ContentFile::tryLoad(engine::contentPath("ui/mysteryBox.json"), "using the built-in amounts");
    if (!file) return ranges;
    std::optional<engine::ContentNode> list = engine::readList(file->root(), "rewards");
    for (size_t i = 0; list && i < list->size() && i < ranges.size(); ++i) {
        engine::ContentNode entry = list->at(i);
        if (!entry.isObject()) {
            entry.warn("a reward is an object with min and max; keeping the built-in amounts");
            continue;
        }
        int low = engine::readInteger(entry, "min", static_cast<int>(ranges[i].x), 1);
        int high = engine::readInteger(entry, "max", static_cast<int>(ranges[i].y), 1);
        // Each bound falls back to its built-in value on its own, so an entry may give just one.
        // For coins, a lone min of 2000 meets the built-in max of 1500, and the entry is refused
        // whole, leaving 100 to 1500.
        if (high < low) {
            entry.warn("max is below min; keeping the built-in amounts");
            continue;
        }
        ranges[i] = {static_cast<float>(low), static_cast<float>(high)};
    }
    return ranges;
}

// One index serves the model, its range and the reward table, so all three must keep the same
// order, and there may be no more than five models.
void Rewards(PageOpenMysteryBox& page, const MysteryBoxModels& models) {
    const Ranges ranges = LoadRanges();
    for (size_t i = 0; i < models.rewards.size(); ++i) {
        auto& info = models.rewards[i]->addComponent<ItemBonusInformation>();
        info.codeItem = info.indexInfo = static_cast<int>(i);
        info.valueItem = ranges[i];
        page.listItemBonus.push_back(models.rewards[i]);
    }
}

// The horizontal anchors 0, 0.5 and 1 hold the counters to the left, middle and right of the top
// edge; the negative heights drop them below it.
void Counters(engine::SceneObject& canvas, PageOpenMysteryBox& page) {
    page.textBox = &UiCounter(canvas, "BoxesLeft", {{0, 1}, {72, -38}, {124, 46}}, kIconMysteryBox);
    page.textCoin = &UiCounter(canvas, "CoinsBox", {{0.5f, 1}, {10, -38}, {170, 46}}, kIconCoin);
    page.textKey = &UiCounter(canvas, "KeysBox", {{1, 1}, {-72, -38}, {124, 46}}, kIconKey);
    UiTranslate(UiLabel(canvas, "TextTitle", {{0.5f, 1}, {0, -118}, {440, 64}}, "", 46, kGold), "shopChestBox");
}

// All three hang from the bottom centre with heights counted upwards: the status at 96, the note
// at 196, the title at 262. They start empty, and the page keeps the pointers.
void Texts(engine::SceneObject& canvas, PageOpenMysteryBox& page) {
    page.textTitleItem = &UiLabel(canvas, "TextTitleItem", {{0.5f, 0}, {0, 262}, {440, 60}}, "", 42, kGold);
    page.textNoteItem = &UiLabel(canvas, "TextNoteItem", {{0.5f, 0}, {0, 196}, {420, 70}}, "", 24);
    page.textNoteItem->wrap = true;
    page.textStatus = &UiLabel(canvas, "TextStatus", {{0.5f, 0}, {0, 96}, {440, 56}}, "", 34);
}
}  // namespace

engine::SceneObject& BuildMysteryBoxPage(engine::World& world) {
    engine::SceneObject& root = world.createObject("ContainOpenBox");
    // High above the track, whose ground would cross the middle of the view edge-on.
    root.transform().setLocalPosition(kPagePoint);
    engine::SceneObject& cam = root.createChild("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.clear = engine::ClearMode::Color;
    camera.clearColor = {0.30f, 0.08f, 0.20f, 1};
    camera.cullingMask = engine::Layers::mask({"Vexa-Hero"});
    auto& page = cam.addComponent<PageOpenMysteryBox>();

    MysteryBoxModels models =
        BuildMysteryBoxModels(world, {LoadUiAnimator("mysteryBoxClosed.json"), LoadUiAnimator("mysteryBoxAura.json")});
    page.mysteryBox = models.box;
    page.effectAura = models.aura;
    page.effectExplosion = models.burst;
    Rewards(page, models);
    engine::SceneObject& holder = root.createChild("ContainItemBonus");
    holder.transform().setLocalPosition(kRewardPoint);
    // A null animator leaves the holder without an Animator component, and the page is built all
    // the same.
    if (auto animator = LoadUiAnimator("mysteryBoxReward.json"))
        holder.addComponent<engine::Animator>().setController(std::move(animator));
    page.containItemBonus = &holder;

    engine::SceneObject& canvas = UiCanvas(root, "Canvas", 0);
    engine::Image& tap = UiPanel(canvas, "ButtonTapScene", {{0.5f, 0.5f}, {}, {480, 1200}}, {0, 0, 0, 0});
    // The tap is bound to the camera's object because the page component sits there, not on the
    // canvas.
    tap.object().addComponent<engine::Button>().bind(cam, "TapScene");
    Counters(canvas, page);
    Texts(canvas, page);
    // Hidden last, once the page has its references; whoever opens it has to activate the root.
    root.setActive(false);
    return root;
}

}  // namespace content
