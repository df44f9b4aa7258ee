/*
 * Builds the ad layer and offers it to the game as the Advertising service. The constructor adds
 * the networks to the world, sets the placement and mediation layers on top of them, fills some of
 * the wrappers' static units and installs the object; the destructor uninstalls it. Scheduled
 * shows go to the AdsManager of the current scene and mediation shows to mediation_, and both
 * kinds are dropped while allowed_ is false.
 */
#include "ads/AdServices.h"

#include "ads/AdNetworkWrappers.h"
#include "ads/AdsManager.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceSlot.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace {
constexpr int kVideoNetwork = 2;
AdServices* installed = nullptr;

// Looked up on every call rather than kept, because the object belongs to a scene that can be
// replaced. Null when there is no current world, no such object or no such component on it.
AdsManager* SceneAdsManager() {
    if (!engine::World::hasCurrent()) return nullptr;
    engine::SceneObject* o = engine::World::current().find(AdsManager::kObjectName);
    return o ? o->getComponent<AdsManager>() : nullptr;
}
}  // namespace

// networks_ has to stay declared before videoNetwork_ and mediation_, which are constructed from
// it. Mediation gets a seed of its own, 2028 when the settings say 2027.
AdServices::AdServices(engine::World& world, const AdLayerSettings& settings, bool allowed)
    : networks_(world.addSystem<engine::SimulatedAdNetworks>(settings.networks, settings.seed)),
      videoNetwork_(networks_, kVideoNetwork),
      mediation_(networks_, settings.mediation, settings.seed + 1),
      allowed_(allowed) {
    // The units the wrappers start with; the ad manager copies the remote ones over them.
    AdmobBanner::adUnitId = settings.builtIn.bannerUnit;
    AdmobInterstitial::adUnitId = settings.builtIn.interstitialUnit;
    VideoAdsReward::gameId = settings.builtIn.videoGameId;
    VideoAdsReward::myPlacementId = settings.builtIn.videoRewardPlacement;
    installed = this;
    engine::ServiceSlot<Advertising>::install(this);
    engine::logInfo("ads: {}", allowed ? "allowed" : "not allowed (scripted run)");
}

AdServices::~AdServices() {
    engine::ServiceSlot<Advertising>::install(nullptr);
    installed = nullptr;
}

AdServices* AdServices::Find() { return installed; }

void AdServices::setAllowed(bool allowed) {
    // An ad already on the screen is not closed by this; the flag is read when the next show is
    // asked for.
    if (allowed == allowed_) return;
    allowed_ = allowed;
    engine::logInfo("ads: {}", allowed ? "allowed" : "not allowed");
}

void AdServices::InitializeMediation() { mediation_.initialize(); }

void AdServices::ShowInterstitial() {
    if (!allowed_) return;
    if (AdsManager* manager = SceneAdsManager()) manager->ShowInterstitial();
}

void AdServices::ShowReward(std::function<void(int)> callBack) {
    if (!allowed_) return;
    if (AdsManager* manager = SceneAdsManager()) manager->ShowReward(std::move(callBack));
}

void AdServices::ShowMediationInterstitial() {
    if (allowed_) mediation_.showInterstitial();
}

void AdServices::ShowMediationReward(std::function<void(bool)> completed) {
    if (allowed_) mediation_.showRewarded(std::move(completed));
}
