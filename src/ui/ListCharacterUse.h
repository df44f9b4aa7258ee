#pragma once
// The catalogue the rest of the game reads: the character templates and the
// hoverboard templates, in the order the character page lists them. Lives on
// a kept object; publishes both lists in Modules when it starts.
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}

class ListCharacterUse : public engine::ComponentOf<ListCharacterUse> {
public:
    std::string_view typeName() const override { return "ListCharacterUse"; }
    void onStart() override;

    // Templates, living until the process ends.
    std::vector<engine::SceneObject*> listHeroUse, listSkisUse;

    // The character template of that code (HeroController::idHero), or null.
    static engine::SceneObject* FindHero(std::string_view idHero);
    // The hoverboard template of that code (SkisController::idSkis), or null.
    static engine::SceneObject* FindSkis(std::string_view idSkis);
    // Places in the lists; -1 when the code is in neither.
    static int IndexOfHero(std::string_view idHero);
    static int IndexOfSkis(std::string_view idSkis);
    // The templates in use. A code in use that names none (a damaged save, a
    // code of another version) is logged, and the first of the list is used
    // instead, in memory only: the saved choice is kept for the version that knows it.
    static engine::SceneObject* HeroInUse();
    static engine::SceneObject* SkisInUse();
};
