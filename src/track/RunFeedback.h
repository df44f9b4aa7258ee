#pragma once
// The track's sounds and messages, played through the shared sound players of
// Modules: an obstacle's own clip, the coin with its rising pitch, the plain
// pickup sound, and the bonus-road message; avatars through the avatar loader.
#include "track/TrackServices.h"

class RunFeedback : public TrackFeedback {
public:
    void PlayClip(const std::string& clipName) override;
    void PlayCoin() override;
    void PlayItem() override;
    void ShowMessageBonusRoad(int type) override;
    void LoadAvatar(const std::string& url, engine::Handle imageObject) override;

    static constexpr const char* kCoinClip = "EatCoin";
};
