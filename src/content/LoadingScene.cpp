/*
 * Sets up the loading scene and schedules the loading itself. BuildLoadingScene registers the
 * sprites, makes sure that the resources object and the track pools exist, and gives the
 * LoadController the pools, the progress bar and the fade panel. The handles in Modules are the
 * shared state: if one still resolves, an earlier load has made the object and it is used again.
 */
#include "content/LoadingScene.h"

#include <iterator>

#include "content/TrackSetup.h"
#include "core/ListResourcesGame.h"
#include "core/LoadController.h"
#include "core/Modules.h"
#include "online/LoadListEnemy.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "track/TrackCatalogueLoader.h"
#include "ui/LanguageText.h"
#include "ui/RunFeedbackViews.h"
#include "ui/UiBuilder.h"
#include "ui/UiSprites.h"

namespace content {
namespace {
constexpr engine::Color kBarBack{0.02f, 0.06f, 0.18f, 0.8f};

// Resources and pools outlive every scene: they are made on the first load only.
engine::SceneObject& Resources(engine::World& world, const engine::ClipLibrary* clips) {
    // On a later load the function ends here, so a different clips pointer passed then is ignored.
    if (engine::SceneObject* existing = Modules::Resolve(Modules::listResources)) return *existing;
    engine::SceneObject& o = world.createObject("ListResources");
    // Without this the object would go away with the loading scene, and the next load would have
    // to build it again.
    o.setKeepOnSceneLoad(true);
    auto& resources = o.addComponent<ListResourcesGame>();
    o.addComponent<LoadListEnemy>();
    resources.clips = clips;
    resources.iconHeadStart = kIconHeadStart;
    resources.iconScoreBooster = kIconScoreBooster;
    resources.iconAvatarNull = kIconAvatarNull;
    resources.listIconItem.assign(std::begin(kPowerUpIcons), std::end(kPowerUpIcons));
    // By reward kind: coins, keys, hoverboards, head starts, score boosters.
    resources.listIconBonus = {kIconCoin, kIconKey, kIconHoverboard, kIconHeadStart, kIconScoreBooster};
    // The goal pickups' models, built at start-up before the saved goals were read.
    resources.listMissions = Modules::listMissions;
    resources.listChallenge = Modules::listChallenge;
    // Storing the handle is what lets the check at the top find this object next time.
    Modules::listResources = o.handle();
    return o;
}

void Pools(engine::World& world, LoadController& loader) {
    // The terrain pool's handle stands for both pools: if it resolves, the track is not set up
    // again.
    if (!Modules::Resolve(Modules::poolTerrains)) {
        for (const std::string& fault : SetUpTrack(world, TrackContentFolder())) engine::logError("track: {}", fault);
    }
    // SetUpTrack publishes the pools as it builds them; the loader publishes them again at CallStart.
    loader.poolTerrains = Modules::poolTerrains;
    loader.poolOthers = Modules::poolOthers;
}

void Screen(engine::World& world, LoadController& loader) {
    engine::SceneObject& cam = world.createObject("MainCamera");
    auto& camera = cam.addComponent<engine::Camera>();
    camera.clear = engine::ClearMode::Color;
    camera.clearColor = {0.03f, 0.10f, 0.30f, 1};
    engine::SceneObject& canvasRoot = world.createObject("LoadingCanvas");
    engine::SceneObject& canvas = UiCanvas(canvasRoot, "Canvas", 0);
    UiPanel(canvas, "Backdrop", {{0.5f, 0.5f}, {}, {480, 1200}}, {1, 1, 1, 1}, kSpriteBackdrop);
    UiLabel(canvas, "Title", {{0.5f, 0.62f}, {}, {440, 90}}, "QUINDLE", 72, {1, 0.85f, 0.2f, 1});
    UiLabel(canvas, "Subtitle", {{0.5f, 0.62f}, {0, -70}, {440, 40}}, "Multiplayer Runner", 30);
    UiPanel(canvas, "BarBack", {{0.5f, 0.25f}, {}, {360, 26}}, kBarBack, kSpriteRound);
    // The bar is 8 smaller than its back in both directions and has the same centre, which leaves
    // an even border of 4.
    engine::Image& bar = UiPanel(canvas, "Bar", {{0.5f, 0.25f}, {}, {352, 18}}, loader.colorStart, kSpriteRound);
    bar.fillMethod = engine::FillMethod::Horizontal;
    // The bar starts empty; the controller reaches it through imgProgress.
    bar.fillAmount = 0;
    loader.imgProgress = &bar;
    engine::Text& wait = UiLabel(canvas, "TextWaitAMoment", {{0.5f, 0.25f}, {0, -40}, {440, 36}}, "", 24);
    auto& label = wait.object().addComponent<LanguageText>();
    label.table = "menuWaitMoment";
    label.fontList = 'B';
    // The fade covers the same area as the backdrop, starts transparent and stays inactive until
    // it is needed.
    engine::Image& fade = UiPanel(canvas, "EffectPanel", {{0.5f, 0.5f}, {}, {480, 1200}}, {0, 0, 0, 0});
    fade.object().setActive(false);
    loader.effectPanel = &fade.object();
}
}  // namespace

void BuildLoadingScene(engine::World& world, const engine::ClipLibrary* clips) {
    AddUiSprites(world);
    Resources(world, clips);
    engine::SceneObject& driver = world.createObject("LoadController");
    // The controller must exist before Pools and Screen run, as both write into its fields and
    // Screen also reads its colorStart.
    auto& loader = driver.addComponent<LoadController>();
    Pools(world, loader);
    Screen(world, loader);
    // Once the first frames of the screen are up, the loading starts.
    loader.invoke("CallStart", 0.05f);
}

}  // namespace content
