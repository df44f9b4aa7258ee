#pragma once
// The missions and the challenge dialogs, built by code under the main page's
// dialog canvas, with their controllers on the page's object. They start
// closed; the menu's MISSIONS and CHALLENGE buttons open them.
namespace engine {
class SceneObject;
}
class PageMainGame;

void BuildMissionsDialog(engine::SceneObject& canvas, PageMainGame& page);
void BuildChallengeDialog(engine::SceneObject& canvas, PageMainGame& page);
