#pragma once
// The animated loading word: "Loading", "Loading.", "Loading..", "Loading..."
// and round again, one step a second, for as long as it lives.
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class Text;
}

class TextLoading : public engine::ComponentOf<TextLoading> {
public:
    std::string_view typeName() const override { return "TextLoading"; }
    static void RegisterOperations(engine::Operations<TextLoading>& ops);

    engine::Text* textLoading = nullptr;
    std::string originText = "Loading";

    void onCloned(const engine::CloneMap& map) override;

    void CallStart();
    void UpdateText();

private:
    int dots_ = 0;
};
