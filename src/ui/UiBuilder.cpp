/*
 * Builds UI elements as trees of scene objects by stacking small helpers: UiGroup places an
 * object, UiPanel puts an image on it, UiLabel a text, and buttons and counters are panels with
 * further elements as children. The builders return a reference to what they made, so the caller
 * can go on adjusting it. A label takes its font and backdrop at the moment it is built, so the
 * current language and the colours of the pictures beneath it should be set first.
 */
#include "ui/UiBuilder.h"

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/EffectUpScore.h"
#include "ui/LanguageText.h"
#include "ui/UiSprites.h"

namespace content {

engine::SceneObject& UiCanvas(engine::SceneObject& parent, const std::string& name, int sortOrder) {
    engine::SceneObject& o = parent.createChild(name);
    o.addComponent<engine::Canvas>().sortOrder = sortOrder;
    o.addComponent<engine::RectTransform>().fill();
    return o;
}

engine::SceneObject& UiGroup(engine::SceneObject& parent, const std::string& name, const UiPlace& place) {
    engine::SceneObject& o = parent.createChild(name);
    auto& rt = o.addComponent<engine::RectTransform>();
    // Both anchors are the same point, so the element does not stretch with its parent: sizeDelta
    // is its real size and the position is an offset from that point.
    rt.setAnchors(place.anchor, place.anchor);
    rt.anchoredPosition = place.position;
    rt.sizeDelta = place.size;
    return o;
}

engine::SceneObject& UiFill(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject& o = parent.createChild(name);
    o.addComponent<engine::RectTransform>().fill();
    return o;
}

engine::Image& UiPanel(engine::SceneObject& parent, const std::string& name, const UiPlace& place, engine::Color color,
                       const std::string& sprite) {
    auto& image = UiGroup(parent, name, place).addComponent<engine::Image>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

namespace {
// The colour of the nearest opaque enough picture the label stands on; none over the open scene.
engine::Color BackdropOf(const engine::SceneObject& parent) {
    // The walk starts at the parent itself and goes up. A kPanel picture (alpha 0.72) ends it,
    // while one of alpha 0.3 is passed over for whatever lies above it in the tree. The colour
    // found is returned with alpha 1, so alpha 0 can only mean that none was found.
    for (const engine::SceneObject* o = &parent; o; o = o->parent())
        if (const auto* image = o->getComponent<engine::Image>(); image && image->color.a >= 0.5f)
            return {image->color.r, image->color.g, image->color.b, 1};
    return {0, 0, 0, 0};
}
}  // namespace

engine::Text& UiLabel(engine::SceneObject& parent, const std::string& name, const UiPlace& place,
                      const std::string& text, int fontSize, engine::Color color) {
    auto& label = UiGroup(parent, name, place).addComponent<engine::Text>();
    // This is a copy: tinting the panel later does not change it.
    label.backdrop = BackdropOf(parent);
    label.setText(text);
    // The current language's title font; translated labels follow each change of language.
    label.font = LangEntry(AllLanguages::Instance().listFontLangA, Modules::indexLanguage);
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

engine::Button& UiButton(engine::SceneObject& parent, const std::string& name, const UiPlace& place,
                         engine::Color color, const std::string& label, const engine::SceneObject& target,
                         const std::string& operation, engine::Value argument) {
    engine::Image& background = UiPanel(parent, name, place, color, kSpriteRound);
    // The button shares its object with the background image, which makes "Label" a direct child
    // of the button's object, where UiCaption looks for it.
    auto& button = background.object().addComponent<engine::Button>();
    button.bind(target, operation, std::move(argument));
    if (!label.empty()) {
        // The label gets the button's full size, and its font is 42% of the height, cut to a whole
        // number: a button 60 high gives 25.
        engine::Text& text = UiLabel(background.object(), "Label", {{0.5f, 0.5f}, {}, place.size}, label,
                                     static_cast<int>(place.size.y * 0.42f));
        text.wrap = true;
    }
    return button;
}

engine::Text& UiCounter(engine::SceneObject& parent, const std::string& name, const UiPlace& place, const char* icon) {
    engine::Image& pill = UiPanel(parent, name, place, palette::kPanel, kSpriteRound);
    // The sizes follow the pill's height: at 40 high the icon is 32 square and sits 20 in from the
    // left edge.
    UiPanel(pill.object(), "Icon", {{0, 0.5f}, {place.size.y * 0.5f, 0}, {place.size.y * 0.8f, place.size.y * 0.8f}},
            {1, 1, 1, 1}, icon);
    // The number gives up one pill height of width to the icon and moves right: a 120 by 40 pill
    // leaves it 80 wide, 14 right of the middle, in font size 22.
    engine::Text& value = UiLabel(pill.object(), "Value", {{0.5f, 0.5f}, {place.size.y * 0.35f, 0},
                                                           {place.size.x - place.size.y, place.size.y}},
                                  "0", static_cast<int>(place.size.y * 0.55f));
    value.alignment = engine::TextAlign::MiddleRight;
    return value;
}

engine::Text& UiBestScore(engine::SceneObject& canvas) {
    // The caption left of the middle is right aligned and the number left aligned, so the two stay
    // side by side however long either grows.
    engine::Text& best = UiLabel(canvas, "TextBest", {{0.5f, 1}, {-95, -86}, {210, 30}}, "", 20, palette::kGold);
    best.alignment = engine::TextAlign::MiddleRight;
    UiTranslate(best, "playHighScore");
    engine::Text& score = UiLabel(canvas, "TextHighScore", {{0.5f, 1}, {95, -86}, {150, 30}}, "0", 24);
    score.alignment = engine::TextAlign::MiddleLeft;
    score.object().addComponent<EffectUpScore>();
    return score;
}

// Every call adds another LanguageText to the text's object, so call it once per text.
engine::Text& UiTranslate(engine::Text& text, const char* table, char fontList) {
    auto& label = text.object().addComponent<LanguageText>();
    label.table = table;
    label.fontList = fontList;
    return text;
}

engine::Text& UiCaption(engine::Button& button, const char* table) {
    engine::SceneObject* label = button.object().findChild("Label");
    // A button built with an empty label has no such child, so one is made at a fixed 100 by 40,
    // whatever the button's size. A "Label" that already exists must carry a Text, since the
    // result is used unchecked below.
    if (!label) label = &UiLabel(button.object(), "Label", {{0.5f, 0.5f}, {}, {100, 40}}, "", 24).object();
    return UiTranslate(*label->getComponent<engine::Text>(), table);
}

}  // namespace content
