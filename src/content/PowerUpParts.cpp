/*
 * Fits a worn model with its extras: each helper adds one component or child object and fills its
 * fields from the catalogue, the tuning or fixed values.
 */
#include "content/PowerUpParts.h"

#include "core/ItemAddHero.h"
#include "hero/MagnetController.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/scene/SceneObject.h"

namespace content {

void AttachToEveryBody(engine::SceneObject& model, const CharacterCatalogue& catalogue, const char* bone, engine::Vec3 at,
                       engine::Vec3 angle, bool withFeet) {
    auto& add = model.addComponent<ItemAddHero>();
    for (const BodyShape& body : catalogue.bodies) {
        // With feet, a body whose foot is 1.2 gets the scale {1.2, 1.2, 1.2}; without, each entry
        // has scale 1.
        float s = withFeet ? body.foot : 1.0f;
        add.setupItem.push_back({body.codeBody, bone, at, angle, {s, s, s}});
    }
}

void AddPowerUpMagnet(engine::SceneObject& model, TypeMagnet type, const MagnetTuning& t) {
    auto& m = model.addComponent<MagnetController>();
    m.typeMagnet = type;
    m.radiusMagnet = t.radiusMagnet;
    m.speedMove = t.speedMove;
    m.radiusEnd = t.radiusEnd;
}

engine::ParticleEmitter& PowerUpEmitter(engine::SceneObject& parent, const char* name, engine::Vec3 at, engine::Color c) {
    engine::SceneObject& o = parent.createChild(name);
    o.transform().setLocalPosition(at);
    auto& e = o.addComponent<engine::ParticleEmitter>();
    e.startColor = c;
    // Same red, green and blue with alpha 0, so a particle turns transparent without drifting
    // towards another hue.
    e.endColor = {c.r, c.g, c.b, 0};
    e.gravity = {0, 0, 0};
    e.lifetime = 0.35f;
    e.startSize = 0.25f;
    e.endSize = 0.05f;
    return e;
}

}  // namespace content
