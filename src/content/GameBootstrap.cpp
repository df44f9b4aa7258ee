/*
 * The constructor sets up what the game stands on: the data folder and log, the random seed, the
 * preference store, the settings and the World's services. StartUp then fills the World with the
 * kept objects and loads the first scene, and InstallAutomation adds the script commands. Several
 * services are published as plain pointers to members of this object, so the destructor clears the
 * World first and withdraws the pointers afterwards. Order matters throughout, as later steps use
 * what earlier ones installed.
 */
#include "content/GameBootstrap.h"

#include <random>

#include "ads/AdServices.h"
#include "ads/CallNotifications.h"
#include "ads/TestStore.h"
#include "automation/AdsAutomation.h"
#include "automation/AutoPilot.h"
#include "automation/GameAutomation.h"
#include "automation/HeroAutomation.h"
#include "automation/HeroPageAutomation.h"
#include "automation/PageAutomation.h"
#include "automation/PowerUpAutomation.h"
#include "automation/ShopAutomation.h"
#include "content/CharacterListSetup.h"
#include "content/HeroTemplate.h"
#include "content/LanguageIcons.h"
#include "content/LoadingScene.h"
#include "content/MainScene.h"
#include "content/PowerUpModels.h"
#include "content/RunFeedbackSetup.h"
#include "core/GuidePrompt.h"
#include "core/LoadDataGame.h"
#include "core/SaveLoadData.h"
#include "goals/GoalModels.h"
#include "goals/GoalsAutomation.h"
#include "multiplayer/RaceAutomation.h"
#include "online/GetCountryPlayer.h"
#include "online/OnlineAutomation.h"
#include "online/OnlineSettings.h"
#include "online/OnlineSetup.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/TweenSystem.h"
#include "platform/automation/EngineCommands.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ServiceSlot.h"
#include "platform/data/ContentFolder.h"
#include "platform/device/Device.h"
#include "platform/device/LocalNotifications.h"
#include "platform/net/HttpSystem.h"
#include "platform/net/rooms/RoomSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/DialogAutomation.h"
#include "ui/GuideText.h"
#include "ui/LanguageStartup.h"

namespace {
constexpr int kFramesPerSecond = 60;


std::filesystem::path chooseDataDir(const GameOptions& options) {
    return options.dataDir.empty() ? engine::Device::defaultDataDir("quindle") : options.dataDir;
}
}  // namespace

