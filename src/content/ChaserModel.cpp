// The chaser: a guard in a dark uniform built from primitives, with its six
// clips made from a few key poses.
#include <initializer_list>

#include "content/PowerUpModels.h"
#include "hero/EnemyController.h"
#include "hero/PowerUpTuning.h"
#include "models/ModelParts.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/render/Primitives.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace content {
namespace {

namespace prim = engine::primitives;

// One pose of one bone: the time in seconds from the clip's start and the bone's rotation in
// degrees about x, y and z.
struct Key {
    float time;
    engine::Vec3 euler;
};
// The key list only refers to an array that the compiler makes for the braces, so a Track is good
// only inside the expression that calls Clip. Do not store one for later use.
struct Track {
    const char* bone;
    std::initializer_list<Key> keys;
};

// Copies the keys into a new clip and turns each set of angles into a quaternion. A bone that is
// not named in `tracks` gets no track. Key times are taken as written, neither sorted nor checked
// against `length`, so callers list them in rising order and end at the clip's length.
std::shared_ptr<const engine::AnimationClip> Clip(const char* name, float length,
                                                  std::initializer_list<Track> tracks) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    for (const Track& t : tracks) {
        engine::BoneTrack& bone = clip->tracks.emplace_back();
        bone.bone = t.bone;
        for (const Key& k : t.keys) bone.rotation.push_back({k.time, engine::Quat::euler(k.euler)});
    }
    return clip;
}

// Arms and legs swinging against each other by `swing` degrees over `length` seconds.
std::shared_ptr<const engine::AnimationClip> Swing(const char* name, float length, float swing) {
    // The opposite extreme falls halfway through, and the last key repeats the first, so the clip
    // can loop without a jump. With length 0.9 and swing 40 the left leg is at 40 degrees at 0 s,
    // -40 at 0.45 s and 40 again at 0.9 s, while the right leg and left arm mirror it.
    float h = length / 2;
    return Clip(name, length,
                {{"LegLeft", {{0, {swing, 0, 0}}, {h, {-swing, 0, 0}}, {length, {swing, 0, 0}}}},
                 {"LegRight", {{0, {-swing, 0, 0}}, {h, {swing, 0, 0}}, {length, {-swing, 0, 0}}}},
                 {"ArmLeft", {{0, {-swing, 0, 0}}, {h, {swing, 0, 0}}, {length, {-swing, 0, 0}}}},
                 {"ArmRight", {{0, {swing, 0, 0}}, {h, {-swing, 0, 0}}, {length, {swing, 0, 0}}}}});
}

// Takes the clip names from the controller's own fields, so the player holds the clips under the
// names the controller carries. A name changed on the controller after this call would no longer
// match its clip.
void AddClips(engine::Animation& player, const EnemyController& c) {
    player.addClip(Swing(c.aniRun.c_str(), 0.9f, 40));
    player.addClip(Swing(c.aniIdleStart.c_str(), 2.0f, 4));
    // The legs tuck unevenly, 70 and 50 degrees, and the arms lift sideways, all peaking at 0.3 s
    // and back at rest at 0.8 s. The arms need opposite signs about z because they hang on
    // opposite sides.
    player.addClip(Clip(c.aniJump.c_str(), 0.8f,
                        {{"LegLeft", {{0, {0, 0, 0}}, {0.3f, {-70, 0, 0}}, {0.8f, {0, 0, 0}}}},
                         {"LegRight", {{0, {0, 0, 0}}, {0.3f, {-50, 0, 0}}, {0.8f, {0, 0, 0}}}},
                         {"ArmLeft", {{0, {0, 0, 0}}, {0.3f, {0, 0, -80}}, {0.8f, {0, 0, 0}}}},
                         {"ArmRight", {{0, {0, 0, 0}}, {0.3f, {0, 0, 80}}, {0.8f, {0, 0, 0}}}}}));
    // Only the hips turn: the spine and both legs are their children, so the whole figure tips by
    // 10 degrees.
    player.addClip(Clip(c.aniFall.c_str(), 0.5f, {{"Hips", {{0, {0, 0, 0}}, {0.5f, {10, 0, 0}}}}}));
    // Winded after a stumble: bent over, hands on the knees.
    player.addClip(Clip(c.aniStan.c_str(), 1.2f,
                        {{"Spine", {{0, {0, 0, 0}}, {0.3f, {40, 0, 0}}, {1.2f, {35, 0, 0}}}},
                         {"ArmLeft", {{0, {0, 0, 0}}, {0.3f, {-40, 0, 0}}, {1.2f, {-40, 0, 0}}}},
                         {"ArmRight", {{0, {0, 0, 0}}, {0.3f, {-40, 0, 0}}, {1.2f, {-40, 0, 0}}}}}));
    // The catch: both arms reach forward and grab.
    player.addClip(Clip(c.aniAttack.c_str(), 1.0f,
                        {{"Spine", {{0, {0, 0, 0}}, {0.3f, {25, 0, 0}}, {1.0f, {10, 0, 0}}}},
                         {"ArmLeft", {{0, {0, 0, 0}}, {0.3f, {-100, 0, 0}}, {1.0f, {-90, 0, 0}}}},
                         {"ArmRight", {{0, {0, 0, 0}}, {0.3f, {-100, 0, 0}}, {1.0f, {-90, 0, 0}}}}}));
}

