#pragma once
// Sharing the game on the social network, as the main page's share button and
// share box ask for it. The online side installs its implementation in
// engine::ServiceSlot<SocialShare>; until then nothing is shared.
class SocialShare {
public:
    virtual ~SocialShare() = default;
    // Composes the post from the best score in the current language and hands it on.
    virtual void ShareGame() {}
};
