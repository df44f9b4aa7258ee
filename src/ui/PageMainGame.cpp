/*
 * Carries the game from the menu into a run and opens the menu's pages and dialogs. ResetGame puts
 * the menu and a new hero in place, and ClickPlayGame starts the transition. StartMainGame then
 * moves Modules::statusGame from menu to start, and update steps the hero's slide until
 * EndStartAnimation sets play and brings up the run HUD. The static Modules state is shared with
 * the other pages: it holds the handles of this page's objects, the hero's handle and the
 * autoTapPlay request, which CheckTapNow consumes. Delayed calls go by method name, so they depend
 * on the table in RegisterOperations.
 */
#include "ui/PageMainGame.h"

#include <cmath>

#include "core/Modules.h"
#include "hero/CameraController.h"
#include "hero/HeroController.h"
#include "hero/HeroPickups.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/math/MathUtil.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "track/ChangeHeightFog.h"
#include "track/TerrainController.h"
#include "ui/ButtonStatus.h"
#include "ui/DialogBox.h"
#include "ui/GoalDialog.h"
#include "ui/GuideText.h"
#include "ui/ListCharacterUse.h"
#include "ui/MessagePauseGame.h"
#include "ui/MessageRate.h"
#include "ui/MessageSetting.h"

namespace {
// Scene references may be unset, so this helper and show skip a null target instead of making each
// caller test for it.
void setText(engine::Text* t, int value) {
    if (t) t->setText(std::to_string(value));
}
void show(engine::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

// The names passed to invoke and invokeRepeating in this class are spelled exactly as here. The
// compiler does not check these strings, so a renamed method needs its entry and its callers
// changed together.
void PageMainGame::RegisterOperations(engine::Operations<PageMainGame>& ops) {
    ops.add("ResetGame", &PageMainGame::ResetGame);
    ops.add("CheckTapNow", &PageMainGame::CheckTapNow);
    ops.add("ClickPlayGame", &PageMainGame::ClickPlayGame);
    ops.add("StartMainGame", &PageMainGame::StartMainGame);
    ops.add("ShowRateBox", &PageMainGame::ShowRateBox);
    ops.add("HideCarPolice", &PageMainGame::HideCarPolice);
    ops.add("ReCreateButtonItemBuys", &PageMainGame::ReCreateButtonItemBuys);
    ops.add("ShowMissionsChallenge", &PageMainGame::ShowMissionsChallenge);
    ops.add("AudoHideChallenge", &PageMainGame::AudoHideChallenge);
    ops.add("CheckAvatarEnemy", &PageMainGame::CheckAvatarEnemy);
    ops.add("EffectAddSkisKeys", &PageMainGame::EffectAddSkisKeys);
    ops.add("UpdateNewTotalSkis", &PageMainGame::UpdateNewTotalSkis);
    ops.add("UpdateNewTotalKey", &PageMainGame::UpdateNewTotalKey);
    ops.add("UpdateKeys", &PageMainGame::UpdateKeys);
    ops.add("UpdateNeedKeys", &PageMainGame::UpdateNeedKeys);
    ops.add("ButtonRankingClick", &PageMainGame::ButtonRankingClick);
    ops.add("ButtonHeroClick", &PageMainGame::ButtonHeroClick);
    ops.add("ButtonShopClick", &PageMainGame::ButtonShopClick);
    ops.add("ButtonRateClick", &PageMainGame::ButtonRateClick);
    ops.add("ButtonShareFacebook", &PageMainGame::ButtonShareFacebook);
    ops.add("ButtonKeyMenuClick", &PageMainGame::ButtonKeyMenuClick);
    ops.add("ButtonSkisMenuClick", &PageMainGame::ButtonSkisMenuClick);
    ops.add("ButtonOnlineClick", &PageMainGame::ButtonOnlineClick);
    ops.add("ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick);
    ops.add("ButtonSettingClick", &PageMainGame::ButtonSettingClick);
    ops.add("ButtonMissionsClick", &PageMainGame::ButtonMissionsClick);
    ops.add("ButtonChallengeClick", &PageMainGame::ButtonChallengeClick);
    ops.add("ResetDoubleTap", &PageMainGame::ResetDoubleTap);
}

void PageMainGame::onAttach() {
    // The distances given by the scene are copied before UpdateValueSensitivity runs, so the
    // origin fields keep the values as they were set.
    originSwipeDistY = minSwipeDistY;
    originSwipeDistX = minSwipeDistX;
    UpdateValueSensitivity();
    RegisterInModules();
    enableUpdate();
}

// Publishes handles, not pointers, so that other code resolves an object when it needs it. The
// fields are read once, on attach: a reference still null then is stored as an empty handle and
// replaces whatever an earlier page registered. Find depends on containMainGame being stored here.
void PageMainGame::RegisterInModules() const {
    auto h = [](const engine::SceneObject* o) { return o ? o->handle() : engine::Handle{}; };
    auto ht = [](const engine::Text* t) { return t ? t->object().handle() : engine::Handle{}; };
    Modules::containMainGame = h(containMainGame);
    Modules::containHeroConstruct = h(containHeroConstruct);
    Modules::containAchievement = h(containAchievement);
    Modules::containShopItem = h(containShopItem);
    Modules::containHighScore = h(containHighScore);
    Modules::containOpenBox = h(containOpenBox);
    Modules::textCoinPlay = ht(textCoinPlay);
    Modules::textScorePlay = ht(textScorePlay);
    Modules::textXPointPlay = ht(textXPointPlay);
    Modules::textHighScore = ht(textHighScore);
    Modules::containMesItems = h(containMesItems);
    Modules::containButtonBuy = h(containButtonBuy);
    Modules::containEffectAddPoint = h(containEffectAddPoint);
    Modules::panelShowEatItemsLeft = h(panelShowEatItemsLeft);
    Modules::panelShowEatItemsRight = h(panelShowEatItemsRight);
    Modules::panelEffectAddPoint = h(panelEffectAddPoint);
    Modules::panelHighScoreNow = h(panelHighScoreNow);
    Modules::panelViewEnemy = h(panelViewEnemy);
    Modules::panelGameGuide = h(panelGameGuide);
    Modules::panelMissions = h(panelMissions);
    Modules::panelChallenge = h(panelChallenge);
    Modules::panelBonus = h(panelBonus);
    Modules::panelCrackGlass = h(panelCrackGlass);
    Modules::panelBGEffectBonus = h(panelBGEffectBonus);
    Modules::panelTextEffectBonus = h(panelTextEffectBonus);
    Modules::panelTextEffectWinLose = h(panelTextEffectWinLose);
    Modules::parSpeedFly = h(parSpeedFly);
    Modules::parReborn = h(parReborn);
    Modules::parSkisCollider = h(parSkisCollider);
    Modules::mesSaveMeBox = h(mesSaveMeBox);
    Modules::bonusFirstBox = h(bonusFirstBox);
    Modules::resultOnlineBox = h(resultOnlineBox);
    Modules::parentResultOnline = h(parentResultOnline);
    Modules::panelFakeCity = h(panelFakeCity);
}

void PageMainGame::onStart() {
    // A page outside a main scene (a test's input fixture) only reads the input.
    if (!containMainGame) return;
    // The timer keeps running during a run, but EffectAddSkisKeys returns at once unless the
    // status is menu.
    invokeRepeating("EffectAddSkisKeys", 2.0f, 2.0f);
    ResetGame();
}

// Goes through the registered handle, so it gives null until a page has attached with its main
// root set, and also when the camera or the component is missing.
PageMainGame* PageMainGame::Find() {
    engine::SceneObject* main = Modules::Resolve(Modules::containMainGame);
    engine::SceneObject* camera = main ? main->findDescendant("MainCamera") : nullptr;
    return camera ? camera->getComponent<PageMainGame>() : nullptr;
}

void PageMainGame::ComeBackFrom(engine::SceneObject* from, bool play) {
    // The request is stored before the page is touched, because both branches below may end in
    // CheckTapNow, which reads it. With statusGame over and play true, ResetGame first rebuilds
    // the menu and its last step then starts the run.
    if (play) Modules::autoTapPlay = true;
    if (from) from->setActive(false);
    engine::SceneObject* main = Modules::Resolve(Modules::containMainGame);
    if (!main) return;
    main->setActive(true);
    PageMainGame* page = Find();
    if (!page) return;
    if (Modules::statusGame == StatusGame::over)
        page->ResetGame();
    else if (play)
        page->CheckTapNow();
}

engine::Animator* PageMainGame::PageAnimator() const { return object().getComponent<engine::Animator>(); }
engine::SceneObject* PageMainGame::Hero() const { return Modules::Resolve(Modules::mainCharacter); }

void PageMainGame::ShowOnlyMainRoot() {
    show(containMainGame, true);
    for (engine::SceneObject* root : {containHeroConstruct, containAchievement, containShopItem, containHighScore, containOpenBox})
        show(root, false);
}

// The order matters at the end: CheckTapNow may start a run at once, and ClickPlayGame accepts
// that only with the menu status and containUIMenu active. The menu, the Modules state and the
// hero must therefore be ready before it.
void PageMainGame::ResetGame() {
    if (auto* lines = parSpeedFly ? parSpeedFly->getComponentInChildren<engine::ParticleEmitter>(true) : nullptr)
        lines->stop();
    show(rateBox, false);
    setText(textKeys, Modules::totalKey);
    setText(textCoins, Modules::totalCoin);
    show(containUIMenu, true);
    show(containUIPlay, false);
    if (textCoinPlay) textCoinPlay->setText("0");
    // Kept in step with the "0" just written, so RefreshCoinText rewrites the text only once
    // coinPlayer differs from 0.
    shownCoins_ = 0;
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, &object());
    if (engine::Animator* animator = PageAnimator()) {
        animator->setEnabled(true);
        animator->setTrigger("TriReset");
    }
    ShowOnlyMainRoot();
    RefreshGoalDialogs();
    // Every counter shows the saved totals at once; the check every 2 s only follows later gains.
    UpdateNewTotalSkis();
    UpdateNewTotalKey();
    // Cancels a start animation still in progress; otherwise update would carry it on and
    // EndStartAnimation would switch the fresh menu to play.
    mesAniStart = false;
    Modules::ResetGame();
    if (auto* terrain = object().getComponent<TerrainController>()) terrain->ResetTerrain();
    if (auto* camera = object().getComponent<CameraController>()) camera->CallStart();
    if (auto* fog = object().getComponent<ChangeHeightFog>()) {
        fog->ResetValue();
        fog->setEnabled(false);
    }
    CreateCharacters();
    CheckTapNow();
}

// Replaces the hero with a new copy of the character in use. The copy is placed under the main
// root, so it is hidden together with the page, and it stands turned by 180 degrees until
// SetupCharacterStart sets its rotation to zero.
void PageMainGame::CreateCharacters() {
    if (parentCam) parentCam->transform().setPosition({0, 0, 0});
    if (engine::SceneObject* old = Hero()) {
        old->destroy();
        // Cleared right away, because the early return below would otherwise leave the handle of
        // the destroyed hero registered.
        Modules::mainCharacter = {};
    }
    engine::SceneObject* hero = ListCharacterUse::HeroInUse();
    if (!hero) {
        engine::logWarn("there is no character to show (codeHeroUse '{}'); the menu shows no hero", Modules::codeHeroUse);
        return;
    }
    engine::World::Placement at;
    at.parent = containMainGame;
    at.position = {0, 0.3f, 0};
    at.rotation = engine::Quat::euler(0, 180, 0);
    engine::SceneObject& copy = world().instantiate(*hero, at);
    Modules::mainCharacter = copy.handle();
    // The hoverboard it will ride.
    if (auto* pickups = copy.getComponent<HeroPickups>())
        if (engine::SceneObject* skis = ListCharacterUse::SkisInUse()) pickups->mySkis = skis->handle();
}

// Runs as the last step of ResetGame and when a page returns with a request to play. A stored
// request takes precedence over the rate box.
void PageMainGame::CheckTapNow() {
    if (Modules::autoTapPlay) {
        // Cleared before the run starts, so one request starts one run and the next return to the
        // menu waits for a tap.
        Modules::autoTapPlay = false;
        ClickPlayGame(false);
        return;
    }
    // From a totalUseGame of 3 upwards, and while clickRate is still 0, the box is tried one
    // second after the menu is ready.
    if (Modules::totalUseGame > 2 && Modules::clickRate == 0) invoke("ShowRateBox", 1.0f);
}

// A second has passed since this was queued, so everything is checked again: the player may have
// started a run, opened another page, which hides the main root, or opened a dialog.
void PageMainGame::ShowRateBox() {
    bool menuShown = containMainGame && containMainGame->activeInHierarchy() && containUIMenu &&
                     containUIMenu->activeInHierarchy();
    if (Modules::statusGame == StatusGame::menu && menuShown && CheckNoMessageShow()) ButtonRateClick();
}

void PageMainGame::ButtonRateClick() {
    if (!rateBox) return;
    if (auto* rate = rateBox->getComponent<MessageRate>()) rate->StartShowMessage();
    OpenDialog(rateBox);
}

// Once the promised character is unlocked there is nothing to promise: share at once.
void PageMainGame::ButtonShareFacebook() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (Modules::CheckReceivedFB()) {
        Modules::ClickShareFB();
        return;
    }
    if (!shareFBBox) return;
    shareFBBox->sendMessage("StartShowMessage");
    OpenDialog(shareFBBox);
}

namespace {
// The menu's key and hoverboard counters open their free-reward dialogs, one dialog at a time.
void OpenFreeRewardBox(engine::SceneObject* box, bool noDialogOpen) {
    if (!box || !noDialogOpen) return;
    Modules::PlayAudioClipFree(Modules::audioButton);
    box->sendMessage("ShowMessageBox");
    OpenDialog(box);
}
}  // namespace

// The open dialogs are checked before the box is touched. Since this box is in that list too, a
// tap while it is already open does nothing.
void PageMainGame::ButtonKeyMenuClick() { OpenFreeRewardBox(getKeysBox, CheckNoMessageShow()); }
void PageMainGame::ButtonSkisMenuClick() { OpenFreeRewardBox(getSkisBox, CheckNoMessageShow()); }

// The status stays at menu until StartMainGame, so hiding containUIMenu at the end is what makes
// the guard reject a second tap. With playAudio false only the tap sound is dropped; the start
// sound still plays.
void PageMainGame::ClickPlayGame(bool playAudio) {
    // Only from the menu: a second tap during the transition starts nothing more.
    if (Modules::statusGame != StatusGame::menu || !containUIMenu || !containUIMenu->activeSelf()) return;
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay);
    Modules::PlayAudioClipFree(Modules::audioPoStart);
    // With an animator this only sets the trigger, and StartMainGame has to be called separately.
    // Without one it is queued here with no delay, so the run can still begin.
    if (engine::Animator* animator = PageAnimator()) animator->setTrigger("TriPlay");
    else invoke("StartMainGame", 0);
    show(rateBox, false);
    show(containUIMenu, false);
}

