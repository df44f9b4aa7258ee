/*
 * Shows the new record while a copy of the current character moves in. CallStart starts the
 * count-up and places the copy at pointBeginHero, and update then carries it to pointShowHero
 * through the handle in myHero_. A tap and the back key both leave by way of TapToContinue.
 */
#include "online/PageHighScore.h"

#include "core/Modules.h"
#include "core/PageRoots.h"
#include "ui/ListCharacterUse.h"
#include "hero/HeroController.h"
#include "online/PageAchievement.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "ui/EffectUpScore.h"

void PageHighScore::RegisterOperations(engine::Operations<PageHighScore>& ops) {
    ops.add("CallStart", &PageHighScore::CallStart);
    ops.add("TapToContinue", &PageHighScore::TapToContinue);
}

void PageHighScore::onEnable() { backKey_.Listen(*this, [this] { TapToContinue(); }); }
void PageHighScore::onDisable() { backKey_.Stop(*this); }

void PageHighScore::CallStart() {
    if (textHighScore) {
        if (auto* effect = textHighScore->object().getComponent<EffectUpScore>())
            effect->StartEffect(Modules::totalScore);
        else
            textHighScore->setText(std::to_string(static_cast<long>(Modules::totalScore)));
    }
    // A repeated CallStart replaces the earlier copy, and the run-in begins again.
    if (engine::SceneObject* old = world().resolve(myHero_)) old->destroy();
    myHero_ = {};
    if (!pageRoot) return;
    engine::SceneObject* hero = ListCharacterUse::HeroInUse();
    if (!hero) return;
    engine::World::Placement at{pageRoot, pointBeginHero,
                                engine::Quat::euler(angleBeginHero.x, angleBeginHero.y, angleBeginHero.z), false};
    engine::SceneObject& copy = world().instantiate(*hero, at);
    if (auto* controller = copy.getComponent<HeroController>()) controller->SetupShowMenu(1);
    myHero_ = copy.handle();
}

void PageHighScore::update(float dt) {
    engine::SceneObject* hero = world().resolve(myHero_);
    if (!hero) return;
    engine::Vec3 p = hero->transform().localPosition();
    engine::Vec3 to = pointShowHero - p;
    const float left = to.length(), step = speedMove * dt;
    // Moves at constant speed and lands exactly on the target. At speed 3 and a dt of 0.02 the
    // step is 0.06 of the 4 units to go. Once there, `left` is 0 and the first branch also avoids
    // dividing by it.
    hero->transform().setLocalPosition(left <= step ? pointShowHero : p + to * (step / left));
}

void PageHighScore::TapToContinue() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    MovePageOver();
}

void PageHighScore::MovePageOver() {
    // Without a page root an empty handle is passed on.
    OpenBoxesOrResults(pageRoot ? pageRoot->handle() : engine::Handle{});
}
