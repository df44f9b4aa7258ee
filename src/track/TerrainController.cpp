/*
 * Slides a chain of pooled segments, listShowTerrain, along z and feeds it from the cursor
 * runCodeTerrain, which walks through the codes of the current scene. Each frame lateUpdate shifts
 * the chain, and once a segment is far enough past, MoveChain hides it and AddNewTerrain lays the
 * next. The sign of runFront sets the direction: 1 for a normal run, -1 for the first leg of a
 * bonus road, which lays the codes from last to first until FlipToForward turns it round. The
 * scene methods hide the old chain, set cursor and direction, then lay a fresh one, so onStart
 * must have found the pool first.
 */
#include "track/TerrainController.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/Modules.h"
#include "lang/AllLanguages.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/ServiceSlot.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "track/ContentDecision.h"
#include "track/CreatePoolTerrains.h"
#include "track/HighItemsController.h"
#include "track/TerrainInformation.h"
#include "track/TrackServices.h"
#include "track/TrackSweep.h"

namespace {

constexpr float kPopUpSpacing = 0.2f;   // seconds between two avatar pop-ups or downloads
constexpr float kPopUpSeconds = 1.0f;
// The bonus ramp in numbers: starting from 0, the 14th step gives 10.5, the first value not below
// the limit, so the ramp takes 13 intervals, or 3.25 seconds, after its first step.
constexpr float kBackSpeedStep = 0.75f, kBackSpeedLimit = 10.0f, kBackSpeedInterval = 0.25f;

void SetShown(engine::Handle h, bool on) {
    if (engine::SceneObject* o = Modules::Resolve(h)) o->setActive(on);
}

// Asks for activeInHierarchy, so a panel that is on but sits under a hidden parent counts as not
// shown.
bool IsShown(engine::Handle h) {
    engine::SceneObject* o = Modules::Resolve(h);
    return o && o->activeInHierarchy();
}

float ZOf(const TerrainInformation* t) { return t->transform().position().z; }

template <class C>
C* ComponentOfChild(engine::SceneObject* parent, std::string_view child) {
    engine::SceneObject* c = parent ? parent->findChild(child) : nullptr;
    return c ? c->getComponent<C>() : nullptr;
}

}  // namespace

// UpdateSpeedMap and UpdateSpeedBack are also named as strings in the invoke and cancelInvoke
// calls below, so a rename has to change both places.
void TerrainController::RegisterOperations(engine::Operations<TerrainController>& ops) {
    ops.add("ResetTerrain", &TerrainController::ResetTerrain);
    ops.add("SetNewScene", &TerrainController::SetNewScene);
    ops.add("SetBonusScene", &TerrainController::SetBonusScene);
    ops.add("AddNewTerrain", &TerrainController::AddNewTerrain);
    ops.add("GetListCodeTerrainNow", &TerrainController::GetListCodeTerrainNow);
    ops.add("UpdateSpeedMap", &TerrainController::UpdateSpeedMap);
    ops.add("UpdateSpeedBack", &TerrainController::UpdateSpeedBack);
    ops.add("LoadImage", &TerrainController::LoadImage);
}

void TerrainController::onAttach() {
    listShowTerrain.reserve(16);
    enableLateUpdate();
    sweep_ = std::make_shared<TrackSweep>(*this);
    engine::ServiceSlot<TrackPositionSource>::install(this);
    engine::ServiceSlot<ObstacleSweep>::install(sweep_.get());
}

// Each slot is cleared only if it still holds this instance's object, so a service installed later
// by another instance stays in place.
void TerrainController::onDetach() {
    if (&engine::ServiceSlot<TrackPositionSource>::get() == this) engine::ServiceSlot<TrackPositionSource>::install(nullptr);
    if (&engine::ServiceSlot<ObstacleSweep>::get() == sweep_.get()) engine::ServiceSlot<ObstacleSweep>::install(nullptr);
}

// Keeps the configured counts before a bonus road raises them; RestoreShowCounts goes back to
// these values.
void TerrainController::onStart() {
    originMaxShowFront = maxShowTerrainFront;
    originMaxShowBack = maxShowTerrainBack;
    if (engine::SceneObject* pool = Modules::Resolve(Modules::poolTerrains))
        if (auto* p = pool->getComponent<CreatePoolTerrains>()) poolTerrains = p;
    if (engine::SceneObject* others = Modules::Resolve(Modules::poolOthers))
        if (auto* sky = others->getComponent<HighItemsController>()) sky->terrain = this;
}

