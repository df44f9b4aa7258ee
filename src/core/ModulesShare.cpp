// The shared record's sharing operations: whether the character promised for
// sharing is unlocked, and the share itself (through SocialShare).
#include <algorithm>

#include "core/Modules.h"
#include "core/SocialShare.h"
#include "platform/core/ServiceSlot.h"

bool Modules::CheckReceivedFB() {
    return std::find(listHeroUnlock.begin(), listHeroUnlock.end(), codeHeroReward) != listHeroUnlock.end();
}

void Modules::ClickShareFB() { engine::ServiceSlot<SocialShare>::get().ShareGame(); }
