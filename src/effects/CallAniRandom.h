#pragma once
// Plays an animator's trigger now and then, at random intervals, while its
// object, the object's parent and the main page are all showing (a button
// that wiggles now and again to be noticed).
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
}

class CallAniRandom : public engine::ComponentOf<CallAniRandom> {
public:
    std::string_view typeName() const override { return "CallAniRandom"; }
    static void RegisterOperations(engine::Operations<CallAniRandom>& ops);
    void onStart() override;
    void onCloned(const engine::CloneMap& map) override;

    void PlayAnimation();

    engine::Animator* myAnimator = nullptr;
    std::string nameTrigger = "TriPlay";
    engine::Vec2 timeRandom{1, 5};  // seconds between two tries, drawn from min to max

private:
    void ScheduleNext();
};
