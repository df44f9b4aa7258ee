#pragma once
// What the hero reports to missions and challenges when it collects their
// pickups; the goals install their implementation in engine::ServiceSlot.
#include <string>

class RunGoals {
public:
    virtual ~RunGoals() = default;
    virtual void CountMissionPickup() {}
    // The challenge letter at `index` of the word; true when the HUD panel was refreshed.
    virtual bool CountChallengeLetter(const std::string& /*letter*/, int /*index*/) { return false; }
};
