#pragma once
// The share box under the main page's dialog canvas, closed until the menu's
// share button (or the automation's "open shareFBBox") opens it.
namespace engine {
class SceneObject;
}
class PageMainGame;

namespace content {

void BuildShareDialog(engine::SceneObject& canvas, PageMainGame& page);

}  // namespace content
