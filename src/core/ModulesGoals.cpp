// Per-run counters of the accepted mission and challenge, read afresh from
// their stored texts at every run reset so progress counts within one run,
// and the two HUD panels that show them.
#include <algorithm>
#include <string>

#include "core/GoalTexts.h"
#include "core/Modules.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/ObjectViews.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

constexpr engine::Color kLetterCollected{1, 0.92f, 0.016f, 1};
constexpr engine::Color kLetterToCollect{0, 40 / 255.0f, 70 / 255.0f, 1};
// The tile behind a letter, where the panel gives it one: dark under a collected
// (yellow) letter, light under one still to collect, so both read.
constexpr engine::Color kTileCollected{0.05f, 0.12f, 0.32f, 0.95f};
constexpr engine::Color kTileToCollect{0.88f, 0.93f, 1, 0.95f};

// A kept text the game cannot use (an older game's, a hand edit) is dropped
// rather than counted or paid.
void DropAccepted(std::string& text, void (*save)(), const char* what, const std::string& why) {
    engine::logWarn("the accepted {} '{}' {}; it is dropped", what, text.substr(0, 80), why);
    text.clear();
    save();
}

// Letter `index` of the word: the template itself, then copies of it beside one another.
engine::SceneObject* LetterView(engine::SceneObject& content, engine::SceneObject& templ, size_t index) {
    if (index == 0) return &templ;
    engine::SceneObject& copy = content.world().instantiate(templ, &content);
    copy.setName("Letter" + std::to_string(index));
    return &copy;
}

// Side by side, centred, a little apart; a long word packs them closer.
void PlaceLetters(engine::SceneObject& content, const std::vector<engine::SceneObject*>& views) {
    auto* box = content.getComponent<engine::RectTransform>();
    auto* first = views.empty() ? nullptr : views.front()->getComponent<engine::RectTransform>();
    if (!box || !first) return;
    const float n = static_cast<float>(views.size());
    const float step = std::min(first->sizeDelta.x + 2, box->sizeDelta.x / n);
    for (size_t i = 0; i < views.size(); ++i)
        if (auto* place = views[i]->getComponent<engine::RectTransform>())
            place->anchoredPosition.x = (static_cast<float>(i) - (n - 1) / 2) * step;
}

}  // namespace

void Modules::ResetMissions() {
    if (dataMissionsUse.empty()) return;
    std::string why;
    std::optional<MissionGoal> mission = ReadMission(dataMissionsUse, why);
    if (!mission) return DropAccepted(dataMissionsUse, SaveDataMissions, "mission", why);
    indexItemMissions = mission->item;
    totalItemMissions = mission->required;
    indexBonusMissions = mission->rewardKind;
    totalBonusMissions = mission->rewardAmount;
    runItemMissions = 0;
}

void Modules::ResetChallenge() {
    if (dataChallengeUse.empty()) return;
    std::string why;
    std::optional<ChallengeGoal> challenge = ReadChallenge(dataChallengeUse, why);
    if (!challenge) return DropAccepted(dataChallengeUse, SaveDataChallenge, "challenge", why);
    listTextRequire = std::move(challenge->letters);
    listTextColect.clear();
    indexBonusChallenge = challenge->rewardKind;
    totalBonusChallenge = engine::Random::global().range(challenge->rewardLow, challenge->rewardHigh);
}

void Modules::UpdateValueMissions() {
    engine::SceneObject* panel = Resolve(panelMissions);
    if (!panel) return;
    if (engine::SceneObject* icon = panel->findDescendant("IconMissions"))
        if (auto* image = icon->getComponent<engine::Image>();
            image && indexItemMissions >= 0 && static_cast<size_t>(indexItemMissions) < listMissions.size())
            image->sprite = listMissions[static_cast<size_t>(indexItemMissions)].icon;
    engine::SceneObject* holder = panel->findChild("TextMissions");
    engine::setTextOf(holder ? holder->findChild("TextMissions") : nullptr,
                      std::to_string(runItemMissions) + "/" + std::to_string(totalItemMissions));
}

void Modules::UpdateValueChallenge() {
    engine::SceneObject* panel = Resolve(panelChallenge);
    engine::SceneObject* content = panel ? panel->findChild("Content") : nullptr;
    engine::SceneObject* templ = content ? content->findChild("Text") : nullptr;
    if (!templ) return;
    for (size_t i = 0; i < content->childCount(); ++i)
        if (engine::SceneObject* c = content->child(i); c != templ) c->destroy();
    std::vector<engine::SceneObject*> views;
    for (size_t i = 0; i < listTextRequire.size(); ++i) {
        engine::SceneObject* view = LetterView(*content, *templ, i);
        const bool collected = i < listTextColect.size();
        if (auto* text = view->getComponentInChildren<engine::Text>()) {
            text->setText(listTextRequire[i]);
            text->color = collected ? kLetterCollected : kLetterToCollect;
            text->touch();
        }
        if (auto* tile = view->getComponent<engine::Image>()) tile->color = collected ? kTileCollected : kTileToCollect;
        views.push_back(view);
    }
    PlaceLetters(*content, views);
}
