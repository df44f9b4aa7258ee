#pragma once
// What a built content object looks like and how it collides, kept on the
// object: a unit primitive in the object's local space (times `extent`),
// tinted by `colour`; the collider is the same unit box. The renderer draws
// from it and the physics layer makes its collider from it.
#include "content/TrackCatalogue.h"
#include "platform/scene/Component.h"

namespace content {

class ShapeDescription : public engine::ComponentOf<ShapeDescription> {
public:
    std::string_view typeName() const override { return "ShapeDescription"; }

    ShapeKind shape = ShapeKind::box;
    Colour colour;
    bool visible = true;
    ColliderKind collider = ColliderKind::none;
    engine::Vec3 extent{1, 1, 1};
};

}  // namespace content
