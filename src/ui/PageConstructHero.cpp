// The character page's opening, its tabs and the ways out of it.
#include "ui/PageConstructHero.h"

#include <string>

#include "core/Advertising.h"
#include "core/Modules.h"
#include "core/PageRoots.h"
#include "platform/core/ServiceSlot.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "lang/AllLanguages.h"
#include "ui/EffectUpScore.h"
#include "ui/LanguageText.h"
#include "ui/ListCharacterUse.h"
#include "ui/PageMainGame.h"

namespace {
// Scene references are optional throughout the page, so an unset one is skipped.
void show(engine::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}
}  // namespace

void PageConstructHero::RegisterOperations(engine::Operations<PageConstructHero>& ops) {
    ops.add("CallStart", &PageConstructHero::CallStart);
    ops.add("ButtonBuyHeroClick", &PageConstructHero::ButtonBuyHeroClick);
    ops.add("ButtonBuySkisClick", &PageConstructHero::ButtonBuySkisClick);
    ops.add("ButtonHeroClick", &PageConstructHero::ButtonHeroClick);
    ops.add("ButtonSkisClick", &PageConstructHero::ButtonSkisClick);
    ops.add("ButtonCoinHeroClick", &PageConstructHero::ButtonCoinHeroClick);
    ops.add("ButtonCoinSkisClick", &PageConstructHero::ButtonCoinSkisClick);
    ops.add("ButtonPlayClick", &PageConstructHero::ButtonPlayClick);
    ops.add("ButtonGoHomeClick", &PageConstructHero::ButtonGoHomeClick);
    ops.add("ButtonRankClick", &PageConstructHero::ButtonRankClick);
    ops.add("ButtonShopClick", &PageConstructHero::ButtonShopClick);
    ops.add("MoreGamesClick", &PageConstructHero::MoreGamesClick);
    ops.add("WatchAdsTry", &PageConstructHero::WatchAdsTry);
    // ShowError schedules these two by name, so the strings must match those that
    // ShowMessageErrorHero and ShowMessageErrorSkis pass to it.
    ops.add("ResetValueOriginHero", &PageConstructHero::ResetValueOriginHero);
    ops.add("ResetValueOriginSkis", &PageConstructHero::ResetValueOriginSkis);
}

// Null when the root does not resolve, has no "MainCamera" child, or that child carries no page
// component.
PageConstructHero* PageConstructHero::Find() {
    engine::SceneObject* root = Modules::Resolve(Modules::containHeroConstruct);
    engine::SceneObject* camera = root ? root->findChild("MainCamera") : nullptr;
    return camera ? camera->getComponent<PageConstructHero>() : nullptr;
}

// The back key does what the home button does, and only while the page is enabled: onDisable must
// undo this so that a hidden page does not answer it.
void PageConstructHero::onEnable() { backKey_.Listen(*this, [this] { ButtonGoHomeClick(); }); }

void PageConstructHero::onDisable() { backKey_.Stop(*this); }

// The fixed labels get new words here, but the price and note labels only a new font. Their words
// come from LoadHeroChoose and LoadSkisChoose, which therefore have to run afterwards, as
// CallStart does through the character tab.
void PageConstructHero::ChangeAllLanguage() {
    for (engine::Text* t : {textCharactersA, textCharactersB}) ShowTable(t, "heroCharacters");
    for (engine::Text* t : {textHoverboardA, textHoverboardB}) ShowTable(t, "heroHoverboard");
    ShowTable(textPlay, "menuPlay");
    const AllLanguages& lang = AllLanguages::Instance();
    for (engine::Text* t : {textValueHero, textValueSkis})
        if (t) t->font = LangEntry(lang.listFontLangA, Modules::indexLanguage);
    for (engine::Text* t : {textNoteHero, textNoteSkis})
        if (t) t->font = LangEntry(lang.listFontLangB, Modules::indexLanguage);
}

