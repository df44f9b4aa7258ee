// The hero's clips, made from a few key poses of its bones. Lengths are in
// clip seconds; the hero plays them faster (see the speed rule), so a roll of
// 2.4 s lasts 0.8 s at the template's animation speed 3.
#include "hero/HeroClipsBuilder.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/anim/Animation.h"

namespace content {
namespace {

// Turns small tables of bone poses into animation clips and ties each clip to a field of the
// hero's template. The shape functions (run, jump, roll, lean and so on) describe a movement with
// a few angles and times and pass it to Clip, which makes the finished clip. BuildClips calls them
// for the whole set and writes each clip's name into its HeroClips field. AddHeroClips builds that
// set once, then hands the same clips and names to every player. A field knows its clip only by
// name, so two clips must not share one.
struct Key {
    float time;
    engine::Vec3 euler;
};
// The lists only point at arrays that live until the end of the call expression, so a Track must
// not be stored; Clip copies everything out of it before returning. A bone without position keys
// is only rotated, which here is the case for every bone but the hips.
struct Track {
    const char* bone;
    std::initializer_list<Key> rotation;
    std::initializer_list<std::pair<float, engine::Vec3>> position = {};
};

// Keys are copied in the order given, with no sorting or check against `length`, so each table has
// to run in ascending time from 0 to the length. A looping table also has to end in the pose it
// starts with, or the body jumps at every wrap.
std::shared_ptr<const engine::AnimationClip> Clip(const char* name, float length, bool loop,
                                                  std::initializer_list<Track> tracks) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->wrap = loop ? engine::WrapMode::Loop : engine::WrapMode::Once;
    for (const Track& t : tracks) {
        // The reference is good only until the next emplace_back, which may move the tracks, so
        // each bone is filled completely within its own turn of the loop.
        engine::BoneTrack& bone = clip->tracks.emplace_back();
        bone.bone = t.bone;
        // Angles become orientations here, so whole turns are lost: 0 and 360 degrees are the same
        // pose. A full turn needs a key in between, as in the roll.
        for (const Key& k : t.rotation) bone.rotation.push_back({k.time, engine::Quat::euler(k.euler)});
        for (const auto& [time, p] : t.position) bone.position.push_back({time, p});
    }
    return clip;
}

// Hip height when upright. The run, crash and stand clips start from it and add their bob, drop or
// breathing as offsets, so changing it moves all three together.
constexpr engine::Vec3 kHips{0, 1.45f, 0};

// Legs and arms swinging against each other; `lean` tips the body (boards, flights).
std::shared_ptr<const engine::AnimationClip> RunClip(const char* name, float swing, float lean) {
    // One cycle is two steps. With swing 40 the left leg goes from 40 to -40 at 0.6 s and back to
    // 40 at 1.2 s, and each arm moves with the opposite leg. The hips rise by 0.12 at 0.3 s and
    // 0.9 s, just as the legs pass each other, so the body bobs once per step.
    float L = 1.2f;
    return Clip(name, L, true,
                {{"Hips", {{0, {lean, 0, 0}}, {L, {lean, 0, 0}}}, {{0, kHips}, {L / 4, kHips + engine::Vec3{0, 0.12f, 0}}, {L / 2, kHips}, {3 * L / 4, kHips + engine::Vec3{0, 0.12f, 0}}, {L, kHips}}},
                 {"LegLeft", {{0, {swing, 0, 0}}, {L / 2, {-swing, 0, 0}}, {L, {swing, 0, 0}}}},
                 {"LegRight", {{0, {-swing, 0, 0}}, {L / 2, {swing, 0, 0}}, {L, {-swing, 0, 0}}}},
                 {"ArmLeft", {{0, {-swing, 0, 0}}, {L / 2, {swing, 0, 0}}, {L, {-swing, 0, 0}}}},
                 {"ArmRight", {{0, {swing, 0, 0}}, {L / 2, {-swing, 0, 0}}, {L, {swing, 0, 0}}}}});
}

// Knees up, arms out: the airborne pose.
std::shared_ptr<const engine::AnimationClip> JumpClip(const char* name, float length, float spin) {
    // `spin` is the pitch at half time and is doubled at the end: 180 gives 0, 180, 360, one turn
    // that ends upright, while 0 keeps the hips level. The limbs reach the tuck at 30% of the clip
    // and open over the rest, for a 4.2 s clip at 1.26 s.
    return Clip(name, length, false,
                {{"Hips", {{0, {0, 0, 0}}, {length / 2, {spin, 0, 0}}, {length, {2 * spin, 0, 0}}}},
                 {"LegLeft", {{0, {0, 0, 0}}, {length * 0.3f, {-70, 0, 0}}, {length, {0, 0, 0}}}},
                 {"LegRight", {{0, {0, 0, 0}}, {length * 0.3f, {-60, 0, 0}}, {length, {0, 0, 0}}}},
                 {"ArmLeft", {{0, {0, 0, 0}}, {length * 0.3f, {0, 0, -70}}, {length, {0, 0, 0}}}},
                 {"ArmRight", {{0, {0, 0, 0}}, {length * 0.3f, {0, 0, 70}}, {length, {0, 0, 0}}}}});
}

// A tuck and a forward roll, low to the ground.
std::shared_ptr<const engine::AnimationClip> RollClip(const char* name) {
    float L = 2.4f;
    // Both hip keys hold this height, 0.7 below kHips, so the body stays low for the whole roll
    // instead of sinking into it.
    engine::Vec3 low{0, 0.75f, 0};
    // The key at 180 degrees is what makes the body turn: with only 0 and 360, start and end would
    // be the same orientation and nothing would move.
    return Clip(name, L, false,
                {{"Hips", {{0, {0, 0, 0}}, {L / 2, {180, 0, 0}}, {L, {360, 0, 0}}}, {{0, low}, {L, low}}},
                 {"LegLeft", {{0, {-90, 0, 0}}, {L, {-90, 0, 0}}}},
                 {"LegRight", {{0, {-90, 0, 0}}, {L, {-90, 0, 0}}}}});
}

// Leaning into a lane change (or along a wall): `z` degrees of roll.
std::shared_ptr<const engine::AnimationClip> LeanClip(const char* name, float length, float z) {
    // The arms roll by -z against the hips' z. All three bones are back at 0 at the end, so the
    // clip that follows starts from an upright body.
    return Clip(name, length, false,
                {{"Hips", {{0, {0, 0, 0}}, {length / 2, {0, 0, z}}, {length, {0, 0, 0}}}},
                 {"ArmLeft", {{0, {0, 0, 0}}, {length / 2, {0, 0, -z}}, {length, {0, 0, 0}}}},
                 {"ArmRight", {{0, {0, 0, 0}}, {length / 2, {0, 0, -z}}, {length, {0, 0, 0}}}}});
}

// Arms up and legs apart while dropping.
std::shared_ptr<const engine::AnimationClip> FallClip(const char* name) {
    float L = 1.5f;
    // The arms shoot up to 150 degrees within the first 0.5 s, then sink only to 120, so the clip
    // ends with them still raised while the legs close again.
    return Clip(name, L, false,
                {{"ArmLeft", {{0, {0, 0, 0}}, {L / 3, {0, 0, -150}}, {L, {0, 0, -120}}}},
                 {"ArmRight", {{0, {0, 0, 0}}, {L / 3, {0, 0, 150}}, {L, {0, 0, 120}}}},
                 {"LegLeft", {{0, {0, 0, 0}}, {L / 3, {0, 0, -20}}, {L, {0, 0, 0}}}},
                 {"LegRight", {{0, {0, 0, 0}}, {L / 3, {0, 0, 20}}, {L, {0, 0, 0}}}}});
}

// The body tipping over by `pitch` degrees (and spinning by `yaw`) onto the ground.
std::shared_ptr<const engine::AnimationClip> CrashClip(const char* name, float pitch, float yaw) {
    float L = 3.0f;
    engine::Vec3 down{0, 0.4f, 0};
    // The fall is over after L / 3, that is 1 s, with the hips down from 1.45 to 0.4. The last two
    // hip keys are equal, so the body lies still for the other 2 s while the arms settle a little.
    return Clip(name, L, false,
                {{"Hips", {{0, {0, 0, 0}}, {L / 3, {pitch, yaw, 0}}, {L, {pitch, yaw, 0}}}, {{0, kHips}, {L / 3, down}, {L, down}}},
                 {"ArmLeft", {{0, {0, 0, 0}}, {L / 3, {0, 0, -100}}, {L, {0, 0, -80}}}},
                 {"ArmRight", {{0, {0, 0, 0}}, {L / 3, {0, 0, 100}}, {L, {0, 0, 80}}}}});
}

// Standing, with a gesture of the arms: idle breathing, a wave, hands on the head.
std::shared_ptr<const engine::AnimationClip> StandClip(const char* name, float length, bool loop, float armLeft,
                                                       float armRight) {
    // Both arm angles are given as positive numbers and the left one is negated here. The gesture
    // peaks at half time and returns to the 8 degree rest: 10 and 160 over 1.5 s lift only the
    // right arm high, at 0.75 s.
    return Clip(name, length, loop,
                {{"Hips", {{0, {0, 0, 0}}, {length, {0, 0, 0}}}, {{0, kHips}, {length / 2, kHips - engine::Vec3{0, 0.04f, 0}}, {length, kHips}}},
                 {"ArmLeft", {{0, {0, 0, -8}}, {length / 2, {0, 0, -armLeft}}, {length, {0, 0, -8}}}},
                 {"ArmRight", {{0, {0, 0, 8}}, {length / 2, {0, 0, armRight}}, {length, {0, 0, 8}}}}});
}

// Hanging by both raised hands from the balloon's basket, legs dangling.
std::shared_ptr<const engine::AnimationClip> HangClip(const char* name, float length, bool loop,
                                                      std::initializer_list<Key> armLeft,
                                                      std::initializer_list<Key> armRight) {
    return Clip(name, length, loop,
                {{"ArmLeft", armLeft},
                 {"ArmRight", armRight},
                 {"LegLeft", {{0, {0, 0, 0}}, {length / 2, {-18, 0, 0}}, {length, {0, 0, 0}}}},
                 {"LegRight", {{0, {-12, 0, 0}}, {length / 2, {8, 0, 0}}, {length, {-12, 0, 0}}}}});
}

// The hands go up to the basket at once; the clip itself lifts the hero off.
std::shared_ptr<const engine::AnimationClip> BalloonUpClip() {
    // HangClip returns a clip that can't be changed, so it is copied to add the event. The arms
    // start at the 8 degree rest of the standing clips and are up at 172 after 0.3 s.
    auto clip = std::make_shared<engine::AnimationClip>(*HangClip("BalloonUp", 3.0f, false,
                                                                  {{0, {0, 0, -8}}, {0.3f, {0, 0, -172}}, {3.0f, {0, 0, -172}}},
                                                                  {{0, {0, 0, 8}}, {0.3f, {0, 0, 172}}, {3.0f, {0, 0, 172}}}));
    // The event has to carry this exact name to reach HeroController::FlyBalloon by way of
    // HeroClipEvents. At time 0 the climb begins together with the clip.
    clip->events.push_back({0, "FlyBalloon", {}});
    return clip;
}

// Still hanging on, swaying a little.
std::shared_ptr<const engine::AnimationClip> BalloonDriverClip() {
    // Starts and ends at 172 degrees, the pose in which BalloonUp stops, so neither the change of
    // clip nor the loop makes the arms jump.
    return HangClip("BalloonDriver", 2.0f, true, {{0, {0, 0, -172}}, {1.0f, {0, 0, -165}}, {2.0f, {0, 0, -172}}},
                    {{0, {0, 0, 172}}, {1.0f, {0, 0, 165}}, {2.0f, {0, 0, 172}}});
}

// A glance over one shoulder while running on.
std::shared_ptr<const engine::AnimationClip> LookBackClip(const char* name, float yaw) {
    float L = 2.0f;
    // The head is held turned between 0.67 s and 1.33 s. The legs go through one full swing
    // meanwhile, so the hero doesn't glide with stiff legs.
    return Clip(name, L, false,
                {{"Head", {{0, {0, 0, 0}}, {L / 3, {0, yaw, 0}}, {2 * L / 3, {0, yaw, 0}}, {L, {0, 0, 0}}}},
                 {"LegLeft", {{0, {35, 0, 0}}, {L / 2, {-35, 0, 0}}, {L, {35, 0, 0}}}},
                 {"LegRight", {{0, {-35, 0, 0}}, {L / 2, {35, 0, 0}}, {L, {-35, 0, 0}}}}});
}

// Every character has the same skeleton: they all play one set of clips.
struct ClipSet {
    HeroClips names;
    std::vector<std::shared_ptr<const engine::AnimationClip>> clips;
};

// Has to set every field of HeroClips: one that is added there without a line here stays an empty
// name or list.
ClipSet BuildClips() {
    ClipSet set;
    HeroClips& c = set.names;
    auto add = [&](ClipName& field, std::shared_ptr<const engine::AnimationClip> clip) {
        // The name is read before the clip is moved into the set; after the move the pointer is
        // empty.
        field = clip->name;
        set.clips.push_back(std::move(clip));
    };
    auto addList = [&](ClipList& field, std::shared_ptr<const engine::AnimationClip> clip) {
        // Replaces the list by this one name, so a random draw from it has a single outcome. A
        // second call for the same field would drop the first name instead of adding a variant.
        field = {clip->name};
        set.clips.push_back(std::move(clip));
    };
    add(c.aniRunNormal, RunClip("RunNormal", 40, 8));
    // Each magnet run tips the body 4 degrees further than its plain twin: 8 to 12, -10 to -14, 30
    // to 34, 20 to 24.
    add(c.aniRunMagnet, RunClip("RunMagnet", 40, 12));
    add(c.aniRunSkis, RunClip("RunSkis", 6, -10));
    add(c.aniRunSkisMagnet, RunClip("RunSkisMagnet", 6, -14));
    add(c.aniRunRocket, RunClip("RunRocket", 15, 30));
    add(c.aniRunRocketMagnet, RunClip("RunRocketMagnet", 15, 34));
    add(c.aniRunJumper, JumpClip("RunJumper", 3.0f, 180));
    add(c.aniRunCable, RunClip("RunCable", 4, 20));
    add(c.aniRunCableMagnet, RunClip("RunCableMagnet", 4, 24));
    add(c.aniRunBonus, JumpClip("RunBonus", 3.0f, 0));
    // Jump clips last about as long as the jump itself at their playback speed.
    addList(c.aniJumpNormal, JumpClip("JumpNormal", 4.2f, 0));
    addList(c.aniJumpMagnet, JumpClip("JumpMagnet", 4.2f, 0));
    addList(c.aniJumpSkis, JumpClip("JumpSkis", 4.2f, 0));
    addList(c.aniJumpSkisMagnet, JumpClip("JumpSkisMagnet", 4.2f, 0));
    addList(c.aniJumpPower, JumpClip("JumpPower", 2.4f, 180));
    addList(c.aniJumpMagnetPower, JumpClip("JumpMagnetPower", 2.4f, 180));
    addList(c.aniJumpSkisPower, JumpClip("JumpSkisPower", 5.0f, 360));
    addList(c.aniJumpSkisMagnetPower, JumpClip("JumpSkisMagnetPower", 5.0f, 360));
    addList(c.aniDownNormal, RollClip("DownNormal"));
    addList(c.aniDownMagnet, RollClip("DownMagnet"));
    addList(c.aniDownSkis, RollClip("DownSkis"));
    addList(c.aniDownSkisMagnet, RollClip("DownSkisMagnet"));
    // Side moves play at 2.25: 0.56 s of clip is a quarter-second lane change.
    const float side = 0.56f;
    add(c.aniLeftNormal, LeanClip("LeftNormal", side, 20));
    add(c.aniRightNormal, LeanClip("RightNormal", side, -20));
    add(c.aniLeftMagnet, LeanClip("LeftMagnet", side, 20));
    add(c.aniRightMagnet, LeanClip("RightMagnet", side, -20));
    add(c.aniLeftRocket, LeanClip("LeftRocket", side, 30));
    add(c.aniRightRocket, LeanClip("RightRocket", side, -30));
    add(c.aniLeftRocketMagnet, LeanClip("LeftRocketMagnet", side, 30));
    add(c.aniRightRocketMagnet, LeanClip("RightRocketMagnet", side, -30));
    addList(c.aniLeftCable, LeanClip("LeftCable", side, 25));
    addList(c.aniRightCable, LeanClip("RightCable", side, -25));
    addList(c.aniLeftCableMagnet, LeanClip("LeftCableMagnet", side, 25));
    addList(c.aniRightCableMagnet, LeanClip("RightCableMagnet", side, -25));
    add(c.aniLeftSkis, LeanClip("LeftSkis", side, 30));
    add(c.aniRightSkis, LeanClip("RightSkis", side, -30));
    add(c.aniLeftSkisMagnet, LeanClip("LeftSkisMagnet", side, 30));
    add(c.aniRightSkisMagnet, LeanClip("RightSkisMagnet", side, -30));
    // On a wall the sign is the reverse of a lane change to the same side: moving left leans by
    // +30 on skis, riding the left wall by -45. The length is also far above `side`, as the ride
    // outlasts a lane change.
    add(c.aniLeftSkisWall, LeanClip("LeftSkisWall", 2.4f, -45));
    add(c.aniRightSkisWall, LeanClip("RightSkisWall", 2.4f, 45));
    add(c.aniLeftSkisWallMagnet, LeanClip("LeftSkisWallMagnet", 2.4f, -45));
    add(c.aniRightSkisWallMagnet, LeanClip("RightSkisWallMagnet", 2.4f, 45));
    add(c.aniFallNormal, FallClip("FallNormal"));
    add(c.aniFallMagnet, FallClip("FallMagnet"));
    add(c.aniFallSkis, FallClip("FallSkis"));
    add(c.aniFallSkisMagnet, FallClip("FallSkisMagnet"));
    add(c.aniFallRocket, FallClip("FallRocket"));
    add(c.aniFallJumper, FallClip("FallJumper"));
    add(c.aniFallCable, FallClip("FallCable"));
    add(c.aniDieFront, CrashClip("DieFront", -90, 0));
    add(c.aniDieBack, CrashClip("DieBack", 90, 0));
    add(c.aniDieBackScene, CrashClip("DieBackScene", 90, 180));
    add(c.aniDieCatch, CrashClip("DieCatch", 30, 0));
    add(c.aniMoveUp, BalloonUpClip());
    // Same movement as the other falls but under its own name, as the balloon landing in
    // HeroContacts.cpp plays it through aniMoveDown.
    add(c.aniMoveDown, FallClip("BalloonDown"));
    add(c.aniDriver, BalloonDriverClip());
    add(c.aniIdleMenu, StandClip("IdleMenu", 2.5f, true, 10, 10));
    add(c.aniActionMenu, StandClip("ActionMenu", 1.5f, false, 10, 160));
    add(c.aniOhNoMenu, StandClip("OhNoMenu", 1.5f, false, 150, 150));
    add(c.aniSideLeft, LookBackClip("SideLeft", 120));
    add(c.aniSideRight, LookBackClip("SideRight", -120));
    add(c.aniCallSkis, JumpClip("CallSkis", 1.5f, 0));
    return set;
}

}  // namespace

void AddHeroClips(engine::Animation& player, HeroClips& clips) {
    // Built on the first call and kept for the whole program. The clips are const and shared, so
    // further players cost no new ones.
    static const ClipSet set = BuildClips();
    // Overwrites the whole struct, so names the caller had set before are lost.
    clips = set.names;
    for (const auto& clip : set.clips) player.addClip(clip);
}

}  // namespace content