void PageMainGame::HideCarPolice() { show(carPolice, false); }

// Accepts the step from menu to start once; a repeated call finds another status and cannot
// restart the slide.
void PageMainGame::StartMainGame() {
    if (Modules::statusGame != StatusGame::menu) return;
    Modules::statusGame = StatusGame::start;
    SetupCharacterStart();
}

// Prepares the slide that StepStartAnimation carries out. The timer is armed before the hero is
// looked up, so even without a hero the page reaches play after timeAniStart.
void PageMainGame::SetupCharacterStart() {
    engine::SceneObject* hero = Hero();
    runTimeAniStart = 0;
    mesAniStart = true;
    Modules::PlayAudioClipFree(Modules::audioSurprise);
    if (!hero) return;
    if (engine::SceneObject* skis = hero->findDescendant("Skis")) skis->destroy();
    // The place where the hero stands in the menu becomes the end of the slide, so it must be
    // saved before setPosition below moves the hero to the start.
    pointHeroTarget = hero->transform().position();
    if (Modules::pointHeroTerrain < 0) Modules::pointHeroTerrain = 0;
    // The slide begins at the marker's x and z, at the height pointHeroTerrain, which is raised to
    // 0 if negative. Without a marker the start and end share x and z, and only the height can
    // differ.
    engine::Vec3 mark = pointHeroTarget;
    if (engine::SceneObject* marker = hero->findDescendant("pointShowHero")) mark = marker->transform().position();
    hero->transform().setPosition({mark.x, Modules::pointHeroTerrain, mark.z});
    hero->transform().setEuler({0, 0, 0});
    if (auto* controller = hero->getComponent<HeroController>()) {
        controller->HideMenuProps();
        // The clip is given the same time that ends the slide, so a change to timeAniStart reaches
        // both.
        controller->PlayStartClip(timeAniStart);
    }
}

