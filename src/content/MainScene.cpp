/*
 * Assembles the scene in which the game is played: light and fog first, then the camera rig, then
 * the interface. The PageMainGame component sits on the camera object and is handed to one builder
 * after another, which attach their parts to it. The camera object stays inactive during this time
 * and is activated once the page is complete. The ads are added last, to the finished page.
 */
#include "content/MainScene.h"

#include "ads/AdsScene.h"
#include "content/RunParticles.h"
#include "content/TrackSetup.h"
#include "hero/CameraController.h"
#include "multiplayer/RaceLayout.h"
#include "online/RemoteConfig.h"
#include "platform/anim/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/CurveController.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "track/ChangeHeightFog.h"
#include "track/CurvedController.h"
#include "track/TerrainController.h"
#include "ui/PageMainGame.h"
#include "ui/RunFeedbackViews.h"
#include "ui/UiAnimators.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
void Lighting(engine::World& world) {
    engine::RenderSettings& look = engine::RenderScene::of(world).settings();
    look.ambient = {0.50f, 0.52f, 0.60f, 1};
    // The fog has the same colour as the second one of the sky, so change both together to keep
    // the distance and the sky matched.
    look.fog = {true, 60, 150, {0.81f, 0.89f, 0.96f, 1}};
    look.sky = {{0.33f, 0.60f, 0.95f, 1}, {0.81f, 0.89f, 0.96f, 1}, {0.60f, 0.64f, 0.70f, 1}};
    engine::SceneObject& sun = world.createObject("Sun");
    sun.transform().setEuler({50, -30, 0});
    sun.addComponent<engine::DirectionalLight>().intensity = 1.05f;
}

// The object that bends the world; the settings dialog switches it off and on.
void CurvedWorld(engine::SceneObject& parent, const CurveSettings& c) {
    engine::SceneObject& o = parent.createChild("CurvedWorld");
    auto& curve = o.addComponent<engine::CurveController>();
    curve.bendX = c.bendX;
    curve.bendY = c.bendY;
    curve.biasX = c.biasX;
    curve.biasY = c.biasY;
    auto& drift = o.addComponent<CurvedController>();
    // The controller works on the curve component of the same object, so the curve has to be added
    // first.
    drift.myCurved = &curve;
    ConfigureCurvedController(drift);
}

engine::SceneObject& MainCamera(engine::SceneObject& rig) {
    engine::SceneObject& cam = rig.createChild("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.fieldOfView = 60;
    // This lies beyond the fog's 150, so the track has faded out before it is cut off.
    camera.farClip = 220;
    // One set of shots supplies the animator, the follow settings and the curve of the world, so
    // these stay in agreement.
    CameraShots shots = LoadCameraShots();
    // Without an animator in the shots the camera gets no Animator component at all.
    if (shots.animator) cam.addComponent<engine::Animator>().setController(shots.animator);
    auto& follow = cam.addComponent<CameraController>();
    follow.originPoint = shots.runPosition;
    follow.originAngle = shots.runAngles;
    follow.timeFollow = shots.timeFollow;
    follow.frameHeight = shots.frame.height;
    follow.frameWidth = shots.frame.width;
    follow.frameMargin = shots.frame.margin;
    follow.frameMarginTop = shots.frame.marginTop;
    follow.frameDepth = shots.frame.depth;
    ConfigureTerrainController(cam.addComponent<TerrainController>());
    // Added in a disabled state, so it does not touch the fog until something enables it.
    cam.addComponent<ChangeHeightFog>().setEnabled(false);
    CurvedWorld(rig, shots.curve);
    return cam;
}
}  // namespace

void BuildMainScene(engine::World& world) {
    AddUiSprites(world);
    AddPowerUpIcons(world);
    Lighting(world);
    engine::SceneObject& mainRoot = world.createObject("ContainMainGame");
    engine::SceneObject& rig = mainRoot.createChild("CamContent");
    engine::SceneObject& cam = MainCamera(rig);
    // Configured while its object is inactive, so that it registers complete references.
    cam.setActive(false);
    auto& page = cam.addComponent<PageMainGame>();
    page.containMainGame = &mainRoot;
    page.parentCam = &rig;
    engine::SceneObject& canvas = UiCanvas(mainRoot, "CanvasMain", 0);
    BuildMenu(canvas, page);
    BuildRunHud(canvas, page);
    engine::SceneObject& dialogs = UiCanvas(mainRoot, "CanvasDialogs", 10);
    BuildDialogs(dialogs, page);
    // containUIPlay is dereferenced here, so the builders above must have set it; moving this call
    // ahead of them would break it.
    BuildRace(cam, *page.containUIPlay, dialogs, page);
    BuildOtherPages(world, page);
    BuildRunParticles(cam, mainRoot, page);
    // Activation must follow all the builders above, since the page registers its references at
    // this point.
    cam.setActive(true);
    AddAdsToMainScene(AddAdsManagerObject(world), mainRoot, page);
}

}  // namespace content
