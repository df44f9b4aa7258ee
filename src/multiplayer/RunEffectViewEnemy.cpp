/*
 * Runs the opponent panel through one race. ResetView arms it, StartView takes the first result,
 * and HideEffect swaps the panel for the result stage. mesWin, stringTitle and bonusCoins carry
 * the outcome from StartView to HideEffect, so the calls must come in that order. The win count
 * and reward steps live in Modules and are saved there.
 */
#include "multiplayer/RunEffectViewEnemy.h"

#include "core/Modules.h"
#include "ui/ListCharacterUse.h"
#include "effects/ColorBGWinLose.h"
#include "hero/HeroController.h"
#include "lang/AllLanguages.h"
#include "multiplayer/MessageResultOnline.h"
#include "multiplayer/RaceRecord.h"
#include "multiplayer/RaceTuning.h"
#include "multiplayer/WinLadder.h"
#include "online/ScorePosts.h"
#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {
// Without an animator (a missing file) the result still gives way to the stage.
constexpr float kResultSecondsWithoutAnimator = 1.5f;

void show(engine::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void RunEffectViewEnemy::RegisterOperations(engine::Operations<RunEffectViewEnemy>& ops) {
    ops.add("ResetView", &RunEffectViewEnemy::ResetView);
    ops.add("HideEffect", &RunEffectViewEnemy::HideEffect);
}

// Clears what the last race left, including statusRun, without which StartView would ignore the
// next result.
void RunEffectViewEnemy::ResetView() {
    if (avatarEnemy) {
        // With no picture from the opponent, the panel falls back to the blank avatar icon, so an
        // earlier opponent's face does not stay.
        if (Modules::fbEnemyAvatar) {
            engine::SpriteLibrary::of(world()).add(kEnemyAvatarSprite, *Modules::fbEnemyAvatar);
            avatarEnemy->sprite = kEnemyAvatarSprite;
        } else {
            avatarEnemy->sprite = Modules::iconAvatarNull;
        }
    }
    if (auto* animator = object().getComponent<engine::Animator>()) {
        animator->resetTrigger("TriWin");
        animator->resetTrigger("TriLose");
        animator->setTrigger("TriClose");
    }
    if (textMessage) textMessage->setText("");
    show(imageLoading, true);
    statusRun = false;
}

// The statusRun guard lets only the first result through until the next ResetView. A second call,
// even with the opposite outcome, neither posts again nor counts another win.
void RunEffectViewEnemy::StartView(bool gameWin) {
    if (statusRun) return;
    statusRun = true;
    RaceRecord::Current().result = gameWin ? "win" : "lose";
    if (auto* animator = object().getComponent<engine::Animator>()) {
        // The opposite and closing triggers are cleared first, so one still pending cannot compete
        // with this result.
        animator->resetTrigger(gameWin ? "TriLose" : "TriWin");
        animator->resetTrigger("TriClose");
        animator->setTrigger(gameWin ? "TriWin" : "TriLose");
    } else {
        // HideEffect is scheduled here only when there is no animator; otherwise the result
        // animation has to call it by its registered name.
        invoke("HideEffect", kResultSecondsWithoutAnimator);
    }
    ShowResult(gameWin);
    mesWin = gameWin;
    if (gameWin) {
        PostRaceResult(world(), RaceResult::Win);
        // RunWinLadder sets these only when a milestone pays, so without clearing them an earlier
        // win's bonus would be shown again.
        stringTitle.clear();
        bonusCoins = 0;
        RunWinLadder();
    } else {
        PostRaceResult(world(), RaceResult::Lose);
    }
    Modules::PlayAudioClipFree(audioEffect);
}

void RunEffectViewEnemy::ShowResult(bool gameWin) {
    if (!textMessage) return;
    const AllLanguages& lang = AllLanguages::Instance();
    int i = Modules::indexLanguage;
    textMessage->setText(lang.Text(gameWin ? "playWinTop" : "playLoseTop", i) + "\n" +
                         lang.Text(gameWin ? "playWinDown" : "playLoseDown", i));
    textMessage->color = gameWin ? colorWin : colorLose;
    textMessage->font = LangEntry(lang.listFontLangA, i);
}

// Counts the win and prepares the title and coins for HideEffect; the coins are not paid out here.
// If WinLadder does not count the win, nothing changes and nothing is saved.
void RunEffectViewEnemy::RunWinLadder() {
    WinReward r = WinLadder(Modules::totalWin, Modules::bonusWin, Modules::maxTotalWin, LoadedRaceTuning().ladder);
    if (!r.counted) return;
    Modules::totalWin = r.totalWin;
    Modules::bonusWin = r.bonusWin;
    if (r.coins > 0) {
        std::string title = AllLanguages::Instance().Text("playWinXTimes", Modules::indexLanguage);
        // Only the first question mark is replaced, so for a milestone of 3 wins it becomes 3. A
        // translation without one is shown as it stands.
        if (size_t q = title.find('?'); q != std::string::npos) title.replace(q, 1, std::to_string(r.milestoneWins));
        stringTitle = title;
        bonusCoins = r.coins;
    }
    // Saved even when no coins are due, because the win total may have moved on.
    Modules::SaveBonusWinFirst();
}

// Ends the result display and brings up the stage. The backdrop is coloured and the model placed
// before the stage is switched on, so it never appears with the last race's look.
void RunEffectViewEnemy::HideEffect() {
    object().setActive(false);
    show(Modules::Resolve(Modules::panelHighScoreNow), true);
    show(containUIPlay, false);
    if (mesWin) {
        engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
        // Only a winner's hero is stopped here; the lookup tolerates a missing hero or controller.
        if (auto* controller = hero ? hero->getComponent<HeroController>() : nullptr) controller->SetStopGame();
        Modules::ShowMessageWinLose(0, stringTitle, bonusCoins);
    } else {
        // Passes literal blanks because stringTitle and bonusCoins may still hold an earlier win's
        // values.
        Modules::ShowMessageWinLose(1, "", 0);
    }
    if (stageBackground)
        if (auto* colour = stageBackground->getComponent<ColorBGWinLose>()) colour->SetColor(mesWin);
    PlaceStageModel();
    show(Modules::Resolve(Modules::parentResultOnline), true);
    if (engine::SceneObject* box = Modules::Resolve(Modules::resultOnlineBox)) {
        box->setActive(true);
        if (auto* result = box->getComponent<MessageResultOnline>()) result->ShowMessageBox();
    }
    // Also ends the live pictures: SendViewEnemyNew neither sends nor shows any while this is
    // false.
    Modules::startViewOnline = false;
}

// Replaces the stage's model with a copy of the hero in use, playing the win or lose clip. The old
// copy goes first, so with no stage or model to use the stage stays empty instead of showing an
// outdated hero.
void RunEffectViewEnemy::PlaceStageModel() {
    if (engine::SceneObject* old = Modules::Resolve(modelResultOnline)) old->destroy();
    modelResultOnline = {};
    engine::SceneObject* stage = Modules::Resolve(Modules::parentResultOnline);
    const engine::SceneObject* hero = ListCharacterUse::HeroInUse();
    const engine::SceneObject* model = hero ? hero->findChild("Model") : nullptr;
    if (!stage || !model) return;
    engine::World::Placement at;
    at.parent = stage;
    // Placed relative to the stage, so the copy takes on its turn and shrink: a body of scale 1
    // ends up at 0.12.
    at.worldSpace = false;
    engine::SceneObject& copy = world().instantiate(*model, at);
    copy.transform().setLocalEuler({0, 0, 0});
    copy.transform().setLocalScale(model->transform().localScale());  // the body's own size
    copy.setActive(true);
    if (auto* player = copy.getComponent<engine::Animation>()) player->play(mesWin ? clipWin : clipLose);
    modelResultOnline = copy.handle();
}