// Gives null for a missing pool and for a scene index below zero or past the end, so callers can
// pass a saved or configured index unchecked.
const std::vector<engine::SceneObject*>* TerrainController::PoolOf(int scene) const {
    if (!poolTerrains || scene < 0 || scene >= static_cast<int>(poolTerrains->listUseTerrain.size())) return nullptr;
    return &poolTerrains->listUseTerrain[static_cast<size_t>(scene)].listTerrain;
}

engine::SceneObject* TerrainController::LastShownTerrain() const {
    return listShowTerrain.empty() ? nullptr : &listShowTerrain.back()->object();
}

// ---- laying the chain ---------------------------------------------------------

void TerrainController::AddNewTerrain(bool handleSafe) {
    const std::vector<engine::SceneObject*>* pool = PoolOf(indexScenesNow);
    if (!pool || pool->empty()) {
        engine::logError("terrain scene {} has no pooled segments; check content/track/scenes.json", indexScenesNow);
        return;
    }
    int n = static_cast<int>(pool->size());
    // The cursor falls below zero only while laying backwards, after code 0 has been used. That is
    // the turning point of the bonus road.
    if (runCodeTerrain < 0) return FlipToForward(handleSafe);
    if (runCodeTerrain >= n) {
        // From here on nothing is added while MoveChain keeps removing, so the chain can run
        // empty; lateUpdate checks for that.
        if (Modules::useBonus) return;  // a bonus road ends after its last code
        runCodeTerrain = 0;
    }
    // The tutorial loops over the first codes only: with maxShowTerrainFront 4 it lays 0, 1, 2, 3
    // and then 0 again.
    if (content_decision::IsTutorialRun() && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;
    int i = runCodeTerrain;
    engine::SceneObject* entry = (*pool)[static_cast<size_t>(i)];
    // Moved on before the null check, so a code without an instance is skipped once instead of
    // stopping the track at the same place on each call.
    runCodeTerrain += runFront >= 1 ? 1 : -1;
    if (!entry) return;  // a code without template, reported when the pool was built
    TerrainInformation* segment = entry->getComponent<TerrainInformation>();
    if (runFront >= 1) segment = ChooseAlternative(*pool, i, segment);

    // The first segment is centred on the saved point; later ones touch their neighbour end to
    // end. After a segment at 0 of length 60, one of length 40 goes to 0 + 30 + 20 = 50, or to -50
    // when laying backwards.
    float z = pointCodeTerrain;
    if (!listShowTerrain.empty()) {
        const TerrainInformation* last = listShowTerrain.back();
        float f = static_cast<float>(runFront);
        z = ZOf(last) + f * 0.5f * last->lengthTerrain + f * 0.5f * segment->lengthTerrain;
    }
    segment->transform().setPosition({0, 0, z});
    segment->object().setActive(true);
    segment->Restart(handleSafe);
    listShowTerrain.push_back(segment);
}

// May swap the cursor's segment for a hidden one whose code is in the candidate's listTerrainRan.
// Without a saved list a percentage draw decides; with one, its next code decides, so a saved
// track comes back with the same variants. The candidate itself is the answer whenever no swap is
// possible.
TerrainInformation* TerrainController::ChooseAlternative(const std::vector<engine::SceneObject*>& pool, int i,
                                                         TerrainInformation* candidate) {
    const std::vector<std::string>& R = candidate->listTerrainRan;
    int k = -1;
    if (listCodeTerrain.empty()) {
        int r = content_decision::DrawPercent();
        if (r < candidate->percentRan && !R.empty()) k = engine::Random::global().range(0, static_cast<int>(R.size()));
    } else {
        size_t cut = listCodeTerrain.find(';');
        std::string_view first = std::string_view(listCodeTerrain).substr(0, cut);
        if (!R.empty()) {
            auto it = std::find(R.begin(), R.end(), first);
            if (it != R.end()) k = static_cast<int>(it - R.begin());
        }
        // One code is used up per segment laid, even when it matched nothing, or the rest of the
        // list would slip out of step. From "A;B" this takes A and leaves B.
        listCodeTerrain.erase(0, cut == std::string::npos ? std::string::npos : cut + 1);
    }
    if (k < 0) return candidate;
    // An active segment may already be in the chain, and one instance cannot stand in two places,
    // so only hidden ones qualify.
    auto hiddenWithCode = [&](size_t j) -> TerrainInformation* {
        engine::SceneObject* o = pool[j];
        if (!o || o->activeSelf()) return nullptr;
        auto* info = o->getComponent<TerrainInformation>();
        return info && info->codeTerrain == R[static_cast<size_t>(k)] ? info : nullptr;
    };
    for (size_t j = 0; j < static_cast<size_t>(i); ++j)
        if (TerrainInformation* t = hiddenWithCode(j)) return t;
    // Skips the candidate and those the cursor will lay next. With i = 5 and a front count of 4,
    // indexes 0 to 4 are searched, then 9 onwards.
    for (size_t j = static_cast<size_t>(i + maxShowTerrainFront); j < pool.size(); ++j)
        if (TerrainInformation* t = hiddenWithCode(j)) return t;
    return candidate;
}

// Turns the bonus road round. The chain then holds the lowest codes in falling order, so reversing
// it puts the rearmost first again and its size is the next code to lay: 3, 2, 1, 0 becomes 0, 1,
// 2, 3, and the cursor goes to 4. The speed from before the bonus comes back.
void TerrainController::FlipToForward(bool handleSafe) {
    runCodeTerrain = static_cast<int>(listShowTerrain.size());
    std::reverse(listShowTerrain.begin(), listShowTerrain.end());
    cancelInvoke("UpdateSpeedBack");
    Modules::speedGame = oldSpeedGame;
    Modules::startBonusRoad = true;
    runFront = 1;
    AddNewTerrain(handleSafe);
    engine::ServiceSlot<TrackFeedback>::get().ShowMessageBonusRoad(2);
}

// Segments are only switched off, not destroyed; the pool keeps them for later use.
void TerrainController::HideChain() {
    for (TerrainInformation* t : listShowTerrain) t->object().setActive(false);
    listShowTerrain.clear();
}

void TerrainController::RestoreShowCounts() {
    maxShowTerrainFront = originMaxShowFront;
    maxShowTerrainBack = originMaxShowBack;
}

// ---- scenes -------------------------------------------------------------------

void TerrainController::ResetTerrain() {
    // UpdateSpeedMap schedules itself again, so without this a restart would leave two ramps
    // running side by side.
    cancelInvoke("UpdateSpeedMap");
    cancelInvoke("UpdateSpeedBack");
    oldIndexScenesNow = -1;
    SetShown(Modules::panelFakeCity, true);
    RestoreShowCounts();
    indexScenesNow = Modules::indexTypeTerrain;
    if (!PoolOf(indexScenesNow)) {
        engine::logWarn("saved terrain scene {} does not exist; starting at scene 0", indexScenesNow);
        indexScenesNow = 0;
    }
    // The saved cursor, position and code list must be in place before laying starts: the first
    // segment takes the position, and ChooseAlternative uses up the list.
    runCodeTerrain = Modules::indexRunTerrain;
    pointCodeTerrain = Modules::pointRunTerrain;
    listCodeTerrain = Modules::listCodeTerrain;
    runFront = 1;
    HideChain();
    // Only the first segment, the one at the saved point, is restarted with handleSafe false.
    for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(i > 0);
    invoke("UpdateSpeedMap", timeChangeSpeed);
}

void TerrainController::SetNewScene(int indexScene) {
    SetShown(Modules::panelFakeCity, true);
    RestoreShowCounts();
    runFront = 1;
    HideChain();
    int current = indexScenesNow;
    int scene = indexScene;
    // A scene remembered by SetBonusScene outranks the argument, which brings the hero back to
    // where the bonus began. It is used once, then cleared to -1.
    if (oldIndexScenesNow != -1) {
        scene = oldIndexScenesNow;
        oldIndexScenesNow = -1;
    }
    // A negative index asks for a random normal scene. With scenes 0, 1, 2 and 1 current, it draws
    // until 0 or 2 comes up; with 1 as the only scene, a single draw ends the loop.
    if (scene < 0 && !listIndexScenesNormal.empty()) {
        // Redraw until another scene comes up, unless there is no other to come up.
        bool another = std::any_of(listIndexScenesNormal.begin(), listIndexScenesNormal.end(),
                                   [&](int s) { return s != current; });
        auto& random = engine::Random::global();
        do {
            scene = listIndexScenesNormal[static_cast<size_t>(random.range(0, static_cast<int>(listIndexScenesNormal.size())))];
        } while (another && scene == current);
    }
    // Still negative only if no normal scene is configured; scene 0 is then used.
    indexScenesNow = std::max(scene, 0);
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(true);
}

void TerrainController::SetBonusScene() {
    // Checked before anything is changed, so the current run carries on untouched.
    if (listIndexScenesBonus.empty()) {
        engine::logError("no bonus scene is configured; the bonus road is skipped");
        return;
    }
    SetShown(Modules::panelFakeCity, false);
    maxShowTerrainFront = originMaxShowFront + 1;
    maxShowTerrainBack = originMaxShowBack + 1;
    // The track stands still at speed 0 until UpdateSpeedBack starts after timeShowChest.
    // FlipToForward needs the old speed kept here.
    oldSpeedGame = Modules::speedGame;
    Modules::speedGame = 0;
    runFront = -1;
    HideChain();
    oldIndexScenesNow = indexScenesNow;
    auto& random = engine::Random::global();
    indexScenesNow = listIndexScenesBonus[static_cast<size_t>(random.range(0, static_cast<int>(listIndexScenesBonus.size())))];
    pointCodeTerrain = 0;
    const std::vector<engine::SceneObject*>* pool = PoolOf(indexScenesNow);
    // Laying starts at the last code and works down: with ten codes the cursor begins at 9.
    runCodeTerrain = pool ? static_cast<int>(pool->size()) - 1 : 0;
    listCodeTerrain.clear();
    for (int i = 0; i < maxShowTerrainBack; ++i) AddNewTerrain(true);
    invoke("UpdateSpeedBack", Modules::timeShowChest);
}

// ---- speed ramps --------------------------------------------------------------

void TerrainController::UpdateSpeedMap() {
    // Outside play the timer keeps ticking but adds nothing. The cap is tested before the step, so
    // the speed can stand one step above it until the next tick sets it back.
    if (Modules::statusGame == StatusGame::play) {
        if (Modules::speedGame > Modules::maxSpeedGame) {
            Modules::speedGame = Modules::maxSpeedGame;
            return;  // the ramp stops for the rest of the run
        }
        Modules::speedGame += stepSpeedMove;
    }
    invoke("UpdateSpeedMap", timeChangeSpeed);
}

void TerrainController::UpdateSpeedBack() {
    Modules::speedGame += kBackSpeedStep;
    if (Modules::speedGame < kBackSpeedLimit) invoke("UpdateSpeedBack", kBackSpeedInterval);
}

// ---- every frame --------------------------------------------------------------

void TerrainController::lateUpdate(float dt) {
    // Comes before the state check because the recoil runs in the over state, where the rest of
    // the update is skipped.
    RunRecoil();
    if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect) return;
    if (IsShown(Modules::panelBGEffectBonus) && !Modules::runAffterDownBonus) return;
    if (listShowTerrain.empty()) return;
    float d = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * dt;
    MoveChain(d);
    // No distance score in the tutorial or on the backward leg of a bonus road.
    if (content_decision::IsTutorialRun() || runFront < 0) return;
    AddScore(d);
    if (IsShown(Modules::panelHighScoreNow)) UpdateScoreToBeat();
}

