#pragma once
// The debug text overlay: publishes its text as Modules::textDebug, where any
// code may append a line, adds the frame rate once a second and keeps the
// last 30 lines.
#include "platform/scene/Component.h"

namespace engine {
class Text;
}

class DebugController : public engine::ComponentOf<DebugController> {
public:
    static constexpr int kMaxLines = 30;

    std::string_view typeName() const override { return "DebugController"; }
    static void RegisterOperations(engine::Operations<DebugController>& ops);
    void onAttach() override;
    void onStart() override;
    void update(float dt) override;
    void onCloned(const engine::CloneMap& map) override;

    void AddFPS();
    void TrimText();

    engine::Text* textDebug = nullptr;
    bool checkFPS = true;

private:
    float smoothDeltaTime_ = 0;
};
