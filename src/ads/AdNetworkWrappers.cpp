/*
 * Connects scene components to the two networks held by AdServices. The Admob classes request an
 * ad object by unit and keep its id: ad_ is the latest one requested and shown_ the one last put
 * on the screen, so the next ad can load while the old one runs. The VideoAds classes work by
 * placement and initialize their network with a game id before they load. Results of rewarded
 * videos end in Deliver, which passes 1 for a reward and -1 for none. Without an installed
 * AdServices nothing is requested or shown.
 */
#include "ads/AdNetworkWrappers.h"

#include <memory>

#include "ads/AdServices.h"
#include "platform/core/Log.h"

namespace {
engine::SimulatedAdNetworks* Networks() {
    AdServices* ads = AdServices::Find();
    return ads ? &ads->networks() : nullptr;
}
engine::PlacementAdNetwork* VideoNetwork() {
    AdServices* ads = AdServices::Find();
    return ads ? &ads->videoNetwork() : nullptr;
}
constexpr int kUnitNetwork = 1;

// Zeroes the caller's id even when the networks are already gone, so a wrapper can detach after
// the ad layer has been taken down.
void Forget(engine::AdId& ad) {
    if (engine::SimulatedAdNetworks* n = Networks()) n->destroy(ad);
    ad = 0;
}

// Forgets a shown ad once it is off the screen.
void RetireShown(engine::SimulatedAdNetworks& n, engine::AdId& shown) {
    // The ad that is still current keeps its id, and the next request or show tries again to
    // retire it.
    if (!shown || (n.current() && n.current()->id == shown)) return;
    n.destroy(shown);
    shown = 0;
}

// Hands the result to the pending callback once; it is cleared before the call.
void Deliver(AdCallBack& pending, int res) {
    // Clearing first matters when the callback starts another show: that show stores a new pending
    // callback, which a reset after the call would wipe out.
    AdCallBack callback = std::move(pending);
    pending = nullptr;
    if (callback) callback(res);
}
}  // namespace

void AdmobBanner::onStart() {
    engine::logInfo("ad network {}: started", kUnitNetwork);
    RequestBanner();
}

void AdmobBanner::onDetach() { Forget(banner_); }

void AdmobBanner::RequestBanner() {
    engine::SimulatedAdNetworks* n = Networks();
    if (!n) return;
    // The wrapper holds one banner at a time, so the earlier one goes before the new load. The
    // listener below reads banner_ when its event arrives, and by then it must hold the id that
    // load returned.
    Forget(banner_);
    banner_ = n->load(kUnitNetwork, engine::AdFormat::Banner, adUnitId,
                      [this](engine::AdEvent event, const std::string& message) {
                          if (event == engine::AdEvent::Loaded) Networks()->show(banner_);
                          else if (event == engine::AdEvent::FailedToLoad)
                              engine::logInfo("banner failed to load: {}", message);
                      });
}

void AdmobInterstitial::onDetach() {
    Forget(ad_);
    Forget(shown_);
}

// Puts a newly loading ad into ad_. After a show both ids are equal, say 5 and 5: ad 5 is then not
// forgotten as unused, RetireShown destroys it if it has left the screen, and otherwise it lives
// on under shown_ while ad_ takes the new id.
void AdmobInterstitial::RequestInterstitial() {
    engine::SimulatedAdNetworks* n = Networks();
    if (!n) return;
    // The ad on the screen stays until it closes; the next one loads beside it.
    if (ad_ != shown_) Forget(ad_);
    RetireShown(*n, shown_);
    ad_ = n->load(kUnitNetwork, engine::AdFormat::Interstitial, adUnitId,
                  [](engine::AdEvent event, const std::string& message) {
                      if (event == engine::AdEvent::FailedToLoad)
                          engine::logInfo("interstitial failed to load: {}", message);
                  });
}

void AdmobInterstitial::Show() {
    engine::SimulatedAdNetworks* n = Networks();
    // An ad that has not loaded yet stays in ad_, so a later call can still show it.
    if (!n || !n->isLoaded(ad_)) return;
    RetireShown(*n, shown_);
    // ad_ keeps the same id on purpose of the next request, which tells by the equality that this
    // ad has been used.
    shown_ = ad_;
    n->show(ad_);
}

void AdmobReward::onDetach() {
    Forget(ad_);
    Forget(shown_);
    // A callback still pending at this point is dropped without an answer.
    callme = nullptr;
}

