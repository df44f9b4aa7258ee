#pragma once
// During a balloon flight the fog closes in and the city backdrop fades as
// the hero climbs. Enabled by the climb; reset and disabled at the landing.
#include <memory>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class Material;
}

class ChangeHeightFog : public engine::ComponentOf<ChangeHeightFog> {
public:
    std::string_view typeName() const override { return "ChangeHeightFog"; }
    static void RegisterOperations(engine::Operations<ChangeHeightFog>& ops);
    void onAttach() override { enableFixedUpdate(); }
    void fixedUpdate(float step) override;

    void ResetValue();

    float maxHeight = 50;
    engine::Vec2 fogOrigin{70, 130};
    engine::Vec2 fogMinValue{0, 30};
    std::shared_ptr<engine::Material> matBGFakeCity;
    engine::Color colorOrigin{1, 1, 1, 1};
};
