#pragma once
// The automation's view of the online side: the "online" dump section (the
// post queue, the rival loader, the remote settings and the pages' lists).
namespace engine {
class Automation;
}

void AddOnlineAutomation(engine::Automation& automation);
