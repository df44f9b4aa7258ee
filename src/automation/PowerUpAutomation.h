#pragma once
// Script commands and the dump section of the power-ups and the chaser:
//   pickup KIND   the hero collects a pickup of that TypeItems kind in its lane
// and "powerUps" in the dump (timer bars, models worn, the chaser).
namespace engine {
class Automation;
}

void AddPowerUpAutomation(engine::Automation& a);
