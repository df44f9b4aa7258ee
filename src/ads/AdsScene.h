#pragma once
// The ad layer's objects in the main scene: the ad manager and the network
// wrappers beside the remote settings on the "AdsManager" object, the banner
// wrapper on the main page's root, and the ad screen over every other canvas.
namespace engine {
class SceneObject;
}

void AddAdsToMainScene(engine::SceneObject& adsManager, engine::SceneObject& mainRoot);
