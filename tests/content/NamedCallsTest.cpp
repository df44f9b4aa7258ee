// The names that game code still calls by name, where a direct call would
// run against the folders' layering, each reach a component that takes them in
// the game as it starts: a misspelt or renamed operation is otherwise only an
// error in the log, and whatever it should have done silently does not happen.
#include <gtest/gtest.h>

#include <memory>

#include "content/GameBootstrap.h"
#include "core/Modules.h"
#include "multiplayer/MessageFindOpponent.h"
#include "multiplayer/MessageNetwork.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "support/TempDir.h"
#include "ui/PageMainGame.h"

namespace {

using Target = engine::SceneObject* (*)(const PageMainGame&);

engine::SceneObject* CameraOf(engine::SceneObject* root) { return root ? root->findChild("MainCamera") : nullptr; }
engine::SceneObject* Hero(const PageMainGame&) { return Modules::Resolve(Modules::mainCharacter); }
engine::SceneObject* MainPage(const PageMainGame& p) {
    return p.containMainGame ? p.containMainGame->findDescendant("MainCamera") : nullptr;
}

struct NamedCall {
    const char* target;
    Target find;
    const char* operation;
};

// Caller in a comment: the folder that cannot see the receiver's type.
const NamedCall kCalls[] = {
    // core: a new run, the end of a power-up's timer bar
    {"hero", Hero, "ResetItemUse"},
    {"hero", Hero, "ReStart"},
    {"hero", Hero, "RemovePowerItem"},
    {"hero", Hero, "RemoveMagnetItem"},
    {"hero", Hero, "RemoveXPointItem"},
    {"hero", Hero, "RemoveSkisItem"},
    // core and hero: the main page's refreshes; core: every page starts when shown
    {"main page", MainPage, "ShowMissionsChallenge"},
    {"main page", MainPage, "ReCreateButtonItemBuys"},
    {"main page", MainPage, "CallStart"},
    {"hero page", [](const PageMainGame& p) { return CameraOf(p.containHeroConstruct); }, "CallStart"},
    {"ranking page", [](const PageMainGame& p) { return CameraOf(p.containAchievement); }, "CallStart"},
    {"shop page", [](const PageMainGame& p) { return CameraOf(p.containShopItem); }, "CallStart"},
    {"new-record page", [](const PageMainGame& p) { return CameraOf(p.containHighScore); }, "CallStart"},
    {"mystery-box page", [](const PageMainGame& p) { return CameraOf(p.containOpenBox); }, "CallStart"},
    // hero: the save-me offer after a crash
    {"save-me dialog", [](const PageMainGame&) { return Modules::Resolve(Modules::mesSaveMeBox); }, "StartShowMessage"},
    // ui: the race's panels and dialogs, the free-reward dialogs of the ads
    {"opponent panel", [](const PageMainGame& p) { return p.panelViewEnemy; }, "ResetView"},
    {"find-opponent dialog", [](const PageMainGame& p) { return p.findOpponentsBox; }, "CallStart"},
    {"free keys dialog", [](const PageMainGame& p) { return p.getKeysBox; }, "ShowMessageBox"},
    {"free hoverboards dialog", [](const PageMainGame& p) { return p.getSkisBox; }, "ShowMessageBox"},
    // ui: the sharing dialog of online
    {"share dialog", [](const PageMainGame& p) { return p.shareFBBox; }, "StartShowMessage"},
    // multiplayer: the waiting texts of its dialogs
    {"find-opponent waiting text",
     [](const PageMainGame& p) {
         auto* find = p.findOpponentsBox ? p.findOpponentsBox->getComponent<MessageFindOpponent>() : nullptr;
         return find ? find->iconLoading : nullptr;
     },
     "CallStart"},
    {"rooms waiting text",
     [](const PageMainGame& p) {
         auto* rooms = p.networkBox ? p.networkBox->getComponent<MessageNetwork>() : nullptr;
         return rooms ? rooms->loadingTextA : nullptr;
     },
     "CallStart"},
};

TEST(NamedCalls, EveryNameTheGameCallsReachesAReceiver) {
    testing_support::TempDir data;
    GameOptions options;
    options.headless = true;
    options.seed = 7;
    options.dataDir = data.path();
    options.contentDir = QUINDLE_SOURCE_DIR "/content";
    auto game = std::make_unique<GameBootstrap>(options);
    game->StartUp();
    game->world().advance(4.5);  // the loading screen, the pool and the fade
    const PageMainGame* page = PageMainGame::Find();
    ASSERT_NE(page, nullptr);
    for (const NamedCall& call : kCalls) {
        const engine::SceneObject* target = call.find(*page);
        EXPECT_TRUE(target && target->receives(call.operation))
            << (target ? "" : "no ") << call.target << (target ? " takes no '" : ", so nothing takes '") << call.operation << "'";
    }
}

}  // namespace
