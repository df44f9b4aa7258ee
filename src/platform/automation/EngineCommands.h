#pragma once
// The commands that need only the engine: time, pointer, keys, UI clicks,
// dumps, screenshots and quitting.
namespace engine {

class Automation;

void addEngineCommands(Automation& automation);

}  // namespace engine
