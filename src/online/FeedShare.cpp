/*
 * Composes a post, opens it in the browser and then unlocks the reward character, saving the
 * unlock list at once. The installer owns the single instance and lends it to the service slot as
 * a raw pointer.
 */
#include "online/FeedShare.h"

#include <memory>

#include "core/Modules.h"
#include "online/ShareTexts.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/device/Device.h"
#include "lang/AllLanguages.h"

void FeedShare::ShareGame() {
    const ShareTexts texts = ComposeShareTexts(AllLanguages::Instance(), Modules::indexLanguage, Modules::totalScore);
    if (settings_.appId.empty()) engine::logWarn("share: no 'shareAppId' in settings.json; the feed dialog will refuse the post");
    const FeedDialog dialog{settings_.feedHost, settings_.appId, settings_.homePage,
                            Modules::linkChange + Modules::linkStoreGame, Modules::linkIconGame};
    // A dialog that could not be opened ends here, so nothing is unlocked.
    if (!engine::Device::instance().openUrl(FeedDialogAddress(dialog, texts))) return;  // why is logged
    // This check comes before the push, so a true answer adds no second entry to the unlock list.
    if (Modules::CheckReceivedFB()) return;
    Modules::listHeroUnlock.push_back(Modules::codeHeroReward);
    Modules::SaveListHeroUnlock();
    engine::logInfo("share: character {} unlocked", Modules::codeHeroReward);
}

void InstallFeedShare(const ShareSettings& settings) {
    static std::unique_ptr<FeedShare> installed;
    // The slot is emptied first because the assignment below destroys the previous FeedShare,
    // which the slot would otherwise still point to.
    engine::ServiceSlot<SocialShare>::install(nullptr);
    installed = std::make_unique<FeedShare>(settings);
    engine::ServiceSlot<SocialShare>::install(installed.get());
}
