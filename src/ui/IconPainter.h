#pragma once
// Paints the game's small pictures by code: filled shapes on a square whose
// coordinates run from -1 to 1 (y up), each pixel sampled 4x4 times so the
// edges are smooth, every shape laid over what was painted before.
#include <utility>

#include "platform/math/Vec.h"
#include "platform/render/Picture.h"

namespace content {

class IconPainter {
public:
    explicit IconPainter(int width, int height);

    // Paints `colour` wherever `inside(point)` holds.
    template <class Inside>
    void Fill(engine::Color colour, Inside inside) {
        Shade([colour](engine::Vec2) { return colour; }, inside);
    }
    // As Fill, with the colour of each pixel from `colourAt(its centre)` (gradients).
    template <class ColourAt, class Inside>
    void Shade(ColourAt colourAt, Inside inside) {
        for (int y = 0; y < picture_.height; ++y)
            for (int x = 0; x < picture_.width; ++x) {
                int hits = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) hits += inside(At(x, y, sx, sy)) ? 1 : 0;
                if (hits > 0) Blend(x, y, colourAt(Centre(x, y)), static_cast<float>(hits) / (kSamples * kSamples));
            }
    }
    // The finished picture; the painter is left empty.
    engine::Picture Take() { return std::move(picture_); }

private:
    static constexpr int kSamples = 4;
    engine::Vec2 At(int x, int y, int sx, int sy) const;
    engine::Vec2 Centre(int x, int y) const { return At(x, y, kSamples / 2, kSamples / 2); }
    void Blend(int x, int y, engine::Color colour, float coverage);

    engine::Picture picture_;
    float unit_;  // pixels per coordinate unit
};

// The shapes, as tests of a point.
bool InDisc(engine::Vec2 q, engine::Vec2 centre, float radius);
// Within `radius` of the segment a-b: a bar with round ends.
bool InCapsule(engine::Vec2 q, engine::Vec2 a, engine::Vec2 b, float radius);
bool InTriangle(engine::Vec2 q, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);
// A box of half-sizes `half` around `centre`, its corners rounded by `round`.
bool InBox(engine::Vec2 q, engine::Vec2 centre, engine::Vec2 half, float round = 0);
// A five-pointed star, point up, its tips at `outer` and its notches at `inner`.
bool InStar(engine::Vec2 q, engine::Vec2 centre, float outer, float inner);
// `q` seen in a frame turned by `degrees` counter-clockwise about `centre`:
// a shape tested at Turned(q, ...) is drawn turned by that much.
engine::Vec2 Turned(engine::Vec2 q, engine::Vec2 centre, float degrees);

}  // namespace content
