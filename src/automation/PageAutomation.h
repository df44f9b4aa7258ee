#pragma once
// The script commands and dump sections of the main page: "dialogs" (the
// open dialogs by name), the texts of its counters and of the tutorial, the
// item buttons, and the autopilot switch.
namespace engine {
class Automation;
}

void AddPageAutomation(engine::Automation& automation);
