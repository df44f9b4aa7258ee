#pragma once
// A decorative text that sounds as it shows.
#include "platform/scene/Component.h"

class PlayAudioOnEnable : public engine::ComponentOf<PlayAudioOnEnable> {
public:
    std::string_view typeName() const override { return "PlayAudioOnEnable"; }
    void onEnable() override;
};
