#pragma once
// The advertising layer as the run lifecycle sees it. The ad manager installs
// its implementation in engine::ServiceSlot<Advertising>; until then (and in
// builds without ad networks) nothing is shown and no reward is earned.
#include <functional>

class Advertising {
public:
    virtual ~Advertising() = default;
    // An interstitial between runs, without a completion callback.
    virtual void ShowInterstitial() {}
    // A rewarded video; `callBack` gets 1 when the reward was earned, -1 when not.
    virtual void ShowReward(std::function<void(int)> callBack) {
        if (callBack) callBack(-1);
    }
};
