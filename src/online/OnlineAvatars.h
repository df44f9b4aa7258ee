#pragma once
// Loads players' avatars into UI images: the score-to-beat panel's through
// the game's AvatarImages service, and the list rows of the pages. Decodes at
// most a few pictures a frame, so a list of avatars arriving at once does not
// stall one. A picture is downloaded once however many rows show it: a row
// whose address is already on its way waits for that download's sprite. Sits
// on the kept online object.
#include <cstdint>
#include <memory>
#include <set>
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
    // Runs `load`, with `url` marked as on its way until it ends (however it ends).
    engine::Routine Downloading(std::string url, engine::Routine load);
    // Shows the sprite of `url` once the download on its way ends, unless `list` was rebuilt meanwhile.
    engine::Routine AfterDownload(std::string url, AvatarList& list, engine::Handle imageObject);

    // Shared with the routines, which may outlive this component at shutdown.
    std::shared_ptr<std::set<std::string>> inFlight_ = std::make_shared<std::set<std::string>>();

    AvatarList single_;
    int64_t turnFrame_ = -1;
    int turns_ = 0;
    int loaded_ = 0;
};
