#pragma once
// The stand-in networks' full-screen ad and banner, drawn in the game's window
// over everything else: an interstitial whose close button shows after a short
// delay, a rewarded video with its countdown, a skip that forfeits the reward
// and, once it has run, a close button; the banner strip at the top of the
// screen. While a full-screen ad is up the game's time stands still, as a phone
// game's does while an ad covers it.
#include "platform/ads/SimulatedAdNetworks.h"
#include "platform/scene/Component.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine

class AdScreenView : public engine::ComponentOf<AdScreenView>, public engine::AdScreen {
public:
    std::string_view typeName() const override { return "AdScreenView"; }
    static void RegisterOperations(engine::Operations<AdScreenView>& ops);
    void onAttach() override;
    void onDetach() override;
    void update(float) override;

    void openAd(const engine::AdShow& show) override;
    void closeAd() override;
    void showBanner(int network, bool shown) override;

    // The two buttons of the ad's screen.
    void CloseAd();
    void SkipAd();

    engine::SceneObject* overlay = nullptr;
    engine::Image* card = nullptr;
    engine::Text* textSource = nullptr;
    engine::Text* textCaption = nullptr;
    engine::Text* textCount = nullptr;
    engine::Image* progress = nullptr;
    engine::SceneObject* buttonSkip = nullptr;
    engine::SceneObject* buttonClose = nullptr;
    engine::SceneObject* banner = nullptr;
    engine::Text* textBannerSource = nullptr;

private:
    enum class Stage { None, Waiting, Closable, Counting, Earned };
    void Refresh(const engine::AdShow& show);
    engine::SimulatedAdNetworks* networks() const;

    Stage stage_ = Stage::None;
    int shownSeconds_ = -1;
    bool frozen_ = false;
    bool bannerShown_ = false;
    float savedTimeScale_ = 1;
};
