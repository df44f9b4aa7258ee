#pragma once
// The "goals" section of the automation's dump: the day's mission and
// challenge (offered, accepted, completed), the run's progress, the rewards
// paid since start-up and what the two HUD panels show; and the command
//   wait-goals SECONDS   until the goal downloads have ended
namespace engine {
class Automation;
}

void AddGoalsAutomation(engine::Automation& a);
