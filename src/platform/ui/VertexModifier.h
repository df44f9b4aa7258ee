#pragma once
// A component that reshapes or recolours the triangles of its object's UI
// element (image or text) each time they are built, before they are drawn.
#include <span>

#include "platform/scene/Component.h"
#include "platform/ui/UiVertex.h"

namespace engine {

class VertexModifier : public Component {
public:
    virtual void modifyVertices(std::span<UiVertex> vertices) const = 0;
};

}  // namespace engine
