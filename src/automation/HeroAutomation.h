#pragma once
// The hero's dump section: "hero" {x, y, lane, statusHero} once a hero exists.
namespace engine {
class Automation;
}

void AddHeroAutomation(engine::Automation& automation);
