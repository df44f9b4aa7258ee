// The character page's preview of the chosen character (riding the chosen
// hoverboard on the hoverboard tab), its description and its button, and the
// buying or choosing that button does.
#include <algorithm>
#include <string>

#include "core/Modules.h"
#include "effects/PlayParticle.h"
#include "hero/HeroController.h"
#include "hero/HeroPickups.h"
#include "hero/SkisController.h"
#include "platform/audio/AudioSource.h"
#include "platform/math/Quat.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "lang/AllLanguages.h"
#include "ui/ListCharacterUse.h"
#include "ui/PageConstructHero.h"

namespace {

void show(engine::SceneObject* o, bool on) {
    if (o) o->setActive(on);
}

const std::string& Lang(std::string_view table) { return AllLanguages::Instance().Text(table, Modules::indexLanguage); }

bool Owns(const std::vector<std::string>& unlocked, const std::string& code) {
    return std::find(unlocked.begin(), unlocked.end(), code) != unlocked.end();
}

// The badge beside the preview: the sale sprite, or nothing to see.
void ShowBadge(engine::Image* badge, const std::string& iconSale) {
    if (!badge) return;
    if (!iconSale.empty()) badge->sprite = iconSale;
    // Without a sale the old sprite stays in place and is hidden by an alpha of 0.
    badge->color.a = iconSale.empty() ? 0.0f : 1.0f;
}

void SetText(engine::Text* t, const std::string& text) {
    if (t) t->setText(text);
}

}  // namespace

// Null before the first preview is made and after LoadHeroChoose finds no character for the code,
// so callers have to check.
engine::SceneObject* PageConstructHero::Preview() const { return Modules::Resolve(heroChooseShow); }

// "SELECTED" only for what is owned and in use: a character tried by video
// keeps its price on the button, which is what buying it charges.
void PageConstructHero::ShowPrice(engine::Text* label, engine::SceneObject* coin, bool inUse, bool owned, int cost,
                                  std::string& origin) {
    // An unowned item costing 3000 shows "3000", and TakeItem later reads the price back from this
    // very text. The label must therefore hold the bare number while the item is for sale.
    std::string text = inUse && owned ? Lang("heroSelected") : owned ? Lang("heroUnlocked") : std::to_string(cost);
    show(coin, !owned);
    SetText(label, text);
    // Kept so that ResetLabel can put the text back after an error has covered it.
    origin = text;
}

// Replaces the preview with a fresh copy of the chosen character, then fills in the badge, note,
// price and voice from that copy's controller. With an unknown code the old preview still goes and
// nothing takes its place.
void PageConstructHero::LoadHeroChoose() {
    if (engine::SceneObject* old = Preview()) old->destroy();
    // A destroyed object lasts until the end of the frame; clearing the handle stops Preview()
    // from finding the old model in the meantime.
    heroChooseShow = {};
    engine::SceneObject* hero = ListCharacterUse::FindHero(codeHeroChoose);
    if (!hero || !pageRoot) return;
    engine::SceneObject& copy = world().instantiate(*hero, {pageRoot, pointShowHero, engine::Quat::euler(0, 180, 0), true});
    Modules::SetLayer(&copy, "Vexa-Hero", true);
    copy.transform().setLocalScale({scaleShowHero, scaleShowHero, scaleShowHero});
    heroChooseShow = copy.handle();
    auto* controller = copy.getComponent<HeroController>();
    if (!controller) return;
    controller->SetupShowMenu(2);
    controller->CallAniMenu(controller->clips.aniIdleMenu, 1.0f, true);
    ShowBadge(iconHeroSale, controller->iconSale);
    // The row holds one text for each language and is indexed directly, so the language is clamped
    // first: -1 reads the first text, and a number past the end reads the last.
    SetText(textNoteHero, AllLanguages::Instance().Row("heroInfoHero", controller->noteHero)[static_cast<size_t>(
                              std::clamp(Modules::indexLanguage, 0, kLanguageCount - 1))]);
    bool owned = Owns(Modules::listHeroUnlock, codeHeroChoose), inUse = codeHeroChoose == Modules::codeHeroUse;
    ShowPrice(textValueHero, iconCoinHero, inUse, owned, static_cast<int>(controller->costHero), valueOriginButBuyHero);
    // A character being tried is in use but not owned: it shows its price, yet offers no second
    // try.
    show(buttonTryHero, !owned && !inUse);
    int i = ListCharacterUse::IndexOfHero(codeHeroChoose);
    // The voices follow the order of the characters; one beyond the end of the voice list is shown
    // in silence.
    if (i >= 0 && static_cast<size_t>(i) < audioHero.size()) PlayAudioHero(audioHero[static_cast<size_t>(i)]);
}

