#pragma once
// The game's remotely controlled settings, read once when the component is
// created (on the "AdsManager" object, before the ad manager starts): the ad
// networks' identifiers and patterns, the more-games address of the pages and
// the promoted games. A value the service lacks, or one that is malformed,
// reads as 0 or empty (logged), so the parts using them keep their defaults.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class World;
}

// One promoted game: its icon picture and the address a tap opens, both http or https.
struct MoreAppsItem {
    std::string icon;
    std::string url;
};

class RemoteConfig : public engine::ComponentOf<RemoteConfig> {
public:
    static constexpr const char* kObjectName = "AdsManager";
    static constexpr int kMaxMoreApps = 50;

    std::string_view typeName() const override { return "RemoteConfig"; }
    void onAttach() override;

    int mode = 0;
    int modeReward = 0;
    std::string adsPattern, rewardPattern;
    std::string admob_banner, admob_interstitial, admob_reward;
    std::string video_game_id, video_interstitial, video_reward;

    // Builds moreAppsIcons from the items "moreAppsListItem1" .. count; an item that does not read is skipped.
    static void Load(int moreAppsListCount);
    // The promoted games, in item order; empty before the first reading.
    static inline std::vector<MoreAppsItem> moreAppsIcons;
};

// The scene object the remote settings and the ad manager sit on.
engine::SceneObject& AddAdsManagerObject(engine::World& world);
