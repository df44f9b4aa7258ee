#pragma once
// The run's feedback on screen, built into the run HUD: the two timer-bar
// templates and their column container, the points popup, the bonus-road
// message, the multiplayer banner and the reward panel, plus the power-up
// icons they show.
#include "ui/UiSprites.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine
class PageMainGame;

namespace content {

// Icon sprite names, in the order of Modules::listIconItem; the hoverboard's is
// the one the menu and the rewards show too.
inline constexpr const char* kPowerUpIcons[] = {kIconHoverboard, "icon.sneaker", "icon.magnet",
                                                "icon.rocket",   "icon.xpoint",  "icon.cable"};

void AddPowerUpIcons(engine::World& world);
void BuildRunFeedbackViews(engine::SceneObject& hud, PageMainGame& page);

}  // namespace content
