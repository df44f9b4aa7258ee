#pragma once
// The page after a run while its own screen is still to come: it shows the
// page's name and the run's result, and leads back to the menu or straight
// into the next run. Sits on the page root's "MainCamera" child.
#include <string>

#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

class PageReturnMenu : public engine::ComponentOf<PageReturnMenu> {
public:
    std::string_view typeName() const override { return "PageReturnMenu"; }
    static void RegisterOperations(engine::Operations<PageReturnMenu>& ops);

    void CallStart();
    void ButtonHomeClick();
    void ButtonPlayClick();

    engine::SceneObject* pageRoot = nullptr;  // the root this page shows
    engine::Text* textResult = nullptr;

private:
    void BackToMainPage();
};
