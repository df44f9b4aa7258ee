/*
 * Publishes the hero and hoverboard templates as handles in Modules and looks them up by code. The
 * lookups read those published lists, so they find nothing until onStart has run. Heroes and
 * hoverboards share the same two templates, IndexOf and InUse, and differ in the function that
 * reads the code from an object.
 */
#include "ui/ListCharacterUse.h"

#include "core/Modules.h"
#include "hero/HeroController.h"
#include "hero/SkisController.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"

namespace {

// Points into the component instead of copying, so the result is good only while the component
// lives. Null marks an object that is no hero.
const std::string* HeroCode(const engine::SceneObject& t) {
    auto* c = t.getComponent<HeroController>();
    return c ? &c->idHero : nullptr;
}

const std::string* SkisCode(const engine::SceneObject& t) {
    auto* c = t.getComponent<SkisController>();
    return c ? &c->idSkis : nullptr;
}

// The first match wins. Handles that no longer resolve and objects without a code are passed over
// but still counted, so the result is a true position in the list.
template <class Code>
int IndexOf(const std::vector<engine::Handle>& list, std::string_view code, Code codeOf) {
    for (size_t i = 0; i < list.size(); ++i)
        if (const engine::SceneObject* t = Modules::Resolve(list[i]))
            if (const std::string* c = codeOf(*t); c && *c == code) return static_cast<int>(i);
    return -1;
}

// The code is taken by reference because the fallback overwrites it: the next call then finds the
// replacement directly and logs no second warning. Null comes back only when no listed object has
// a code.
template <class Code>
engine::SceneObject* InUse(const std::vector<engine::Handle>& list, std::string& code, Code codeOf, const char* what,
                           const char* field) {
    int i = IndexOf(list, code, codeOf);
    if (i >= 0) return Modules::Resolve(list[static_cast<size_t>(i)]);
    for (engine::Handle h : list)
        if (engine::SceneObject* first = Modules::Resolve(h); first && codeOf(*first)) {
            engine::logWarn("no {} has the code '{}' ({}); using '{}' until another is chosen", what, code, field, *codeOf(*first));
            code = *codeOf(*first);
            return first;
        }
    return nullptr;
}

}  // namespace

void ListCharacterUse::onStart() {
    // Cleared first, so that starting again replaces the lists instead of doubling them. Null
    // templates are left out, which can shift later positions against the member lists.
    Modules::listHeroUse.clear();
    Modules::listSkisUse.clear();
    for (engine::SceneObject* t : listHeroUse)
        if (t) Modules::listHeroUse.push_back(t->handle());
    for (engine::SceneObject* t : listSkisUse)
        if (t) Modules::listSkisUse.push_back(t->handle());
}

int ListCharacterUse::IndexOfHero(std::string_view idHero) { return IndexOf(Modules::listHeroUse, idHero, HeroCode); }

int ListCharacterUse::IndexOfSkis(std::string_view idSkis) { return IndexOf(Modules::listSkisUse, idSkis, SkisCode); }

engine::SceneObject* ListCharacterUse::FindHero(std::string_view idHero) {
    int i = IndexOfHero(idHero);
    return i < 0 ? nullptr : Modules::Resolve(Modules::listHeroUse[static_cast<size_t>(i)]);
}

engine::SceneObject* ListCharacterUse::FindSkis(std::string_view idSkis) {
    int i = IndexOfSkis(idSkis);
    return i < 0 ? nullptr : Modules::Resolve(Modules::listSkisUse[static_cast<size_t>(i)]);
}

engine::SceneObject* ListCharacterUse::HeroInUse() {
    return InUse(Modules::listHeroUse, Modules::codeHeroUse, HeroCode, "character", "codeHeroUse");
}

engine::SceneObject* ListCharacterUse::SkisInUse() {
    return InUse(Modules::listSkisUse, Modules::codeSkisUse, SkisCode, "hoverboard", "codeSkisUse");
}
