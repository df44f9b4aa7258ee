/*
 * Keeps a table from placement names to ad ids and turns the events of those ads into listener
 * calls. load enters a placement on first use and entries are never removed; only their ad and
 * format change. A shown ad comes back through heard, which loads its successor before it tells
 * the listeners.
 */
#include "platform/ads/PlacementAdNetwork.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace engine {

PlacementAdNetwork::~PlacementAdNetwork() {
    for (const Placement& p : placements_) networks_.destroy(p.ad);
}

void PlacementAdNetwork::initialize(const std::string& gameId, bool testMode) {
    // An empty game id leaves this object uninitialised, so a later call with a proper one still
    // counts. Nothing is loaded here: placements that failed earlier need a new load call.
    if (initialized()) return;
    if (gameId.empty()) {
        logWarn("ad network {}: not initialised: the game id is empty", network_);
        return;
    }
    gameId_ = gameId;
    testMode_ = testMode;
    logInfo("ad network {}: initialised for game {}{}", network_, gameId_, testMode ? " (test mode)" : "");
}

bool PlacementAdNetwork::isReady(const std::string& placement) const {
    const Placement* p = find(placement);
    return p && networks_.isLoaded(p->ad);
}

void PlacementAdNetwork::load(const std::string& placement, AdFormat format) {
    Placement* p = find(placement);
    if (!p) {
        // Adding an entry may move the others, so pointers from find must not be kept across a
        // load; the listener below captures the name instead.
        placements_.push_back({placement, format});
        p = &placements_.back();
    } else if (p->ad) {
        // The ready ad stays as it is, and `format` is then ignored.
        if (networks_.isLoaded(p->ad)) return;
        // The ad on the screen runs to its end; its successor loads when it closes.
        if (networks_.current() && networks_.current()->id == p->ad) return;
        // An ad that is still loading is dropped here as well, so asking again starts its delay
        // anew.
        networks_.destroy(p->ad);
    }
    p->format = format;
    // Without a game id the network has nothing to load for: an empty unit fails.
    p->ad = networks_.load(network_, format, initialized() ? placement : std::string(),
                           [this, placement, format](AdEvent event, const std::string& message) {
                               heard(placement, format, event, message);
                           });
}

void PlacementAdNetwork::show(const std::string& placement) {
    Placement* p = find(placement);
    // True also covers a show refused because another ad is up. That failure arrives later as an
    // event, so the finish below is only for a placement with no loaded ad, and no failure is told
    // twice.
    if (p && networks_.show(p->ad)) return;
    for (Listener* l : listeners_) l->OnFinish(placement, ShowResult::Failed);
}

void PlacementAdNetwork::addListener(Listener* listener) {
    if (std::find(listeners_.begin(), listeners_.end(), listener) == listeners_.end()) listeners_.push_back(listener);
}

void PlacementAdNetwork::removeListener(Listener* listener) { std::erase(listeners_, listener); }

PlacementAdNetwork::Placement* PlacementAdNetwork::find(const std::string& name) {
    for (Placement& p : placements_)
        if (p.name == name) return &p;
    return nullptr;
}

const PlacementAdNetwork::Placement* PlacementAdNetwork::find(const std::string& name) const {
    for (const Placement& p : placements_)
        if (p.name == name) return &p;
    return nullptr;
}

void PlacementAdNetwork::heard(const std::string& placement, AdFormat format, AdEvent event,
                               const std::string& message) {
    // A placement serves again: the next ad loads as soon as one has been shown.
    if (event == AdEvent::Closed || event == AdEvent::FailedToShow) load(placement, format);
    // A listener may remove itself, or another, while it hears.
    const std::vector<Listener*> listeners = listeners_;
    for (Listener* l : listeners) {
        // The copy fixes who is told of this event: a listener removed earlier in the round is
        // passed over, and one added during it hears from the next event on.
        if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) continue;
        switch (event) {
            case AdEvent::Loaded: l->OnReady(placement); break;
            // OnError has no placement argument, so the name goes into the text, as in "bonus: no
            // fill".
            case AdEvent::FailedToLoad: l->OnError(placement + ": " + message); break;
            case AdEvent::Opened: l->OnStart(placement); break;
            case AdEvent::FailedToShow: l->OnFinish(placement, ShowResult::Failed); break;
            case AdEvent::Earned: l->OnFinish(placement, ShowResult::Finished); break;
            case AdEvent::Skipped: l->OnFinish(placement, ShowResult::Skipped); break;
            case AdEvent::Closed:
                // A closed interstitial has run; a rewarded video has reported already.
                if (format == AdFormat::Interstitial) l->OnFinish(placement, ShowResult::Finished);
                break;
        }
    }
}

}  // namespace engine
