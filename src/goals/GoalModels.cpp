/*
 * Fills both shared model lists, one from mission items, the other from letter tokens.
 */
#include "goals/GoalModels.h"

#include "core/Modules.h"
#include "goals/LetterModels.h"
#include "goals/MissionItemModels.h"

void BuildGoalModels(engine::World& world, engine::TextRasterizer& text) {
    Modules::listMissions = BuildMissionItems(world);
    Modules::listChallenge = BuildLetterTokens(world, text);
}
