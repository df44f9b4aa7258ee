#include "models/CharacterModels.h"

#include <string_view>

#include "platform/scene/SceneObject.h"

namespace content {
namespace {

// The clips hold the hips at this height in model units; legs reach the ground from there.
constexpr engine::Vec3 kHips{0, 1.45f, 0};
constexpr float kArmLength = 0.95f, kLegLength = 1.2f;
constexpr const char* kMenuProps = "MenuProps";

void Torso(engine::SceneObject& spine, const BodyShape& b, const BodyColours& c) {
    float r = b.torsoRadius, h = b.torsoHeight;
    UnitShape(spine, PartShape::capsule, {2 * r * b.torsoWidth, h, 2 * r * b.torsoDepth}, c.top, {0, h / 2 - 0.1f, 0});
}

void Head(engine::SceneObject& head, const BodyShape& b, const BodyColours& c) {
    float r = b.head;
    UnitShape(head, PartShape::sphere, {2 * r, 2 * r, 2 * r}, c.skin, {0, 0.9f * r, 0});
    for (float side : {-1.0f, 1.0f})
        UnitShape(head, PartShape::sphere, {0.33f * r, 0.33f * r, 0.33f * r}, c.eyes, {0.36f * r * side, 1.09f * r, 0.88f * r});
}

void Limbs(engine::SceneObject& hips, engine::SceneObject& spine, const BodyShape& b, const BodyColours& c) {
    float shoulderHeight = 0.77f * b.torsoHeight;
    for (float side : {-1.0f, 1.0f}) {
        bool left = side < 0;
        engine::SceneObject& arm = Bone(spine, left ? "ArmLeft" : "ArmRight", {b.shoulders * side, shoulderHeight, 0});
        UnitShape(arm, PartShape::capsule, {2 * b.arm, kArmLength, 2 * b.arm}, c.sleeves, {0, -0.4f, 0});
        engine::SceneObject& hand = Bone(arm, left ? "HandLeft" : "HandRight", {0, -0.9f, 0});
        UnitShape(hand, PartShape::sphere, {2.2f * b.arm, 2.2f * b.arm, 2.2f * b.arm}, c.skin, {0, 0.02f, 0});
        engine::SceneObject& leg = Bone(hips, left ? "LegLeft" : "LegRight", {b.legSpacing * side, -0.1f, 0});
        UnitShape(leg, PartShape::capsule, {2 * b.leg, kLegLength, 2 * b.leg}, c.legs, {0, -0.6f, 0});
        engine::SceneObject& foot = Bone(leg, left ? "FootLeft" : "FootRight", {0, -kLegLength, 0.08f});
        UnitShape(foot, PartShape::box, engine::Vec3{0.28f, 0.18f, 0.5f} * b.foot, c.shoes, {0, 0.05f, 0.05f});
    }
}

// The bone on the other side of a left or right bone; the same bone otherwise.
std::string MirrorBone(const std::string& bone) {
    for (auto [a, b] : {std::pair<std::string_view, std::string_view>{"Left", "Right"}, {"Right", "Left"}})
        if (size_t at = bone.find(a); at != std::string::npos) return bone.substr(0, at) + std::string(b) + bone.substr(at + a.size());
    return bone;
}

void AddPart(engine::SceneObject& model, const ModelPart& p, const std::string& boneName, bool mirrored, CharacterModel& out) {
    engine::SceneObject* bone = model.findDescendant(boneName);
    if (!bone) return;
    engine::Vec3 at = p.at, angles = p.angles;
    if (mirrored) {
        at.x = -at.x;
        angles = {angles.x, -angles.y, -angles.z};
    }
    if (!p.menuOnly) {
        UnitShape(*bone, p.shape, p.size, p.colour, at, p.glow, angles);
        return;
    }
    // The menu-only parts of a bone go in one group, taken off together.
    engine::SceneObject* props = bone->findChild(kMenuProps);
    if (!props) {
        props = &bone->createChild(kMenuProps);
        out.menuProps.push_back(props);
    }
    UnitShape(*props, p.shape, p.size, p.colour, at, p.glow, angles);
}

}  // namespace

CharacterModel BuildCharacterModel(engine::SceneObject& hero, const CharacterLook& look, const BodyShape& body) {
    CharacterModel out;
    engine::SceneObject& model = hero.createChild("Model");
    model.transform().setLocalScale({body.scale, body.scale, body.scale});
    const BodyColours& c = look.colours;
    engine::SceneObject& hips = Bone(model, "Hips", kHips);
    UnitShape(hips, PartShape::box, body.hips, c.hips, {});
    engine::SceneObject& spine = Bone(hips, "Spine", {0, 0.2f, 0});
    Torso(spine, body, c);
    Head(Bone(spine, "Head", {0, body.torsoHeight - 0.05f, 0}), body, c);
    Limbs(hips, spine, body, c);
    // Where a jetpack or a balloon is carried: on the back of the torso.
    Bone(spine, "Back", {0, 0.55f * body.torsoHeight, -(body.torsoRadius * body.torsoDepth - 0.07f)});
    Bone(model, "BoardPoint", {0, 0.05f, 0});  // where the hoverboard and the hoverbike sit
    for (const ModelPart& p : look.parts) {
        AddPart(model, p, p.bone, false, out);
        // The copy goes to the matching bone of the other side (a middle bone keeps it), mirrored in x.
        if (p.mirror) AddPart(model, p, MirrorBone(p.bone), true, out);
    }
    out.model = &model;
    return out;
}

}  // namespace content
