#pragma once
// The race's "race" dump section: where the quick match or the race stands,
// the opponent's name, the pictures sent, received and shown, the result,
// and the rooms dialog's short message.
namespace engine {
class Automation;
}

void AddRaceAutomation(engine::Automation& automation);
