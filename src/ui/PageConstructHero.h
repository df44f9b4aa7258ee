#pragma once
// The character page: the characters' and the hoverboards' lists (built one
// entry a physics step, each entry with its small animated model), the large
// animated preview of the one chosen in the list (on the hoverboard tab,
// riding the chosen board), the buy-or-select button with its one-second
// error, the try-by-video of a character, and the way to the menu, a run, the
// results and the shop. Sits on the page root's "MainCamera".
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"
#include "ui/DialogBackKey.h"

namespace engine {
class Image;
class SceneObject;
class Text;
}  // namespace engine

class PageConstructHero : public engine::ComponentOf<PageConstructHero> {
public:
    static constexpr float kErrorSeconds = 1.0f;
    // The address the more-games button opens; set by the remote settings.
    static inline std::string moreApps;

    std::string_view typeName() const override { return "PageConstructHero"; }
    static void RegisterOperations(engine::Operations<PageConstructHero>& ops);
    // The character page of the live scene (on its root's "MainCamera"), or null.
    static PageConstructHero* Find();
    void onAttach() override { enableFixedUpdate(); }
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate(float step) override;

    // ---- Opening, tabs and lists ----
    void CallStart();
    void ButtonBuyHeroClick(bool playAudio);
    void ButtonBuySkisClick(bool playAudio);
    void ButtonHeroClick(const std::string& codeHero);
    void ButtonSkisClick(const std::string& codeSkis);
    // ---- Buying, choosing, trying ----
    void ButtonCoinHeroClick();
    void ButtonCoinSkisClick();
    void WatchAdsTry();
    void CallReward(bool obj);
    void Reward();
    // ---- Leaving ----
    void ButtonPlayClick();
    void ButtonGoHomeClick();
    void ButtonRankClick();
    void ButtonShopClick();
    void MoreGamesClick();

    void ChangeAllLanguage();
    void LoadListHero();
    void LoadListSkis();
    void LoadHeroChoose();
    void LoadSkisChoose();
    void ResetButtonListHero(const std::string& codeActive);
    void ResetButtonListSkis(const std::string& codeActive);
    void ShowMessageErrorHero(const std::string& textError);
    void ShowMessageErrorSkis(const std::string& textError);
    void ResetValueOriginHero();
    void ResetValueOriginSkis();
    void PlayAudioHero(const engine::ClipRef& audioPlay);

    // Whether both lists are complete (none is being built).
    bool ListsBuilt() const { return !mesLoadListHero && !mesLoadListSkis; }
    engine::SceneObject* Preview() const;

    // ---- Scene references (set by the scene builder) ----
    engine::SceneObject* pageRoot = nullptr;
    engine::Text *textKey = nullptr, *textCoin = nullptr, *textHighScore = nullptr;
    engine::SceneObject *panelBuyHero = nullptr, *panelBuySkis = nullptr;
    engine::Text *textValueHero = nullptr, *textValueSkis = nullptr;
    engine::Text *textNoteHero = nullptr, *textNoteSkis = nullptr;
    engine::SceneObject *contentHero = nullptr, *contentSkis = nullptr;
    const engine::SceneObject *itemTempHero = nullptr, *itemTempSkis = nullptr;
    engine::Vec3 pointShowHero{}, pointShowSkis{};
    float scaleShowHero = 1, scaleShowSkis = 1;
    engine::Vec3 pointShowThumHero{}, pointShowThumSkis{};
    float scaleShowThumHero = 1, scaleShowThumSkis = 1;
    engine::Color colorError{1, 0, 0, 1};
    std::vector<float> valueScrollHero, valueScrollSkis;
    std::vector<engine::ClipRef> audioHero;
    engine::Image *iconHeroSale = nullptr, *iconSkisSale = nullptr;
    engine::Text *textCharactersA = nullptr, *textCharactersB = nullptr, *textHoverboardA = nullptr,
                 *textHoverboardB = nullptr, *textPlay = nullptr;
    // Shown with a price only: the coin beside it, and the try button of a character not owned.
    engine::SceneObject *iconCoinHero = nullptr, *iconCoinSkis = nullptr, *buttonTryHero = nullptr;
    engine::SceneObject* buttonMoreGames = nullptr;
    // Where each list's small models are drawn: a parallel camera whose picture
    // the list's view shows over its entries.
    engine::SceneObject *cameraThumbHero = nullptr, *cameraThumbSkis = nullptr;
    engine::SceneObject *viewThumbHero = nullptr, *viewThumbSkis = nullptr;
    float spacingEntry = 8;  // canvas units between two entries of a list, which runs left to right
    // Played when a character or a hoverboard is bought.
    engine::SceneObject* effectBuy = nullptr;

    // ---- Page state ----
    engine::Color colorOriginButBuyHero{1, 1, 1, 1}, colorOriginButBuySkis{1, 1, 1, 1};
    std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000";
    engine::Handle heroChooseShow;
    std::string codeHeroChoose = "001", codeSkisChoose = "001";
    int indexChooseHero = 0, indexChooseSkis = 0;
    bool mesLoadListHero = false, mesLoadListSkis = false;
    int runLoadListHero = 0, runLoadListSkis = 0;
    bool showErrorHero = false, showErrorSkis = false;

private:
    void BuildEntryHero();
    void BuildEntrySkis();
    const engine::SceneObject* NextTemplate(bool& building, int& run, const std::vector<engine::Handle>& list,
                                            engine::SceneObject* content, const std::vector<float>& scroll, int chosenIndex);
    engine::SceneObject& NewEntry(const engine::SceneObject& temp, engine::SceneObject& content, int index,
                                  const std::string& code, const std::string& iconSale);
    void FinishEntry(engine::SceneObject& entry, engine::SceneObject& model, engine::SceneObject* camera,
                     engine::SceneObject* view, engine::Vec3 at, float scale, bool chosen);
    void ScrollTo(engine::SceneObject* content, const std::vector<float>& positions, int index);
    void Unhighlight(engine::SceneObject* content, const std::string& codeActive);
    void ShowPrice(engine::Text* label, engine::SceneObject* coin, bool inUse, bool owned, int cost, std::string& origin);
    bool TakeItem(const std::string& code, std::vector<std::string>& unlocked, void (*saveUnlocked)(), engine::Text* label,
                  engine::SceneObject* coin, std::string& origin, void (PageConstructHero::*showError)(const std::string&));
    void ShowError(engine::Text* label, engine::SceneObject* coin, const std::string& text, const char* reset);
    void ResetLabel(engine::Text* label, engine::SceneObject* coin, const std::string& origin, engine::Color colour,
                    bool owned);
    void Celebrate();
    void BackToMainPage(bool play);
    void ShowCounters();

    DialogBackKey backKey_;
};
