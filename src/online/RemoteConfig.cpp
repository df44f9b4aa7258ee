/*
 * Copies the remote settings into the component's fields when it is attached and gives the checked
 * more-games address to three pages through their static members. It then rebuilds the static list
 * of promoted games, where each game is a setting holding a JSON text of its own. Everything is
 * taken from SharedRemoteSettings as it stands at that moment, so a reply arriving later changes
 * none of it.
 */
#include "online/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include "online/RemoteSettings.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "ui/PageConstructHero.h"
#include "ui/PageMainGame.h"
#include "online/PageAchievement.h"

namespace {
// An address the game may open: http or https, else "" (logged).
std::string webAddress(const std::string& address, const std::string& what) {
    // An empty address passes without a warning, because a missing setting also reads as empty.
    if (address.empty() || engine::Device::isWebAddress(address)) return address;
    engine::logWarn("remote setting {} is not an http or https address; using \"\"", what);
    return {};
}

std::optional<MoreAppsItem> item(const std::string& text, const std::string& key) {
    // With exceptions off, malformed or empty text gives a discarded value, which is not an object
    // and so ends in the warning below.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_object() && j.contains("icon") && j.contains("url") && j["icon"].is_string() && j["url"].is_string()) {
        MoreAppsItem it{j["icon"].get<std::string>(), j["url"].get<std::string>()};
        if (engine::Device::isWebAddress(it.icon) && engine::Device::isWebAddress(it.url)) return it;
    }
    engine::logWarn("remote setting '{}' is not a promoted game (icon and url, http or https); skipped", key);
    return std::nullopt;
}
}  // namespace

void RemoteConfig::onAttach() {
    const RemoteSettings& s = SharedRemoteSettings();
    mode = s.GetInt("mode");
    modeReward = s.GetInt("modeReward");
    adsPattern = s.GetString("adsPattern");
    rewardPattern = s.GetString("rewardPattern");
    admob_banner = s.GetString("admob_banner");
    admob_interstitial = s.GetString("admob_interstitial");
    admob_reward = s.GetString("admob_reward");
    video_game_id = s.GetString("video_game_id");
    video_interstitial = s.GetString("video_interstitial");
    video_reward = s.GetString("video_reward");
    const std::string moreApps = webAddress(s.GetString("moreApps"), "'moreApps'");
    PageMainGame::moreApps = moreApps;
    PageAchievement::moreApps = moreApps;
    PageConstructHero::moreApps = moreApps;
    Load(s.GetInt("moreAppsListCount"));
}

void RemoteConfig::Load(int moreAppsListCount) {
    // The list is static, so a second call has to replace the earlier items rather than append to
    // them.
    moreAppsIcons.clear();
    if (moreAppsListCount > kMaxMoreApps) {
        engine::logWarn("remote setting 'moreAppsListCount' is {}; reading the first {}", moreAppsListCount, kMaxMoreApps);
        moreAppsListCount = kMaxMoreApps;
    }
    const RemoteSettings& s = SharedRemoteSettings();
    // Keys count from 1. With a count of 3 and a malformed item 2, the list holds items 1 and 3,
    // so an index in it does not give the item's number.
    for (int n = 1; n <= moreAppsListCount; ++n) {
        const std::string key = "moreAppsListItem" + std::to_string(n);
        const std::string text = s.GetString(key);
        engine::logInfo("remote setting {}: {}", key, text.substr(0, 300));
        if (auto it = item(text, key)) moreAppsIcons.push_back(std::move(*it));
    }
}

engine::SceneObject& AddAdsManagerObject(engine::World& world) {
    engine::SceneObject& o = world.createObject(RemoteConfig::kObjectName);
    o.addComponent<RemoteConfig>();
    return o;
}
