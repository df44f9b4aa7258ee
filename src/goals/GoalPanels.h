#pragma once
// The run HUD's goal panels, built into the HUD: the mission's progress (its
// pickup's icon and "collected/required") and the challenge's word, a tile a
// letter, the collected ones highlighted. Both start hidden.
namespace engine {
class SceneObject;
}
class PageMainGame;

void BuildGoalPanels(engine::SceneObject& hud, PageMainGame& page);