// Builds the bones as a tree, hips to spine to head and arms, and hips to legs, with the visible
// shapes hung on them. The bone names must stay the same as those in the clips above, which find
// their bones by name. Returns the "Model" child, the root that the animation player goes on.
engine::SceneObject& BuildFigure(engine::SceneObject& chaser) {
    const engine::Color uniform{0.1f, 0.16f, 0.38f, 1}, skin{0.86f, 0.66f, 0.5f, 1}, black{0.06f, 0.06f, 0.08f, 1},
        badge{1, 0.82f, 0.2f, 1};
    engine::SceneObject& model = chaser.createChild("Model");
    model.transform().setLocalScale({0.85f, 0.85f, 0.85f});  // a head shorter than the runner: it never hides it
    // Sizes and offsets from here on are before the model's scale: the hips at 1.45 end up about
    // 1.23 above the chaser's origin (1.45 x 0.85).
    engine::SceneObject& hips = Bone(model, "Hips", {0, 1.45f, 0});
    Shape(hips, prim::box({0.85f, 0.35f, 0.5f}), black, {});
    engine::SceneObject& spine = Bone(hips, "Spine", {0, 0.2f, 0});
    Shape(spine, prim::capsule(0.46f, 1.15f, 14, 5), uniform, {0, 0.45f, 0});
    Shape(spine, prim::box({0.16f, 0.16f, 0.05f}), badge, {-0.2f, 0.75f, 0.45f});
    engine::SceneObject& head = Bone(spine, "Head", {0, 1.05f, 0});
    Shape(head, prim::sphere(0.34f, 14, 8), skin, {0, 0.3f, 0});
    Shape(head, prim::cylinder(0.38f, 0.2f), uniform, {0, 0.58f, 0});
    Shape(head, prim::box({0.5f, 0.05f, 0.3f}), black, {0, 0.5f, 0.25f});
    // One mesh for both sides: the renderer draws a mesh's copies in one call.
    auto armMesh = prim::capsule(0.14f, 0.95f, 10, 4), legMesh = prim::capsule(0.18f, 1.2f, 10, 4);  // thin on screen: ten sides
    // The side is both the choice of bone name and the sign of the x offset: -1 puts "ArmLeft" at
    // x = -0.6 and "LegLeft" at x = -0.23.
    for (float side : {-1.0f, 1.0f}) {
        bool left = side < 0;
        engine::SceneObject& arm = Bone(spine, left ? "ArmLeft" : "ArmRight", {0.6f * side, 0.85f, 0});
        // The shape hangs below its bone, so a turn of the bone swings the arm from the shoulder
        // and not about its middle. The legs do the same from the hip.
        Shape(arm, armMesh, uniform, {0, -0.4f, 0});
        engine::SceneObject& leg = Bone(hips, left ? "LegLeft" : "LegRight", {0.23f * side, -0.1f, 0});
        Shape(leg, legMesh, black, {0, -0.6f, 0});
    }
    return model;
}

}  // namespace

// The controller sits on the root and the animation player on the model child, so moving the
// chaser and posing its figure stay apart. The object is kept across scene loads, so one call
// serves the whole session.
engine::SceneObject& SpawnChaser(engine::World& world, const std::filesystem::path& tuningFile) {
    ChaserTuning t = LoadPowerUpTuning(tuningFile).chaser;
    engine::SceneObject& chaser = world.createObject("Police");
    chaser.setKeepOnSceneLoad(true);
    chaser.transform().setPosition({t.pointX, 0, t.pointZNear});
    engine::SceneObject& model = BuildFigure(chaser);
    auto& player = model.addComponent<engine::Animation>();
    auto& controller = chaser.addComponent<EnemyController>();
    controller.aniEnemy = &player;
    controller.pointZNear = t.pointZNear;
    controller.pointZFar = t.pointZFar;
    controller.pointX = t.pointX;
    controller.timeDelayFollow = t.timeDelayFollow;
    controller.speedMoveNearFar = t.speedMoveNearFar;
    // Comes after the controller is added, because the clip names are read from it.
    AddClips(player, controller);
    return chaser;
}

}  // namespace content
