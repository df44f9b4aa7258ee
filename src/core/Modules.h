#pragma once
// The one shared game-state record: totals and unlocks, settings, the state of
// the current run, tuning constants and the scene objects several components
// need. Every field is static and public: subsystems read and write them
// directly. Scene references are handles (resolve them at each use with
// Modules::Resolve) or non-owning pointers to resources that live until exit;
// both may be empty while the object they name does not exist yet.
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameTypes.h"
#include "core/ListChallengeClass.h"
#include "core/ListMissionsClass.h"
#include "lang/TextParameters.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/Device.h"
#include "platform/math/Vec.h"
#include "platform/scene/Handle.h"

namespace engine {
// Declared but not defined here, which is enough for pointers and for the shared_ptr below. A
// source file that uses the object returned by Resolve must include SceneObject.h itself.
class SceneObject;
struct Picture;
}  // namespace engine

class Modules {
public:
    // No object of this class can be made; it serves only as a named scope.
    Modules() = delete;

    // ---- Progress and inventory (saved) ----
    static inline int versionCode = 2;
    // The defaults of this group are what readers see until LoadDataSave has run.
    static inline int totalKey = 10;
    static inline int totalCoin = 0;
    // A float, unlike the coin and key totals, so whole numbers above 16777216 are no longer all
    // exact.
    static inline float totalScore = 100;
    static inline int totalSkis = 5;
    static inline int totalScoreBooster = 0;
    static inline int totalHeadStart = 0;
    // The upgrade levels lengthen item times in GetTimeItemUse, which also holds the mapping
    // between the two sets of names: Power belongs to TypeItems::sneaker, Rocket to jetpack and
    // Cable to hoverbike, while Skis serves the items without a case there.
    static inline int levelUpgradePower = 0;
    static inline int levelUpgradeMagnet = 0;
    static inline int levelUpgradeRocket = 0;
    static inline int levelUpgradeXPoint = 0;
    static inline int levelUpgradeCable = 0;
    static inline int levelUpgradeSkis = 0;
    // Codes are text and keep their zeros: "001" and "1" are different codes.
    static inline std::string codeHeroUse = "001";
    static inline std::string codeSkisUse = "001";
    // Contains the default of codeHeroUse, so the hero in use is unlocked from the beginning.
    // Change the two defaults together; the same goes for the hoverboard list below and
    // codeSkisUse.
    static inline std::vector<std::string> listHeroUnlock{"001"};
    static inline std::vector<std::string> listSkisUnlock{"001"};
    // A text flag and not a bool, so compare it with the exact string.
    static inline std::string gameGuide = "YES";
    static inline int bonusFirst = 0;
    static inline int bonusWin = 0;
    static inline int totalWin = 0;
    // Stays 0 until start-up; LoadDataGame then sets it to a launch count from 1 to 1000.
    static inline int totalUseGame = 0;

    // ---- Settings (saved) ----
    static inline int indexLanguage = 0;
    static inline int autoCheckLang = 1;
    static inline int volumeBackground = 1;
    static inline int volumeAction = 1;
    static inline int reducedEffect = 0;
    static inline int skyEffect = 0;
    static inline int valueSensitivity = 60;
    static inline int countryEnemy = 1;
    static inline int curvedWorld = 1;
    static inline int clickRate = 0;

    // ---- Saved track position ----
    static inline int indexTypeTerrain = 0;
    static inline int indexRunTerrain = 0;
    static inline float pointRunTerrain = 0;
    static inline float pointHeroTerrain = 0;
    static inline std::string listCodeTerrain;

    // ---- Daily goals ----
    static inline bool newMissions = false;
    static inline bool newChallenge = false;
    static inline std::string dataMissionsUse;
    static inline std::string dataChallengeUse;
    static inline std::string dataMissionsOld;
    static inline std::string dataChallengeOld;
    static inline std::string dataMissionsNew;
    static inline std::string dataChallengeNew;
    static inline int indexItemMissions = 0;
    static inline int totalItemMissions = 0;
    static inline int runItemMissions = 0;
    static inline int indexBonusMissions = 0;
    static inline int totalBonusMissions = 0;
    static inline int indexBonusChallenge = 0;
    static inline int totalBonusChallenge = 0;
    static inline std::vector<std::string> listTextRequire;
    static inline std::vector<std::string> listTextColect;
    static inline bool autoGetMissions = true;
    static inline bool autoGetChallenge = true;

