/*
 * Builds the parts of a top list as scene objects: a scrolling box with one template row, the
 * contents of a row, and the loading text. TopListTemplate fills its row through TopRowParts,
 * which can also be called for a row outside the list. The row's texts start empty and the list
 * starts inactive, so filling and showing them is left to the caller.
 */
#include "online/TopListLayout.h"

#include "online/ButtonFriend.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui/IconPainter.h"
#include "ui/TextLoading.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
constexpr engine::Color kRowText{0.08f, 0.14f, 0.32f, 1};
constexpr const char* kIconFriendAdd = "icon.friendAdd";
constexpr const char* kIconFriend = "icon.friend";

// A disc with a white plus (keep as a friend) or a white tick (a friend).
engine::Picture FriendIcon(engine::Color disc, bool tick) {
    IconPainter p(48, 48);
    p.Fill(disc, [](engine::Vec2 q) { return InDisc(q, {0, 0}, 0.96f); });
    const engine::Color white{1, 1, 1, 1};
    if (tick) {
        p.Fill(white, [](engine::Vec2 q) {
            // Two strokes of equal thickness share the point (-0.12, -0.32), so the short and the
            // long arm of the tick join without a gap.
            return InCapsule(q, {-0.45f, 0.02f}, {-0.12f, -0.32f}, 0.13f) || InCapsule(q, {-0.12f, -0.32f}, {0.46f, 0.36f}, 0.13f);
        });
    } else {
        // The same bar twice with its two extents swapped, which makes the arms of the plus
        // equally long.
        p.Fill(white, [](engine::Vec2 q) { return InBox(q, {0, 0}, {0.52f, 0.12f}, 0.06f) || InBox(q, {0, 0}, {0.12f, 0.52f}, 0.06f); });
    }
    return p.Take();
}

void AddFriendIcons(engine::World& world) {
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::of(world);
    // One lookup answers for both icons because they are added together; without it they would be
    // drawn again for each row built.
    if (sprites.find(kIconFriendAdd)) return;
    sprites.add(kIconFriendAdd, FriendIcon(palette::kGreen, false));
    sprites.add(kIconFriend, FriendIcon(palette::kOrange, true));
}

void FriendButton(engine::SceneObject& row) {
    AddFriendIcons(row.world());
    engine::Image& icon = UiPanel(row, "ButtonFriend", {{1, 0.5f}, {-24, 0}, {36, 36}}, {1, 1, 1, 1}, kIconFriendAdd);
    icon.preserveAspect = true;
    auto& button = icon.object().addComponent<ButtonFriend>();
    button.spriteAdd = kIconFriendAdd;
    button.spriteFriend = kIconFriend;
    // The click goes to the icon's own object, where the ButtonFriend component sits.
    icon.object().addComponent<engine::Button>().bind(icon.object(), "ButtonFriendClick");
}
}  // namespace

void TopRowParts(engine::SceneObject& row, bool friendButton) {
    UiLabel(row, "Index", {{0, 0.5f}, {24, 0}, {40, 40}}, "", 22, kRowText);
    engine::Image& avatar = UiPanel(row, "Avatar", {{0, 0.5f}, {70, 0}, {40, 40}}, {1, 1, 1, 1}, kIconAvatarNull);
    // The picture must not take touches meant for what lies behind it.
    avatar.raycastTarget = false;
    avatar.preserveAspect = true;
    // Room for the friend button at the right end.
    const float right = friendButton ? 44 : 0;
    engine::Text& name = UiLabel(row, "Name", {{0, 0.5f}, {196, 0}, {192, 40}}, "", 22, kRowText);
    // Names come from players, so markup in one is shown as typed.
    name.richText = false;
    name.alignment = engine::TextAlign::MiddleLeft;
    name.minFontSize = 14;
    // Without the friend button the score ends 6 units from the right edge. With it the centre
    // moves from -58 to -102 and the score ends at -50, 8 short of the button, which begins at
    // -42.
    engine::Text& score = UiLabel(row, "Score", {{1, 0.5f}, {-58 - right, 0}, {104, 40}}, "", 22, kRowText);
    score.alignment = engine::TextAlign::MiddleRight;
    score.minFontSize = 14;
    if (friendButton) FriendButton(row);
}

engine::SceneObject& TopListTemplate(engine::SceneObject& root, const UiPlace& place, bool friendButton) {
    engine::Image& view = UiPanel(root, "TopList", place, {0, 0, 0, 0.25f}, kSpriteRound);
    view.object().addComponent<engine::RectMask>();
    engine::SceneObject& content = UiGroup(view.object(), "Content", {{0.5f, 1}, {}, {0, 0}});
    auto& rect = *content.getComponent<engine::RectTransform>();
    // Anchored to both top corners, the content with its width of 0 is as wide as the view. The
    // pivot at its top edge makes added height extend downwards.
    rect.setAnchors({0, 1}, {1, 1});
    rect.pivot = {0.5f, 1};
    auto& scroll = view.object().addComponent<engine::ScrollRect>();
    scroll.content = content.handle();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Elastic;
    // The centre lies half a row plus 8 below the top, which leaves a margin of 8: a row 50 high
    // would be placed at -33.
    TopRowParts(UiPanel(content, "Item", {{0.5f, 1}, {0, -(8 + kTopRowSize.y / 2)}, kTopRowSize}, kTopRow, kSpriteRound).object(),
                friendButton);
    // Inactive from the start, so the empty template row is not seen before there is a list.
    view.object().setActive(false);
    return view.object();
}

engine::SceneObject& TopListLoading(engine::SceneObject& tab, engine::Vec2 at) {
    engine::Text& text = UiLabel(tab, "PanelLoading", {{0.5f, 0.5f}, at, {300, 50}}, "", 30);
    UiTranslate(text, "topLoading");
    text.alignment = engine::TextAlign::MiddleLeft;
    text.object().addComponent<TextLoading>().textLoading = &text;
    return text.object();
}

}  // namespace content
