#pragma once
// What the hero needs from the race room (installed by the online race in
// engine::ServiceSlot<HeroRace>); the default does nothing.
class HeroRace {
public:
    virtual ~HeroRace() = default;
    // The run ended by leaving the track: the room is reset.
    virtual void ResetRoom() {}
    // A crash during a race: the room is cancelled instead of offering a revive.
    virtual void CancelRoom() {}
};
