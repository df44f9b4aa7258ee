#pragma once
// The parts every top list on screen is made of (the results page's tabs and
// the rooms dialog's ranking): the list template, a clipping, dragging view
// holding "Content" with one row "Item"; a row's parts; the dotted loading
// text; and the two pictures of the friend button.
#include <string>

#include "ui/UiBuilder.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr engine::Vec2 kTopRowSize{424, 48};
inline constexpr engine::Color kTopRow{1, 1, 1, 0.95f};

// Rank, avatar, name (markup off: players choose their names), score and,
// with `friendButton`, the button that keeps the row's player as a friend.
void TopRowParts(engine::SceneObject& row, bool friendButton);
// The list template under `root`, inactive, its view at `place` in whichever container a copy goes to.
engine::SceneObject& TopListTemplate(engine::SceneObject& root, const UiPlace& place, bool friendButton);
// "Loading" with its dotted animation, in the middle of `tab`.
engine::SceneObject& TopListLoading(engine::SceneObject& tab, engine::Vec2 at);

}  // namespace content
