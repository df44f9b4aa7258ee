#pragma once
// Loads players' avatars into UI images: the score-to-beat panel's through
// the game's AvatarImages service, and the list rows of the pages. Decodes at
// most a few pictures a frame, so a list of avatars arriving at once does not
// stall one. Sits on the kept online object.
#include <cstdint>
#include <string>

#include "core/AvatarImages.h"
#include "online/AvatarList.h"
#include "platform/net/Picture.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

class OnlineAvatars : public engine::ComponentOf<OnlineAvatars>, public AvatarImages {
public:
    static constexpr int kDecodesPerFrame = 2;

    std::string_view typeName() const override { return "OnlineAvatars"; }
    void onAttach() override;
    void onDetach() override;

    static OnlineAvatars& Of(engine::World& world);

    // One image at a time: a newer request supersedes the one still on its way.
    void LoadAvatar(const std::string& url, engine::Handle imageObject) override;
    // The routine that loads row `index` of `list` into `imageObject`; the owner runs it.
    engine::Routine LoadRow(std::string url, int index, AvatarList& list, engine::Handle imageObject);

    engine::PictureLimits limits;
    int loaded() const { return loaded_; }

private:
    bool TakeDecodeTurn();

    AvatarList single_;
    int64_t turnFrame_ = -1;
    int turns_ = 0;
    int loaded_ = 0;
};
