#pragma once
// The settings dialog, the pause dialog with its resume countdown and the
// rating dialog, built by code under the main page's dialog canvas. They
// start closed; the page's settings and pause buttons (and the back key) open
// the first two, the menu's rate offer the last.
#include <memory>
#include <string>

#include "platform/math/Vec.h"

namespace engine {
struct AnimatorController;
class SceneObject;
}  // namespace engine
class PageMainGame;

namespace content {

// A web address of content/ui/links.json ("publisherSite", "storeSite"); empty (logged) when missing or not http(s).
std::string LoadLink(const char* key);

// A closed dialog whose transitions run on unscaled time, so that it animates while the game is paused.
engine::SceneObject& PausableDialog(engine::SceneObject& canvas, const std::string& name, engine::Vec2 boxSize,
                                    engine::SceneObject*& box);

void BuildSettingsDialog(engine::SceneObject& canvas, PageMainGame& page);
void BuildPauseDialog(engine::SceneObject& canvas, PageMainGame& page);
void BuildRateDialog(engine::SceneObject& canvas, PageMainGame& page);

}  // namespace content
