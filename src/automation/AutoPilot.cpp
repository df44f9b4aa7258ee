#include "automation/AutoPilot.h"

#include <algorithm>
#include <cmath>

#include "core/Modules.h"
#include "hero/HeroController.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/UiLayout.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/ItemInformation.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"
#include "ui/ButtonItemBuy.h"
#include "ui/MessageBonusFirst.h"
#include "ui/PageMainGame.h"

namespace {
constexpr float kBehindReach = 1.5f;   // obstacles still beside the hero block a lane change
constexpr float kLookAhead = 60.0f;    // no decision looks further than this
constexpr float kPickupReach = 2.0f;   // a pickup nearer than this is taken or missed already
constexpr float kPastPickup = 4.0f;    // a lane changed into for a pickup stays clear this far beyond it
constexpr float kMenuWait = 0.6f;      // a moment on each screen, as a player takes
constexpr float kSwipeFraction = 0.3f; // of the screen height: well past every threshold
constexpr float kSwipeSpread = 0.08f;  // of the screen height between the two places swipes start from
constexpr float kFlightHeight = 7.0f;  // above every roof: a flight steers itself
constexpr float kHeadRoom = 0.4f;      // over the hero's head: a tunnel's ceiling is higher
constexpr float kGuideReadTime = 0.5f; // a tutorial prompt is read before its gesture is made
constexpr float kLaneCooldown = 0.12f, kJumpCooldown = 0.1f, kTapCooldown = 0.3f;
constexpr float kClearance = 0.3f;          // feet above an obstacle's top that pass over it
constexpr float kRoofLength = 10.0f;        // longer than any bar or hurdle: a roof to land on
constexpr float kFallAcceleration = 40.0f;  // the hero's gravity
constexpr float kSwipeLatency = 0.1f;       // seconds from the decision to the hero's first move, with a margin
constexpr float kJumpRiseSpeed = 15.0f;     // units per second a jump lifts the feet at its start, at the least
constexpr float kLandingTime = 0.1f;        // seconds a landing delays a jump
constexpr float kDropSpeed = 37.5f;         // units per second a roll in the air drops the hero (its fall limit)
constexpr float kAirLaneClear = 1.0f;       // seconds a lane must be clear to change into it in the air
constexpr float kAirRollLead = 0.3f;        // seconds before a bar at which a roll from the air starts
constexpr float kRollRenewLead = 0.15f;     // ... and at which a roll under way is started again
constexpr float kDropWindow = 0.15f;        // seconds past the last moment for a drop in which it is still made
constexpr float kJumpEndKick = 14.0f;       // units per second down at the end of a jump, per unit of game speed
const char* const kResultRoots[] = {"ContainAchievement", "ContainHighScore", "ContainOpenBox"};
}  // namespace

void AutoPilot::onAttach() {
    ahead_.reserve(64);
    closing_.reserve(64);
    colliders_.reserve(64);
    barriers_.reserve(128);
    enableUpdate();
}

void AutoPilot::update(float dt) {
    Keep(dt);
    cooldown_ = std::max(0.0f, cooldown_ - dt);
    if (gestureFrame_ < gestureLength_) {
        StepGesture();
        return;
    }
    if (Modules::statusGame == StatusGame::play) {
        idle_ = 0;
        PlayRun(dt);
        return;
    }
    idle_ += dt;
    if (idle_ >= kMenuWait) StartNextRun();
}

void AutoPilot::Keep(float dt) {
    StatusGame status = Modules::statusGame;
    if (status == StatusGame::start && lastStatus_ != StatusGame::start) {
        ++record_.runs;
        record_.runSeconds = record_.topSpeedSeconds = 0;
    }
    if (status == StatusGame::over && lastStatus_ == StatusGame::play) {
        ++record_.crashes;
        LogCrash();
    }
    if (Modules::useBonus && !lastUseBonus_) ++record_.bonusRoads;
    lastUseBonus_ = Modules::useBonus;
    if (lastStatus_ == StatusGame::play && status == StatusGame::flyScene) ++record_.balloons;
    lastStatus_ = status;
    bool running = status == StatusGame::play || status == StatusGame::flyScene || status == StatusGame::bonusEffect;
    if (!running) return;
    record_.runSeconds += dt;
    record_.longestRun = std::max(record_.longestRun, record_.runSeconds);
    // A bonus road's lift races the track far beyond the run's own speed for a moment.
    if (status == StatusGame::play && Modules::speedGame >= Modules::maxSpeedGame) record_.topSpeedSeconds += dt;
}