// Runs in every status; mesAniStart alone decides whether the start animation advances. The coin
// text comes last, so it shows a count changed earlier in the same call.
void PageMainGame::update(float dt) {
    if (world().input().focusLost()) PauseOnFocusLoss();
    HandlePointer();
    if (mesAniStart) StepStartAnimation(dt);
    RefreshCoinText();
}

// The time is tested before dt is added, so the end comes one call after the total is reached.
// With timeAniStart 1.0 and dt 0.25, four calls move the hero by up to 1.875 units each and the
// fifth ends the animation.
void PageMainGame::StepStartAnimation(float dt) {
    if (runTimeAniStart >= timeAniStart) {
        EndStartAnimation();
        return;
    }
    if (engine::SceneObject* hero = Hero())
        hero->transform().setPosition(
            engine::moveTowards(hero->transform().position(), pointHeroTarget, kHeroSlideSpeed * dt));
    runTimeAniStart += dt;
}

void PageMainGame::EndStartAnimation() {
    mesAniStart = false;
    // At 7.5 units per second for one second the slide covers about 7.5 units, so a hero that
    // started farther away, or met a long frame, is put exactly on the target here.
    if (engine::SceneObject* hero = Hero()) hero->transform().setPosition(pointHeroTarget);
    Modules::statusGame = StatusGame::play;
    show(containUIPlay, true);
    if (auto* pause = buttonPause ? buttonPause->getComponent<ButtonStatus>() : nullptr)
        Modules::startViewOnline ? pause->Disable() : pause->Enable();
    // The HUD root is shown and the status is already play when the item buttons are made and the
    // hero's controller is restarted.
    CreateButtonItemBuys();
    SetupCharacterPlay();
    invoke("CheckAvatarEnemy", 1.0f);
    // Both panels are hidden first, because ShowMissionsChallenge only turns on those that have
    // data and would leave a panel from an earlier run visible.
    show(panelMissions, false);
    show(panelChallenge, false);
    // Three cases: any value but "YES" gives a normal run with its goals, "YES" outside a race
    // starts the guide with the left swipe, and "YES" in a race drops the guide.
    if (Modules::gameGuide != "YES") {
        ShowMissionsChallenge();
    } else if (!Modules::startViewOnline) {
        Modules::SetAllowHoverbike(false);
        show(panelGameGuide, true);
        ShowGuideText("playSwipeLeft");
        Modules::distanceEnemy = 2;
    } else {
        Modules::gameGuide = "NO";  // a race skips the tutorial, in memory only
    }
}

