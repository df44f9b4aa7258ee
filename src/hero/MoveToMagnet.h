#pragma once
// Flies one coin to a magnet (or to the hero) and counts it on arrival. Added
// by MagnetController; removes itself when the coin arrives, when its target
// is gone or when the run ends, and puts the coin back into its segment.
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class MoveToMagnet : public engine::ComponentOf<MoveToMagnet> {
public:
    std::string_view typeName() const override { return "MoveToMagnet"; }
    void onAttach() override;
    void fixedUpdate(float step) override;

    engine::Handle myMagnet;
    float speedMove = 0.1f;
    float radiusEnd = 0.1f;

private:
    void Arrive();
    void GiveUp();
    void SetColliderEnabled(bool on);

    engine::Handle oldParent_;
    bool done_ = false;
};
