#pragma once
// The run's particle effects: speed lines streaming past the camera during a
// flight (parSpeedFly), the burst of a revive and of the balloon's landing
// (parReborn) and the shards of a hoverboard broken by a crash
// (parSkisCollider). Registered through the main page.
namespace engine {
class SceneObject;
}
class PageMainGame;

namespace content {

void BuildRunParticles(engine::SceneObject& camera, engine::SceneObject& mainRoot, PageMainGame& page);

}  // namespace content
