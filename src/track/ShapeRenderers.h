#pragma once
// Draws built content: unit primitives shared by every object of that shape,
// and one shared material per colour, so the renderer batches them.
#include "track/TrackCatalogue.h"

namespace engine {
class SceneObject;
}

namespace content {

// Adds a renderer of a unit `shape` in `colour` to `o` (scaled by its transform).
// `ground` uses a finely cut top so that long ground bends smoothly.
void AddShapeRenderer(engine::SceneObject& o, ShapeKind shape, const Colour& colour, bool glowing, bool ground = false);
// Makes the lamp of `o` (drawn already) cycle through the three traffic colours.
void AddTrafficLight(engine::SceneObject& o);

}  // namespace content