// Changes the existing preview in place instead of making a new one. A code without a board, or a
// board without its controller, leaves everything as it was; without a previewed character, just
// the badge, note and price are updated.
void PageConstructHero::LoadSkisChoose() {
    engine::SceneObject* skis = ListCharacterUse::FindSkis(codeSkisChoose);
    auto* info = skis ? skis->getComponent<SkisController>() : nullptr;
    if (!info) return;
    if (engine::SceneObject* hero = Preview()) {
        hero->transform().setPosition(pointShowSkis);
        hero->transform().setLocalScale({scaleShowSkis, scaleShowSkis, scaleShowSkis});
        hero->transform().setEuler({20, 180, 0});
        auto* controller = hero->getComponent<HeroController>();
        auto* pickups = hero->getComponent<HeroPickups>();
        if (controller && pickups) {
            pickups->mySkis = skis->handle();
            controller->SetupShowMenu(2);
            controller->CallAniMenu(controller->clips.aniRunSkis, 1.0f, true);
            // The board from an earlier choice comes off first, under the same "Skis" name that
            // the new one is given, so that the character does not carry both.
            Modules::RemoveModelUseItem(hero, "Skis");
            Modules::SetModelUseItem(hero, pickups->codeBody, skis, "Skis", true);
            // Set again because the board is attached after LoadHeroChoose gave the character this
            // layer.
            Modules::SetLayer(hero, "Vexa-Hero", true);
            controller->HideMenuProps();
        }
    }
    ShowBadge(iconSkisSale, info->iconSale);
    SetText(textNoteSkis, AllLanguages::Instance().Row("heroInfoHoverboard", info->noteSkis)[static_cast<size_t>(
                              std::clamp(Modules::indexLanguage, 0, kLanguageCount - 1))]);
    bool owned = Owns(Modules::listSkisUnlock, codeSkisChoose), inUse = codeSkisChoose == Modules::codeSkisUse;
    ShowPrice(textValueSkis, iconCoinSkis, inUse, owned, static_cast<int>(info->costSkis), valueOriginButBuySkis);
}

// Only previews: nothing is bought, put in use or saved. The code has to be stored before
// LoadHeroChoose, which reads it; the other entries then lose their highlight.
void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    codeHeroChoose = codeHero;
    LoadHeroChoose();
    ResetButtonListHero(codeHero);
}

void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    codeSkisChoose = codeSkis;
    LoadSkisChoose();
    ResetButtonListSkis(codeSkis);
}

void PageConstructHero::PlayAudioHero(const engine::ClipRef& audioPlay) {
    auto* voice = object().getComponent<engine::AudioSource>();
    // The voices stay silent whenever the action volume is below 1.
    if (!voice || !audioPlay || Modules::volumeAction < 1) return;
    voice->clip = audioPlay;
    voice->play();
}

// Buys the previewed item when it is not owned yet, then shows it selected;
// false (the error shown) when the coins do not reach the price on its button.
bool PageConstructHero::TakeItem(const std::string& code, std::vector<std::string>& unlocked, void (*saveUnlocked)(),
                                 engine::Text* label, engine::SceneObject* coin, std::string& origin,
                                 void (PageConstructHero::*showError)(const std::string&)) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (!Owns(unlocked, code)) {
        // With "3000" on the button, 2500 coins lead to the error and nothing is spent, while
        // exactly 3000 are enough and leave 0.
        int price = Modules::IntParseFast(label ? label->text() : "");
        if (Modules::totalCoin < price) {
            (this->*showError)(Lang("heroNotEnough"));
            return false;
        }
        Modules::totalCoin -= price;
        Modules::SaveCoin();
        ShowCounters();
        unlocked.push_back(code);
        // `unlocked` is a reference to the list in Modules that this call saves, so the code has
        // to be added before it.
        saveUnlocked();
        Celebrate();
    }
    SetText(label, Lang("heroSelected"));
    // Replaces the stored price too, or a later ResetLabel would bring it back for an item already
    // owned.
    origin = Lang("heroSelected");
    show(coin, false);
    // The main page rebuilds its hero with the new choice when it is shown again.
    Modules::statusGame = StatusGame::over;
    return true;
}

