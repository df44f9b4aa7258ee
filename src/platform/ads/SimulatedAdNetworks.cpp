/*
 * Plays the part of several ad networks on a clock of its own. Requests change an ad's state and
 * queue events in pending_; listeners are called only from deliver at the end of advance, never
 * inside the request that caused the event. One full-screen ad at most is held in current_, while
 * banners are shown apart from it. Ads are found by id on every use, since their storage moves and
 * they may be destroyed at any time.
 */
#include "platform/ads/SimulatedAdNetworks.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace engine {

const char* adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner: return "banner";
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
    }
    return "?";
}

std::optional<AdFailure> parseAdFailure(std::string_view name) {
    // Compares with the names adFailureName gives, so the two cannot drift apart, but a new
    // failure kind must be added to this list as well.
    for (AdFailure f : {AdFailure::None, AdFailure::Load, AdFailure::Show})
        if (name == adFailureName(f)) return f;
    return std::nullopt;
}

const char* adFailureName(AdFailure failure) {
    switch (failure) {
        case AdFailure::None: return "none";
        case AdFailure::Load: return "load";
        case AdFailure::Show: return "show";
    }
    return "?";
}

const char* adEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: return "loaded";
        case AdEvent::FailedToLoad: return "failed to load";
        case AdEvent::Opened: return "opened";
        case AdEvent::FailedToShow: return "failed to show";
        case AdEvent::Earned: return "earned";
        case AdEvent::Skipped: return "skipped";
        case AdEvent::Closed: return "closed";
    }
    return "?";
}

// The small subtraction absorbs rounding in the summed frame times: with 5 to wait and
// 1.9999999999 run, plain rounding up would give 4 instead of 3.
int AdShow::secondsLeft() const { return std::max(0, static_cast<int>(std::ceil(closeAfter - seconds - 1e-9))); }

SimulatedAdNetworks::SimulatedAdNetworks(std::vector<AdNetworkSettings> networks, uint64_t seed) {
    // Each network draws from its own random sequence, so loads on one do not alter the luck of
    // another. A seed of 10 gives 10, 7929 and 15848.
    for (size_t i = 0; i < networks.size(); ++i) networks_.push_back({networks[i], {}, Random(seed + i * 7919)});
    ads_.reserve(16);
    pending_.reserve(16);
    delivering_.reserve(16);
}

const AdNetworkSettings& SimulatedAdNetworks::settings(int network) const {
    // Networks are numbered from 1, so network 1 is element 0. The assert vanishes in builds with
    // NDEBUG, so callers must pass a number that exists.
    assert(hasNetwork(network));
    return networks_[static_cast<size_t>(network - 1)].settings;
}

void SimulatedAdNetworks::setSettings(int network, const AdNetworkSettings& settings) {
    assert(hasNetwork(network));
    // Loads under way keep their ready time but meet the new failure and fill settings when they
    // resolve. A full-screen ad already up keeps its closing time.
    networks_[static_cast<size_t>(network - 1)].settings = settings;
}

const AdNetworkRecord& SimulatedAdNetworks::record(int network) const {
    assert(hasNetwork(network));
    return networks_[static_cast<size_t>(network - 1)].record;
}

// An unknown network still yields a stored ad with an id, because the failure event needs an ad
// whose listener can be found on delivery.
AdId SimulatedAdNetworks::load(int network, AdFormat format, std::string unit, AdListener listener) {
    Ad ad{nextId_++, network, format, std::move(unit), std::move(listener), now_};
    if (!hasNetwork(network)) {
        ad.state = Ad::State::FailedToLoad;
        post(ad, AdEvent::FailedToLoad, "there is no ad network " + std::to_string(network));
    } else {
        Network& n = networks_[static_cast<size_t>(network - 1)];
        ++n.record.loads;
        // A negative delay counts as zero, and even then the load resolves only in the next
        // advance.
        ad.readyAt = now_ + std::max(0.0, n.settings.loadDelaySeconds);
    }
    ads_.push_back(std::move(ad));
    return ads_.back().id;
}