// Pushes the chain back after a crash by speedEffect per call. With 0.25 and a distance of 3 from
// a start at 0, the 13th call is the first to get past the limit and set runGameOverEffect.
void TerrainController::RunRecoil() {
    if (Modules::statusGame != StatusGame::over || Modules::runGameOverEffect || listShowTerrain.empty()) return;
    // The start is taken once per recoil; read again on later frames, it would move along with the
    // chain and the limit would never be reached.
    if (!Modules::getPointFirst) {
        Modules::getPointFirst = true;
        pointFirst = ZOf(listShowTerrain.front());
    }
    ShiftChain(speedEffect);
    if (ZOf(listShowTerrain.front()) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

// Move the chain only through here: segments and physics frame need the same dz, or colliders
// would part from what is seen.
void TerrainController::ShiftChain(float dz) {
    for (TerrainInformation* t : listShowTerrain) t->transform().translate({0, 0, dz});
    // The whole track moves as one: physics follows in a moving frame instead of moving every collider.
    if (auto* physics = world().system<engine::PhysicsWorld>()) physics->moveFrame({0, 0, dz});
}

void TerrainController::MoveChain(float d) {
    ShiftChain(-d * static_cast<float>(runFront));
    if (runFront >= 1) {
        TerrainInformation* rear = listShowTerrain.front();
        // Forward, the rear segment goes once its far end is destanShowMore behind the origin:
        // with length 60 and margin 15, at z = -45. Backward, the next is laid once the centre of
        // the newest reaches -15.
        if (ZOf(rear) > -0.5f * rear->lengthTerrain - destanShowMore) return;
    } else if (ZOf(listShowTerrain.back()) < -destanShowMore) {
        return;
    }
    listShowTerrain.front()->object().setActive(false);
    // Removed before laying the next, because FlipToForward takes the chain's size as the next
    // code.
    listShowTerrain.erase(listShowTerrain.begin());
    AddNewTerrain(true);
}

// The text is rewritten only when the rounded score changes, not every frame. It is padded to
// seven digits: 1234 shows as 0001234.
void TerrainController::AddScore(float d) {
    Modules::scorePlayer += d * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
    long rounded = std::lrint(Modules::scorePlayer);
    if (rounded == shownScore_) return;
    shownScore_ = rounded;
    engine::SceneObject* o = Modules::Resolve(Modules::textScorePlay);
    auto* text = o ? o->getComponent<engine::Text>() : nullptr;
    if (!text) return;
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%07ld", rounded);
    text->setText(buffer);
}

// Shows the points still missing: 500 to beat with 470.4 scored gives 30. Once the score is
// reached, the remembered gap is reset so that the next rival's gap is written whatever its value.
void TerrainController::UpdateScoreToBeat() {
    if (Modules::scorePlayer < Modules::totalScoreNow) {
        long gap = std::lrint(Modules::totalScoreNow - Modules::scorePlayer);
        if (gap == shownGap_) return;
        shownGap_ = gap;
        engine::SceneObject* o = Modules::Resolve(Modules::textHighScore);
        if (auto* text = o ? o->getComponent<engine::Text>() : nullptr) {
            char buffer[24];
            std::snprintf(buffer, sizeof buffer, "%ld", gap);
            text->setText(buffer);
        }
        return;
    }
    shownGap_ = -1;
    PassRival();
}

// Needs the high score panel to exist; lateUpdate gets here only while it is shown. The last entry
// of the lists is the rival just passed and the one before it is next. An empty list means no
// rivals are left, so the pop-up carries the high score text and the panel closes.
void TerrainController::PassRival() {
    engine::SceneObject* panel = Modules::Resolve(Modules::panelHighScoreNow);
    auto* avatar = ComponentOfChild<engine::Image>(panel, "Avatar");
    auto* name = ComponentOfChild<engine::Text>(panel, "TextHighScore");
    std::string sprite = avatar ? avatar->sprite : std::string();
    auto& lists = Modules::fbHighScore;
    if (lists.empty()) {
        CreateEffectAvatar(sprite, AllLanguages::Instance().Text("playHighScore", Modules::indexLanguage));
        panel->setActive(false);
        return;
    }
    // Made before the panel is refilled below, so the pop-up still shows the rival just passed.
    CreateEffectAvatar(sprite, name ? name->text() : std::string());
    size_t n = lists.size();
    if (n < 2) {
        panel->setActive(false);
    } else {
        // The placeholder stands in until the next rival's picture has been loaded.
        if (avatar) avatar->sprite = Modules::iconAvatarNull;
        if (n - 2 < Modules::fbAvatarEnemy.size()) LoadImage(Modules::fbAvatarEnemy[n - 2]);
        if (name && n - 2 < Modules::fbNameEnemy.size()) {
            std::string upper = Modules::fbNameEnemy[n - 2];
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            name->setText(std::move(upper));
        }
        Modules::totalScoreNow = lists[n - 2];
    }
    // All three lists shrink together to keep one index pointing at one rival. Of three entries,
    // index 1 was set up above and is now the last.
    lists.pop_back();
    if (!Modules::fbNameEnemy.empty()) Modules::fbNameEnemy.pop_back();
    if (!Modules::fbAvatarEnemy.empty()) Modules::fbAvatarEnemy.pop_back();
}

void TerrainController::CreateEffectAvatar(const std::string& newSprite, const std::string& newName) {
    float now = static_cast<float>(world().time().time());
    // A pop-up less than 0.2 seconds after the previous one is dropped, not queued. A time of 0
    // means none has been made yet, so the first passes.
    if (now - oldTimeEffect < kPopUpSpacing && oldTimeEffect > 0) return;
    oldTimeEffect = now;
    if (!effectAvatar || !containEffectAvatar) return;
    engine::SceneObject& popUp = world().instantiate(*effectAvatar, engine::World::Placement{containEffectAvatar, {}, {}, false});
    popUp.setActive(true);
    if (auto* image = ComponentOfChild<engine::Image>(&popUp, "Avatar")) image->sprite = newSprite;
    if (auto* text = ComponentOfChild<engine::Text>(&popUp, "TextHighScore")) text->setText(newName);
    popUp.destroy(kPopUpSeconds);
}

void TerrainController::LoadImage(const std::string& url) {
    float now = static_cast<float>(world().time().time());
    if (now - oldTimeLoad < kPopUpSpacing && oldTimeLoad > 0) return;
    // Noted before the "Null" test, so a rival without a picture also counts towards the spacing.
    oldTimeLoad = now;
    if (url == "Null") return;
    engine::SceneObject* panel = Modules::Resolve(Modules::panelHighScoreNow);
    if (engine::SceneObject* avatar = panel ? panel->findChild("Avatar") : nullptr)
        engine::ServiceSlot<TrackFeedback>::get().LoadAvatar(url, avatar->handle());
}

// ---- the saved track position ---------------------------------------------------

void TerrainController::GetListCodeTerrainNow() {
    // Joins the codes from the front of the chain as "A;B;C", the form ChooseAlternative takes
    // apart one code at a time.
    listCodeTerrain.clear();
    for (const TerrainInformation* t : listShowTerrain) {
        if (!listCodeTerrain.empty()) listCodeTerrain += ';';
        listCodeTerrain += t->codeTerrain;
    }
}

// Works out where the next menu can start. Outside the normal scenes it returns a default point.
// Otherwise it also rewrites listCodeTerrain, so the member no longer holds what it did before the
// call.
std::optional<TrackPoint> TerrainController::GetPointRunTerrain() {
    const std::vector<engine::SceneObject*>* pool = PoolOf(indexScenesNow);
    bool normal = std::find(listIndexScenesNormal.begin(), listIndexScenesNormal.end(), indexScenesNow) !=
                  listIndexScenesNormal.end();
    if (!normal || !pool) return TrackPoint{};
    float scene = static_cast<float>(indexScenesNow);
    // Steps back from the cursor to the rear segment: cursor 6 with 4 shown gives 2. If the cursor
    // has wrapped, the loop length is added: cursor 2 in a pool of 10 gives -2, then 8.
    int p = runCodeTerrain - maxShowTerrainFront;
    float ground = engine::ServiceSlot<HeroGround>::get().GetGroundNear();
    listCodeTerrain.clear();
    if (p < 0) p += content_decision::IsTutorialRun() ? maxShowTerrainFront : static_cast<int>(pool->size());
    // Copies listCodeTerrain at the moment of the call, so the list must be filled before a point
    // is made that should carry it.
    auto point = [&](float position, float z, float g) {
        return TrackPoint{scene, position, z, g, listCodeTerrain};
    };
    if (listShowTerrain.size() >= 2) {
        const TerrainInformation* rear = listShowTerrain[0];
        const TerrainInformation* second = listShowTerrain[1];
        // The menu cannot stand on the rear segment, so the nearest earlier code that supports it
        // is used, from its start and with no saved variants; -1 if there is none.
        if (!rear->supportMenu) {
            for (int j = std::min(p, static_cast<int>(pool->size())) - 1; j >= 0; --j) {
                engine::SceneObject* o = (*pool)[static_cast<size_t>(j)];
                auto* info = o ? o->getComponent<TerrainInformation>() : nullptr;
                if (info && info->supportMenu) return point(static_cast<float>(j), 0, 0);
            }
            return point(-1, 0, 0);
        }
        // The second segment does not support the menu and its near end is less than
        // destanShowMore ahead, so the point goes back to position 0 of the rear one. With length
        // 60 and margin 15 this holds below z = 45.
        if (!second->supportMenu && ZOf(second) < 0.5f * second->lengthTerrain + destanShowMore) {
            GetListCodeTerrainNow();
            return point(static_cast<float>(p), 0, 0);
        }
    }
    if (listShowTerrain.empty()) return point(static_cast<float>(p), 0, ground);
    GetListCodeTerrainNow();
    return point(static_cast<float>(p), ZOf(listShowTerrain.front()), ground);
}
