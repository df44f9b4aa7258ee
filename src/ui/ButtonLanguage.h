#pragma once
// One entry of the language list: a click asks the list dialog to switch to
// this entry's language.
#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}

class ButtonLanguage : public engine::ComponentOf<ButtonLanguage> {
public:
    std::string_view typeName() const override { return "ButtonLanguage"; }
    static void RegisterOperations(engine::Operations<ButtonLanguage>& ops);

    int indexLang = 0;
    engine::SceneObject* listLanguageBox = nullptr;  // the dialog; outlives its entries

    void ClickButton();
};
