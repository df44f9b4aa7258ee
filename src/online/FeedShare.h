#pragma once
// Sharing on a desktop: the post goes out through the social network's feed
// dialog, opened in the system browser (http and https only). The character
// the share box promises (codeHeroReward) is unlocked once the dialog was
// handed to the browser: the game cannot learn whether the post was made.
#include "core/SocialShare.h"
#include "online/OnlineSettings.h"

class FeedShare : public SocialShare {
public:
    explicit FeedShare(ShareSettings settings) : settings_(std::move(settings)) {}
    void ShareGame() override;

private:
    ShareSettings settings_;
};

// The share the game installs in engine::ServiceSlot<SocialShare>, with these settings.
void InstallFeedShare(const ShareSettings& settings);