void PageMainGame::SetupCharacterPlay() {
    engine::SceneObject* hero = Hero();
    auto* controller = hero ? hero->getComponent<HeroController>() : nullptr;
    if (!controller) return;
    controller->SetupShowMenu(0);
    controller->ReStart();
}

// Swaps the main root for another page's root; ComeBackFrom is the way back. The null test comes
// first, so a missing page does not leave the player with the main page hidden. CallStart is sent
// only after the root is active, and only to a camera that findChild finds on that root.
void PageMainGame::OpenPage(engine::SceneObject* root) {
    if (!root) return;
    show(containMainGame, false);
    show(root, true);
    if (engine::SceneObject* camera = root->findChild("MainCamera")) camera->sendMessage("CallStart");
}

void PageMainGame::ButtonRankingClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // Set before OpenPage, which sends CallStart to the page's camera, so the flag is already in
    // place when that page starts.
    Modules::topRunClicked = true;
    OpenPage(containAchievement);
}

void PageMainGame::ButtonHeroClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    OpenPage(containHeroConstruct);
}

void PageMainGame::ButtonShopClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    OpenPage(containShopItem);
    Modules::shopPagePlacement = ShopPagePlacement::Menu;
}

void PageMainGame::ButtonOnlineClick() {
    // Tested before the sound, so a button without a dialog makes no click.
    if (!findOpponentsBox) return;
    Modules::PlayAudioClipFree(Modules::audioButton);
    findOpponentsBox->setActive(true);
    findOpponentsBox->sendMessage("CallStart");
    OpenDialog(findOpponentsBox);
}

