#pragma once
// Answers the track's question for the ground under the hero from the playing
// hero (menu copies never serve). Installed while a playing hero exists.
#include "track/TrackServices.h"

class HeroController;

class HeroGroundService : public HeroGround {
public:
    static HeroGroundService& Instance();
    void Serve(const HeroController* hero);
    // Stops serving when `hero` is the one served.
    void Forget(const HeroController* hero);
    float GetGroundNear() const override;

private:
    const HeroController* hero_ = nullptr;
};
