/*
 * Places a laid-out text block by its alignment, then shifts it vertically when its letters stick
 * out of the box.
 */
#include "platform/ui/TextPlacement.h"

#include <cmath>

namespace engine {

Vec2 placeText(const Rect& box, TextAlign alignment, const TextBlock& block) {
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;  // row 0 upper, 2 lower
    float w = block.size.x, h = block.size.y;
    float x = column == 0 ? box.x : column == 1 ? box.x + (box.width - w) * 0.5f : box.x + box.width - w;
    float y = row == 0 ? box.y + box.height - h : row == 1 ? box.y + (box.height - h) * 0.5f : box.y;
    // Box height 20 at y 0, upper row, block height 30, ink rows 4 to 22: y starts at -10, the ink
    // ends at -2, so y becomes -8.
    if (block.inkBottom - block.inkTop <= box.height) {
        float inkTop = y + h - block.inkTop, inkBottom = y + h - block.inkBottom;
        if (inkTop > box.y + box.height) y -= inkTop - (box.y + box.height);
        else if (inkBottom < box.y) y += box.y - inkBottom;
    }
    return {std::round(x), std::round(y)};
}

}  // namespace engine
