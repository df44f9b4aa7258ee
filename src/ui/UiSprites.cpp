/*
 * Draws menu and HUD pictures pixel by pixel and registers them by name in the world's sprite
 * library. AddUiSprites is the way in: it calls the local drawing functions, the shared texture
 * generators and the item icon functions, and stores each result under its constant. The local
 * shapes are tests on a pixel's position or its distance from a centre.
 */
#include "ui/UiSprites.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextureGenerator.h"
#include "ui/ItemIcons.h"

namespace content {
namespace {
constexpr int kIcon = 64;

// A plain white disc with a soft rim, tinted per use (the revive countdown).
engine::Picture Disc(int size) {
    engine::Picture p(size, size);
    // The centre lies between pixels for an even size (63.5 for 128), which keeps the disc
    // symmetric.
    const float c = (size - 1) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Also serves as the alpha: 0.3 inside the rim gives 0.3, and from 1 inwards the disc
            // is opaque.
            float edge = c - std::hypot(x - c, y - c);  // pixels inside the rim
            if (edge > 0) p.setPixel(x, y, {1, 1, 1, std::min(1.0f, edge)});
        }
    return p;
}

// A key: a ring and a shaft with two teeth.
engine::Picture Key() {
    engine::Picture p(kIcon, kIcon);
    const engine::Color gold{1, 0.8f, 0.2f, 1};
    for (int y = 0; y < kIcon; ++y)
        for (int x = 0; x < kIcon; ++x) {
            float d = std::hypot(x - 18.0f, y - 40.0f);
            bool ring = d < 14 && d > 7;
            // The shaft starts at x 28, within the ring's outer radius (18 + 14 = 32), so the two
            // join without a gap.
            bool shaft = y >= 37 && y <= 43 && x >= 28 && x <= 58;
            bool teeth = (x >= 46 && x <= 50 && y >= 28 && y < 37) || (x >= 53 && x <= 57 && y >= 30 && y < 37);
            if (ring || shaft || teeth) p.setPixel(x, y, gold);
        }
    return p;
}

// A play mark: a white triangle pointing right.
engine::Picture PlayMark() {
    engine::Picture p(kIcon, kIcon);
    for (int y = 8; y < kIcon - 8; ++y) {
        // The row's half-width grows from 0 at y 8 to 23 at the middle rows and falls back to 0 at
        // y 55; the longest row therefore runs from x 16 to 16 + 34 = 50.
        int half = std::min(y - 8, kIcon - 9 - y);
        for (int x = 16; x <= 16 + half * 3 / 2 && x < kIcon; ++x) p.setPixel(x, y, {1, 1, 1, 1});
    }
    return p;
}

// The sale badge: a red star of twelve points with a white ring inside.
engine::Picture SaleBadge() {
    engine::Picture p(kIcon, kIcon);
    const float c = (kIcon - 1) * 0.5f;
    for (int y = 0; y < kIcon; ++y)
        for (int x = 0; x < kIcon; ++x) {
            float d = std::hypot(x - c, y - c), a = std::atan2(y - c, x - c);
            // The radius swings between 20 and 30 twelve times a turn, so even the notches stay
            // outside the white ring, which ends at 18.
            float rim = 25 + 5 * std::cos(12 * a);
            if (d > rim) continue;
            bool ring = d > 14 && d < 18;
            p.setPixel(x, y, ring ? engine::Color{1, 1, 1, 1} : engine::Color{0.9f, 0.12f, 0.15f, 1});
        }
    return p;
}
}  // namespace

void AddUiSprites(engine::World& world) {
    engine::SpriteLibrary& sprites = engine::SpriteLibrary::of(world);
    // The first sprite added stands for the whole set: once it is found, a repeated call on the
    // same world draws nothing again.
    if (sprites.find(kSpriteRound)) return;
    sprites.add(kSpriteRound, engine::textures::roundedRect(96, 96, 22, {1, 1, 1, 1}));
    sprites.add(kSpriteDisc, Disc(128));
    sprites.add(kSpriteBackdrop, engine::textures::verticalGradient(8, 256, {0.10f, 0.42f, 0.85f, 1}, {0.03f, 0.10f, 0.30f, 1}));
    sprites.add(kIconCoin, CoinIcon());
    sprites.add(kIconKey, Key());
    sprites.add(kIconHoverboard, HoverboardIcon());
    sprites.add(kIconMysteryBox, MysteryBoxIcon());
    sprites.add(kIconHeadStart, HeadStartIcon());
    sprites.add(kIconScoreBooster, ScoreBoosterIcon());
    sprites.add(kIconVideo, PlayMark());
    sprites.add(kIconAvatarNull, AvatarNullIcon());
    sprites.add(kSpriteGuideArrow, GuideArrow());
    sprites.add(kIconSale, SaleBadge());
}

}  // namespace content
