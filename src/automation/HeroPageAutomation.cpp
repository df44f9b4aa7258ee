/*
 * Registers a dump provider that turns the character page's current state into the "heroPage"
 * section. Each dump finds the page afresh and writes nothing if there is none; otherwise it
 * gathers the open tab, the visible texts, both lists and the preview in one object. Only reads
 * are made, so a dump leaves the page as it was.
 */
#include "automation/HeroPageAutomation.h"

#include <nlohmann/json.hpp>

#include "effects/ChangeImageClick.h"
#include "hero/HeroController.h"
#include "hero/SkisController.h"
#include "platform/automation/Automation.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"
#include "ui/PageConstructHero.h"

namespace {
engine::Json shownText(const engine::Text* t) {
    // A text hidden by itself or by a parent is reported as null, so a script can tell "not on
    // screen" from a text that is shown but blank.
    if (!t || !t->object().activeInHierarchy()) return nullptr;
    return t->text();
}

// A list's entries as built so far: each one's code, whether it is lit and where it is drawn.
engine::Json entries(const engine::Automation& a, const engine::SceneObject* content) {
    engine::Json list = engine::Json::array();
    if (!content) return list;
    for (size_t i = 0; i < content->childCount(); ++i) {
        const engine::SceneObject* entry = content->child(i);
        auto* click = entry->getComponent<ChangeImageClick>();
        // Skipped children leave no gap, so an entry's position in the dumped list can differ from
        // its child index.
        if (!click || entry->name().empty()) continue;  // one being destroyed
        list.push_back({{"code", click->codeObject}, {"lit", click->IsOpen()}, {"rect", a.referenceRectJson(entry)}});
    }
    return list;
}

// The large preview: the character's code and the board it rides, if any.
engine::Json preview(const PageConstructHero& page) {
    engine::SceneObject* shown = page.Preview();
    auto* hero = shown ? shown->getComponent<HeroController>() : nullptr;
    if (!hero) return nullptr;
    engine::SceneObject* board = shown->findDescendant("Skis");
    auto* skis = board ? board->getComponent<SkisController>() : nullptr;
    // A hero without a board still gets the "skis" key, set to null; only a missing hero turns the
    // whole preview into null.
    return {{"hero", hero->idHero}, {"skis", skis ? engine::Json(skis->idSkis) : engine::Json(nullptr)}};
}

void dumpHeroPage(const engine::Automation& a, engine::Json& out) {
    PageConstructHero* page = PageConstructHero::Find();
    if (!page) return;
    // The character panel is tested first, so it wins should both panels be active.
    const char* tab = page->panelBuyHero && page->panelBuyHero->activeSelf()     ? "characters"
                      : page->panelBuySkis && page->panelBuySkis->activeSelf() ? "hoverboards"
                                                                                : nullptr;
    // The tab is wrapped by hand because a null char pointer cannot be made into a JSON string;
    // with no panel active it must become JSON null.
    out["heroPage"] = {{"tab", tab ? engine::Json(tab) : engine::Json(nullptr)},
                       {"coins", shownText(page->textCoin)},
                       {"keys", shownText(page->textKey)},
                       {"highScore", shownText(page->textHighScore)},
                       {"codeHeroChoose", page->codeHeroChoose},
                       {"codeSkisChoose", page->codeSkisChoose},
                       {"valueHero", shownText(page->textValueHero)},
                       {"valueSkis", shownText(page->textValueSkis)},
                       {"noteHero", shownText(page->textNoteHero)},
                       {"noteSkis", shownText(page->textNoteSkis)},
                       {"tryHero", page->buttonTryHero && page->buttonTryHero->activeInHierarchy()},
                       {"listsBuilt", page->ListsBuilt()},
                       {"heroes", entries(a, page->contentHero)},
                       {"skis", entries(a, page->contentSkis)},
                       {"preview", preview(*page)}};
}
}  // namespace

void AddHeroPageAutomation(engine::Automation& a) {
    // The lambda keeps a reference to the Automation and uses it after this function has returned,
    // so that object must outlive the provider and stay at the same address.
    a.addDumpProvider([&a](engine::Json& out) { dumpHeroPage(a, out); });
}
