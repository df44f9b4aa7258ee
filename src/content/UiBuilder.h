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

}  // namespace content
