// The one-time welcome bonus of the shared record.
#include <algorithm>

#include "core/Modules.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"

// The reward code goes in only when it is absent, so the unlock list keeps a single entry for it;
// the 5000 coins have no such check and are added on each call.
void Modules::ShowBonusFirst() {
    totalCoin += 5000;
    SaveCoin();
    if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
        listSkisUnlock.push_back(codeSkisReward);
        SaveListSkisUnlock();
    }
    bonusFirst = 1;
    SaveBonusWinFirst();
    if (engine::SceneObject* box = Resolve(bonusFirstBox)) {
        box->setActive(true);
        if (auto* animator = box->getComponent<engine::Animator>()) animator->setTrigger("TriOpen");
    }
}
