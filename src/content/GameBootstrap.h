#pragma once
// Brings the game up in one place: data folder, logging, the preference store,
// the random seed, the World and the start-up path from launch to the menu,
// and the automation commands of every subsystem. The main scene, the renderer
// and the servers' clients hook in here as they arrive.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "content/PresentationServices.h"
#include "online/RankingPanelLayout.h"
#include "content/RunFeedbackSetup.h"
#include "goals/GoalPickupModels.h"
#include "goals/GoalProgress.h"
#include "online/GeocodeSettings.h"
#include "platform/net/rooms/RoomEndpoint.h"
#include "platform/scene/World.h"

namespace engine {
class Automation;
class PreferenceStore;
class LocalNotifications;
}  // namespace engine
class AdServices;
class TestStore;

struct GameOptions {
    bool headless = false;
    std::optional<uint64_t> seed;     // none: a fresh seed each launch (logged)
    std::filesystem::path dataDir;    // empty: $XDG_DATA_HOME/quindle
    std::filesystem::path contentDir; // empty: found beside the executable (engine::contentFolder)
    bool verbose = false;
    bool autoplay = false;            // --autoplay: the bot plays (see AutoPilot)
    LocationSettingTexts location;    // flags over the settings file; location is off without a position
    std::string scoreServer;          // empty: the settings file's, else the built-in loopback address
    engine::RoomEndpoint roomServer{"127.0.0.1", 7400};  // --room-server
};

class GameBootstrap {
public:
    static constexpr const char* kPreferencesFile = "preferences.json";
    static constexpr const char* kLogFile = "quindle.log";
    static constexpr const char* kSettingsFile = "settings.json";  // in the data folder; optional

    explicit GameBootstrap(const GameOptions& options);
    ~GameBootstrap();
    GameBootstrap(const GameBootstrap&) = delete;
    GameBootstrap& operator=(const GameBootstrap&) = delete;

    // The start-up data steps (launch counter, reward clocks, saved values).
    void StartUp();
    // Every subsystem's script commands and dump sections.
    void InstallAutomation(engine::Automation& automation);

    engine::World& world() { return world_; }
    PresentationServices& presentation() { return *presentation_; }
    uint64_t seed() const { return seed_; }

private:
    // The goals' services to the hero and the track; they outlive the world that calls them.
    GoalProgress goalProgress_;
    GoalPickupModels goalModels_;
    content::RankingPanelLayout rankingPanel_;  // the rooms dialog's ranking, built when the dialog is
    std::unique_ptr<engine::PreferenceStore> store_;
    engine::World world_;
    std::unique_ptr<PresentationServices> presentation_;
    std::unique_ptr<RunFeedbackSetup> feedback_;
    uint64_t seed_ = 1;
    bool autoplay_ = false;
    GeocodeSettings geocode_;
    // Before the World goes: its ads hold the World's ad networks.
    std::unique_ptr<AdServices> ads_;
    std::unique_ptr<TestStore> testStore_;
    // The reminder's notifications; only the windowed game schedules them.
    std::unique_ptr<engine::LocalNotifications> notifications_;
};
