#include "goals/GoalProgress.h"

#include "core/Modules.h"
#include "platform/scene/SceneObject.h"

namespace {
void Show(engine::Handle panel, bool shown) {
    if (engine::SceneObject* o = Modules::Resolve(panel)) o->setActive(shown);
}
}  // namespace

void GoalProgress::CountMissionPickup() {
    using M = Modules;
    // A pickup left on the track after the mission was paid counts for nothing.
    if (M::dataMissionsUse.empty()) return;
    M::runItemMissions += 1;
    if (M::runItemMissions < M::totalItemMissions) {
        M::UpdateValueMissions();
        return Show(M::panelMissions, true);
    }
    M::newMissions = false;
    M::dataMissionsOld = M::dataMissionsUse;
    M::SaveDataMissionsOld();
    M::dataMissionsUse.clear();
    M::SaveDataMissions();
    Show(M::panelMissions, false);
    ++missionsPaid;
    M::BonusMissionsChallenge(M::indexBonusMissions, "", M::totalBonusMissions);
}

bool GoalProgress::CountChallengeLetter(const std::string& letter, int index) {
    using M = Modules;
    if (M::dataChallengeUse.empty()) return false;
    // A pickup dressed for an earlier place in the word (its segment came round before that letter was taken).
    if (index < 0 || static_cast<size_t>(index) != M::listTextColect.size()) return false;
    M::listTextColect.push_back(letter);
    if (M::listTextColect.size() < M::listTextRequire.size()) {
        M::UpdateValueChallenge();
        Show(M::panelChallenge, true);
        return true;
    }
    M::newChallenge = false;
    M::dataChallengeOld = M::dataChallengeUse;
    M::SaveDataChallengeOld();
    M::dataChallengeUse.clear();
    M::SaveDataChallenge();
    Show(M::panelChallenge, false);
    ++challengesPaid;
    M::BonusMissionsChallenge(M::indexBonusChallenge, "", M::totalBonusChallenge);
    return false;
}
