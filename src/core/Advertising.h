#pragma once
// The advertising layer as the rest of the game sees it. The ad layer installs
// its implementation in engine::ServiceSlot<Advertising>; until then (and in
// builds without ad networks) nothing is shown and no reward is earned.
//
// Two paths deliver ads: the ad manager, which follows the remote patterns
// (ShowInterstitial, ShowReward), and the mediation layer, which picks any
// network that has an ad ready (ShowMediationInterstitial, ShowMediationReward).
#include <functional>

class Advertising {
public:
    virtual ~Advertising() = default;
    // Starts the mediation layer's loads; later calls change nothing.
    virtual void InitializeMediation() {}
    // The ad manager's scheduled interstitial (the revive offer opening), without a completion callback.
    virtual void ShowInterstitial() {}
    // The ad manager's scheduled rewarded video; `callBack` gets 1 when the reward was earned, -1 when not.
    // When the schedule shows nothing, or the network has no video ready, it is not called.
    virtual void ShowReward(std::function<void(int)> callBack) {
        if (callBack) callBack(-1);
    }
    // The mediation layer's interstitial between runs.
    virtual void ShowMediationInterstitial() {}
    // The mediation layer's rewarded video; `completed` gets true when it was watched to the end, false when
    // not. When no network has a video, nothing is shown and it is not called.
    virtual void ShowMediationReward(std::function<void(bool)> completed) { (void)completed; }
};
