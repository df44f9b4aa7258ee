#include "hero/AutoPilot.h"

#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "hero/HeroController.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "ui/PageMainGame.h"

namespace {
constexpr float kBehindReach = 1.5f;   // obstacles still beside the hero block a lane change
constexpr float kLookAhead = 60.0f;    // no decision looks further than this
constexpr float kMenuWait = 0.6f;      // a moment on each screen, as a player takes
constexpr float kSwipeFraction = 0.3f; // of the screen height: well past every threshold
const char* const kResultRoots[] = {"ContainAchievement", "ContainHighScore", "ContainOpenBox"};
}  // namespace

void AutoPilot::onAttach() {
    ahead_.reserve(64);
    colliders_.reserve(64);
    enableUpdate();
}

void AutoPilot::update(float dt) {
    cooldown_ = std::max(0.0f, cooldown_ - dt);
    if (pending_ != Move::None) {
        StepSwipe();
        return;
    }
    if (Modules::statusGame == StatusGame::play) {
        idle_ = 0;
        PlayRun();
        return;
    }
    idle_ += dt;
    if (idle_ >= kMenuWait) StartNextRun();
}

void AutoPilot::StartNextRun() {
    PageMainGame* page = PageMainGame::Find();
    if (!page) return;
    idle_ = 0;
    if (Modules::statusGame == StatusGame::menu && page->containUIMenu && page->containUIMenu->activeInHierarchy()) {
        engine::Vec2 centre = world().input().screenSize() * 0.5f;
        world().input().pushPointerDown(centre);
        world().input().pushPointerUp(centre);
        return;
    }
    // The welcome bonus after the first run: taken, as everybody does.
    if (engine::SceneObject* bonus = Modules::Resolve(Modules::bonusFirstBox); bonus && bonus->activeInHierarchy()) {
        bonus->sendMessage("ButtonCloseBox");
        return;
    }
    // After a run: the page that follows it starts the next one.
    for (const char* name : kResultRoots)
        if (engine::SceneObject* root = world().find(name))
            if (engine::SceneObject* camera = root->findChild("MainCamera")) camera->sendMessage("ButtonPlayClick");
}

void AutoPilot::CollectObstacles() {
    ahead_.clear();
    PageMainGame* page = PageMainGame::Find();
    auto* terrain = page ? page->object().getComponent<TerrainController>() : nullptr;
    if (!terrain) return;
    for (TerrainInformation* segment : terrain->listShowTerrain) {
        colliders_.clear();
        segment->object().getComponentsInChildren<engine::Collider>(colliders_);
        for (engine::Collider* c : colliders_) {
            if (c->isTrigger() || !c->isActiveAndEnabled() || !c->object().getComponent<BarrierInformation>()) continue;
            engine::Bounds b = c->bounds();
            if (b.max().z < -kBehindReach || b.min().z > kLookAhead) continue;
            const auto& barrier = *c->object().getComponent<BarrierInformation>();
            ahead_.push_back({b.min().z, b.max().z, b.min().x, b.max().x, b.min().y, b.max().y, OwnSpeed(barrier)});
        }
    }
}

// A train runs towards the hero once its front is within the range that starts it.
float AutoPilot::OwnSpeed(const BarrierInformation& barrier) const {
    auto* train = barrier.parentBarrier ? barrier.parentBarrier->getComponent<BarrierController>() : nullptr;
    if (!train || train->speedMove >= 0) return 0;
    float front = train->transform().position().z - 0.5f * train->lengthBarrier;
    if (front > Modules::rangeRunObj) return 0;
    return -train->speedMove * Modules::speedGame / world().time().fixedDeltaTime();
}

