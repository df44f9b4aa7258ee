#pragma once
// The hero's script command and dump section: `hero-fixture` lays a flat
// three-lane ground strip and puts a running hero on it (until the main scene
// exists to do so), and the dump shows "hero" {x, y, lane, statusHero}.
namespace engine {
class Automation;
class World;
}  // namespace engine

void AddHeroAutomation(engine::Automation& automation);
// The ground strip, the hero and the run page reading pointer and keys; the run is in play.
void SpawnHeroFixture(engine::World& world);
