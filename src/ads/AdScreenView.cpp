/*
 * Draws the current ad over the game and passes its two buttons on to the networks. On attach it
 * registers as their screen, to be driven through openAd, closeAd and showBanner, while update
 * refreshes the countdown from the current show. Opening an ad sets the world's time scale to 0,
 * and closing or detaching restores the saved one; frozen_ tells whether a saved scale is being
 * held. Refresh derives a Stage from the show and changes caption and buttons only when that stage
 * changes.
 */
#include "ads/AdScreenView.h"

#include <algorithm>
#include <string>

#include "ads/AdServices.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/LanguageText.h"

namespace {
// The two networks' looks, so a player can tell them apart.
constexpr engine::Color kNetworkColours[] = {{0.10f, 0.55f, 0.60f, 1}, {0.45f, 0.25f, 0.70f, 1}};

// Any number other than 2 takes the first colour, which keeps the index inside the array.
engine::Color NetworkColour(int network) {
    return kNetworkColours[network == 2 ? 1 : 0];
}
}  // namespace

void AdScreenView::RegisterOperations(engine::Operations<AdScreenView>& ops) {
    ops.add("CloseAd", &AdScreenView::CloseAd);
    ops.add("SkipAd", &AdScreenView::SkipAd);
}

engine::SimulatedAdNetworks* AdScreenView::networks() const {
    AdServices* ads = AdServices::Find();
    return ads ? &ads->networks() : nullptr;
}

void AdScreenView::onAttach() {
    enableUpdate();
    if (engine::SimulatedAdNetworks* n = networks()) n->setScreen(this);
}

void AdScreenView::onDetach() {
    if (engine::SimulatedAdNetworks* n = networks()) n->setScreen(nullptr);
    // Detaching in the middle of an ad must give the time scale back, or the world would stay at 0
    // with this view no longer there to restore it.
    if (frozen_) world().time().setTimeScale(savedTimeScale_);
    frozen_ = false;
}

void AdScreenView::openAd(const engine::AdShow& show) {
    // The scale is saved only when time is not already stopped: a second ad opened before the
    // first closes would otherwise save 0, and closing it would leave the game frozen.
    if (!frozen_) {
        savedTimeScale_ = world().time().timeScale();
        world().time().setTimeScale(0);
        frozen_ = true;
    }
    if (card) card->color = NetworkColour(show.network);
    if (textSource)
        textSource->setText(std::to_string(show.network) + " \u00b7 " + (show.unit.empty() ? "-" : show.unit));
    // Forgets the last ad's stage, so that Refresh sets caption and buttons even when the new ad
    // starts in the stage where the old one ended.
    stage_ = Stage::None;
    shownSeconds_ = -1;
    if (overlay) overlay->setActive(true);
    Refresh(show);
}

void AdScreenView::closeAd() {
    if (overlay) overlay->setActive(false);
    stage_ = Stage::None;
    if (!frozen_) return;
    world().time().setTimeScale(savedTimeScale_);
    frozen_ = false;
}

void AdScreenView::showBanner(int network, bool shown) {
    // Only records the network's wish; update decides whether the strip is visible, since that
    // also depends on allowed().
    bannerShown_ = shown;
    if (!banner) return;
    if (auto* image = banner->getComponent<engine::Image>()) image->color = NetworkColour(network);
    if (textBannerSource) textBannerSource->setText(std::to_string(network));
}

void AdScreenView::update(float) {
    // The banner stays up while it is loaded, unless ads are not allowed (then or later).
    AdServices* ads = AdServices::Find();
    const bool bannerUp = bannerShown_ && ads && ads->allowed();
    if (banner && banner->activeSelf() != bannerUp) banner->setActive(bannerUp);
    engine::SimulatedAdNetworks* n = networks();
    if (const engine::AdShow* show = n ? n->current() : nullptr) Refresh(*show);
}

void AdScreenView::Refresh(const engine::AdShow& show) {
    const bool rewarded = show.format == engine::AdFormat::Rewarded;
    // A rewarded ad goes from Counting to Earned, any other format from Waiting to Closable.
    const Stage stage = rewarded ? (show.earned ? Stage::Earned : Stage::Counting)
                                 : (show.canClose() ? Stage::Closable : Stage::Waiting);
    // The elapsed share of closeAfter, capped at 1: 3 of 12 seconds fill 0.25 of the bar. With
    // closeAfter at 0 there is nothing to divide by and the bar is full.
    if (progress) progress->fillAmount = show.closeAfter > 0 ? static_cast<float>(std::min(1.0, show.seconds / show.closeAfter)) : 1;
    const int seconds = show.secondsLeft();
    // The text is rewritten only when the whole second changes, and is blank from 0 down.
    if (seconds != shownSeconds_ && textCount) {
        shownSeconds_ = seconds;
        textCount->setText(seconds > 0 ? std::to_string(seconds) : "");
    }
    if (stage == stage_) return;
    stage_ = stage;
    switch (stage) {
        case Stage::Waiting: ShowTable(textCaption, "adsCloseIn"); break;
        case Stage::Closable: ShowTable(textCaption, "adsTestNote", 'B'); break;
        case Stage::Counting: ShowTable(textCaption, "adsRewardIn"); break;
        case Stage::Earned: ShowTable(textCaption, "adsRewardEarned"); break;
        case Stage::None: break;
    }
    // Skip is offered only while the reward is still being counted; once it is earned, the close
    // button takes its place.
    if (buttonSkip) buttonSkip->setActive(stage == Stage::Counting);
    if (buttonClose) buttonClose->setActive(stage == Stage::Closable || stage == Stage::Earned);
}

void AdScreenView::CloseAd() {
    // The overlay is not hidden here; that is left to closeAd.
    if (engine::SimulatedAdNetworks* n = networks()) n->closeCurrent();
}

void AdScreenView::SkipAd() {
    if (engine::SimulatedAdNetworks* n = networks()) n->skipCurrent();
}
