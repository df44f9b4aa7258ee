#pragma once
// What the track needs from subsystems that are installed later (pickups and
// feedback, hero, online pictures), each through
// engine::ServiceSlot. The defaults provide no model, stay silent, report
// ground at 0 and load no picture.
#include <string>
#include <string_view>

#include "platform/scene/Handle.h"

namespace engine {
class SceneObject;
}

class PickupModels {
public:
    virtual ~PickupModels() = default;
    // Template shown on a challenge pickup for this letter; null when none.
    virtual const engine::SceneObject* ChallengeModel(std::string_view /*letter*/) const { return nullptr; }
    // Template shown on a mission pickup for that mission index; null when none.
    virtual const engine::SceneObject* MissionModel(int /*index*/) const { return nullptr; }
};

class TrackFeedback {
public:
    virtual ~TrackFeedback() = default;
    virtual void PlayClip(const std::string& /*clipName*/) {}
    // The coin sound with its rising pitch, and the plain pickup sound.
    virtual void PlayCoin() {}
    virtual void PlayItem() {}
    virtual void ShowMessageBonusRoad(int /*type*/) {}
    // Starts loading the picture at `url` into the image of `imageObject`.
    virtual void LoadAvatar(const std::string& /*url*/, engine::Handle /*imageObject*/) {}
};

class HeroGround {
public:
    virtual ~HeroGround() = default;
    // Height of the walkable ground under the hero.
    virtual float GetGroundNear() const { return 0.0f; }
};
