/*
 * Puts an avatar into an image by one of three routes: a cached sprite at once, a wait for a
 * running download of the same address, or a new download through LoadImage. inFlight_ holds the
 * addresses being fetched and decides between the last two, while a per-frame turn counter spreads
 * out the decoding.
 */
#include "online/OnlineAvatars.h"

#include "online/AvatarSprites.h"
#include "online/LoadImage.h"
#include "online/OnlineSetup.h"
#include "online/ScorePosts.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

void OnlineAvatars::onAttach() { engine::ServiceSlot<AvatarImages>::install(this); }

void OnlineAvatars::onDetach() {
    // Clears the service only while it still points here, so detaching does not remove another one
    // installed since.
    if (engine::ServiceSlot<AvatarImages>::installed() && &engine::ServiceSlot<AvatarImages>::get() == this)
        engine::ServiceSlot<AvatarImages>::install(nullptr);
}

OnlineAvatars& OnlineAvatars::Of(engine::World& world) {
    engine::SceneObject& o = ScorePosts::Of(world).object();
    if (auto* avatars = o.getComponent<OnlineAvatars>()) return *avatars;
    return o.addComponent<OnlineAvatars>();
}

void OnlineAvatars::LoadAvatar(const std::string& url, engine::Handle imageObject) {
    single_.Rebuild();
    const int slot = single_.AddSlot();
    startRoutine(LoadRow(url, slot, single_, imageObject));
}

engine::Routine OnlineAvatars::LoadRow(std::string url, int index, AvatarList& list, engine::Handle imageObject) {
    if (url == "Null") return {};
    engine::World& w = world();
    if (std::string cached = CachedAvatarSprite(w, url); !cached.empty()) {
        ShowSprite(w, imageObject, cached);
        return {};
    }
    if (inFlight_->contains(url)) return AfterDownload(std::move(url), list, imageObject);
    // Marked before the routine is handed back, so another row asking for the same address right
    // after finds it and waits.
    inFlight_->insert(url);
    auto show = [this, &w, url, imageObject](const engine::Picture& picture) {
        ShowSprite(w, imageObject, AddAvatarSprite(w, url, picture));
        ++loaded_;
    };
    return Downloading(url, LoadImage(OnlineClient(w), url, index, list, limits, show, [this] { return TakeDecodeTurn(); }));
}

engine::Routine OnlineAvatars::Downloading(std::string url, engine::Routine load) {
    // The destructor also runs when the coroutine frame is destroyed midway. Without the erase,
    // rows waiting for this address would poll on.
    struct Mark {
        std::shared_ptr<std::set<std::string>> inFlight;
        std::string url;
        ~Mark() { inFlight->erase(url); }
    } mark{inFlight_, url};
    co_await load;
}

engine::Routine OnlineAvatars::AfterDownload(std::string url, AvatarList& list, engine::Handle imageObject) {
    const uint64_t generation = list.generation();
    const std::shared_ptr<const std::set<std::string>> inFlight = inFlight_;
    engine::World& w = world();
    while (inFlight->contains(url)) co_await engine::waitUnscaled(0.1);
    if (generation != list.generation()) co_return;  // rebuilt meanwhile
    // If the awaited download left no sprite, the row keeps its picture; it does not start a
    // download of its own.
    if (std::string cached = CachedAvatarSprite(w, url); !cached.empty()) ShowSprite(w, imageObject, cached);
}

bool OnlineAvatars::TakeDecodeTurn() {
    const int64_t frame = world().time().frameCount();
    if (frame != turnFrame_) {
        turnFrame_ = frame;
        turns_ = 0;
    }
    // With a limit of 2, the calls that find turns_ at 0 and 1 get a yes, and later ones get a no
    // until the frame number changes.
    return turns_++ < kDecodesPerFrame;
}
