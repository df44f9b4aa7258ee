#pragma once
// The race's part of the main scene, built by code: the network manager with
// its live-view templates and render camera, the three dialogs (find opponent,
// rooms, room), the opponent panel of the run display, and the result stage
// with its box. Each piece's layout sits in its own file beside the component
// that runs it.
class PageMainGame;
class NetworkMagnager;

namespace engine {
class Button;
class SceneObject;
}

namespace content {

// `camera` is the main camera (the live picture and the stage follow it), `hud`
// the run display, `dialogs` the dialog canvas.
void BuildRace(engine::SceneObject& camera, engine::SceneObject& hud, engine::SceneObject& dialogs, PageMainGame& page);

// The red close button in a dialog box's top right corner.
engine::Button& CloseButton(engine::SceneObject& box, engine::SceneObject& root, const char* operation);

engine::SceneObject& BuildFindOpponentDialog(engine::SceneObject& dialogs);
engine::SceneObject& BuildRoomsDialog(engine::SceneObject& dialogs);
engine::SceneObject& BuildRoomDialog(engine::SceneObject& dialogs);
// The opponent panel (its live image is the manager's imageShowLive) and the result box.
engine::SceneObject& BuildOpponentPanel(engine::SceneObject& hud, NetworkMagnager& manager);
engine::SceneObject& BuildResultOnlineBox(engine::SceneObject& hud);

}  // namespace content
