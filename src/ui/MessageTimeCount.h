#pragma once
// The countdown after a pause: "Resume in" over a number that counts 3, 2, 1
// on unscaled time; the number (UpdateCountTime) restarts time at 0.
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class MessageTimeCount : public engine::ComponentOf<MessageTimeCount> {
public:
    std::string_view typeName() const override { return "MessageTimeCount"; }
    static void RegisterOperations(engine::Operations<MessageTimeCount>& ops);

    void StartCount();
    // Ends a countdown before it restarts time: time stays stopped.
    void StopCount();

    engine::SceneObject* effectTimeShow = nullptr;  // the number template, carrying UpdateCountTime
    engine::Vec3 pointShow{0, -35, 0};
    int numberBegin = 3;
    engine::Text* textStartIn = nullptr;
};
