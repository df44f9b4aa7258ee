#pragma once
// A character's figure, built from primitives on the skeleton every character
// shares: "Model" (scaled by the body) holds "Hips" (with "Spine", "Head",
// "ArmLeft"/"ArmRight" and their "HandLeft"/"HandRight", "Back", and
// "LegLeft"/"LegRight" with "FootLeft"/"FootRight") and "BoardPoint", the
// bones the clips move and the power-up and hoverboard models hang from.
#include <vector>

#include "models/CharacterCatalogue.h"

namespace engine {
class SceneObject;
}

namespace content {

// The bone each model hangs from in every character's skeleton.
inline constexpr const char* kBoneFootLeft = "FootLeft";
inline constexpr const char* kBoneFootRight = "FootRight";
inline constexpr const char* kBoneHand = "HandRight";
inline constexpr const char* kBoneBack = "Back";
inline constexpr const char* kBoneBoard = "BoardPoint";

struct CharacterModel {
    engine::SceneObject* model = nullptr;
    std::vector<engine::SceneObject*> menuProps;  // the groups ("MenuProps", one a bone) of the parts worn only on the menu
};

CharacterModel BuildCharacterModel(engine::SceneObject& hero, const CharacterLook& look, const BodyShape& body);

}  // namespace content
