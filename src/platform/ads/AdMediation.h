#pragma once
// The ad-mediation layer: a list of networks, each with an interstitial and a
// rewarded unit, tried in list order or drawn by weight among those that have
// an ad ready. It keeps one ad of each kind loading or ready on every network
// (a failed load is tried again at the next request), so a show takes whatever
// is there and never waits.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdNetworks.h"
#include "platform/core/Random.h"

namespace engine {

struct MediationNetwork {
    int network = 0;
    int weight = 1;
    std::string interstitialUnit;
    std::string rewardedUnit;
};

struct MediationSettings {
    bool byWeight = false;  // else the first network in the list that has an ad
    std::vector<MediationNetwork> networks;
};

class AdMediation {
public:
    // What the layer has shown since start-up.
    struct Record {
        int interstitials = 0, rewarded = 0;
        int lastNetwork = 0;     // of the last show; 0 before the first
        std::string lastResult;  // "completed", "not completed", "nothing ready", ...
    };

    AdMediation(SimulatedAdNetworks& networks, MediationSettings settings, uint64_t seed);
    ~AdMediation();
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    // The first call starts the loads; later calls change nothing.
    void initialize();
    bool initialized() const { return initialized_; }

    // False, with nothing shown, when no network has one ready or another ad is on the screen.
    bool showInterstitial();
    // `completed` hears once: true when the video was watched to its end, false when it was skipped or
    // failed. When no network has a video nothing is shown and it is never called.
    bool showRewarded(std::function<void(bool)> completed);

    const Record& record() const { return record_; }

private:
    struct Slot {
        size_t entry;
        AdFormat format;
        AdId ad = 0;
    };
    void load(Slot& slot);
    void reloadFailed();
    Slot* choose(AdFormat format);
    void heard(size_t slotIndex, AdId ad, AdEvent event);

    SimulatedAdNetworks& networks_;
    MediationSettings settings_;
    Random random_;
    std::vector<Slot> slots_;
    std::function<void(bool)> completed_;
    AdId rewardedShowing_ = 0;
    Record record_;
    bool initialized_ = false;
};

}  // namespace engine
