#pragma once
// The loading screen's driver: hands the two persistent pools to Modules,
// builds the terrain pool one segment per physics step while the progress
// bar fills and changes colour, then plays the closing transition and loads
// the main scene. The loading screen calls CallStart once it is visible.
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Image;
class SceneObject;
}  // namespace engine

class LoadController : public engine::ComponentOf<LoadController> {
public:
    static constexpr float kRunDelay = 1.0f;
    static constexpr float kProgressInterval = 0.02f;
    static constexpr float kCloseTime = 1.2f;

    std::string_view typeName() const override { return "LoadController"; }
    static void RegisterOperations(engine::Operations<LoadController>& ops);

    void CallStart();
    void CallRun();
    void CheckProgress();
    void NextScene();

    std::string nameSceneLoad = "MainGame";
    engine::Handle poolTerrains, poolOthers;
    engine::Image* imgProgress = nullptr;       // the bar (horizontal fill)
    engine::Color colorStart{1, 0.55f, 0.1f, 1};  // bar colour at 0
    engine::Color colorEnd{0.25f, 0.85f, 0.3f, 1};  // and at 1
    engine::SceneObject* effectPanel = nullptr;  // closing transition, shown at the end

private:
    float BuiltFraction() const;
    // Without an animator of its own the closing panel fades in.
    void FadeIn(engine::SceneObject& panel);
};
