#pragma once
// The page between runs and during a run: the menu over the live scene (hero
// on the saved track position, tap to play, counters, page buttons) and the run
// HUD (coins, score, multiplier, score to beat, item buttons). It hands a run
// over from the menu: the tap-to-play transition, the hero's start animation
// and the switch to play. It also turns the player's swipes, double taps and
// keys into hero moves. Sits on the main camera, inside the main page root.
#include <string>
#include <vector>

#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class SceneObject;
class Text;
class Animator;
}  // namespace engine

class HeroController;

class PageMainGame : public engine::ComponentOf<PageMainGame> {
public:
    static constexpr float kHeroSlideSpeed = 7.5f;  // units per second during the start animation
    static constexpr float kDoubleTapTime = 0.25f;
    // The address the more-games button opens; set by the remote settings.
    static inline std::string moreApps;

    std::string_view typeName() const override { return "PageMainGame"; }
    // The main page of the live scene (on the main root's "MainCamera"), or null.
    static PageMainGame* Find();
    // Back on the main page from the page root `from` (hidden): a finished run
    // or a new choice (statusGame over) resets the page; otherwise `play` starts a run.
    static void ComeBackFrom(engine::SceneObject* from, bool play);
    static void RegisterOperations(engine::Operations<PageMainGame>& ops);
    void onAttach() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void update(float dt) override;

    // ---- Menu and run hand-over ----
    void ResetGame();
    void CheckTapNow();
    void ClickPlayGame(bool playAudio);
    void StartMainGame();
    void CreateCharacters();
    void ShowRateBox();
    void HideCarPolice();
    // ---- HUD ----
    void CreateButtonItemBuys();
    void ReCreateButtonItemBuys();
    void ShowMissionsChallenge();
    void AudoHideChallenge();
    void CheckAvatarEnemy();
    void UpdateAvatarEnemy();
    void EffectAddSkisKeys();
    void UpdateNewTotalSkis();
    void UpdateNewTotalKey();
    void UpdateKeys();
    void UpdateNeedKeys(int total);
    bool CheckNoMessageShow() const;
    // ---- Page buttons ----
    void ButtonRankingClick();
    void ButtonHeroClick();
    void ButtonShopClick();
    void ButtonRateClick();
    void ButtonShareFacebook();
    void ButtonKeyMenuClick();
    void ButtonSkisMenuClick();
    void ButtonOnlineClick();
    void ButtonPauseGameClick();
    void ButtonSettingClick();
    void ButtonMissionsClick();
    void ButtonChallengeClick();
    // ---- Gestures ----
    void InputButtonDown();
    void InputButtonStay();
    void InputButtonUp();
    void ResetDoubleTap();
    void UpdateValueSensitivity();

    // The dialogs of this page that are open, by their field names.
    std::vector<std::string> OpenDialogNames() const;

    // ---- Scene references (set by the scene builder) ----
    engine::SceneObject *containMainGame = nullptr, *containHeroConstruct = nullptr, *containAchievement = nullptr,
                        *containShopItem = nullptr, *containHighScore = nullptr, *containOpenBox = nullptr;
    engine::SceneObject *containUIMenu = nullptr, *containUIPlay = nullptr;
    engine::Text *textCoinPlay = nullptr, *textScorePlay = nullptr, *textXPointPlay = nullptr, *textHighScore = nullptr;
    engine::Text *textKeys = nullptr, *textCoins = nullptr, *textTotalSkis = nullptr, *textTotalKeys = nullptr,
                 *textSkis = nullptr, *textKey = nullptr, *textTotalKeySave = nullptr, *textNeedKeys = nullptr;
    engine::SceneObject *containMesItems = nullptr, *containButtonBuy = nullptr, *containEffectAddPoint = nullptr;
    engine::SceneObject *panelShowEatItemsLeft = nullptr, *panelShowEatItemsRight = nullptr,
                        *panelShowBuyItems = nullptr, *panelEffectAddPoint = nullptr;
    engine::SceneObject *panelHighScoreNow = nullptr, *panelViewEnemy = nullptr, *panelGameGuide = nullptr,
                        *panelMissions = nullptr, *panelChallenge = nullptr, *panelBonus = nullptr,
                        *panelCrackGlass = nullptr, *panelFakeCity = nullptr, *panelBGEffectBonus = nullptr,
                        *panelTextEffectBonus = nullptr, *panelTextEffectWinLose = nullptr,
                        *parentResultOnline = nullptr;
    engine::SceneObject *parSpeedFly = nullptr, *parReborn = nullptr, *parSkisCollider = nullptr;
    engine::SceneObject *parentCam = nullptr, *carPolice = nullptr;
    engine::SceneObject *mesSaveMeBox = nullptr, *mesPauseGame = nullptr, *mesCountTime = nullptr,
                        *mesNotEnoughKey = nullptr, *mesSetting = nullptr, *rateBox = nullptr,
                        *bonusFirstBox = nullptr, *resultOnlineBox = nullptr, *buttonPause = nullptr,
                        *listLanguageBox = nullptr, *findOpponentsBox = nullptr, *networkBox = nullptr,
                        *roomBox = nullptr, *missionsBox = nullptr, *challengeBox = nullptr,
                        *shareFBBox = nullptr;
    // The free-keys and free-hoverboards dialogs and the test store's confirmation.
    engine::SceneObject *getKeysBox = nullptr, *getSkisBox = nullptr, *testPurchaseBox = nullptr;

    // ---- Swipe recognition ----
    engine::Vec2 startPos{};
    engine::Vec2 oldTap{-1000, -1000};
    float minSwipeDistY = 50, minSwipeDistX = 50;
    float originSwipeDistY = 50, originSwipeDistX = 50;
    bool firstSwipe = false;
    std::string oldSwipe;

    // ---- Page state ----
    int oldValueSkis = 0, oldValueKeys = 0;
    int maxTime = 5;
    bool mesAniStart = false;
    float timeAniStart = 1.0f;
    float runTimeAniStart = 0;
    engine::Vec3 pointHeroTarget{};

private:
    void RegisterInModules() const;
    void ShowOnlyMainRoot();
    void OpenPage(engine::SceneObject* root);
    void RefreshGoalDialogs();
    void OpenGoalDialog(engine::SceneObject* box);
    void StepStartAnimation(float dt);
    void EndStartAnimation();
    void SetupCharacterStart();
    void SetupCharacterPlay();
    void CallButtonItemBuy(float pointX, float pointY, const std::string& icon, int total, const std::string& codeItem);
    void RefreshCoinText();
    void HandlePointer();
    void PauseOnFocusLoss();
    void SendSwipe(const char* direction, void (HeroController::*move)(bool));
    bool HandleKeyCommand(int command);
    engine::Animator* PageAnimator() const;
    engine::SceneObject* Hero() const;
    engine::Vec2 PointerPosition() const;

    int retryAvatar_ = 0;
    int shownCoins_ = -1;
    uint64_t keySubscription_ = 0;
};
