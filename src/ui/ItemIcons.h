#pragma once
// The pictures of the goods a player owns and spends, each drawn as the thing
// itself so that no two look alike: a coin, a hoverboard, the head start's
// rocket, the score booster's arrow, the mystery box, the empty rival avatar, and the
// tutorial's arrow (pointing left; the tutorial turns it).
#include "platform/render/Picture.h"

namespace content {

engine::Picture CoinIcon();
engine::Picture HoverboardIcon();
engine::Picture MysteryBoxIcon();
engine::Picture HeadStartIcon();
engine::Picture ScoreBoosterIcon();
engine::Picture AvatarNullIcon();
engine::Picture GuideArrow();

}  // namespace content