void PageMainGame::ButtonPauseGameClick() {
    // A race is refused here as well as by the disabled button, because the method can also be
    // called by its registered name.
    if (Modules::startViewOnline || !mesPauseGame) return;
    Modules::PlayAudioClipFree(Modules::audioButton);
    OpenDialog(mesPauseGame);
    if (auto* pause = mesPauseGame->getComponent<MessagePauseGame>()) pause->ShowMessageBox();
}

// The goal dialogs are components on this same object. The cast picks them out whatever their
// concrete class, so a new kind of goal dialog is refreshed without a change here.
void PageMainGame::RefreshGoalDialogs() {
    for (const auto& c : object().components())
        if (auto* dialog = dynamic_cast<GoalDialog*>(c.get())) dialog->StartShowMessage(false);
}

// Only the dialog that owns this box has its language updated. The box opens even if no component
// claims it.
void PageMainGame::OpenGoalDialog(engine::SceneObject* box) {
    if (!box) return;
    Modules::PlayAudioClipFree(Modules::audioButton);
    for (const auto& c : object().components())
        if (auto* dialog = dynamic_cast<GoalDialog*>(c.get()); dialog && dialog->MessageBox() == box) dialog->UpdateLanguage();
    OpenDialog(box);
}

void PageMainGame::ButtonMissionsClick() { OpenGoalDialog(missionsBox); }

void PageMainGame::ButtonChallengeClick() { OpenGoalDialog(challengeBox); }

void PageMainGame::ButtonSettingClick() {
    if (!mesSetting) return;
    Modules::PlayAudioClipFree(Modules::audioButton);
    OpenDialog(mesSetting);
    if (auto* settings = mesSetting->getComponent<MessageSetting>()) settings->StartShowMessage();
}
