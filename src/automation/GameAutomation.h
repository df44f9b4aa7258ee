#pragma once
// The script commands and dump sections of the shared game state: wait-until,
// set, call, and every Modules field in the dump.

namespace engine {
class Automation;
}

void AddGameAutomation(engine::Automation& automation);
