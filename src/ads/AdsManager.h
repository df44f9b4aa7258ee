#pragma once
// The ad manager: the scheduled interstitial (when the revive offer opens) and
// the scheduled rewarded videos (revive, the results page's and the shop's
// coin offers), each steered by a digit pattern and a mode from the remote
// settings. In mode 4 each entry names the network of that show (an
// interstitial entry of 0 shows none, a rewarded one shows on network 2); in
// any other mode an entry of 1 or more shows on network `mode` (interstitials)
// or `modeReward` (rewarded videos) and 0 skips. The positions are static: they
// continue across scene loads. An empty pattern shows nothing and stays put; a
// position beyond a pattern rebuilt shorter continues at its remainder; a
// character that is no digit counts as 0.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}
class RemoteConfig;
class AdmobBanner;
class AdmobInterstitial;
class AdmobReward;
class VideoAdsInterstitial;
class VideoAdsReward;

class AdsManager : public engine::ComponentOf<AdsManager> {
public:
    using CallBack = std::function<void(int)>;
    static constexpr const char* kObjectName = "AdsManager";
    static constexpr int kModeByEntry = 4;

    std::string_view typeName() const override { return "AdsManager"; }
    void onStart() override;

    void ShowInterstitial();
    void ShowReward(CallBack callback);
    void ShowInterstitial(int mode);
    void LoadInterstitial(int mode);
    void ShowReward(int mode, CallBack callback);
    void LoadReward(int mode);
    void initAdsPattern();
    void initRewardPattern();

    RemoteConfig* remoteConfig = nullptr;
    AdmobBanner* admobBanner = nullptr;
    AdmobInterstitial* admobInterstitial = nullptr;
    VideoAdsInterstitial* videoAdsInterstitial = nullptr;
    AdmobReward* admobReward = nullptr;
    VideoAdsReward* videoAdsReward = nullptr;
    engine::SceneObject* containGameMain = nullptr;
    std::vector<int> adsPattern, rewardPattern;
    static inline int adsTimes = 0;
    static inline int rewardTimes = 0;

    // What the last request of each kind did, for the dump: "network 1", "none".
    std::string lastInterstitial, lastReward;

private:
    int mode() const;
    int modeReward() const;
};

// One pattern entry per character: the digit's value, 0 for anything else (logged).
std::vector<int> ReadAdPattern(const std::string& text, const char* name);
// The entry at `times` (taken modulo the length) and `times` moved on, wrapping;
// none, with `times` left as it is, for an empty pattern.
std::optional<int> NextPatternEntry(const std::vector<int>& pattern, int& times);
// The entry the preload after a request looks at: the one at `times`, 0 for an empty pattern.
int PeekPatternEntry(const std::vector<int>& pattern, int times);
