/*
 * Builds the language dialog as a tree of scene objects and hands back its inactive root. The
 * rounded sprites are registered before any panel names them. The root carries
 * MessageListLanguage, and both the panel outside the box and the close button reach it through
 * the operation name "CloseListLanguage". ScrollView returns the content object, which the list
 * component keeps and which then receives the single entry to be copied.
 */
#include "ui/LanguageListDialog.h"

#include "lang/LanguageFonts.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextureGenerator.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "ui/ButtonLanguage.h"
#include "ui/DeactiveMessageBox.h"
#include "ui/MessageListLanguage.h"
#include "ui/UiAnimators.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
constexpr engine::Color kEntry{0.16f, 0.32f, 0.62f, 1};
constexpr engine::Color kCurrentEntry{0.96f, 0.55f, 0.12f, 1};
constexpr engine::Color kWell{0.03f, 0.08f, 0.22f, 1};
constexpr engine::Color kClose{0.86f, 0.26f, 0.22f, 1};
constexpr engine::Vec2 kBoxSize{400, 620};
constexpr engine::Vec2 kEntrySize{330, 64};
constexpr engine::Vec2 kViewSize{350, 480};
constexpr engine::Vec2 kBarSize{10, 480};
constexpr float kEntryMargin = 8;
constexpr float kRowSpacing = 8;

// Rounded pictures drawn at the size they are shown, so that their corners keep their shape.
constexpr const char* kBoxSprite = "languageList.box";
constexpr const char* kEntrySprite = "languageList.entry";
constexpr const char* kViewSprite = "languageList.view";
constexpr const char* kBarSprite = "languageList.bar";

void AddSprites(engine::World& world) {
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::of(world);
    // The four sprites are added together, so finding the box's name means all are there, and a
    // second dialog in the same world reuses them.
    if (sprites.find(kBoxSprite)) return;
    auto rounded = [&](const char* name, engine::Vec2 size, int radius) {
        sprites.add(name, engine::textures::roundedRect(static_cast<int>(size.x), static_cast<int>(size.y), radius, {1, 1, 1, 1}));
    };
    rounded(kBoxSprite, kBoxSize, 28);
    rounded(kEntrySprite, kEntrySize, 16);
    rounded(kViewSprite, kViewSize, 18);
    // Radius 5 is half the bar's width of 10, so its ends are fully round.
    rounded(kBarSprite, kBarSize, 5);
}

// The entry that MessageListLanguage copies once per language.
void EntryTemplate(engine::SceneObject& content) {
    // Hung from the content's top edge: -(8 + 64 / 2) = -40 puts a centred entry's middle 40 below
    // it and leaves 8 free above. FitContent derives the list's margin from this position, not
    // from the constant.
    engine::SceneObject& item =
        UiPanel(content, "Item", {{0.5f, 1}, {0, -(kEntryMargin + kEntrySize.y / 2)}, kEntrySize}, kEntry, kEntrySprite)
            .object();
    item.addComponent<ButtonLanguage>();
    item.addComponent<engine::Button>().bind(item, "ClickButton");
    engine::Image& avatar = UiPanel(item, "Avatar", {{0, 0.5f}, {44, 0}, {60, 40}}, {1, 1, 1, 1});
    avatar.preserveAspect = true;
    // The picture lies on top of the entry's button, so it must leave taps to the entry.
    avatar.raycastTarget = false;
    UiLabel(item, "Name", {{0.5f, 0.5f}, {34, 0}, {236, 56}}, "", 28);
}

// A viewport that clips and drags the content, with a slim bar at its right.
engine::SceneObject& ScrollView(engine::SceneObject& box) {
    // Measured from the box's bottom, the view reaches from 30 to 510 of 620, which leaves the top
    // 110 for the title and the close button. Shifted 8 to the left, it ends 11 short of the
    // scrollbar.
    engine::Image& well = UiPanel(box, "ScrollView", {{0.5f, 0}, {-8, 270}, kViewSize}, kWell, kViewSprite);
    engine::SceneObject& view = well.object();
    view.addComponent<engine::RectMask>();
    engine::SceneObject& content = UiGroup(view, "Content", {{0.5f, 1}, {}, {0, 0}});
    auto& rect = *content.getComponent<engine::RectTransform>();
    // Stretched over the view's width and tied to its top edge, so sizeDelta.y is the content's
    // full height. With the pivot at the top, a longer list grows downwards.
    rect.setAnchors({0, 1}, {1, 1});
    rect.pivot = {0.5f, 1};
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.content = content.handle();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Elastic;

    engine::SceneObject& track = UiPanel(box, "Scrollbar", {{0.5f, 0}, {183, 270}, kBarSize}, kWell, kBarSprite).object();
    engine::SceneObject& handle = UiPanel(track, "Handle", {{0.5f, 0.5f}, {}, {10, 0}}, palette::kGold, kBarSprite).object();
    handle.getComponent<engine::RectTransform>()->setAnchors({0, 0}, {1, 1});
    auto& bar = track.addComponent<engine::Scrollbar>();
    bar.handleRect = handle.handle();
    scroll.verticalScrollbar = track.handle();
    return content;
}
}  // namespace

engine::SceneObject& BuildLanguageListDialog(engine::SceneObject& canvas) {
    AddUiSprites(canvas.world());
    AddSprites(canvas.world());
    engine::SceneObject& root = UiFill(canvas, kLanguageListBox);
    root.addComponent<DeactiveMessageBox>();
    auto& list = root.addComponent<MessageListLanguage>();
    list.rowSpacing = kRowSpacing;
    list.colorCurrentEntry = kCurrentEntry;
    UiPanel(root, "PanelOutside", {{0.5f, 0.5f}, {}, {480, 1200}}, palette::kDim)
        .object()
        .addComponent<engine::Button>()
        .bind(root, "CloseListLanguage");
    // The box takes taps itself, so that only the area around it closes the list.
    engine::SceneObject& box = UiPanel(root, "Box", {{0.5f, 0.5f}, {}, kBoxSize}, palette::kBox, kBoxSprite).object();
    // Clear of the close button.
    list.textTitle = &UiLabel(box, "TextTitle", {{0.5f, 1}, {0, -42}, {260, 56}}, "", 36, palette::kGold);
    // The button's left edge lies at 400 - 38 - 24 = 338 and the title ends at 200 + 130 = 330, so
    // 8 units stay free between them.
    engine::Button& close = UiButton(box, "ButtonClose", {{1, 1}, {-38, -38}, {48, 48}}, kClose, "X", root, "CloseListLanguage");
    close.object().getComponent<engine::Image>()->sprite = kSpriteRound;
    // The "X" is not translated, so its font is fixed to that of language 0 instead of following
    // the current language.
    close.object().findChild("Label")->getComponent<engine::Text>()->font = FontListName(0, 'A');
    list.contentList = &ScrollView(box);
    EntryTemplate(*list.contentList);
    // Last, so that its clips find the box they move.
    if (auto animator = LoadUiAnimator("dialog.json")) {
        auto& a = root.addComponent<engine::Animator>();
        a.setController(animator);
        a.setUnscaledTime(true);  // opened from the pause dialog too, while time stands still
    }
    root.setActive(false);
    return root;
}

}  // namespace content
