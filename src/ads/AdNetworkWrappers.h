#pragma once
// The ad manager's wrappers of the two networks: network 1 serves ad objects
// by unit (a banner, an interstitial, a rewarded ad that serves one video),
// network 2 serves placements after an initialisation with a game id and tells
// one listener about every placement. The static units are the built-in ones
// until the ad manager copies the remote settings over them.
#include <functional>
#include <string>

#include "platform/ads/PlacementAdNetwork.h"
#include "platform/ads/SimulatedAdNetworks.h"
#include "platform/scene/Component.h"

using AdCallBack = std::function<void(int)>;

class AdmobBanner : public engine::ComponentOf<AdmobBanner> {
public:
    std::string_view typeName() const override { return "AdmobBanner"; }
    void onStart() override;
    void onDetach() override;
    // A banner for adUnitId at the top of the screen; it shows once loaded.
    void RequestBanner();
    static inline std::string adUnitId;

private:
    engine::AdId banner_ = 0;
};

class AdmobInterstitial : public engine::ComponentOf<AdmobInterstitial> {
public:
    std::string_view typeName() const override { return "AdmobInterstitial"; }
    void onDetach() override;
    // A new interstitial for adUnitId (also what loading it again does).
    void RequestInterstitial();
    void Show();
    static inline std::string adUnitId;

private:
    engine::AdId ad_ = 0;
    engine::AdId shown_ = 0;
};

class AdmobReward : public engine::ComponentOf<AdmobReward> {
public:
    std::string_view typeName() const override { return "AdmobReward"; }
    void onDetach() override;
    // A new rewarded ad object for adUnitId; each serves one video.
    void RequestRewardedAd();
    // Shows the loaded video with `callback` pending; with none loaded the callback is dropped.
    void Show(AdCallBack callback);
    bool pending() const { return static_cast<bool>(callme); }
    static inline std::string adUnitId;
    AdCallBack callme;

private:
    void Heard(engine::AdId ad, engine::AdEvent event, const std::string& message);
    engine::AdId ad_ = 0;
    engine::AdId shown_ = 0;
};

class VideoAdsInterstitial : public engine::ComponentOf<VideoAdsInterstitial> {
public:
    std::string_view typeName() const override { return "VideoAdsInterstitial"; }
    void Init();
    void Show();
    void Load();
    static inline std::string gameId, placementId;
    bool testMode = true;
};

class VideoAdsReward : public engine::ComponentOf<VideoAdsReward>, public engine::PlacementAdNetwork::Listener {
public:
    std::string_view typeName() const override { return "VideoAdsReward"; }
    void onAttach() override;
    void onDetach() override;
    void Init();
    // Shows myPlacementId with `callback` pending when it is ready; else logs and drops the callback.
    void Show(AdCallBack callback);
    void Load();
    bool pending() const { return static_cast<bool>(callme); }
    void OnFinish(const std::string& placement, engine::PlacementAdNetwork::ShowResult result) override;

    static inline std::string gameId, myPlacementId;
    bool testMode = true;
    AdCallBack callme;
};
