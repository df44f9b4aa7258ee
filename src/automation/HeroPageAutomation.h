#pragma once
// What scripts see of the character page: the dump's "heroPage" section.
namespace engine {
class Automation;
}

void AddHeroPageAutomation(engine::Automation& automation);