    // ---- Player identity, rivals and online play ----
    static inline std::string fbName = "Null";
    static inline std::string fbLinkAvatar = "Null";
    static inline std::vector<std::string> fbAvatarEnemy;
    static inline std::vector<std::string> fbNameEnemy;
    static inline std::vector<float> fbHighScore;
    static inline std::shared_ptr<const engine::Picture> fbEnemyAvatar;
    static inline int& coinBonusInvite = TextParameters::coinBonusInvite;
    // The divisor is a float for a reason: 235 / 255 in integers is 0, which would make the colour
    // black instead of a light grey of about 0.92.
    static inline engine::Color colorListLine{235 / 255.0f, 235 / 255.0f, 235 / 255.0f, 1};
    static inline std::string namePlayOnline;
    static inline std::string nameRoomOnline;
    static inline std::vector<std::string> listNamePlayer;
    static inline engine::Handle networkManager;
    static inline bool startViewOnline = false;
    static inline int winNow = 0;
    static inline int loseNow = 0;
    static inline int failNow = 0;

    // ---- Server and link settings (the online settings replace the base address) ----
    static inline std::string linkPost = "http://127.0.0.1:8780/PostScoreQuindle.php";
    static inline std::string linkGet = "http://127.0.0.1:8780/GetScoreQuindle.php";
    static inline std::string linkGetCountry = "http://127.0.0.1:8780/GetScoreCountryQuindle.php";
    static inline std::string linkGetDataMultiplayer = "http://127.0.0.1:8780/GetDataMultiplayerQuindle.php";
    static inline std::string linkGetMissions = "http://127.0.0.1:8780/GetMissions.php";
    static inline std::string linkGetChallenge = "http://127.0.0.1:8780/GetChallenge.php";
    static inline std::string linkGetRank = "http://127.0.0.1:8780/GetRankQuindle.php";
    static inline std::string linkGetFriends = "http://127.0.0.1:8780/GetFriendsQuindle.php";
    static inline float requestTime = 0.1f;
    static inline float maxTime = 10.0f;
    static inline std::string linkChange = "http://127.0.0.1:8780/Others/ChangeLink.php";
    static inline std::string linkStoreGame = "?index=0";
    static inline std::string linkIconGame = "http://127.0.0.1:8780/Others/Icons/IconPlovermint.png";
    static inline std::vector<std::string> listProductID{"ProductCoinA", "ProductKeyA"};

    // ---- Run state (reset for every run by ResetGame) ----
    static inline StatusGame statusGame = StatusGame::menu;
    // The defaults of this group cover only the time before the first reset. Statics survive a
    // scene change, so a new run field must also be given its starting value in ResetGame, or it
    // carries over from the previous run.
    static inline float speedGame = 0.78f;
    static inline float speedAddMoreUse = 1.0f;
    static inline int coinPlayer = 0;
    static inline float scorePlayer = 0;
    static inline int xPointPlayer = 1;
    static inline int numberXpoint = 1;
    static inline int timeSaveMe = 0;
    static inline int totalMysteryBox = 0;
    static inline float totalScoreNow = 0;
    static inline bool showScorePlay = false;
    static inline bool autoTapPlay = false;
    static inline bool useSkis = false;
    static inline bool usePower = false;
    static inline bool useMagnet = false;
    static inline bool useRocket = false;
    static inline bool useJumper = false;
    static inline bool useXPoint = false;
    static inline bool useCable = false;
    static inline bool useBonus = false;
    // The one flag of the run state that starts as true. Code that resets the flags in bulk must
    // not clear it along with the others.
    static inline bool allowUseHoverbike = true;
    static inline bool startBonusRoad = false;
    static inline bool runAffterDownBonus = false;
    static inline bool runGameOverEffect = false;
    static inline bool getPointFirst = false;
    static inline int distanceEnemy = 1;
    static inline int stepGuide = 0;
    // Starts at the same 0.95 as maxPitchCoin below; change the two together.
    static inline float pitchCoin = 0.95f;
    static inline float oldTime = 0;
    static inline float oldTimePlayCoin = 0;