void PageConstructHero::CallStart() {
    ChangeAllLanguage();
    // An error still showing keeps the colours it will give back.
    if (textValueHero && !showErrorHero) colorOriginButBuyHero = textValueHero->color;
    if (textValueSkis && !showErrorSkis) colorOriginButBuySkis = textValueSkis->color;
    ShowCounters();
    show(buttonMoreGames, !moreApps.empty());
    // The codes in use, made good first when a saved one names nothing.
    ListCharacterUse::HeroInUse();
    ListCharacterUse::SkisInUse();
    // The preview starts again from what is in use, so an item merely looked at on an earlier
    // visit is forgotten.
    codeHeroChoose = Modules::codeHeroUse;
    codeSkisChoose = Modules::codeSkisUse;
    if (textHighScore) {
        // With the effect component the score is handed to it; without one it is written at once,
        // any fraction dropped.
        if (auto* effect = textHighScore->object().getComponent<EffectUpScore>())
            effect->StartEffect(Modules::totalScore);
        else
            textHighScore->setText(std::to_string(static_cast<long>(Modules::totalScore)));
    }
    // Opens on the character tab without the click sound. This also creates the character model
    // that the hoverboard tab later reuses.
    ButtonBuyHeroClick(false);
}

void PageConstructHero::ShowCounters() {
    if (textKey) textKey->setText(std::to_string(Modules::totalKey));
    if (textCoin) textCoin->setText(std::to_string(Modules::totalCoin));
}

// The preview is ready on return, but LoadListHero only clears the list and raises a flag:
// fixedUpdate then adds one entry a step. Each visit to the tab rebuilds both.
void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioButton);
    show(panelBuyHero, true);
    show(panelBuySkis, false);
    LoadListHero();
    LoadHeroChoose();
}

// Makes no model of its own: LoadSkisChoose puts the board under the character already previewed.
// Going back to the character tab replaces that model with a fresh copy.
void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
    if (playAudio) Modules::PlayAudioClipFree(Modules::audioButton);
    show(panelBuyHero, false);
    show(panelBuySkis, true);
    LoadListSkis();
    LoadSkisChoose();
}

void PageConstructHero::BackToMainPage(bool play) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // A new choice leaves the main page to be rebuilt with it.
    PageMainGame::ComeBackFrom(pageRoot, play);
}

void PageConstructHero::ButtonPlayClick() { BackToMainPage(true); }

void PageConstructHero::ButtonGoHomeClick() { BackToMainPage(false); }

void PageConstructHero::ButtonRankClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    SwitchPage(Modules::containHeroConstruct, Modules::containAchievement);
}

void PageConstructHero::ButtonShopClick() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    SwitchPage(Modules::containHeroConstruct, Modules::containShopItem);
    // The shop's back button brings the player back here.
    Modules::shopPagePlacement = ShopPagePlacement::Upgrade;
}

void PageConstructHero::MoreGamesClick() {
    if (!moreApps.empty()) engine::Device::instance().openUrl(moreApps);
}

void PageConstructHero::WatchAdsTry() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    engine::World* w = &world();
    // The callback captures this handle instead of the page pointer, so a page destroyed during
    // the video is found missing rather than called.
    engine::Handle self = object().handle();
    // The page may be gone by the time the video ends.
    engine::ServiceSlot<Advertising>::get().ShowMediationReward([w, self](bool completed) {
        if (engine::SceneObject* o = w->resolve(self))
            if (auto* page = o->getComponent<PageConstructHero>()) page->CallReward(completed);
    });
}

// A video broken off before its end changes nothing.
void PageConstructHero::CallReward(bool obj) {
    if (obj) Reward();
}

void PageConstructHero::Reward() {
    if (!ListCharacterUse::FindHero(codeHeroChoose)) return;
    // Until the buy-or-select button puts another in use or the game restarts: not saved.
    Modules::codeHeroUse = codeHeroChoose;
    // As after a purchase, this makes the main page rebuild its hero with the tried character.
    Modules::statusGame = StatusGame::over;
    // The character now counts as in use, the same state in which LoadHeroChoose keeps this button
    // hidden. Its code is not added to the unlocked list, so the price stays.
    show(buttonTryHero, false);
}
