#pragma once
// The upgrade button of one upgrade row: it charges the cost shown and raises
// the level by one, up to the top level. A refusal (too few coins, the top
// level reached) replaces the row's bar by a note for a second.
#include <string>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class ButtonUpgradesItem : public engine::ComponentOf<ButtonUpgradesItem> {
public:
    static constexpr float kNoteSeconds = 1.0f;

    std::string_view typeName() const override { return "ButtonUpgradesItem"; }
    static void RegisterOperations(engine::Operations<ButtonUpgradesItem>& ops);
    void onStart() override;

    void ButtonClick();
    void ShowError(const std::string& errorData);
    void ReturnValueTotal();

    int codeItem = 0;
    engine::SceneObject* progressBox = nullptr;  // the bar
    engine::Text* textCost = nullptr;
    engine::Text* textNote = nullptr;
    engine::Text* textCoin = nullptr;  // the page's coin total
    engine::Color colorError{1, 0.25f, 0.2f, 1};
    engine::Color originColorNote{1, 1, 1, 1};
};
