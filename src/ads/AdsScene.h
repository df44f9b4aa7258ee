#pragma once
// The ad layer's objects in the main scene: the ad manager and the network
// wrappers beside the remote settings on the "AdsManager" object, the banner
// wrapper on the main page's root, the ad screen over every other canvas, and
// the carousel of promoted games on the menu.
namespace engine {
class SceneObject;
}
class PageMainGame;

void AddAdsToMainScene(engine::SceneObject& adsManager, engine::SceneObject& mainRoot, PageMainGame& page);
// The carousel of promoted games across the menu, under the title ("MoreApps", its icons under
// "MoreApps/ScrollView/Content"); hidden while there is none.
engine::SceneObject& BuildMoreAppsStrip(engine::SceneObject& menu);
