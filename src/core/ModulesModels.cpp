// Helpers of the shared record over the hero's model tree: finding a
// descendant, attaching power-up and hoverboard models to a bone, removing or
// hiding them again, and setting render layers.
#include "core/ItemAddHero.h"
#include "core/Modules.h"
#include "platform/core/Log.h"
#include "platform/scene/Layers.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

// Attaches item models to a bone of a hero's tree and later finds them again by name to hide or
// remove them. SetModelUseItem gives the copy its nameItem, and RemoveModelUseItem and
// HideModelUseItem search the tree for that same name, so callers must pass one spelling to all
// three. A null root gives a null result or no action.
engine::SceneObject* Modules::GetChildGameObject(const engine::SceneObject* obj, std::string_view name) {
    return obj ? obj->findDescendant(name) : nullptr;
}

// Picks the first setupItem entry whose codeBody matches, which fixes the bone and the local
// offsets. A missing component, entry or bone returns nullptr before anything is instantiated, so
// a failed call leaves the tree unchanged.
engine::SceneObject* Modules::SetModelUseItem(engine::SceneObject* tran, const std::string& codeBody,
                                              const engine::SceneObject* itemAdd, const std::string& nameItem,
                                              bool autoScale) {
    if (!tran || !itemAdd) return nullptr;
    auto* setup = itemAdd->getComponent<ItemAddHero>();
    if (!setup) return nullptr;
    const SetupItemBody* entry = nullptr;
    for (const SetupItemBody& e : setup->setupItem)
        if (e.codeBody == codeBody) {
            entry = &e;
            break;
        }
    if (!entry) return nullptr;
    engine::SceneObject* bone = GetChildGameObject(tran, entry->nameBoneAdd);
    if (!bone) return nullptr;
    engine::SceneObject& copy = tran->world().instantiate(*itemAdd, {bone, {}, {}, false});
    copy.setName(nameItem);
    copy.transform().setLocalPosition(entry->localPoint);
    copy.transform().setLocalEuler(entry->localAngle);
    // The entry's scale multiplies the copy's own scale instead of replacing it: 2 with an entry
    // of 0.5 ends at 1. Without autoScale the entry's localScale is ignored.
    if (autoScale) {
        engine::Vec3 s = copy.transform().localScale();
        copy.transform().setLocalScale({s.x * entry->localScale.x, s.y * entry->localScale.y, s.z * entry->localScale.z});
    }
    copy.setActive(true);
    return &copy;
}

void Modules::RemoveModelUseItem(engine::SceneObject* tran, std::string_view nameItem) {
    if (engine::SceneObject* o = GetChildGameObject(tran, nameItem)) {
        // Renamed at once: a model attached again in the same frame must not be taken for it.
        o->setName("");
        o->destroy();
    }
}

// The model stays in the tree under its name, so the returned pointer can be used to show it
// again.
engine::SceneObject* Modules::HideModelUseItem(engine::SceneObject* tran, std::string_view nameItem) {
    engine::SceneObject* o = GetChildGameObject(tran, nameItem);
    if (o) o->setActive(false);
    return o;
}

void Modules::SetLayer(engine::SceneObject* parent, std::string_view layerName, bool includeChildren) {
    if (!parent) return;
    int layer = engine::Layers::index(layerName);
    if (layer < 0) {
        engine::logWarn("SetLayer: no layer named '{}'; {} keeps its layer", layerName, parent->name());
        return;
    }
    if (includeChildren)
        parent->setLayerRecursive(layer);
    else
        parent->setLayer(layer);
}