bool SimulatedAdNetworks::isLoaded(AdId id) const {
    const Ad* ad = find(id);
    return ad && ad->state == Ad::State::Loaded;
}

bool SimulatedAdNetworks::failedToLoad(AdId id) const {
    const Ad* ad = find(id);
    // An id that no longer exists counts as failed, which makes a caller that retries failed ads
    // load a fresh one.
    return !ad || ad->state == Ad::State::FailedToLoad;
}

// False means that the ad was not loaded and no event will follow. True means that an event is
// queued, which may be FailedToShow.
bool SimulatedAdNetworks::show(AdId id) {
    Ad* ad = find(id);
    if (!ad || ad->state != Ad::State::Loaded) return false;
    Network& n = networks_[static_cast<size_t>(ad->network - 1)];
    if (ad->format == AdFormat::Banner) {
        ad->state = Ad::State::Shown;
        ++n.record.banners;
        if (screen_) screen_->showBanner(ad->network, true);
        post(*ad, AdEvent::Opened);
        return true;
    }
    if (current_) {
        // The refused ad stays Loaded and can be shown later, unlike one that fails by the
        // network's setting below, which is used up.
        post(*ad, AdEvent::FailedToShow, "another ad is showing");
        return true;
    }
    ad->state = Ad::State::Shown;
    if (n.settings.failure == AdFailure::Show) {
        post(*ad, AdEvent::FailedToShow, "the network is set to fail every show");
        return true;
    }
    const bool rewarded = ad->format == AdFormat::Rewarded;
    ++(rewarded ? n.record.rewarded : n.record.interstitials);
    current_ = AdShow{ad->id, ad->network, ad->format, ad->unit, 0,
                      rewarded ? n.settings.videoSeconds : n.settings.closeDelaySeconds, false};
    if (screen_) screen_->openAd(*current_);
    post(*ad, AdEvent::Opened);
    return true;
}

void SimulatedAdNetworks::destroy(AdId id) {
    auto it = std::find_if(ads_.begin(), ads_.end(), [id](const Ad& a) { return a.id == id; });
    if (it == ads_.end()) return;
    // Both facts are copied out first, because erasing the ad invalidates the iterator.
    const bool bannerUp = it->format == AdFormat::Banner && it->state == Ad::State::Shown;
    const int network = it->network;
    ads_.erase(it);
    // Events already being delivered are not in this queue; deliver skips those when it fails to
    // find their ad.
    std::erase_if(pending_, [id](const Pending& p) { return p.id == id; });
    if (current_ && current_->id == id) endCurrent();
    // Banners are switched per network, so the picture goes only with the network's last shown
    // banner.
    if (bannerUp && screen_ &&
        std::none_of(ads_.begin(), ads_.end(), [network](const Ad& a) {
            return a.network == network && a.format == AdFormat::Banner && a.state == Ad::State::Shown;
        }))
        screen_->showBanner(network, false);
}

void SimulatedAdNetworks::closeCurrent() {
    if (!current_ || !current_->canClose()) return;
    if (const Ad* ad = find(current_->id)) {
        // Earned is queued ahead of Closed, so the owner hears of the reward before it replaces
        // the ad. By the time either is heard current_ is empty, and a listener may show another
        // ad.
        if (current_->earned) post(*ad, AdEvent::Earned);
        post(*ad, AdEvent::Closed);
    }
    endCurrent();
}

void SimulatedAdNetworks::skipCurrent() {
    if (!current_ || !current_->canSkip()) return;
    if (const Ad* ad = find(current_->id)) {
        post(*ad, AdEvent::Skipped);
        post(*ad, AdEvent::Closed);
    }
    endCurrent();
}

