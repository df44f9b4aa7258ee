#pragma once
// On the hero's animated model: the events of its clips call operations on
// the model, and this hands the hero's own ones on to the hero controller.
#include "platform/scene/Component.h"

class HeroController;

class HeroClipEvents : public engine::ComponentOf<HeroClipEvents> {
public:
    std::string_view typeName() const override { return "HeroClipEvents"; }
    static void RegisterOperations(engine::Operations<HeroClipEvents>& ops);

    void FlyBalloon();
    void SetFallBalloon();
    void DestroyBalloon();

private:
    HeroController* Hero() const;
};