    // ---- Tuning constants (never changed at run time) ----
    static inline float maxSpeedGame = 1.5f;
    static inline float moreSpeedAni = 0;
    static inline float maxSpeedAni = 1.75f;
    static inline engine::Vec2 timeUseSkis{10, 12};
    static inline engine::Vec2 timeUsePower{5, 10};
    static inline engine::Vec2 timeUseMagnet{5, 10};
    static inline engine::Vec2 timeUseRocket{5, 10};
    static inline engine::Vec2 timeUseXPoint{5, 10};
    static inline engine::Vec2 timeUseCable{5, 10};
    static inline float timeAddPerLevel = 3.0f;
    static inline int maxLevelItem = 10;
    static inline int maxHoverboard = 9999;
    static inline int maxHeadstart = 10;
    static inline int maxScorebooster = 7;
    static inline int maxTotalWin = 100;  // races won that count towards the win ladder
    static inline int maxBonusWin = 3;    // milestones of the win ladder
    static inline int timeFarEnemy = 5;
    static inline float speedSlowCollider = 0;
    static inline float speedAddUseRocket = 2.0f;
    static inline float rangeReborn = 100;
    static inline float rangeRunObj = 100;
    static inline float rangeShowCoin = 50;
    static inline float rangeTakeOff = 30;
    static inline float rangeHireBack = 10;
    static inline float timeShowChest = 1.5f;
    static inline int timeShowInterstitial = 2;
    static inline int runTimeShowInterstitial = 0;
    // The same 480 by 800 as the reference layout of the UI helpers. Those place elements by their
    // own numbers, so changing this value alone does not move them.
    static inline engine::Vec2 KTCScenes{480, 800};
    static inline engine::Vec2 numberSkisBonus{1, 3};
    static inline engine::Vec2 numberKeyBonus{1, 2};
    static inline std::string itemBonusViewAds = "Skis";
    // The reward codes differ from "001", which is unlocked from the start.
    static inline std::string codeSkisReward = "002";
    static inline std::string codeHeroReward = "002";
    static inline float maxPitchCoin = 0.95f;
    static inline float minPitchCoin = 0.75f;
    // The span from 0.95 down to 0.75 is five steps of this size.
    static inline float numChangePith = 0.04f;

    // ---- Navigation between pages ----
    static inline ShopPagePlacement shopPagePlacement = ShopPagePlacement::Menu;
    // A page is named by text here, so the compiler cannot notice a misspelling.
    static inline std::string nextPageOpenBox = "ShowAchievement";
    static inline bool resultsShopBackClicked = false;
    static inline bool topRunClicked = false;

    // ---- Scene references (filled by the components that own the objects; never saved) ----
    // Page roots.
    static inline engine::Handle containMainGame, containHeroConstruct, containAchievement, containShopItem,
        containHighScore, containOpenBox;
    // HUD texts (objects carrying an engine::Text).
    static inline engine::Handle textCoinPlay, textScorePlay, textXPointPlay, textHighScore;
    static inline engine::Handle containMesItems, containButtonBuy, containEffectAddPoint, panelEffectAddPoint;
    static inline engine::Handle panelShowEatItemsLeft, panelShowEatItemsRight;
    static inline engine::Handle panelHighScoreNow, panelViewEnemy, panelGameGuide, panelMissions, panelChallenge,
        panelBonus, panelCrackGlass, panelFakeCity;
    static inline engine::Handle panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose,
        parentResultOnline, resultOnlineBox, bonusFirstBox, mesSaveMeBox;
    static inline engine::Handle parReborn, parSkisCollider, parSpeedFly;
    static inline engine::Handle itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable, itemHotAirBalloon;
    static inline engine::Handle mainCharacter;
    // The debug overlay's text (a text object), while the overlay exists; any code may append a line.
    static inline engine::Handle textDebug;
    static inline engine::Handle listResources;
    static inline engine::Handle poolTerrains, poolOthers;
    static inline std::vector<engine::Handle> listHeroUse, listSkisUse;
    // Shared sound players (objects carrying audio sources) and the shared clips.
    static inline std::vector<engine::Handle> audioSource;
    static inline engine::ClipRef audioBackgrond, audioRoadBonus, audioButton, audioTapPlay, audioOpenBox,
        audioSwipeMove, audioSwipeUp, audioSwipeDown, audioUpSkis, audioCollider, audioColliderDie, audioSurprise,
        audioShowMessage, audioRocket, audioCable, audioTrapoline, audioBrokenGlass, audioParReborn, audioParColSkis,
        audioBonusText, audioEatBonusBox, audioPoStart, audioPoNear, audioPoFar;
    // Sprite names of the icon and picture lists; the mission kinds and the challenge letters with their models.
    static inline std::vector<std::string> listIconItem, listIconBonus;
    static inline std::vector<ListMissionsClass> listMissions;
    static inline std::vector<ListChallengeClass> listChallenge;
    // Copied in by ListResourcesGame when it starts, and empty before that. These are names to
    // look up, not pictures.
    static inline std::string iconHeadStart, iconScoreBooster, iconAvatarNull;