GameBootstrap::GameBootstrap(const GameOptions& options) {
    // Comes first because the content folder is read further down, by the log line and by the
    // content that is loaded.
    if (!options.contentDir.empty()) engine::setContentFolder(options.contentDir);
    std::filesystem::path dir = chooseDataDir(options);
    // With an error code a failure does not throw. It goes to stderr, since the log is not open
    // yet, logging then gets an empty path instead of a file in the missing folder, and the start
    // goes on.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) std::fprintf(stderr, "quindle: cannot create the data folder %s: %s\n", dir.c_str(), ec.message().c_str());
    engine::initLogging(ec ? std::filesystem::path() : dir / kLogFile, options.verbose);
    engine::Device::instance().setDataDir(dir);

    autoplay_ = options.autoplay;
    // Tests whether a seed was given, not its value, so a given seed of 0 is used as it stands.
    // Otherwise two draws of 32 bits make one 64-bit seed, the first shifted into the upper half.
    // The seed is logged below, so a run can be started again with the same one.
    seed_ = options.seed ? *options.seed : (static_cast<uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    engine::Random::global().seed(seed_);
    engine::logInfo("data folder {}, content folder {}, random seed {}{}", dir.string(), engine::contentFolder().string(),
                    seed_, options.headless ? ", headless" : "");

    // store_ keeps ownership and SaveLoadData gets a plain pointer. It is in place before the
    // steps below and before StartUp, whose loader reads the saved values.
    store_ = std::make_unique<engine::PreferenceStore>(dir / kPreferencesFile);
    SaveLoadData::UseStore(store_.get());
    InstallLanguageTables();
    InstallGuideText();
    engine::SettingsFile settings = engine::SettingsFile::load(dir / kSettingsFile);
    geocode_ = ApplyLocationSettings(ReadLocationSettings(settings, options.location));
    OnlineSettings online = LoadOnlineSettings(settings, options.scoreServer);
    // The World's services run in the order added: physics steps, downloads,
    // the UI (layout and pointer routing) and sound, then the room link.
    world_.addSystem<engine::PhysicsWorld>().setGravity(content::RunGravity());
    world_.addSystem<engine::HttpSystem>(online.http);
    // Headless runs stay off the sound device; sources still play and end on time.
    presentation_ = std::make_unique<PresentationServices>(world_, options.headless);
    feedback_ = std::make_unique<RunFeedbackSetup>(world_);
    world_.time().setTargetFrameRate(kFramesPerSecond);
    content::PublishLanguageIcons(world_, presentation_->text());
    InstallOnline(world_, online);
    // The slots get the addresses of members, not ownership. The destructor empties them before
    // those members go.
    engine::ServiceSlot<RunGoals>::install(&goalProgress_);
    engine::ServiceSlot<PickupModels>::install(&goalModels_);
    engine::ServiceSlot<RankingPanel>::install(&rankingPanel_);

    // Clips and state machines (camera shots, dialogs, the hero), then tweens.
    world_.addSystem<engine::AnimationSystem>();
    world_.addSystem<engine::TweenSystem>();

    engine::RoomSettings rooms;
    rooms.host = options.roomServer.host;
    rooms.port = options.roomServer.port;
    world_.addSystem<engine::RoomSystem>(world_).setServiceSettings(rooms);
    // A scripted run or the bot sees no ad unless the script asks for them (`ads on`).
    ads_ = std::make_unique<AdServices>(world_, LoadedAdLayerSettings(), !options.headless && !options.autoplay);
    testStore_ = std::make_unique<TestStore>();
    if (!options.headless) {
        // The link names the running program on Linux. If it cannot be read, the error code keeps
        // the call from throwing and the path stays empty.
        std::error_code exeError;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", exeError);
        notifications_ = std::make_unique<engine::LocalNotifications>("quindle", exe.string());
        // A plain pointer to the object that notifications_ owns; a headless run leaves it unset.
        // The destructor sets it to null before the owner is destroyed.
        CallNotifications::service = notifications_.get();
    }
}

GameBootstrap::~GameBootstrap() {
    // The objects go first, while the services they may call as they are destroyed are still
    // installed. Only then are the ads, the test store and the feedback released and the slots
    // emptied. The preference store is unhooked last, so every step before it can still reach the
    // saved values.
    world_.clear();
    ads_.reset();
    testStore_.reset();
    CallNotifications::service = nullptr;
    feedback_.reset();
    engine::ServiceSlot<LanguageSetup>::install(nullptr);
    engine::ServiceSlot<GuidePrompt>::install(nullptr);
    engine::ServiceSlot<RunGoals>::install(nullptr);
    engine::ServiceSlot<PickupModels>::install(nullptr);
    engine::ServiceSlot<RankingPanel>::install(nullptr);
    SaveLoadData::UseStore(nullptr);
}

// Call once, after the constructor: it creates objects that survive scene loads, so a second call
// would add another set. The models come first, then the saved values, then the objects that
// depend on them, and the first scene is loaded at the end.
void GameBootstrap::StartUp() {
    // One tuning file serves the power-up models, the ridden boards and the chaser.
    const std::filesystem::path powerUps = engine::contentPath("powerups/tuning.json");
    content::BuildPowerUpModels(world_, powerUps);
    content::SpawnCharacterList(world_, powerUps);
    content::SpawnChaser(world_, powerUps);
    // Before the saved goals are read: they are checked against these.
    BuildGoalModels(world_, presentation_->text());
    engine::SceneObject& loader = world_.createObject("LoadDataGame");
    loader.setKeepOnSceneLoad(true);
    loader.addComponent<LoadDataGame>();
    // After the saved values: the country is kept guarded like them.
    engine::SceneObject& country = world_.createObject("GetCountryPlayer");
    country.setKeepOnSceneLoad(true);
    country.addComponent<GetCountryPlayer>().settings = geocode_;
    engine::SceneObject& bot = world_.createObject(AutoPilot::kObjectName);
    bot.setKeepOnSceneLoad(true);
    // The bot's object exists in every run; the option only decides whether it starts switched on.
    bot.addComponent<AutoPilot>().setEnabled(autoplay_);
    // Built at the end of the first frame: the clips are synthesised meanwhile.
    PresentationServices* presentation = presentation_.get();
    world_.registerScene(content::kLoadingScene, [presentation](engine::World& w) {
        content::BuildLoadingScene(w, &presentation->clips());
    });
    // Both scenes are registered before the first load, because scenes are asked for by name.
    world_.registerScene(content::kMainScene, content::BuildMainScene);
    world_.loadScene(content::kLoadingScene);
}

// The engine's general commands go in first, then one call for each subsystem of the game. A new
// subsystem's commands need their own call here to be reachable from scripts.
void GameBootstrap::InstallAutomation(engine::Automation& automation) {
    engine::addEngineCommands(automation);
    AddGameAutomation(automation);
    AddPageAutomation(automation);
    AddDialogAutomation(automation);
    AddPowerUpAutomation(automation);
    AddHeroAutomation(automation);
    AddGoalsAutomation(automation);
    AddOnlineAutomation(automation);
    AddRaceAutomation(automation);
    AddShopAutomation(automation);
    AddHeroPageAutomation(automation);
    AddAdsAutomation(automation);
}
