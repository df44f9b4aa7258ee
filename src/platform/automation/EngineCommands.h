#pragma once
// The commands that need only the engine: time, pointer, keys, game
// controller buttons, focus, UI clicks, dumps, screenshots and quitting.
namespace engine {

class Automation;

void addEngineCommands(Automation& automation);
// `button NAME`, through a virtual game controller (added by addEngineCommands).
void addGamepadCommand(Automation& automation);

}  // namespace engine
