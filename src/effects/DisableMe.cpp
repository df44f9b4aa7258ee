/*
 * Registers its one method by name, so that a message can call it.
 */
#include "effects/DisableMe.h"

#include "platform/scene/SceneObject.h"

void DisableMe::RegisterOperations(engine::Operations<DisableMe>& ops) { ops.add("DisableObjects", &DisableMe::DisableObjects); }

void DisableMe::DisableObjects() { object().setActive(false); }