// What the hero ran into, for whoever reads a soak test's log.
void AutoPilot::LogCrash() const {
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    auto* controller = hero ? hero->getComponent<HeroController>() : nullptr;
    if (!controller) return;
    engine::Vec3 p = hero->transform().position();
    engine::logDebug("autopilot crashed after {:.1f} s at speed {:.3f}: hero x {:.2f} y {:.2f} lane {} -> {}",
                     record_.runSeconds, Modules::speedGame, p.x, p.y, controller->numberLaneOld,
                     controller->numberLaneNew);
    for (const Obstacle& o : ahead_)
        if (o.nearZ < 12)
            engine::logDebug("  obstacle z {:.1f}..{:.1f} x {:.1f}..{:.1f} y {:.1f}..{:.1f} own {:.1f}{}", o.nearZ, o.farZ,
                             o.minX, o.maxX, o.bottom, o.top, o.ownSpeed, o.ramp ? " ramp" : "");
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
        if (auto* box = bonus->getComponent<MessageBonusFirst>()) box->ButtonCloseBox();
        return;
    }
    // After a run: the page that follows it starts the next one.
    // The new-record page has no play button: a tap continues to the page after it;
    // the mystery-box page opens a box with a tap and goes on after the last one.
    for (const char* name : kResultRoots)
        if (engine::SceneObject* root = world().find(name); root && root->activeInHierarchy())
            if (engine::SceneObject* camera = root->findChild("MainCamera")) {
                for (const char* next : {"TapToContinue", "TapScene", "ButtonPlayClick"})
                    if (camera->receives(next)) camera->sendMessage(next);
                return;
            }
}

void AutoPilot::CollectObstacles() {
    ahead_.clear();
    PageMainGame* page = PageMainGame::Find();
    auto* terrain = page ? page->object().getComponent<TerrainController>() : nullptr;
    if (!terrain) return;
    for (TerrainInformation* segment : terrain->listShowTerrain)
        for (const BarrierPart& part : BarriersOf(*segment)) {
            engine::Collider* c = part.collider;
            if (c->isTrigger() || !c->isActiveAndEnabled()) continue;
            engine::Bounds b = c->bounds();
            if (b.max().z < -kBehindReach || b.min().z > kLookAhead) continue;
            const BarrierInformation& barrier = *part.barrier;
            ahead_.push_back({b.min().z, b.max().z, b.min().x, b.max().x, b.min().y, b.max().y, OwnSpeed(barrier),
                              barrier.typeBarrier == TypeBarrier::neverFall});
        }
}

const std::vector<AutoPilot::BarrierPart>& AutoPilot::BarriersOf(const TerrainInformation& segment) {
    for (const SegmentBarriers& known : barriers_)
        if (known.segment == &segment) return known.parts;
    SegmentBarriers& added = barriers_.emplace_back(SegmentBarriers{&segment, {}});
    colliders_.clear();
    segment.object().getComponentsInChildren<engine::Collider>(colliders_, true);
    for (engine::Collider* c : colliders_)
        if (auto* barrier = c->object().getComponent<BarrierInformation>()) added.parts.push_back({c, barrier});
    return added.parts;
}

namespace {

// What a player detours for: bonus roads and balloons, and the goals' pickups while they still count
// (a letter only where it is the next one of the word).
bool WorthADetour(const ItemInformation& item) {
    switch (item.typeItem) {
        case TypeItems::roadBonus:
        case TypeItems::balloon: return true;
        case TypeItems::missions: return !Modules::dataMissionsUse.empty();
        case TypeItems::challenge:
            return !Modules::dataChallengeUse.empty() && item.indexText == static_cast<int>(Modules::listTextColect.size());
        default: return false;
    }
}

}  // namespace

