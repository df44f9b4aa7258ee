// Which clip the hero plays: the run clip of the power-ups in force, one-shot
// clips for moves, and the per-frame check that returns to running (and ends
// a roll) when a one-shot clip has finished.
#include "core/Modules.h"
#include "hero/HeroController.h"
#include "hero/HeroPickups.h"
#include "platform/anim/Animation.h"
#include "platform/core/Random.h"

namespace {
constexpr float kNoCap = -1;
// The range tests below rely on the declaration order of TypeAniRun: a kind inserted between two
// of these bounds joins that group.
constexpr int kRunFirst = static_cast<int>(TypeAniRun::runNormal), kRunLast = static_cast<int>(TypeAniRun::runJumper);
constexpr int kJumpFirst = static_cast<int>(TypeAniRun::jumpNormal);
constexpr int kJumpLast = static_cast<int>(TypeAniRun::jumpSkisMagnetPower);
constexpr int kFallLast = static_cast<int>(TypeAniRun::fallJumper);

bool InRange(TypeAniRun kind, int first, int last) {
    int k = static_cast<int>(kind);
    return k >= first && k <= last;
}

// RunClipOf and Pick return this by reference when they have no clip to offer, so it has to
// outlive their calls.
const ClipName kNoClip;
}  // namespace

void HeroController::CallAniNew(const ClipName& clip, TypeAniRun typeAni, bool loopAni, float speedMore,
                                float speedAdd, float maxSpeed) {
    // A refused clip leaves mesAniRunNow unchanged, so the later checks go on judging the move
    // that is really playing.
    if (!aniHero || clip.empty() || !aniHero->hasClip(clip)) return;
    mesAniRunNow = typeAni;
    float speed = numSpeedAni * speedMore + speedAdd;
    // With numSpeedAni 1, speedMore 1 and speedAdd 0.6 the speed is 1.6; a maxSpeed of 1.5 holds
    // it there.
    if (maxSpeed != kNoCap && speed > maxSpeed) speed = maxSpeed;
    aniHero->setSpeed(clip, speed);
    // Rewinds the clip, so that asking again for the one already playing starts it over.
    aniHero->setTime(clip, 0);
    aniHero->setWrap(clip, loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
    aniHero->play(clip);
}

// Returns the playing time in seconds, or 0 when nothing was started. Unlike CallAniNew it does
// not touch mesAniRunNow, so the move checks do not notice these clips.
float HeroController::CallAniMenu(const ClipName& clip, float speedAni, bool loopAni) {
    if (!aniHero || clip.empty() || !aniHero->hasClip(clip) || speedAni <= 0) return 0;
    aniHero->setSpeed(clip, speedAni);
    aniHero->setWrap(clip, loopAni ? engine::WrapMode::Loop : engine::WrapMode::Once);
    aniHero->play(clip, false);
    return aniHero->clipLength(clip) / speedAni;
}

void HeroController::PlayStartClip(float seconds) {
    float length = aniHero ? aniHero->clipLength(clips.aniOhNoMenu) : 0;
    if (length <= 0 || seconds <= 0) return;
    // Picks the speed that makes the clip last the given time: 3 seconds of clip in 2 seconds need
    // a speed of 1.5.
    CallAniMenu(clips.aniOhNoMenu, length / seconds, false);
}

// mesAniRunNow is the kind of the clip started last, while typeAniRun is the run to come back to.
// This tests the former, so it is false during a side move although typeAniRun still names a run.
bool HeroController::CheckAniRunBasic() const { return InRange(mesAniRunNow, kRunFirst, kRunLast); }

bool HeroController::CheckAniAllowReturnRun() const { return !InRange(mesAniRunNow, kJumpFirst, kFallLast); }

// A jump clip blocks a second jump, and so do the rides that CheckAniAllowDown refuses.
bool HeroController::CheckAniAllowJump() const {
    return !InRange(mesAniRunNow, kJumpFirst, kJumpLast) && CheckAniAllowDown();
}

bool HeroController::CheckAniAllowDown() const {
    return !Modules::useRocket && !Modules::useJumper && !Modules::useCable;
}

bool HeroController::CheckAniAllowSkis() const { return !Modules::useSkis && CheckAniAllowDown(); }

// Without an animation player the clip counts as finished, so the states that wait for its end do
// not hang.
bool HeroController::ClipFinished() const { return !aniHero || !aniHero->isPlaying(); }

void HeroController::ReturnRunBasic() {
    switch (Modules::statusGame) {
        case StatusGame::flyScene:
            if (mesAniRunNow == TypeAniRun::balloonUp) {
                // Starting this clip turns mesAniRunNow into balloonDriver, which keeps the branch
                // and its delayed call from running again on the next frame.
                CallAniNew(clips.aniDriver, TypeAniRun::balloonDriver, true, 1, 0, Modules::maxSpeedAni);
                // A climbing hero reaches the new scene itself; otherwise the
                // power-ups teleport it there.
                if (HeroPickups* pickups = Pickups(); pickups && !mesFlyBalloon)
                    pickups->invoke("ResetTelopertState", 0.35f);
            } else if (mesAniRunNow == TypeAniRun::balloonDown && ClipFinished()) {
                SetReturnRunBasic(true);
                Modules::statusGame = StatusGame::play;
            }
            break;
        case StatusGame::over:
            // The panel waits until the crash clip has played out.
            if (statusHero == StatusHero::fallB && ClipFinished()) ShowPanelCrack();
            break;
        case StatusGame::play:
            // Run clips are left to play on; a one-shot clip leads back to running once it ends.
            // The looping power jumps do not end by themselves and so are not caught here.
            if (!CheckAniRunBasic() && ClipFinished()) SetReturnRunBasic(true);
            break;
        default: break;
    }
}

void HeroController::SetReturnRunBasic(bool autoReturn) {
    if (ResetDown(true, true)) return;  // the roll ended over a drop: the fall takes over
    // A jump or fall clip that ends in the air leaves the run clip to the landing.
    if (OverBonusRoad() || (autoReturn && !CheckAniAllowReturnRun())) return;
    // The clip that calls the board has just ended. SetAniAddSkis has already set typeAniRun, so
    // the magnet variant is kept and other kinds get the plain board run.
    if (mesAniRunNow == TypeAniRun::callSkis) {
        PlayRunClip(typeAniRun == TypeAniRun::runSkisMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis);
        RemoveSpeedSlow();
        statusHero = StatusHero::run;
        return;
    }
    PlayRunClip(typeAniRun);
    statusHero = StatusHero::run;
    AutoControlLast();
}

const ClipName& HeroController::RunClipOf(TypeAniRun kind) const {
    switch (kind) {
        case TypeAniRun::runNormal: return clips.aniRunNormal;
        case TypeAniRun::runMagnet: return clips.aniRunMagnet;
        case TypeAniRun::runSkis: return clips.aniRunSkis;
        case TypeAniRun::runSkisMagnet: return clips.aniRunSkisMagnet;
        case TypeAniRun::runRocket: return clips.aniRunRocket;
        case TypeAniRun::runRocketMagnet: return clips.aniRunRocketMagnet;
        case TypeAniRun::runCable: return clips.aniRunCable;
        case TypeAniRun::runCableMagnet: return clips.aniRunCableMagnet;
        case TypeAniRun::runJumper: return clips.aniRunJumper;
        case TypeAniRun::runBonus: return clips.aniRunBonus;
        default: return kNoClip;
    }
}

const ClipName& HeroController::Pick(const ClipList& list) const {
    // An empty list is answered before the draw, since no index would be valid. With three clips
    // the index is 0, 1 or 2.
    if (list.empty()) return kNoClip;
    return list[static_cast<size_t>(engine::Random::global().range(0, static_cast<int>(list.size())))];
}

void HeroController::PlayRunClip(TypeAniRun kind) {
    // The run clips take the extra speed and its cap from Modules, unlike the moves started by
    // PlayOnce, which keep a fixed pace.
    CallAniNew(RunClipOf(kind), kind, true, 1, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

// Not looping is what lets ClipFinished turn true later and ReturnRunBasic bring the run back.
void HeroController::PlayOnce(const ClipName& clip, TypeAniRun kind) { CallAniNew(clip, kind, false, 1, 0, kNoCap); }

// Chooses by typeAniRun, not by the clip now playing, so a side move begun during another move
// still matches the power-ups in force.
void HeroController::PlaySideAni(bool left) {
    struct Side {
        const ClipName* clip;
        TypeAniRun kind;
    };
    // Stores addresses of its arguments, which works because they are members of clips or
    // references returned by Pick. A Pick that returned by value would leave the pointer dangling.
    auto side = [&](const ClipName& l, TypeAniRun lk, const ClipName& r, TypeAniRun rk) {
        return left ? Side{&l, lk} : Side{&r, rk};
    };
    using K = TypeAniRun;
    Side s{&kNoClip, K::none};
    switch (typeAniRun) {
        case K::runNormal: s = side(clips.aniLeftNormal, K::moveNormalLeft, clips.aniRightNormal, K::moveNormalRight); break;
        case K::runMagnet: s = side(clips.aniLeftMagnet, K::moveMagnetLeft, clips.aniRightMagnet, K::moveMagnetRight); break;
        case K::runSkis: s = side(clips.aniLeftSkis, K::moveSkisLeft, clips.aniRightSkis, K::moveSkisRight); break;
        case K::runSkisMagnet:
            s = side(clips.aniLeftSkisMagnet, K::moveSkisMagnetLeft, clips.aniRightSkisMagnet, K::moveSkisMagnetRight);
            break;
        case K::runRocket: s = side(clips.aniLeftRocket, K::moveRocketLeft, clips.aniRightRocket, K::moveRocketRight); break;
        case K::runRocketMagnet:
            s = side(clips.aniLeftRocketMagnet, K::moveRocketMagnetLeft, clips.aniRightRocketMagnet,
                     K::moveRocketMagnetRight);
            break;
        case K::runCable:
            // Both lists are drawn from before the side is chosen, so a cable move uses up to two
            // random numbers and discards one result.
            s = side(Pick(clips.aniLeftCable), K::moveCableLeft, Pick(clips.aniRightCable), K::moveCableRight);
            break;
        case K::runCableMagnet:
            s = side(Pick(clips.aniLeftCableMagnet), K::moveCableMagnetLeft, Pick(clips.aniRightCableMagnet),
                     K::moveCableMagnetRight);
            break;
        // Kinds without side clips, such as runJumper, keep the clip they are playing.
        default: return;
    }
    // Slowed to three quarters: with numSpeedAni 1, a clip of 0.6 seconds takes 0.8.
    CallAniNew(*s.clip, s.kind, false, 0.75f, 0, kNoCap);
}

void HeroController::PlayJumpAni() {
    using K = TypeAniRun;
    // On foot a power jump loops at double speed, since it has to fill the time until something
    // else replaces it. On the board it plays once, at the same 1.75 as an ordinary jump.
    bool power = Modules::usePower;
    switch (typeAniRun) {
        case K::runNormal:
            if (power) CallAniNew(Pick(clips.aniJumpPower), K::jumpPower, true, 2.0f, 0, kNoCap);
            else CallAniNew(Pick(clips.aniJumpNormal), K::jumpNormal, false, 1.75f, 0, kNoCap);
            break;
        case K::runMagnet:
            if (power) CallAniNew(Pick(clips.aniJumpMagnetPower), K::jumpMagnetPower, true, 2.0f, 0, kNoCap);
            else CallAniNew(Pick(clips.aniJumpMagnet), K::jumpMagnet, false, 1.75f, 0, kNoCap);
            break;
        case K::runSkis:
            if (power) CallAniNew(Pick(clips.aniJumpSkisPower), K::jumpSkisPower, false, 1.75f, 0, kNoCap);
            else CallAniNew(Pick(clips.aniJumpSkis), K::jumpSkis, false, 1.75f, 0, kNoCap);
            break;
        case K::runSkisMagnet:
            if (power) CallAniNew(Pick(clips.aniJumpSkisMagnetPower), K::jumpSkisMagnetPower, false, 1.75f, 0, kNoCap);
            else CallAniNew(Pick(clips.aniJumpSkisMagnet), K::jumpSkisMagnet, false, 1.75f, 0, kNoCap);
            break;
        // The rocket, cable and jumper runs have no jump clip; CheckAniAllowJump refuses jumps
        // during those rides too.
        default: break;
    }
}

// Covers the four ground runs. When such a clip ends, ReturnRunBasic leads to SetReturnRunBasic,
// whose first step is ResetDown.
void HeroController::PlayDownAni() {
    using K = TypeAniRun;
    switch (typeAniRun) {
        case K::runNormal: PlayOnce(Pick(clips.aniDownNormal), K::downNormal); break;
        case K::runMagnet: PlayOnce(Pick(clips.aniDownMagnet), K::downMagnet); break;
        case K::runSkis: PlayOnce(Pick(clips.aniDownSkis), K::downSkis); break;
        case K::runSkisMagnet: PlayOnce(Pick(clips.aniDownSkisMagnet), K::downSkisMagnet); break;
        default: break;
    }
}

void HeroController::PlayLookBack() {
    // The draw gives 0 or 1, so both sides are equally likely.
    if (engine::Random::global().range(0, 2) == 0) PlayOnce(clips.aniSideLeft, TypeAniRun::seeSideLeft);
    else PlayOnce(clips.aniSideRight, TypeAniRun::seeSideRight);
}

void HeroController::SetAniFalling() {
    using K = TypeAniRun;
    switch (typeAniRun) {
        case K::runNormal: PlayOnce(clips.aniFallNormal, K::fallNormal); break;
        case K::runMagnet: PlayOnce(clips.aniFallMagnet, K::fallMagnet); break;
        case K::runSkis: PlayOnce(clips.aniFallSkis, K::fallSkis); break;
        case K::runSkisMagnet: PlayOnce(clips.aniFallSkisMagnet, K::fallSkisMagnet); break;
        default: break;
    }
    // Set for kinds without a fall clip as well, so the status does not depend on a clip having
    // been started.
    statusHero = StatusHero::fall;
}

// Works out the ground run from the power-up flags and stores it without playing anything; board
// and magnet together give runSkisMagnet. Callers start their own clip, and the stored run follows
// later.
void HeroController::SetAniAfterFall() {
    if (Modules::useSkis) typeAniRun = Modules::useMagnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
    else typeAniRun = Modules::useMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

namespace {
// The magnet variant of a run kind and back; kinds without one map to themselves.
TypeAniRun MagnetSwap(TypeAniRun kind, bool add) {
    using K = TypeAniRun;
    static constexpr std::pair<K, K> kPairs[] = {
        {K::runNormal, K::runMagnet}, {K::runSkis, K::runSkisMagnet}, {K::runRocket, K::runRocketMagnet},
        {K::runCable, K::runCableMagnet}};
    for (auto [plain, magnet] : kPairs) {
        // The direction decides which half of a pair is matched: adding turns runCable into
        // runCableMagnet, and removing turns it back.
        if (add && kind == plain) return magnet;
        if (!add && kind == magnet) return plain;
    }
    return kind;
}
}  // namespace

void HeroController::SwapMagnetRun(bool add) {
    TypeAniRun next = MagnetSwap(typeAniRun, add);
    // Adding a magnet to a magnet run, or removing it from a plain one, changes nothing here, so
    // the run clip is not restarted.
    if (next != typeAniRun) {
        typeAniRun = next;
        PlayRunClip(next);
    }
    // Reached whether or not the run kind changed.
    ResetDown(true, true);
}

void HeroController::SetAniAddMagnet() { SwapMagnetRun(true); }

void HeroController::SetAniRemoveMagnet() { SwapMagnetRun(false); }

void HeroController::SetAniRemoveSkis() {
    if (typeAniRun == TypeAniRun::runSkisMagnet || typeAniRun == TypeAniRun::runSkis) {
        // Taking the board away keeps the magnet: runSkisMagnet becomes runMagnet, and runSkis
        // becomes runNormal.
        typeAniRun = typeAniRun == TypeAniRun::runSkisMagnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
        PlayRunClip(typeAniRun);
    }
    ResetDown(true, true);
}

void HeroController::SetAniAddSkis() {
    // The run kind is set before the call clip starts because SetReturnRunBasic reads it when that
    // clip ends. A ride such as the rocket keeps its own kind.
    if (typeAniRun == TypeAniRun::runNormal) typeAniRun = TypeAniRun::runSkis;
    else if (typeAniRun == TypeAniRun::runMagnet) typeAniRun = TypeAniRun::runSkisMagnet;
    // Without a call clip the board run begins at once.
    if (!clips.aniCallSkis.empty()) PlayOnce(clips.aniCallSkis, TypeAniRun::callSkis);
    else PlayRunClip(typeAniRun);
}

void HeroController::SetAniAddRocket() {
    // The magnet flag is read at this moment; a magnet gained or lost during the ride goes through
    // SwapMagnetRun.
    typeAniRun = Modules::useMagnet ? TypeAniRun::runRocketMagnet : TypeAniRun::runRocket;
    PlayRunClip(typeAniRun);
}

void HeroController::SetAniAddCable() {
    typeAniRun = Modules::useMagnet ? TypeAniRun::runCableMagnet : TypeAniRun::runCable;
    PlayRunClip(typeAniRun);
}

void HeroController::SetAniAddJumper() {
    typeAniRun = TypeAniRun::runJumper;
    // Played once, but under a kind that CheckAniRunBasic accepts as a run, so ReturnRunBasic does
    // not start it again when it ends.
    PlayOnce(clips.aniRunJumper, TypeAniRun::runJumper);
}

void HeroController::SetAniAddBonus() {
    // The run to come back to is the plain one, while the clip itself is marked runBonus.
    typeAniRun = TypeAniRun::runNormal;
    PlayOnce(clips.aniRunBonus, TypeAniRun::runBonus);
}

void HeroController::SetAniAddBalloon() {
    // Fixes the run for after the flight first; the balloonUp mark is what ReturnRunBasic looks
    // for in the fly scene.
    SetAniAfterFall();
    PlayOnce(clips.aniMoveUp, TypeAniRun::balloonUp);
}

void HeroController::SetAniRemoveJumperRocketCable() {
    using K = TypeAniRun;
    // The fall clip depends on the ride that is ending, so it must be chosen before
    // SetAniAfterFall overwrites typeAniRun. In the reverse order none of these tests would match
    // and no fall would play. After a rocket ride with the magnet and no board, fallRocket plays
    // and runMagnet is stored for the landing.
    if (typeAniRun == K::runRocket || typeAniRun == K::runRocketMagnet) PlayOnce(clips.aniFallRocket, K::fallRocket);
    else if (typeAniRun == K::runJumper) PlayOnce(clips.aniFallJumper, K::fallJumper);
    else if (typeAniRun == K::runCable || typeAniRun == K::runCableMagnet) PlayOnce(clips.aniFallCable, K::fallCable);
    SetAniAfterFall();
}
