/*
 * Makes the copy once, on start; without a template nothing happens.
 */
#include "effects/AddChangeMesh.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

void AddChangeMesh::onStart() {
    if (objectCheck) world().instantiate(*objectCheck, {&object(), {}, {}, false});
}
