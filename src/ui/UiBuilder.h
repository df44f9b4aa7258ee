#pragma once
// Small helpers that build the game's UI elements by code: panels, labels and
// buttons placed in the 480x800 reference layout. Positions are anchored
// points of the parent rectangle (0..1) plus an offset in canvas units.
#include <string>

#include "platform/core/Value.h"
#include "platform/math/Vec.h"

namespace engine {
class SceneObject;
class Text;
class Button;
class Image;
}  // namespace engine

namespace content {

// The colours of the game's menus and dialogs.
namespace palette {
inline constexpr engine::Color kPanel{0.05f, 0.12f, 0.30f, 0.72f};
inline constexpr engine::Color kBox{0.07f, 0.16f, 0.38f, 0.96f};
inline constexpr engine::Color kDim{0, 0, 0, 0.55f};
inline constexpr engine::Color kGold{1, 0.84f, 0.22f, 1};
inline constexpr engine::Color kGreen{0.18f, 0.72f, 0.32f, 1};
inline constexpr engine::Color kOrange{0.98f, 0.55f, 0.10f, 1};
inline constexpr engine::Color kBlue{0.16f, 0.50f, 0.95f, 1};
inline constexpr engine::Color kGrey{0.45f, 0.50f, 0.58f, 1};
}  // namespace palette

struct UiPlace {
    engine::Vec2 anchor{0.5f, 0.5f};
    engine::Vec2 position{};
    engine::Vec2 size{100, 100};
};

// A full-screen canvas root on its own object (sortOrder decides which canvas is on top).
engine::SceneObject& UiCanvas(engine::SceneObject& parent, const std::string& name, int sortOrder);
// An element without a picture, to group others.
engine::SceneObject& UiGroup(engine::SceneObject& parent, const std::string& name, const UiPlace& place);
// Stretches over the whole parent.
engine::SceneObject& UiFill(engine::SceneObject& parent, const std::string& name);
engine::Image& UiPanel(engine::SceneObject& parent, const std::string& name, const UiPlace& place, engine::Color color,
                       const std::string& sprite = "");
engine::Text& UiLabel(engine::SceneObject& parent, const std::string& name, const UiPlace& place,
                      const std::string& text, int fontSize, engine::Color color = {1, 1, 1, 1});
// A coloured rounded button with a label child "Label"; a click calls `operation` on `target`.
engine::Button& UiButton(engine::SceneObject& parent, const std::string& name, const UiPlace& place,
                         engine::Color color, const std::string& label, const engine::SceneObject& target,
                         const std::string& operation, engine::Value argument = {});

// A counter: a dark pill with `icon` at its left and the number beside it; the number's Text.
engine::Text& UiCounter(engine::SceneObject& parent, const std::string& name, const UiPlace& place, const char* icon);
// A page's best score under its counters: "HIGH SCORE" and the number beside it, which counts up; the number's Text.
engine::Text& UiBestScore(engine::SceneObject& canvas);

// The text shows a table of the language tables and follows every change of language.
engine::Text& UiTranslate(engine::Text& text, const char* table, char fontList = 'A');
// The same for a button's "Label".
engine::Text& UiCaption(engine::Button& button, const char* table);

}  // namespace content
