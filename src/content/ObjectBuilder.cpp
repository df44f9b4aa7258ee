/*
 * Turns catalogue kinds and their placements into scene objects. Build makes the root, picks its
 * layer and then branches: items get a trigger and ItemInformation, while the others get their
 * parts and, for barriers, a BarrierController. Coin lines take a separate path through AddCoins,
 * which places coins one by one. Parts copy the layer of their root, so the layer has to be set
 * before the parts are built. The catalogue is only read, and the kind of a placement must exist
 * in it.
 */
#include "content/ObjectBuilder.h"

#include "content/HoverboardModels.h"
#include "effects/ChangeMeshHoverboard.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "track/BarrierController.h"
#include "track/BarrierInformation.h"
#include "track/ItemInformation.h"
#include "track/ShapeRenderers.h"

namespace content {
namespace {

// Used only for kinds that name no layer of their own. Items fall through to "Default".
std::string_view DefaultLayer(KindRole role) {
    switch (role) {
        case KindRole::barrier: return "Vexa-Barrier";
        case KindRole::scenery: return "Vexa-Terrain";
        default: return "Default";
    }
}

// A pickup's own trigger, sized in its unscaled local units.
void AddTrigger(engine::SceneObject& o, engine::Vec3 size) {
    auto& box = o.addComponent<engine::BoxCollider>();
    box.setTrigger(true);
    box.setSize(size);
}

// Copies the barrier facts onto the part that carries the collider. parentBarrier leads back to
// the root, which the part's direct parent may not be, as parts with lights sit under "Lights".
void AddBarrierInformation(engine::SceneObject& o, const BarrierDescription& b, engine::SceneObject& root) {
    auto& info = o.addComponent<BarrierInformation>();
    info.supportSkis = b.supportSkis;
    info.typeBarrier = b.typeBarrier;
    info.typeFalling = b.typeFalling;
    info.isWallLeft = b.isWallLeft;
    info.isWallRight = b.isWallRight;
    info.neverDestroy = b.neverDestroy;
    info.parentBarrier = &root;
}

}  // namespace

int LayerIndex(std::string_view name) {
    int i = engine::Layers::index(name);
    // A negative index means that the name is undefined.
    if (i >= 0) return i;
    engine::logWarn("layer '{}' is not defined; track objects use 'Default'", name);
    return 0;
}

engine::SceneObject& BuildPart(engine::SceneObject& parent, const ShapePart& part, int layer) {
    engine::SceneObject& o = parent.createChild(part.name);
    // The size becomes the scale, so a unit collider on a part of size 2 by 1 by 4 measures
    // exactly that.
    o.transform().setLocal(part.position, engine::Quat::euler(part.euler), part.size);
    o.setLayer(layer);
    // Colliders are unit boxes scaled by the part's own transform.
    if (part.collider != ColliderKind::none) o.addComponent<engine::BoxCollider>().setTrigger(part.collider == ColliderKind::trigger);
    // A traffic light is drawn as a light too, even if the part is not marked with lights.
    AddShapeRenderer(o, part.shape, part.colour, part.lights || part.trafficLight, part.ground);
    if (part.trafficLight) AddTrafficLight(o);
    return o;
}

bool ObjectBuilder::IsCoinLine(const PlacedObject& placed) const {
    const KindSpec* k = cat_.kind(placed.kind);
    return k->role == KindRole::item && k->typeItem == TypeItems::coin;
}

// Builds one obstacle, pickup or piece of scenery. Coin lines belong in BuildCoinLine or AddCoins;
// IsCoinLine tells them apart.
engine::SceneObject& ObjectBuilder::Build(engine::SceneObject& parent, const PlacedObject& placed) const {
    const KindSpec& kind = *cat_.kind(placed.kind);
    engine::SceneObject& root = parent.createChild(kind.name);
    root.transform().setLocalPosition({placed.x, placed.y, placed.z});
    root.setLayer(LayerIndex(kind.layer.empty() ? DefaultLayer(kind.role) : kind.layer));
    if (kind.role == KindRole::item) {
        AddItem(root, kind, placed);
        return root;
    }
    // Scenery passes through here as well, then skips the controller below.
    AddBarrierParts(root, kind);
    if (kind.role == KindRole::barrier) {
        auto& c = root.addComponent<BarrierController>();
        c.lengthBarrier = kind.length;
        c.percentShow = placed.percentShow;
        // A placement may override the speed; without a value of its own it takes the kind's.
        c.speedMove = placed.speedMove.value_or(kind.speedMove);
        c.farMoreHide = kind.farMoreHide;
        c.audioHorn = kind.audioHorn;
        // Has to follow AddBarrierParts, which creates this child. It stays null for kinds without
        // light parts.
        c.listLights = root.findChild("Lights");
    }
    return root;
}

void ObjectBuilder::AddBarrierParts(engine::SceneObject& root, const KindSpec& kind) const {
    engine::SceneObject* lights = nullptr;
    for (const ShapePart& part : kind.parts) {
        engine::SceneObject* parent = &root;
        if (part.lights) {
            // Made at the first light part and shared by the later ones, so that the controller
            // can reach all of them through one object.
            if (!lights) lights = &root.createChild("Lights");
            parent = lights;
        }
        engine::SceneObject& o = BuildPart(*parent, part, root.layer());
        // Only solid parts carry the barrier facts; triggers and parts without a collider get
        // none.
        if (kind.hasBarrier && part.collider == ColliderKind::solid) AddBarrierInformation(o, kind.barrier, root);
    }
}

void ObjectBuilder::AddItem(engine::SceneObject& root, const KindSpec& kind, const PlacedObject& placed) const {
    AddTrigger(root, kind.triggerSize);
    for (const ShapePart& part : kind.parts) BuildPart(root, part, root.layer());
    // A hoverboard to pick up looks like the one in use.
    if (kind.typeItem == TypeItems::hoverboard && !kind.parts.empty())
        if (engine::SceneObject* deck = root.findChild(kind.parts.front().name))
            deck->createChild("LookInUse").addComponent<ChangeMeshHoverboard>().listHoverboard = HoverboardLooks();
    auto& item = root.addComponent<ItemInformation>();
    item.typeItem = kind.typeItem;
    item.percentShow = placed.percentShow;
    item.heightItem = placed.heightItem.value_or(kind.heightItem);
    if (kind.pointFollow) {
        // The camera looks ahead through a gate to a point beyond it.
        engine::SceneObject& follow = root.createChild("PointFollow");
        // Relative to the item: a gate placed at z 40 has its point at z 52, 3 higher than the
        // gate.
        follow.transform().setLocalPosition({0, 3, 12});
        item.pointFllow = &follow;
    }
}

// The coin counterpart of AddItem, without the hoverboard look and the gate point. The caller
// works out the position.
engine::SceneObject& ObjectBuilder::BuildCoin(engine::SceneObject& parent, const KindSpec& kind,
                                              const PlacedObject& placed, engine::Vec3 at) const {
    engine::SceneObject& coin = parent.createChild("Coin");
    coin.transform().setLocalPosition(at);
    coin.setLayer(parent.layer());
    AddTrigger(coin, kind.triggerSize);
    for (const ShapePart& part : kind.parts) BuildPart(coin, part, coin.layer());
    auto& item = coin.addComponent<ItemInformation>();
    item.typeItem = TypeItems::coin;
    item.percentShow = placed.percentShow;
    item.heightItem = placed.heightItem.value_or(kind.heightItem);
    return coin;
}

engine::SceneObject& ObjectBuilder::BuildCoinLine(engine::SceneObject& groupParent, const PlacedObject& placed) const {
    engine::SceneObject& group = groupParent.createChild(placed.arc ? "CoinArc" : "CoinLine");
    // The group itself is not moved: each coin carries the full placed position. The coins then
    // copy this layer.
    group.setLayer(LayerIndex("Default"));
    AddCoins(group, placed);
    return group;
}

// Also serves callers that bring their own group. A count of zero or less adds nothing.
void ObjectBuilder::AddCoins(engine::SceneObject& group, const PlacedObject& placed) const {
    const KindSpec& kind = *cat_.kind(placed.kind);
    for (int i = 0; i < placed.count; ++i) {
        float dz = placed.spacing * static_cast<float>(i);
        // The jump curve is read at the distance from the first coin, not at the track position.
        // With a spacing of 2, the third coin lies 4 further on and is raised by the jump height
        // at 4.
        float lift = placed.arc ? cat_.rules.JumpHeightAt(dz) : 0.0f;
        BuildCoin(group, kind, placed, {placed.x, placed.y + lift, placed.z + dz});
    }
}

}  // namespace content