void AdmobReward::RequestRewardedAd() {
    engine::SimulatedAdNetworks* n = Networks();
    if (!n) return;
    // The shown video reports to its callback until it has answered; the next one loads beside it.
    if (ad_ != shown_) Forget(ad_);
    // While callme is set, the shown video still owes its answer and Heard recognises it by
    // shown_, so that id must not be cleared yet.
    if (!callme) RetireShown(*n, shown_);
    // The listener has to know its own ad, but load returns the id only after the listener has
    // been built. The shared box is filled from the result of load, and each listener keeps its
    // own id when ad_ moves on to the next ad.
    auto id = std::make_shared<engine::AdId>(0);
    ad_ = *id = n->load(kUnitNetwork, engine::AdFormat::Rewarded, adUnitId,
                        [this, id](engine::AdEvent event, const std::string& message) { Heard(*id, event, message); });
}

void AdmobReward::Show(AdCallBack callback) {
    engine::SimulatedAdNetworks* n = Networks();
    if (!n || !n->isLoaded(ad_)) return;
    if (!callme) RetireShown(*n, shown_);
    // The callback and shown_ are set before the show, so that an event raised during that call
    // already finds both.
    callme = std::move(callback);
    shown_ = ad_;
    n->show(ad_);
}

// Turns the events of one ad into at most one answer. Earned delivers 1 and clears callme, so a
// Closed that follows finds nothing pending; a Closed without an earlier Earned, or a
// FailedToShow, delivers -1. Events of an ad other than shown_ are logged at most, which keeps the
// ad loading beside it from answering.
void AdmobReward::Heard(engine::AdId ad, engine::AdEvent event, const std::string& message) {
    switch (event) {
        case engine::AdEvent::FailedToLoad:
            engine::logInfo("HandleRewardedAdFailedToLoad event received with message: {}", message);
            return;
        case engine::AdEvent::FailedToShow:
            engine::logInfo("HandleRewardedAdFailedToShow event received with message: {}", message);
            break;
        case engine::AdEvent::Earned: engine::logInfo("HandleUserEarnedReward event received: 1 reward"); break;
        case engine::AdEvent::Closed: break;
        default: return;
    }
    if (ad == shown_ && callme) Deliver(callme, event == engine::AdEvent::Earned ? 1 : -1);
}

// Such a network fetches the placements of a game once it knows the game.
void VideoAdsInterstitial::Init() {
    if (engine::PlacementAdNetwork* n = VideoNetwork()) n->initialize(gameId, testMode);
    Load();
}

void VideoAdsInterstitial::Show() {
    engine::PlacementAdNetwork* n = VideoNetwork();
    if (!n) return;
    // A placement that is not ready is only asked to load; nothing is shown when that load
    // completes, so the caller has to call again.
    if (n->isReady(placementId)) {
        n->show(placementId);
        return;
    }
    n->load(placementId, engine::AdFormat::Interstitial);
    engine::logInfo("Interstitial ad not ready at the moment! Please try again later!");
}

void VideoAdsInterstitial::Load() {
    engine::PlacementAdNetwork* n = VideoNetwork();
    if (n && !n->isReady(placementId)) n->load(placementId, engine::AdFormat::Interstitial);
}

void VideoAdsReward::onAttach() {
    // The network is given a bare pointer to this component, so onDetach must take it back before
    // the component goes away.
    if (engine::PlacementAdNetwork* n = VideoNetwork()) n->addListener(this);
}

void VideoAdsReward::onDetach() {
    if (engine::PlacementAdNetwork* n = VideoNetwork()) n->removeListener(this);
    callme = nullptr;
}

void VideoAdsReward::Init() {
    if (engine::PlacementAdNetwork* n = VideoNetwork()) n->initialize(gameId, testMode);
    Load();
}

void VideoAdsReward::Show(AdCallBack callback) {
    engine::PlacementAdNetwork* n = VideoNetwork();
    if (!n || !n->isReady(myPlacementId)) {
        engine::logInfo("Rewarded video is not ready at the moment! Please try again later!");
        return;
    }
    // Must be pending before the show, because OnFinish ignores a finish that finds callme empty.
    callme = std::move(callback);
    n->show(myPlacementId);
}

void VideoAdsReward::Load() {
    engine::PlacementAdNetwork* n = VideoNetwork();
    if (n && !n->isReady(myPlacementId)) n->load(myPlacementId, engine::AdFormat::Rewarded);
}

void VideoAdsReward::OnFinish(const std::string& placement, engine::PlacementAdNetwork::ShowResult result) {
    // Every placement of the network reports here: only the finish of our own video answers.
    if (placement != myPlacementId || !callme) return;
    using Result = engine::PlacementAdNetwork::ShowResult;
    if (result == Result::Failed) engine::logWarn("The ad did not finish due to an error.");
    // Only Finished earns the reward; every other result, Failed included, answers -1.
    Deliver(callme, result == Result::Finished ? 1 : -1);
}
