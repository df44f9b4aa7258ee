#pragma once
// The game's own icon (desktop entry, window, store listing): a hero running
// up the middle lane of a three-lane road towards a coin, on a rounded tile.
// Small sizes leave out what would only blur.
#include "platform/render/Picture.h"

namespace content {

engine::Picture PaintAppIcon(int size);

}  // namespace content
