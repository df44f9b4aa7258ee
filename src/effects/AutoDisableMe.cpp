/*
 * Checks the watched image on each physics step and deactivates its own object once a sprite is
 * set.
 */
#include "effects/AutoDisableMe.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

void AutoDisableMe::onCloned(const engine::CloneMap& map) { map.remap(imageCheck); }

void AutoDisableMe::fixedUpdate(float) {
    if (imageCheck && !imageCheck->sprite.empty()) object().setActive(false);
}
