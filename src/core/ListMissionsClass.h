#pragma once
// One kind of mission pickup: its picture (dialog and HUD) and the model a
// mission pickup on the track is dressed with (a template; resolve it at use).
#include <string>
#include <utility>

#include "platform/scene/Handle.h"

class ListMissionsClass {
public:
    ListMissionsClass() = default;
    ListMissionsClass(std::string iconInput, engine::Handle modelInput) : icon(std::move(iconInput)), model(modelInput) {}

    std::string icon;  // sprite name
    engine::Handle model;
};
