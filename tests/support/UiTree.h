#pragma once
// Builds UI elements for tests: a child with a RectTransform anchored at one point.
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/RectTransform.h"

namespace testing_support {

inline engine::SceneObject& addUi(engine::World& w, engine::SceneObject& parent, const char* name, engine::Vec2 anchor,
                                  engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& o = w.createObject(name, &parent);
    auto& rt = o.addComponent<engine::RectTransform>();
    rt.setAnchors(anchor, anchor);
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    return o;
}

}  // namespace testing_support
