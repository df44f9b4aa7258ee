#pragma once
// The offers' dialogs in the main scene: the free-keys and free-hoverboards
// dialogs (opened from the menu's key and hoverboard counters), the key offers
// of the not-enough-keys dialog, and the test store's confirmation.
namespace engine {
class SceneObject;
}
class PageMainGame;

void BuildOfferDialogs(engine::SceneObject& dialogCanvas, PageMainGame& page);
