#pragma once
// What scripts see of the shop and the mystery-box page: the dump's "shop"
// and "mysteryBox" sections.
namespace engine {
class Automation;
}

void AddShopAutomation(engine::Automation& automation);