    // ---- Run lifecycle ----
    static void ResetGame();
    static void RebornGame();
    static bool HandleReborn();
    // The keys the next revive costs, 2^timeSaveMe, as shown and as paid;
    // kPriceOutOfReach once that no longer fits an int (no stock pays it).
    static int RevivePrice();
    static constexpr int kPriceOutOfReach = INT_MAX;
    static void RebornInstance();
    static void HandleGameOver();
    // A run left without a game over (home from the pause, a race's result):
    // the interstitial check and the terrain index as a game over does, and
    // the best score, the coins and the stock picked up are kept.
    static void KeepRunEnd();
    static void CheckShowAds();
    static void UpdateIndexRunTerrain();
    static void DestroyObstacles();
    static void SetAllowHoverbike(bool valueSet);
    // Load the run's goal counters from the accepted texts; an accepted text the
    // game cannot use is dropped (logged, saved empty) and pays nothing.
    static void ResetMissions();
    static void ResetChallenge();
    // The run HUD's progress panels.
    static void UpdateValueMissions();
    static void UpdateValueChallenge();

    // ---- Shared helpers ----
    static engine::Vec2 GetTimeItemUse(TypeItems codeItem);
    // The result counts steps of the current world's clock, not seconds. Without a world, a
    // default engine::Time supplies the step length, so the call works before any scene exists.
    static int SecondsToTimePerFrame(int seconds);
    // Expects plain digits, with no sign, spaces or separators, and reports no error. Too large a
    // number wraps at 32 bits: "4294967296" gives 0.
    static int IntParseFast(const std::string& value);
    static engine::SceneObject* GetChildGameObject(const engine::SceneObject* obj, std::string_view name);

    // ---- Run feedback: sounds, popups, timer bars, banners and rewards ----
    static void PlayAudioClipFree(const engine::ClipRef& audio, bool typeCoin = false);
    static void PlayAudioClipLoop(const engine::ClipRef& audio, engine::SceneObject* tran);
    static void ShowPanelEffectAddPoint(int pointAdd, engine::Vec3 location, engine::Handle parent, float timeDestroy);
    static void SetPanelShowItem(TypeItems codeItem, const std::string& icon);
    static void ShowMessageBonusRoad(int typeMessage);
    static void ShowMessageWinLose(int typeMessage, const std::string& textTitle, int valueBonus);
    static void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus);
    // Adds a reward of kind 0 coins ... 4 score boosters to its total (coins in whole
    // hundreds of at least 100, the capped goods to their caps) and saves it; the
    // amount to show: the coins as rounded, the others as asked.
    static int PayReward(int indexBonus, int valueBonus);
    static void ShowBonusFirst();
    static void RewardKeysSkis();
    // The character promised for sharing (codeHeroReward) is unlocked.
    static bool CheckReceivedFB();
    // Shares the game with the best score (SocialShare).
    static void ClickShareFB();

    // ---- Power-up and hoverboard models on the hero ----
    static engine::SceneObject* SetModelUseItem(engine::SceneObject* tran, const std::string& codeBody,
                                                const engine::SceneObject* itemAdd, const std::string& nameItem,
                                                bool autoScale);
    static void RemoveModelUseItem(engine::SceneObject* tran, std::string_view nameItem);
    static engine::SceneObject* HideModelUseItem(engine::SceneObject* tran, std::string_view nameItem);
    static void SetLayer(engine::SceneObject* parent, std::string_view layerName, bool includeChildren);
    // The live object a reference names, or null (also when no world exists).
    static engine::SceneObject* Resolve(engine::Handle h);

    // ---- Saved progress ----
    static void LoadDataSave();
    static void SaveScore();
    static void SaveCoin();
    static void SaveKey();
    static void SaveSkis();
    static void SaveHeadStart();
    static void SaveScoreBooster();
    // The stock a run's pickups raise in memory (keys, hoverboards, head starts,
    // score boosters), saved once when the run ends rather than at each pickup.
    static void SaveStockItems();
    static void SaveBodyHero();
    static void SaveSkisHero();
    static void SaveLevelRocket();
    static void SaveLevelPower();
    static void SaveLevelMagnet();
    static void SaveLevelXPoint();
    static void SaveLevelCable();
    static void SaveLevelSkis();
    static void SaveListHeroUnlock();
    static void SaveListSkisUnlock();
    static void SaveCheckLanguage();
    static void SaveRateGame();
    static void SaveGameGuide();
    static void SaveDataMissions();
    static void SaveDataChallenge();
    static void SaveDataMissionsOld();
    static void SaveDataChallengeOld();
    static void SaveIndexTypeTerrain();
    static void SaveIndexRunTerrain();
    static void SavePointRunTerrain();
    static void SavePointHeroTerrain();
    static void SaveCodeRunTerrain();
    static void SaveNetworkNamePlay();
    static void SaveNetworkNameRoom();
    static void SaveBonusWinFirst();
    static void SaveSettingValue();
    static void SaveNewDateTime(const std::string& firstSave);
    static engine::LocalDateTime LoadOldDateTime(const std::string& firstSave);
};
