#pragma once
// The main scene ("MainGame"): the lit, fogged and curved world with the
// track, the main camera carrying the main page, its follow and the track
// controller, the menu and the run HUD, the dialogs around a run, and the five
// other page roots.
namespace engine {
class World;
class SceneObject;
}  // namespace engine
class PageMainGame;

namespace content {

inline constexpr const char* kMainScene = "MainGame";

void BuildMainScene(engine::World& world);

// Parts of the build, each in its own file.
void BuildMenu(engine::SceneObject& canvas, PageMainGame& page);
void BuildRunHud(engine::SceneObject& canvas, PageMainGame& page);
void BuildDialogs(engine::SceneObject& canvas, PageMainGame& page);
void BuildOtherPages(engine::World& world, PageMainGame& page);

}  // namespace content
