// The character page's two lists: one entry a physics step for each list that
// is being built, each entry with its small model, the chosen one highlighted,
// and the list scrolled to it once complete.

#include "core/Modules.h"
#include "effects/ChangeImageClick.h"
#include "effects/RotateZModels.h"
#include "hero/HeroController.h"
#include "hero/SkisController.h"
#include "platform/math/Quat.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/ModelOnUi.h"
#include "ui/PageConstructHero.h"

namespace {

// Angles of a hoverboard in its entry: tipped up and turned so that its deck and nose show.
constexpr engine::Vec3 kSkisThumbAngles{50, -215, -10};

void ClearList(engine::SceneObject* content) {
    if (!content) return;
    for (size_t i = 0; i < content->childCount(); ++i) {
        engine::SceneObject* entry = content->child(i);
        entry->setName("");  // gone from scripts and lookups at once, destroyed at the end of the frame
        entry->destroy();
    }
}

}  // namespace

void PageConstructHero::LoadListHero() {
    ClearList(contentHero);
    mesLoadListHero = true;
    runLoadListHero = 0;
}

void PageConstructHero::LoadListSkis() {
    ClearList(contentSkis);
    mesLoadListSkis = true;
    runLoadListSkis = 0;
}

void PageConstructHero::fixedUpdate(float) {
    if (mesLoadListHero) BuildEntryHero();
    if (mesLoadListSkis) BuildEntrySkis();
}

engine::SceneObject& PageConstructHero::NewEntry(const engine::SceneObject& temp, engine::SceneObject& content, int index,
                                                 const std::string& code, const std::string& iconSale) {
    engine::SceneObject& entry = world().instantiate(temp, {&content, {}, {}, false});
    entry.setName(temp.name() + code);
    entry.setActive(true);
    // The entries run left to right from the content's left edge, which grows to hold them.
    auto* rect = entry.getComponent<engine::RectTransform>();
    auto* row = content.getComponent<engine::RectTransform>();
    if (rect && row) {
        const float pitch = rect->sizeDelta.x + spacingEntry;
        rect->setAnchors({0, 0.5f}, {0, 0.5f});
        rect->anchoredPosition = {spacingEntry + pitch * static_cast<float>(index) + rect->sizeDelta.x / 2, 0};
        row->sizeDelta.x = spacingEntry + pitch * static_cast<float>(index + 1);
    }
    if (auto* click = entry.getComponent<ChangeImageClick>()) click->codeObject = code;
    engine::Image* badge = entry.childCount() > 0 ? entry.child(0)->getComponentInChildren<engine::Image>(true) : nullptr;
    if (badge) {
        if (!iconSale.empty()) badge->sprite = iconSale;
        badge->color.a = iconSale.empty() ? 0.0f : 1.0f;
    }
    return entry;
}

void PageConstructHero::FinishEntry(engine::SceneObject& entry, engine::SceneObject& model, engine::SceneObject* camera,
                                    engine::SceneObject* view, engine::Vec3 at, float scale, bool chosen) {
    model.transform().setLocalScale({scale, scale, scale});
    Modules::SetLayer(&model, "Vexa-Hero", true);
    auto& place = model.addComponent<ModelOnUi>();
    place.camera = camera;
    place.view = view;
    place.offset = at;
    if (auto* click = entry.getComponent<ChangeImageClick>()) chosen ? click->OpenImageFront() : click->CloseImageFront();
}

// The template of the next entry, or null (the list is then complete, and scrolled to its chosen entry).
const engine::SceneObject* PageConstructHero::NextTemplate(bool& building, int& run, const std::vector<engine::Handle>& list,
                                                          engine::SceneObject* content, const std::vector<float>& scroll,
                                                          int chosenIndex) {
    if (run < static_cast<int>(list.size())) return Modules::Resolve(list[static_cast<size_t>(run++)]);
    building = false;
    ScrollTo(content, scroll, chosenIndex);
    return nullptr;
}

void PageConstructHero::BuildEntryHero() {
    const engine::SceneObject* hero =
        NextTemplate(mesLoadListHero, runLoadListHero, Modules::listHeroUse, contentHero, valueScrollHero, indexChooseHero);
    const auto* info = hero ? hero->getComponent<HeroController>() : nullptr;
    if (!info || !itemTempHero || !contentHero) return;
    bool chosen = info->idHero == codeHeroChoose;
    if (chosen) indexChooseHero = runLoadListHero - 1;
    engine::SceneObject& entry = NewEntry(*itemTempHero, *contentHero, runLoadListHero - 1, info->idHero, info->iconSale);
    engine::SceneObject& model = world().instantiate(*hero, {&entry, {}, engine::Quat::euler(0, 180, 0), false});
    if (auto* controller = model.getComponent<HeroController>()) {
        controller->SetupShowMenu(2);
        controller->CallAniMenu(controller->clips.aniIdleMenu, 1.0f, true);
    }
    FinishEntry(entry, model, cameraThumbHero, viewThumbHero, pointShowThumHero, scaleShowThumHero, chosen);
}

void PageConstructHero::BuildEntrySkis() {
    const engine::SceneObject* skis =
        NextTemplate(mesLoadListSkis, runLoadListSkis, Modules::listSkisUse, contentSkis, valueScrollSkis, indexChooseSkis);
    const auto* info = skis ? skis->getComponent<SkisController>() : nullptr;
    if (!info || !itemTempSkis || !contentSkis) return;
    bool chosen = info->idSkis == codeSkisChoose;
    if (chosen) indexChooseSkis = runLoadListSkis - 1;
    engine::SceneObject& entry = NewEntry(*itemTempSkis, *contentSkis, runLoadListSkis - 1, info->idSkis, info->iconSale);
    engine::SceneObject& model = world().instantiate(*skis, {&entry, {}, engine::Quat::euler(kSkisThumbAngles), false});
    // The highlighted board turns; the others stand at this angle.
    model.addComponent<RotateZModels>().originAngle = kSkisThumbAngles;
    FinishEntry(entry, model, cameraThumbSkis, viewThumbSkis, pointShowThumSkis, scaleShowThumSkis, chosen);
}

void PageConstructHero::ScrollTo(engine::SceneObject* content, const std::vector<float>& positions, int index) {
    auto* rect = content ? content->getComponent<engine::RectTransform>() : nullptr;
    if (!rect || index < 0 || static_cast<size_t>(index) >= positions.size()) return;
    rect->anchoredPosition.x = positions[static_cast<size_t>(index)];
}

// Every entry of `content` but the one of `codeActive` loses its highlight.
void PageConstructHero::Unhighlight(engine::SceneObject* content, const std::string& codeActive) {
    if (!content) return;
    for (size_t i = 0; i < content->childCount(); ++i)
        if (auto* click = content->child(i)->getComponent<ChangeImageClick>(); click && click->codeObject != codeActive)
            click->CloseImageFront();
}

void PageConstructHero::ResetButtonListHero(const std::string& codeActive) { Unhighlight(contentHero, codeActive); }

void PageConstructHero::ResetButtonListSkis(const std::string& codeActive) { Unhighlight(contentSkis, codeActive); }