void AutoPilot::PlayRun() {
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    PageMainGame* page = PageMainGame::Find();
    auto* terrain = page ? page->object().getComponent<TerrainController>() : nullptr;
    auto* controller = hero ? hero->getComponent<HeroController>() : nullptr;
    // Mid lane change the hero's lane is still the old one and a swipe would only be queued.
    if (!controller || !terrain || cooldown_ > 0) return;
    CollectObstacles();
    int lane = std::clamp(controller->numberLaneNew, -1, 1);
    float speed = terrain->numEditSpeed * Modules::speedGame * std::max(Modules::speedAddMoreUse, 0.1f);
    Inject(Decide(lane, speed, ahead_));
}

const AutoPilot::Obstacle* AutoPilot::FirstIn(int lane, const std::vector<Obstacle>& ahead, float fromZ) const {
    const float x = lane * laneSpacing;
    const Obstacle* first = nullptr;
    for (const Obstacle& o : ahead) {
        if (o.farZ < fromZ || o.maxX < x - heroHalfWidth || o.minX > x + heroHalfWidth || o.top < 0.3f) continue;
        if (!first || o.nearZ < first->nearZ) first = &o;
    }
    return first;
}

float AutoPilot::NearestIn(int lane, const std::vector<Obstacle>& ahead, float fromZ) const {
    const Obstacle* o = FirstIn(lane, ahead, fromZ);
    return o ? o->nearZ : kLookAhead * 2;
}

AutoPilot::Move AutoPilot::Decide(int lane, float speed, const std::vector<Obstacle>& moving) const {
    // Distances are judged at the track speed: a train closing faster stands as far as it will be at that speed.
    closing_.assign(moving.begin(), moving.end());
    for (Obstacle& o : closing_) {
        float scale = speed / (speed + o.ownSpeed);
        o.nearZ *= scale;
        o.farZ *= scale;
    }
    const std::vector<Obstacle>& ahead = closing_;
    const Obstacle* threat = FirstIn(lane, ahead, 0.0f);
    if (!threat || threat->nearZ > speed * planTime) return Move::None;
    // The freest lane the hero can reach: a neighbour, or the far lane when the middle stays clear long enough to cross.
    float room[3];
    for (int l = -1; l <= 1; ++l) room[l + 1] = NearestIn(l, ahead, -kBehindReach);
    int best = lane;
    for (int l = -1; l <= 1; ++l) {
        if (l == lane) continue;
        bool reachable = std::abs(l - lane) == 1 || room[1] > speed * crossTime;
        if (reachable && room[l + 1] > room[best + 1] + 2) best = l;
    }
    Move toBest = best < lane ? Move::Left : (best > lane ? Move::Right : Move::None);
    // A freer lane beats a jump: it also passes what cannot be jumped. Plan it early.
    if (toBest != Move::None && room[best + 1] > threat->nearZ + speed * 0.3f) return toBest;
    if (threat->nearZ > speed * reactionTime) return Move::None;
    // Under a bar rather than into it: a bar low enough to jump is also high enough to hit mid-jump.
    if (threat->bottom >= rollableBottom) return Move::Down;
    if (threat->top <= jumpableHeight) return Move::Up;
    return toBest;
}

void AutoPilot::Inject(Move move) {
    if (move == Move::None) return;
    pending_ = move;
    swipeFrame_ = 0;
    StepSwipe();
}

// A swipe over three frames, as the touch surface sees one: press, move, release.
void AutoPilot::StepSwipe() {
    engine::Input& input = world().input();
    engine::Vec2 centre = input.screenSize() * 0.5f;
    float d = input.screenSize().y * kSwipeFraction;
    engine::Vec2 to = centre;
    switch (pending_) {
        case Move::Left: to.x -= d; break;
        case Move::Right: to.x += d; break;
        case Move::Up: to.y += d; break;
        case Move::Down: to.y -= d; break;
        case Move::None: break;
    }
    if (swipeFrame_ == 0) input.pushPointerDown(centre);
    else if (swipeFrame_ == 1) input.pushPointerMove(to);
    else {
        input.pushPointerUp(to);
        cooldown_ = pending_ == Move::Left || pending_ == Move::Right ? 0.12f : 0.3f;
        pending_ = Move::None;
    }
    ++swipeFrame_;
}