void PageConstructHero::ButtonCoinHeroClick() {
    // While the error shows, the button holds a message instead of a price, so TakeItem would have
    // no number to read.
    if (showErrorHero || !ListCharacterUse::FindHero(codeHeroChoose)) return;
    if (!TakeItem(codeHeroChoose, Modules::listHeroUnlock, &Modules::SaveListHeroUnlock, textValueHero, iconCoinHero,
                  valueOriginButBuyHero, &PageConstructHero::ShowMessageErrorHero))
        return;
    show(buttonTryHero, false);
    // Reached only when the item is owned, whether just bought or from before. Unlike a character
    // tried by video, this choice is saved.
    Modules::codeHeroUse = codeHeroChoose;
    Modules::SaveBodyHero();
}

// Works as for characters, with its own error flag: an error on one tab does not block the button
// on the other.
void PageConstructHero::ButtonCoinSkisClick() {
    if (showErrorSkis || !ListCharacterUse::FindSkis(codeSkisChoose)) return;
    if (!TakeItem(codeSkisChoose, Modules::listSkisUnlock, &Modules::SaveListSkisUnlock, textValueSkis, iconCoinSkis,
                  valueOriginButBuySkis, &PageConstructHero::ShowMessageErrorSkis))
        return;
    Modules::codeSkisUse = codeSkisChoose;
    Modules::SaveSkisHero();
}

// The bought item's burst of confetti.
void PageConstructHero::Celebrate() {
    if (effectBuy)
        if (auto* burst = effectBuy->getComponent<PlayParticle>()) burst->Play(false);
}

// The button's label turns to the error in the error colour for a second; presses wait meanwhile.
void PageConstructHero::ShowError(engine::Text* label, engine::SceneObject* coin, const std::string& text, const char* reset) {
    if (label) {
        label->setText(text);
        label->color = colorError;
    }
    show(coin, false);
    // `reset` is the name of a registered operation, which lifts the flag that blocks the button.
    invoke(reset, kErrorSeconds);
}

void PageConstructHero::ShowMessageErrorHero(const std::string& textError) {
    // CallStart also reads this flag, so that a page opened during the error does not take the
    // error colour for the label's own.
    showErrorHero = true;
    ShowError(textValueHero, iconCoinHero, textError, "ResetValueOriginHero");
}

void PageConstructHero::ShowMessageErrorSkis(const std::string& textError) {
    showErrorSkis = true;
    ShowError(textValueSkis, iconCoinSkis, textError, "ResetValueOriginSkis");
}

// The coin follows ownership, not the text, since `origin` may be a price or a word.
void PageConstructHero::ResetLabel(engine::Text* label, engine::SceneObject* coin, const std::string& origin,
                                   engine::Color colour, bool owned) {
    if (label) {
        label->setText(origin);
        label->color = colour;
    }
    show(coin, !owned);
}

// If another character is picked within that second, ShowPrice has already stored its text, so the
// label returns to the new one's price and not to that of the character refused.
void PageConstructHero::ResetValueOriginHero() {
    showErrorHero = false;
    ResetLabel(textValueHero, iconCoinHero, valueOriginButBuyHero, colorOriginButBuyHero,
               Owns(Modules::listHeroUnlock, codeHeroChoose));
}

void PageConstructHero::ResetValueOriginSkis() {
    showErrorSkis = false;
    ResetLabel(textValueSkis, iconCoinSkis, valueOriginButBuySkis, colorOriginButBuySkis,
               Owns(Modules::listSkisUnlock, codeSkisChoose));
}