void AutoPilot::WantedPickup(Situation& now) const {
    now.pickupLane = -2;
    PageMainGame* page = PageMainGame::Find();
    auto* terrain = page ? page->object().getComponent<TerrainController>() : nullptr;
    if (!terrain) return;
    float nearest = kLookAhead;
    for (TerrainInformation* segment : terrain->listShowTerrain)
        for (engine::SceneObject* o : segment->listDisplays) {
            auto* item = o->getComponent<ItemInformation>();
            if (!item || !WorthADetour(*item)) continue;
            engine::Vec3 at = o->transform().position();
            if (!o->activeInHierarchy() || at.z < kPickupReach || at.z > nearest) continue;
            nearest = at.z;
            now.pickupZ = at.z;
            now.pickupLane = std::clamp(static_cast<int>(std::lround(at.x / laneSpacing)), -1, 1);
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

void AutoPilot::PlayRun(float dt) {
    engine::SceneObject* hero = Modules::Resolve(Modules::mainCharacter);
    PageMainGame* page = PageMainGame::Find();
    auto* terrain = page ? page->object().getComponent<TerrainController>() : nullptr;
    auto* controller = hero ? hero->getComponent<HeroController>() : nullptr;
    if (!controller || !terrain) return;
    CollectObstacles();
    int guideStep = GuideStepWanted(dt);
    const float y = hero->transform().position().y;
    // Mid lane change the hero's lane is still the old one and a swipe would only be queued.
    if (cooldown_ > 0) return;
    // High up on a jetpack, a trampoline jump or a hoverbike nothing on the track is in the way.
    if ((Modules::useRocket || Modules::useJumper || Modules::useCable) && y > kFlightHeight) return;
    Situation now;
    now.lane = std::clamp(controller->numberLaneNew, -1, 1);
    now.speed = terrain->numEditSpeed * Modules::speedGame * std::max(Modules::speedAddMoreUse, 0.1f);
    now.heroY = y;
    now.jumping = !controller->doneJumpHero;
    // A jump's rise and hover are moved by script and end in a kick down (counted from now, to be safe);
    // after it the body falls.
    auto* body = hero->getComponent<engine::RigidBody>();
    now.heroRise = now.jumping ? -kJumpEndKick * Modules::speedGame : (body ? body->velocity().y : 0.0f);
    now.rolling = controller->isDown;
    now.guideStep = guideStep;
    WantedPickup(now);
    Inject(Decide(now, ahead_));
}

// The tutorial step whose gesture is due, once its prompt has been shown long enough to read.
int AutoPilot::GuideStepWanted(float dt) {
    if (Modules::gameGuide != "YES") return -1;
    if (Modules::stepGuide != guideStep_) {
        guideStep_ = Modules::stepGuide;
        guideRead_ = kGuideReadTime;
    }
    guideRead_ = std::max(0.0f, guideRead_ - dt);
    return guideRead_ > 0 ? -1 : guideStep_;
}

bool AutoPilot::InLane(const Obstacle& o, int lane) const {
    const float x = lane * laneSpacing;
    return o.maxX >= x - heroHalfWidth && o.minX <= x + heroHalfWidth;
}

// Low enough to jump or high enough to roll under: passed in its lane with the right move.
bool AutoPilot::Soft(const Obstacle& o) const { return o.top <= jumpableHeight || o.bottom >= rollableBottom; }

const AutoPilot::Obstacle* AutoPilot::FirstIn(int lane, float fromZ, bool hardOnly) const {
    const Obstacle* first = nullptr;
    for (const Obstacle& o : closing_) {
        if (o.ridden || o.farZ < fromZ || o.top < 0.3f || o.bottom >= overheadFrom_ || !InLane(o, lane) || PassedOver(o))
            continue;
        if (hardOnly && Soft(o)) continue;
        if (!first || o.nearZ < first->nearZ) first = &o;
    }
    return first;
}

// Below the hero in the air and gone before it has come down that far.
bool AutoPilot::PassedOver(const Obstacle& o) const {
    float above = now_.heroY - o.top;
    if (above <= kClearance) return false;
    float v = now_.heroRise;
    float down = (v + std::sqrt(v * v + 2 * kFallAcceleration * above)) / kFallAcceleration;
    return o.farZ < now_.speed * down;
}

// Standing on a train or a ramp: on the ground as far as jumps go.
bool AutoPilot::OnRoof(int lane) const {
    for (const Obstacle& o : closing_)
        if (o.ridden && InLane(o, lane) && o.nearZ < 1 && o.farZ > -1 && o.top <= now_.heroY + 0.6f && o.top >= now_.heroY - 1)
            return true;
    return false;
}

float AutoPilot::NearestIn(int lane, float fromZ, bool hardOnly) const {
    const Obstacle* o = FirstIn(lane, fromZ, hardOnly);
    return o ? o->nearZ : kLookAhead * 2;
}

// Ramps, the roofs they lead onto and the roofs joined to those carry the hero over the track
// (what lies lower beyond the last roof is met on the ground again).
void AutoPilot::MarkRidden(float heroY) const {
    constexpr float kRoofGap = 3.0f, kRoofStep = 0.6f;
    auto sameLane = [this](const Obstacle& a, const Obstacle& b) {
        return std::fabs((a.minX + a.maxX) - (b.minX + b.maxX)) * 0.5f < laneSpacing * 0.5f;
    };
    for (Obstacle& o : closing_) o.ridden = o.ramp || (heroY > 1 && o.top <= heroY + kRoofStep && o.nearZ < 1);
    for (bool grew = true; grew;) {
        grew = false;
        for (Obstacle& o : closing_) {
            if (o.ridden) continue;
            for (const Obstacle& r : closing_)
                if (r.ridden && sameLane(o, r) && o.nearZ >= r.nearZ && o.nearZ <= r.farZ + kRoofGap &&
                    std::fabs(o.top - r.top) <= kRoofStep) {
                    o.ridden = grew = true;
                    break;
                }
        }
    }
}

// The hero climbs a ramp behind its slope: near the top it jumps onto the roof rather than into the front.
bool AutoPilot::RoofTooHigh(int lane, float speed, float heroY) const {
    const float x = lane * laneSpacing;
    for (const Obstacle& o : closing_)
        if (o.ridden && !o.ramp && o.minX < x && o.maxX > x && o.nearZ > 0 && o.nearZ < speed * reactionTime * 0.5f &&
            heroY < o.top - 0.3f)
            return true;
    return false;
}

AutoPilot::Move AutoPilot::Decide(const Situation& now, const std::vector<Obstacle>& moving) const {
    now_ = now;
    const int lane = now.lane;
    const float speed = now.speed, heroY = now.heroY;
    // Distances are judged at the track speed: a train closing faster stands as far as it will be at that speed.
    closing_.assign(moving.begin(), moving.end());
    for (Obstacle& o : closing_) {
        float scale = speed / (speed + o.ownSpeed);
        o.nearZ *= scale;
        o.farZ *= scale;
    }
    // A tunnel's ceiling or a bridge passes over the hero, even at the top of a jump.
    overheadFrom_ = std::max(heroY, 0.0f) + heroHeight + kHeadRoom;
    MarkRidden(heroY);
    if (RoofTooHigh(lane, speed, heroY)) return Move::Up;
    const Obstacle* threat = FirstIn(lane, 0.0f);
    if (!threat || threat->nearZ > speed * planTime) {
        if (now.guideStep >= 0) return GuideMove(now.guideStep, lane, speed);
        return TowardPickup(now.pickupLane, now.pickupZ, lane, speed);
    }
    const bool hard = !Soft(*threat);
    // The freest lane the hero can reach: a neighbour, or the far lane when the middle stays clear long enough
    // to cross. What stops the hero for good counts first, then what takes a jump or a roll.
    float room[3], hardRoom[3];
    for (int l = -1; l <= 1; ++l) {
        room[l + 1] = NearestIn(l, -kBehindReach);
        hardRoom[l + 1] = NearestIn(l, -kBehindReach, true);
    }
    int best = lane;
    for (int l = -1; l <= 1; ++l) {
        if (l == lane || (std::abs(l - lane) == 2 && room[1] <= speed * crossTime)) continue;
        bool freer = hardRoom[l + 1] > hardRoom[best + 1] + 2 ||
                     (hardRoom[l + 1] >= hardRoom[best + 1] - 2 && room[l + 1] > room[best + 1] + 2);
        if (freer) best = l;
    }
    Move toBest = best < lane ? Move::Left : (best > lane ? Move::Right : Move::None);
    // A change of lanes takes time: the old lane's obstacle must not catch the hero on its way out, nor one in
    // the new lane on its way in (what is jumped over does not count while the hero is above it).
    bool outInTime = threat->nearZ > speed * leaveTime || heroY > threat->top;
    // Up in the air the hero cannot jump again before it lands: the new lane must stay clear until then.
    const bool airborne = heroY > kClearance && !OnRoof(lane);
    bool inInTime = room[best + 1] > speed * (airborne ? kAirLaneClear : enterTime);
    float bestRoom = hard ? hardRoom[best + 1] : room[best + 1];
    // A pickup before a jump or a roll in its own lane is worth keeping the lane for.
    const bool pickupFirst = !hard && now.pickupLane == lane && now.pickupZ < threat->nearZ;
    // A freer lane beats a jump: it also passes what cannot be jumped. Plan it early.
    if (toBest != Move::None && outInTime && inInTime && !pickupFirst && bestRoom > threat->nearZ + speed * 0.3f)
        return toBest;
    // The jump under way comes down onto a low obstacle, and a swipe up now would be lost: with time to drop and
    // jump again from the ground, the hero drops (as soon as it can: a high jump needs its drop started early);
    // without, the jump is left to run.
    if (airborne && now.jumping && threat->top <= jumpableHeight && threat->bottom < rollableBottom) {
        float dropLead = heroY / kDropSpeed + JumpLead(*threat);
        bool inTime = threat->nearZ >= speed * dropLead;
        bool near = threat->nearZ <= speed * std::max(reactionTime, dropLead + kDropWindow);
        return inTime && near ? Move::Down : Move::None;
    }
    if (threat->nearZ > speed * reactionTime) return Move::None;
    // Under a bar rather than into it: a bar low enough to jump is also high enough to hit mid-jump.
    // From the air a roll drops the hero first and may be over before the bar: it waits until the bar is near
    // (and never drops the hero onto a tunnel's roof below it). A roll under way that may end before the bar is renewed.
    if (threat->bottom >= rollableBottom) {
        if (threat->top <= heroY && threat->farZ - threat->nearZ >= kRoofLength) return Move::None;
        float lead = now.rolling ? kRollRenewLead : (airborne ? kAirRollLead : reactionTime);
        return threat->nearZ <= speed * lead ? Move::Down : Move::None;
    }
    // On the ground, or falling (a swipe up jumps again from there).
    if (threat->top <= jumpableHeight) return threat->nearZ > speed * JumpLead(*threat) ? Move::None : Move::Up;
    // Nothing passes this one in its lane: any way out, even late; but a jump already above a roof's top
    // lands on the roof, and a late swerve from there comes down in front of whatever the next lane holds.
    if (airborne && now.jumping && threat->top < heroY - kClearance) return Move::None;
    return toBest;
}

// Seconds before an obstacle at which a jump over it starts: as late as the rise allows, since a jump's time
// above the obstacles is short and what follows close behind is cleared by the same jump. A landing holds
// the next jump back for a moment.
float AutoPilot::JumpLead(const Obstacle& o) const {
    float lead = kSwipeLatency + (o.top + kClearance) / kJumpRiseSpeed;
    return now_.heroRise < -1 ? lead + kLandingTime : lead;
}

// The tutorial's gestures, made where they are safe: a lane change into a clear lane
// (from an edge lane, where the asked-for side is closed, first a step the other way).
AutoPilot::Move AutoPilot::GuideMove(int step, int lane, float speed) const {
    auto clear = [&](int l) { return NearestIn(l, -kBehindReach) > speed * planTime; };
    switch (step) {
        case 0: return lane > -1 ? (clear(lane - 1) ? Move::Left : Move::None) : (clear(lane + 1) ? Move::Right : Move::None);
        case 1: return lane < 1 ? (clear(lane + 1) ? Move::Right : Move::None) : (clear(lane - 1) ? Move::Left : Move::None);
        case 2: return Move::Up;
        case 3: return Move::Down;
        case 4: return Move::DoubleTap;
        case 5: return Move::HeadStart;
        default: return Move::None;
    }
}

// One lane at a time toward a pickup worth taking, into a lane where nothing stands before the pickup and
// nothing that takes a lane change to pass comes soon after it (a jump or a roll behind it is made on the way,
// once the lane change is over).
AutoPilot::Move AutoPilot::TowardPickup(int pickupLane, float pickupZ, int lane, float speed) const {
    if (pickupLane < -1 || pickupLane == lane) return Move::None;
    int next = pickupLane < lane ? lane - 1 : lane + 1;
    if (NearestIn(next, -kBehindReach) <= std::max(speed * crossTime, pickupZ + kPastPickup) ||
        NearestIn(next, -kBehindReach, true) <= std::max(speed * planTime, pickupZ + kPastPickup))
        return Move::None;
    return next < lane ? Move::Left : Move::Right;
}

void AutoPilot::Inject(Move move) {
    if (move == Move::None) return;
    engine::Input& input = world().input();
    const engine::Vec2 screen = input.screenSize();
    const engine::Vec2 centre = screen * 0.5f;
    gestureLength_ = gestureFrame_ = 0;
    if (move == Move::DoubleTap) {
        Tap(centre);
        Tap(centre);
        gestureCooldown_ = kTapCooldown;
    } else if (move == Move::HeadStart) {
        engine::Vec2 button;
        if (!HeadStartButton(button)) return;
        Tap(button);
        gestureCooldown_ = kTapCooldown;
    } else {
        // Two swipes from one spot in quick succession would read as a double tap (a hoverboard).
        swipeHigh_ = !swipeHigh_;
        engine::Vec2 from = centre + engine::Vec2{0, (swipeHigh_ ? 1.0f : -1.0f) * kSwipeSpread * screen.y};
        float d = screen.y * kSwipeFraction;
        engine::Vec2 to = from;
        if (move == Move::Left) to.x -= d;
        if (move == Move::Right) to.x += d;
        if (move == Move::Up) to.y += d;
        if (move == Move::Down) to.y -= d;
        gesture_[gestureLength_++] = {Press::Kind::Down, from};
        gesture_[gestureLength_++] = {Press::Kind::Move, to};
        gesture_[gestureLength_++] = {Press::Kind::Up, to};
        gestureCooldown_ = move == Move::Left || move == Move::Right ? kLaneCooldown : kJumpCooldown;
    }
    StepGesture();
}

void AutoPilot::Tap(engine::Vec2 at) {
    gesture_[static_cast<size_t>(gestureLength_++)] = {Press::Kind::Down, at};
    gesture_[static_cast<size_t>(gestureLength_++)] = {Press::Kind::Up, at};
}

// The run's head-start button, where a finger would press it.
bool AutoPilot::HeadStartButton(engine::Vec2& centre) const {
    engine::SceneObject* buttons = Modules::Resolve(Modules::containButtonBuy);
    if (!buttons) return false;
    for (size_t i = 0; i < buttons->childCount(); ++i) {
        engine::SceneObject* button = buttons->child(i);
        auto* item = button->getComponent<ButtonItemBuy>();
        if (!item || item->codeItem != "headStart" || !button->activeInHierarchy()) continue;
        engine::UiLayout layout;
        layout.build(world(), world().input().screenSize());
        const engine::UiElement* element = layout.find(*button);
        if (!element || element->screenRect.width <= 0) return false;
        centre = element->screenRect.center();
        return true;
    }
    return false;
}

// One pointer event a frame, as the touch surface sees a gesture.
void AutoPilot::StepGesture() {
    engine::Input& input = world().input();
    const Press& p = gesture_[static_cast<size_t>(gestureFrame_++)];
    switch (p.kind) {
        case Press::Kind::Down: input.pushPointerDown(p.at); break;
        case Press::Kind::Move: input.pushPointerMove(p.at); break;
        case Press::Kind::Up: input.pushPointerUp(p.at); break;
    }
    if (gestureFrame_ == gestureLength_) cooldown_ = gestureCooldown_;
}
