/*
 * Computes the sky's rotation from the world clock, so no angle is accumulated here.
 */
#include "track/RotateSkyBox.h"

#include "core/Modules.h"
#include "platform/render/Material.h"
#include "platform/scene/World.h"

void RotateSkyBox::update(float) {
    if (Modules::reducedEffect >= 2 || !myMatSky) return;
    myMatSky->setFloat("_Rotation", static_cast<float>(world().time().time()) * speed);
}
