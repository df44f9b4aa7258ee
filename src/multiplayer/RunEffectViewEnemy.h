#pragma once
// The opponent panel of a race's run display: the opponent's avatar and live
// picture while the race lasts, then the result ("YOU\nWIN" or "YOU\nLOSE")
// once per race, the win ladder's reward, and at the end of the result
// animation the result stage with its box.
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/math/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace engine {
class Image;
class Text;
class SceneObject;
}  // namespace engine

class RunEffectViewEnemy : public engine::ComponentOf<RunEffectViewEnemy> {
public:
    static constexpr const char* kEnemyAvatarSprite = "race.enemyAvatar";

    std::string_view typeName() const override { return "RunEffectViewEnemy"; }
    static void RegisterOperations(engine::Operations<RunEffectViewEnemy>& ops);

    engine::Text* textMessage = nullptr;
    engine::Color colorWin{0, 1, 0, 1};
    engine::Color colorLose{1, 0, 0, 1};
    engine::ClipRef audioEffect;
    engine::Image* avatarEnemy = nullptr;
    engine::SceneObject* imageLoading = nullptr;
    engine::SceneObject* containUIPlay = nullptr;
    // The stage's background (ColorBGWinLose) and the clips its model plays.
    engine::SceneObject* stageBackground = nullptr;
    std::string clipWin = "IdleMenu", clipLose = "OhNoMenu";
    bool statusRun = false;
    engine::Handle modelResultOnline;
    bool mesWin = true;
    std::string stringTitle;
    int bonusCoins = 0;

    void ResetView();
    void StartView(bool gameWin);
    void HideEffect();

private:
    void ShowResult(bool gameWin);
    void RunWinLadder();
    void PlaceStageModel();
};
