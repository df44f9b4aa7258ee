#pragma once
// The game's ad layer: the two stand-in networks (network 1 serving ads by
// unit, network 2 by placement after an initialisation with a game id), the
// mediation layer over them, and the Advertising service every page calls.
// The ad manager's scheduled shows go to the "AdsManager" object of the scene
// that is loaded; the mediation layer's shows go straight to it. While ads are
// not allowed (scripted runs start so, unless their script allows them)
// nothing is shown and no callback is called, as when no network has an ad.
#include <functional>
#include <memory>

#include "ads/AdLayerSettings.h"
#include "core/Advertising.h"
#include "platform/ads/AdMediation.h"
#include "platform/ads/PlacementAdNetwork.h"
#include "platform/ads/SimulatedAdNetworks.h"

namespace engine {
class World;
}

class AdServices : public Advertising {
public:
    // Adds the networks to `world` and installs itself as the Advertising service.
    AdServices(engine::World& world, const AdLayerSettings& settings, bool allowed);
    ~AdServices() override;
    AdServices(const AdServices&) = delete;
    AdServices& operator=(const AdServices&) = delete;

    // The installed one; null when the game runs without the ad layer.
    static AdServices* Find();

    engine::SimulatedAdNetworks& networks() { return networks_; }
    engine::PlacementAdNetwork& videoNetwork() { return videoNetwork_; }
    engine::AdMediation& mediation() { return mediation_; }

    bool allowed() const { return allowed_; }
    void setAllowed(bool allowed);

    void InitializeMediation() override;
    void ShowInterstitial() override;
    void ShowReward(std::function<void(int)> callBack) override;
    void ShowMediationInterstitial() override;
    void ShowMediationReward(std::function<void(bool)> completed) override;

private:
    engine::SimulatedAdNetworks& networks_;
    engine::PlacementAdNetwork videoNetwork_;
    engine::AdMediation mediation_;
    bool allowed_;
};
