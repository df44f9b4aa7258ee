/*
 * Decides which network serves each scheduled interstitial or reward and gets a next one loading.
 * onStart finds the wrappers, copies the units of RemoteConfig over the static ones, makes the
 * first requests and parses two patterns, whose digits are used in turn and wrap round at the end.
 * Each scheduled show takes one entry, combines it with the mode to pick a network, and asks for a
 * load after the show. With an empty pattern nothing is shown or loaded.
 */
#include "ads/AdsManager.h"

#include "ads/AdNetworkWrappers.h"
#include "core/Modules.h"
#include "online/RemoteConfig.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

// Gives one entry per character, so "102" becomes 1, 0, 2. Other characters count as 0 but keep
// their place: "1,2" also becomes 1, 0, 2, with a single warning for the whole text.
std::vector<int> ReadAdPattern(const std::string& text, const char* name) {
    std::vector<int> pattern;
    pattern.reserve(text.size());
    bool odd = false;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        odd = odd || !digit;
        pattern.push_back(digit ? c - '0' : 0);
    }
    if (odd) engine::logWarn("ad pattern {} \"{}\" holds more than digits; those entries count as 0", name, text);
    return pattern;
}

// Returns the entry at times and moves times on: with 1, 0, 2 and times at 2 it returns 2 and
// leaves times at 0. The second modulo brings a negative counter into range, as -1 % 3 is -1, and
// adding 3 gives index 2. An empty pattern returns before the modulo by zero and leaves times
// alone.
std::optional<int> NextPatternEntry(const std::vector<int>& pattern, int& times) {
    if (pattern.empty()) return std::nullopt;
    const int size = static_cast<int>(pattern.size());
    const int at = ((times % size) + size) % size;
    times = (at + 1) % size;
    return pattern[static_cast<size_t>(at)];
}

// Uses the same index without moving on. After NextPatternEntry has advanced the counter, this is
// the entry the next show will take.
int PeekPatternEntry(const std::vector<int>& pattern, int times) {
    if (pattern.empty()) return 0;
    const int size = static_cast<int>(pattern.size());
    return pattern[static_cast<size_t>(((times % size) + size) % size)];
}

void AdsManager::onStart() {
    remoteConfig = object().getComponent<RemoteConfig>();
    admobInterstitial = object().getComponent<AdmobInterstitial>();
    videoAdsInterstitial = object().getComponent<VideoAdsInterstitial>();
    admobReward = object().getComponent<AdmobReward>();
    videoAdsReward = object().getComponent<VideoAdsReward>();
    // The units must be in place before the requests and Init calls below, which read them.
    // Without a RemoteConfig the static values stay as they were.
    if (remoteConfig) {
        AdmobBanner::adUnitId = remoteConfig->admob_banner;
        AdmobInterstitial::adUnitId = remoteConfig->admob_interstitial;
        AdmobReward::adUnitId = remoteConfig->admob_reward;
        VideoAdsInterstitial::gameId = remoteConfig->video_game_id;
        VideoAdsInterstitial::placementId = remoteConfig->video_interstitial;
        VideoAdsReward::gameId = remoteConfig->video_game_id;
        VideoAdsReward::myPlacementId = remoteConfig->video_reward;
    }
    containGameMain = Modules::Resolve(Modules::containMainGame);
    // The banner wrapper sits on the main game object, not on this one, so it needs its own
    // lookup.
    admobBanner = containGameMain ? containGameMain->getComponent<AdmobBanner>() : nullptr;
    if (admobBanner) admobBanner->RequestBanner();
    if (admobInterstitial) admobInterstitial->RequestInterstitial();
    if (admobReward) admobReward->RequestRewardedAd();
    if (videoAdsInterstitial) videoAdsInterstitial->Init();
    if (videoAdsReward) videoAdsReward->Init();
    initAdsPattern();
    initRewardPattern();
}

int AdsManager::mode() const { return remoteConfig ? remoteConfig->mode : 0; }
int AdsManager::modeReward() const { return remoteConfig ? remoteConfig->modeReward : 0; }

void AdsManager::initAdsPattern() { adsPattern = ReadAdPattern(remoteConfig ? remoteConfig->adsPattern : "", "adsPattern"); }

void AdsManager::initRewardPattern() {
    rewardPattern = ReadAdPattern(remoteConfig ? remoteConfig->rewardPattern : "", "rewardPattern");
}

void AdsManager::ShowInterstitial() {
    const std::optional<int> t = NextPatternEntry(adsPattern, adsTimes);
    if (!t) {
        lastInterstitial = "none";
        return;
    }
    engine::logInfo("typeAds:::: {}", *t);
    // In the by-entry mode the entry is itself the network number. In any other mode it only says
    // whether this turn shows an ad: 0 skips it, and 1 or more goes to the network that mode()
    // names, whatever the digit.
    const int network = mode() == kModeByEntry ? *t : *t >= 1 ? mode() : 0;
    // Records the network chosen for this turn, not whether it had an ad ready to show.
    lastInterstitial = network == 1 || network == 2 ? "network " + std::to_string(network) : "none";
    ShowInterstitial(network);
    // adsTimes already points at the next entry, so in the by-entry mode the load goes to the
    // network whose turn comes next.
    LoadInterstitial(mode() == kModeByEntry ? PeekPatternEntry(adsPattern, adsTimes) : mode());
}

void AdsManager::ShowReward(CallBack callback) {
    // With an empty pattern the callback is dropped without being called.
    const std::optional<int> t = NextPatternEntry(rewardPattern, rewardTimes);
    if (!t) {
        lastReward = "none";
        return;
    }
    engine::logInfo("rewardPattern:::: {}", *t);
    // mode() also decides here whether the entry names the network; otherwise an entry of 1 or
    // more only permits the show and modeReward() picks the network.
    if (mode() == kModeByEntry) ShowReward(*t, std::move(callback));
    else if (*t >= 1) ShowReward(modeReward(), std::move(callback));
    else lastReward = "none";
    // The load comes after the show because RequestRewardedAd discards an ad that is loaded but
    // has not been shown.
    LoadReward(PeekPatternEntry(rewardPattern, rewardTimes));
}

void AdsManager::ShowInterstitial(int network) {
    if (network == 1 && admobInterstitial) admobInterstitial->Show();
    else if (network == 2 && videoAdsInterstitial) videoAdsInterstitial->Show();
}

// The two wrappers treat a repeated load differently: RequestInterstitial replaces an unshown ad
// with a new one, while Load leaves a ready placement as it is.
void AdsManager::LoadInterstitial(int network) {
    if (network == 1 && admobInterstitial) admobInterstitial->RequestInterstitial();
    else if (network == 2 && videoAdsInterstitial) videoAdsInterstitial->Load();
}

void AdsManager::ShowReward(int network, CallBack callback) {
    lastReward = network == 1 ? "network 1" : "network 2";
    if (network == 1) {
        if (admobReward) admobReward->Show(std::move(callback));
    } else if (videoAdsReward) {
        videoAdsReward->Show(std::move(callback));
    }
}

void AdsManager::LoadReward(int network) {
    if (network == 1) {
        if (admobReward) admobReward->RequestRewardedAd();
    } else if (network != 3 && videoAdsReward) {
        videoAdsReward->Load();
    }
}
