#pragma once
// Publishes the resources every part of the game shares: the sound clips
// (into the audio fields of Modules, by field name), the icon and picture
// names, and the frame rate. Runs when its scene starts; the object it sits on
// is kept across scene loads, so the clips outlive the loading screen.
#include <string>
#include <vector>

#include "core/ListChallengeClass.h"
#include "core/ListMissionsClass.h"
#include "platform/scene/Component.h"

namespace engine {
class ClipLibrary;
}

class ListResourcesGame : public engine::ComponentOf<ListResourcesGame> {
public:
    static constexpr int kTargetFrameRate = 60;

    std::string_view typeName() const override { return "ListResourcesGame"; }
    void onStart() override;

    const engine::ClipLibrary* clips = nullptr;  // not owned; lives until exit
    std::vector<std::string> listIconItem, listIconBonus;
    std::vector<ListMissionsClass> listMissions;
    std::vector<ListChallengeClass> listChallenge;
    std::string iconHeadStart, iconScoreBooster, iconAvatarNull;
};
