/*
 * Chooses which network's ad to show and keeps the slots supplied. A show request first retries
 * failed loads, then lets choose pick a loaded slot; what becomes of the ad arrives later in
 * heard, which answers the rewarded callback and loads the slot again. slots_ is filled in the
 * constructor and never grows or shrinks after it, so the listeners can refer to a slot by its
 * index.
 */
#include "platform/ads/AdMediation.h"

#include "platform/core/Log.h"

namespace engine {

AdMediation::AdMediation(SimulatedAdNetworks& networks, MediationSettings settings, uint64_t seed)
    : networks_(networks), settings_(std::move(settings)), random_(seed) {
    // `entry` is a position in the settings list, not a network number: entry 2 owns slots 4 and
    // 5.
    for (size_t i = 0; i < settings_.networks.size(); ++i) {
        slots_.push_back({i, AdFormat::Interstitial});
        slots_.push_back({i, AdFormat::Rewarded});
    }
}

AdMediation::~AdMediation() {
    // Destroying the ads also drops their listeners, which hold a pointer to this object.
    for (const Slot& s : slots_) networks_.destroy(s.ad);
}

void AdMediation::initialize() {
    if (initialized_) return;
    initialized_ = true;
    logInfo("ad mediation: {} networks, {}", settings_.networks.size(),
            settings_.byWeight ? "drawn by weight" : "in list order");
    for (Slot& s : slots_) load(s);
}

bool AdMediation::showInterstitial() {
    // A load started here is resolved in a later advance at the earliest, so it helps the next
    // request, not this one.
    reloadFailed();
    Slot* slot = initialized_ && !networks_.current() ? choose(AdFormat::Interstitial) : nullptr;
    if (!slot) {
        record_.lastResult = "nothing ready";
        return false;
    }
    ++record_.interstitials;
    record_.lastNetwork = settings_.networks[slot->entry].network;
    record_.lastResult = "interstitial shown";
    networks_.show(slot->ad);
    return true;
}

bool AdMediation::showRewarded(std::function<void(bool)> completed) {
    reloadFailed();
    Slot* slot = initialized_ && !networks_.current() ? choose(AdFormat::Rewarded) : nullptr;
    if (!slot) {
        record_.lastResult = "nothing ready";
        return false;
    }
    ++record_.rewarded;
    record_.lastNetwork = settings_.networks[slot->entry].network;
    record_.lastResult = "rewarded shown";
    // Stored only once a slot is found; a refused request leaves the callback of an earlier one
    // alone.
    completed_ = std::move(completed);
    rewardedShowing_ = slot->ad;
    networks_.show(slot->ad);
    return true;
}

void AdMediation::load(Slot& slot) {
    // This also removes the old ad's queued events, so what the listener hears belongs to the ad
    // now in the slot.
    networks_.destroy(slot.ad);
    const MediationNetwork& n = settings_.networks[slot.entry];
    const size_t index = static_cast<size_t>(&slot - slots_.data());
    slot.ad = networks_.load(n.network, slot.format,
                             slot.format == AdFormat::Rewarded ? n.rewardedUnit : n.interstitialUnit,
                             [this, index](AdEvent event, const std::string& message) {
                                 if (event == AdEvent::FailedToLoad)
                                     logInfo("ad mediation: network {} has no {}: {}",
                                             settings_.networks[slots_[index].entry].network,
                                             adFormatName(slots_[index].format), message);
                                 heard(index, slots_[index].ad, event);
                             });
}

void AdMediation::reloadFailed() {
    if (!initialized_) return;
    for (Slot& s : slots_)
        if (networks_.failedToLoad(s.ad)) load(s);
}

// In list order the first loaded slot wins at once. By weight, with 3 and 1 ready, the total is 4:
// a draw of 2 falls to -1 at the first slot and takes it, while a draw of 3 falls to 0 and then -1
// and takes the second. A weight of 0 or less is never drawn, and if no ready network weighs more,
// nothing is chosen.
AdMediation::Slot* AdMediation::choose(AdFormat format) {
    int total = 0;
    for (Slot& s : slots_)
        if (s.format == format && networks_.isLoaded(s.ad)) {
            if (!settings_.byWeight) return &s;
            total += std::max(0, settings_.networks[s.entry].weight);
        }
    if (total <= 0) return nullptr;
    int draw = random_.range(0, total);
    for (Slot& s : slots_)
        if (s.format == format && networks_.isLoaded(s.ad)) {
            draw -= std::max(0, settings_.networks[s.entry].weight);
            if (draw < 0) return &s;
        }
    return nullptr;
}

void AdMediation::heard(size_t slotIndex, AdId ad, AdEvent event) {
    const bool answer = ad == rewardedShowing_ && (event == AdEvent::Earned || event == AdEvent::Skipped ||
                                                   event == AdEvent::FailedToShow);
    if (answer) {
        rewardedShowing_ = 0;
        record_.lastResult = event == AdEvent::Earned ? "completed" : "not completed";
        // Moved out before the call, because the callback may ask for another video and store a
        // new one in completed_.
        std::function<void(bool)> completed = std::move(completed_);
        completed_ = nullptr;
        if (completed) completed(event == AdEvent::Earned);
    }
    // A shown ad serves once: the next one loads as soon as this one is done.
    if (event == AdEvent::Closed || event == AdEvent::FailedToShow) {
        if (ad == rewardedShowing_) rewardedShowing_ = 0;
        load(slots_[slotIndex]);
    }
}

}  // namespace engine