void SimulatedAdNetworks::setScreen(AdScreen* screen) {
    // Null detaches the screen and the simulation runs on without pictures. A new screen is told
    // at once of whatever is already up.
    screen_ = screen;
    if (!screen_) return;
    if (current_) screen_->openAd(*current_);
    for (const Ad& ad : ads_)
        if (ad.format == AdFormat::Banner && ad.state == Ad::State::Shown) screen_->showBanner(ad.network, true);
}

// The clock follows unscaled time, so slowing or stopping the game's time scale does not hold ads
// up.
void SimulatedAdNetworks::frame(World& world, float) { advance(world.time().unscaledDeltaTime()); }

// Loads and the running ad are settled first and delivery comes last, so an event caused by this
// step is heard in it. No listener runs during the loop over ads_, which therefore cannot change
// under it.
void SimulatedAdNetworks::advance(double seconds) {
    now_ += seconds;
    for (Ad& ad : ads_)
        if (ad.state == Ad::State::Loading && ad.readyAt <= now_) resolveLoad(ad);
    if (current_) {
        current_->seconds += seconds;
        // A 30 second video is earned once 30 seconds have run, and not before; an interstitial
        // never is.
        if (current_->format == AdFormat::Rewarded && current_->seconds >= current_->closeAfter) current_->earned = true;
    }
    deliver();
}

SimulatedAdNetworks::Ad* SimulatedAdNetworks::find(AdId id) {
    for (Ad& ad : ads_)
        if (ad.id == id) return &ad;
    return nullptr;
}

const SimulatedAdNetworks::Ad* SimulatedAdNetworks::find(AdId id) const {
    for (const Ad& ad : ads_)
        if (ad.id == id) return &ad;
    return nullptr;
}

void SimulatedAdNetworks::resolveLoad(Ad& ad) {
    Network& n = networks_[static_cast<size_t>(ad.network - 1)];
    const char* failure = nullptr;
    // The checks go from the ad's own fault to chance. A fill rate of 0.25 fills on a draw of 0.1
    // and fails on 0.6; at 0 or below, or at 1 and above, nothing is drawn.
    if (ad.unit.empty()) failure = "the ad unit id is empty";
    else if (n.settings.failure == AdFailure::Load) failure = "the network is set to fail every load";
    else if (n.settings.fillRate <= 0 || (n.settings.fillRate < 1 && n.random.value() > n.settings.fillRate))
        failure = "no fill";
    if (failure) {
        ad.state = Ad::State::FailedToLoad;
        post(ad, AdEvent::FailedToLoad, failure);
        return;
    }
    ad.state = Ad::State::Loaded;
    ++n.record.fills;
    post(ad, AdEvent::Loaded);
}

void SimulatedAdNetworks::post(const Ad& ad, AdEvent event, std::string message) {
    // The record changes when the event is queued, so it can run ahead of what listeners have
    // heard.
    if (hasNetwork(ad.network))
        networks_[static_cast<size_t>(ad.network - 1)].record.lastEvent =
            std::string(adFormatName(ad.format)) + " " + adEventName(event);
    pending_.push_back({ad.id, event, std::move(message)});
}

void SimulatedAdNetworks::endCurrent() {
    current_.reset();
    if (screen_) screen_->closeAd();
}

void SimulatedAdNetworks::deliver() {
    if (pending_.empty()) return;
    // Events that listeners cause go into the emptied pending_ and wait for the next advance, so
    // the loop's own list never changes. A listener must not call advance itself, as a second swap
    // would exchange the list being walked.
    delivering_.swap(pending_);
    for (const Pending& p : delivering_) {
        const Ad* ad = find(p.id);
        if (!ad || !ad->listener) continue;
        // The listener may load or destroy ads, which moves them.
        AdListener listener = ad->listener;
        // Running the copy also keeps its captured values alive when the call destroys the very ad
        // it came from.
        listener(p.event, p.message);
    }
    delivering_.clear();
}

}  // namespace engine
