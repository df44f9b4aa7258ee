#pragma once
// The designer's settings of the ad layer (content/ads/networks.json): each
// stand-in network's fill rate, load delay, forced failure and show lengths,
// the mediation layer's list of networks, and the ad units built into the
// game's wrappers. A damaged file or value is logged and leaves the built-in
// defaults below.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ads/AdMediation.h"
#include "platform/ads/SimulatedAdNetworks.h"

struct BuiltInAdUnits {
    std::string bannerUnit = "test-banner-1";
    std::string interstitialUnit = "test-interstitial-1";
    std::string videoGameId = "1234567";
    std::string videoRewardPlacement = "rewardedVideo";
};

struct AdLayerSettings {
    std::vector<engine::AdNetworkSettings> networks{2};
    engine::MediationSettings mediation{
        false, {{1, 1, "mediation-interstitial-1", "mediation-rewarded-1"}, {2, 1, "mediation-interstitial-2", "mediation-rewarded-2"}}};
    BuiltInAdUnits builtIn;
    uint64_t seed = 2027;
};

AdLayerSettings ReadAdLayerSettings(const std::filesystem::path& file);
const AdLayerSettings& LoadedAdLayerSettings();
