#include "multiplayer/RaceLayout.h"

#include "effects/ColorBGWinLose.h"
#include "multiplayer/MessageFindOpponent.h"
#include "multiplayer/MessageNetwork.h"
#include "multiplayer/MessageRoom.h"
#include "multiplayer/NetworkMagnager.h"
#include "multiplayer/RaceProtocol.h"
#include "multiplayer/RunEffectViewEnemy.h"
#include "multiplayer/SendViewEnemyNew.h"
#include "platform/net/rooms/NetworkView.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "ui/DialogAutomation.h"
#include "ui/DialogBox.h"
#include "ui/PageMainGame.h"

namespace content {
namespace {
// The live picture sees the track ahead as the player does, but no farther than the fog lets it.
constexpr float kLiveFarClip = 60;
// The result stage, in front of the main camera: the hero on a tinted backdrop
// that stands nearer than the run's own hero, so that it hides the track. It is
// built at full size 5 m ahead and then shrunk towards the camera, which looks
// the same but keeps a road or a roof rising ahead from standing in front of it.
constexpr engine::Vec3 kStagePlace{0, -1.7f, 5};
constexpr float kStageShrink = 0.12f;  // its backdrop 0.84 m away, the near clip at 0.3 m

engine::SceneObject& LiveViewTemplate(engine::World& world, std::string_view name) {
    if (engine::SceneObject* t = world.findTemplate(name)) return *t;
    engine::SceneObject& t = world.createTemplate(std::string(name));
    // A lost picture is better than a late one: the next comes a tenth of a second later.
    t.addComponent<engine::NetworkView>().setReliable(false);
    t.addComponent<SendViewEnemyNew>();
    return t;
}

engine::SceneObject& RenderCamera(engine::SceneObject& mainCamera) {
    engine::SceneObject& o = mainCamera.createChild("CameraRender");
    auto& camera = o.addComponent<engine::Camera>();
    camera.fieldOfView = 60;
    camera.farClip = kLiveFarClip;
    camera.depth = -1;
    camera.target = engine::RenderTexture::make(race::kPictureWidth, race::kPictureHeight);
    camera.drawOnRequest = true;
    o.setActive(false);
    return o;
}

engine::SceneObject& ResultStage(engine::SceneObject& mainCamera, RunEffectViewEnemy& view) {
    engine::SceneObject& stage = mainCamera.createChild("ParentResultOnline");
    stage.transform().setLocalPosition(kStagePlace * kStageShrink);
    stage.transform().setLocalScale({kStageShrink, kStageShrink, kStageShrink});
    stage.transform().setLocalEuler({0, 180, 0});
    engine::SceneObject& back = stage.createChild("Background");
    back.transform().setLocalPosition({0, 1.5f, -2});
    back.transform().setLocalEuler({0, 180, 0});
    auto& colour = back.addComponent<ColorBGWinLose>();
    colour.matBackground = engine::Material::make(colour.winBackground);
    colour.matBackground->setFloat("_Emission", 1);
    back.addComponent<engine::MeshRenderer>(engine::primitives::quad(30, 30), colour.matBackground);
    engine::SceneObject& glow = back.createChild("Glow");
    glow.transform().setLocalPosition({0, 0.2f, -0.05f});
    colour.matGlow = engine::Material::make(colour.winGlow);
    colour.matGlow->setFloat("_Emission", 1);
    glow.addComponent<engine::MeshRenderer>(engine::primitives::quad(3.6f, 4.6f), colour.matGlow);
    view.stageBackground = &back;
    stage.setActive(false);
    return stage;
}

void OpenFindOpponents(engine::SceneObject* box) {
    if (PageMainGame* page = PageMainGame::Find()) page->ButtonOnlineClick();
    else OpenDialog(box);
}

void OpenRooms(engine::SceneObject* box) {
    if (auto* rooms = box->getComponent<MessageNetwork>()) rooms->CallStart();
    OpenDialog(box);
}

void OpenRoom(engine::SceneObject* box) {
    if (auto* room = box->getComponent<MessageRoom>()) room->CallStart();
    OpenDialog(box);
}
}  // namespace

void BuildRace(engine::SceneObject& camera, engine::SceneObject& hud, engine::SceneObject& dialogs, PageMainGame& page) {
    engine::World& world = camera.world();
    engine::SceneObject& o = world.createObject("NetworkManager");
    o.setActive(false);  // whole before the manager attaches
    auto& manager = o.addComponent<NetworkMagnager>();
    manager.tranSyncServer = &LiveViewTemplate(world, race::kPreSyncServer);
    manager.tranSyncClient = &LiveViewTemplate(world, race::kPreSyncClient);
    manager.cameraRender = &RenderCamera(camera);
    page.findOpponentsBox = manager.messageFindBox = &BuildFindOpponentDialog(dialogs);
    page.networkBox = manager.networkBox = &BuildRoomsDialog(dialogs);
    page.roomBox = manager.roomBox = &BuildRoomDialog(dialogs);
    manager.messageFindBox->getComponent<MessageFindOpponent>()->roomsDialog = manager.networkBox;
    page.panelViewEnemy = &BuildOpponentPanel(hud, manager);
    auto& view = *page.panelViewEnemy->getComponent<RunEffectViewEnemy>();
    view.containUIPlay = page.containUIPlay;
    page.parentResultOnline = &ResultStage(camera, view);
    // Beside the run display, which the result stage hides.
    page.resultOnlineBox = &BuildResultOnlineBox(*hud.parent());
    RegisterDialog("findOpponentsBox", *manager.messageFindBox, OpenFindOpponents);
    RegisterDialog("networkBox", *manager.networkBox, OpenRooms);
    RegisterDialog("roomBox", *manager.roomBox, OpenRoom);
    o.setActive(true);
}

}  // namespace content
