#pragma once
// The pictures of the menus and the HUD, drawn by code into the sprite
// library once: rounded panels and buttons (white, tinted per use), the round
// countdown, the backdrop gradient, the tutorial's arrow and the coin, key,
// hoverboard, mystery-box, head-start, score-booster and empty-avatar icons and the sale badge.
namespace engine {
class World;
}

namespace content {

inline constexpr const char* kSpriteRound = "ui.round";
inline constexpr const char* kSpriteDisc = "ui.disc";
inline constexpr const char* kSpriteBackdrop = "ui.backdrop";
inline constexpr const char* kIconCoin = "icon.coin";
inline constexpr const char* kIconKey = "icon.key";
inline constexpr const char* kIconHoverboard = "icon.hoverboard";
inline constexpr const char* kIconMysteryBox = "icon.mysteryBox";
inline constexpr const char* kIconHeadStart = "icon.headStart";
inline constexpr const char* kIconScoreBooster = "icon.scoreBooster";
inline constexpr const char* kIconAvatarNull = "icon.avatarNull";
inline constexpr const char* kIconVideo = "icon.video";
inline constexpr const char* kSpriteGuideArrow = "ui.guideArrow";
inline constexpr const char* kIconSale = "icon.sale";

void AddUiSprites(engine::World& world);

}  // namespace content
