#pragma once
// Stand-ins for the ad networks of a phone: each loads banners, interstitials
// and rewarded videos by ad unit, fills a load with a set chance after a set
// delay, and shows a loaded ad full screen through the AdScreen the game puts
// up. Every outcome a real network has happens here too (loaded, failed to
// load, opened, failed to show, earned, skipped, closed), and each reaches the
// ad's listener from the frame loop, never from inside the call that caused it.
// One full-screen ad shows at a time, across all networks. A rewarded video
// earns its reward at the end of its countdown and reports it (then its
// closing) when the player closes it, as a phone's app hears of it on coming
// back. Time is the World's unscaled time, so the fixed clock of scripted runs
// drives the countdowns.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/System.h"

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* adFormatName(AdFormat format);

// What the stand-in makes fail on purpose, every time.
enum class AdFailure { None, Load, Show };
std::optional<AdFailure> parseAdFailure(std::string_view name);
const char* adFailureName(AdFailure failure);

// What happens to an ad, in the order an ad meets them.
enum class AdEvent { Loaded, FailedToLoad, Opened, FailedToShow, Earned, Skipped, Closed };
const char* adEventName(AdEvent event);

struct AdNetworkSettings {
    double fillRate = 1;             // the chance that a load fills, 0 to 1
    double loadDelaySeconds = 0.5;
    AdFailure failure = AdFailure::None;
    double closeDelaySeconds = 2;    // an interstitial can be closed after this long
    double videoSeconds = 10;        // a rewarded video's length; watched to its end, it earns the reward
};

using AdId = uint64_t;
using AdListener = std::function<void(AdEvent, const std::string& message)>;

// The full-screen ad showing now, as the screen draws it.
struct AdShow {
    AdId id = 0;
    int network = 0;
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    double seconds = 0;       // since it opened
    double closeAfter = 0;    // the close button shows from then on
    bool earned = false;      // a rewarded video ran to its end (reported when it is closed)

    bool canClose() const { return seconds >= closeAfter; }
    bool canSkip() const { return format == AdFormat::Rewarded && !earned; }
    // Whole seconds until the reward (rewarded) or the close button (interstitial), rounded up.
    int secondsLeft() const;
};

// What the game shows: the full-screen ad and the banners, in its own window.
class AdScreen {
public:
    virtual ~AdScreen() = default;
    virtual void openAd(const AdShow& show) = 0;
    virtual void closeAd() = 0;
    virtual void showBanner(int network, bool shown) = 0;
};

// What one network has done since start-up.
struct AdNetworkRecord {
    int loads = 0, fills = 0, interstitials = 0, rewarded = 0, banners = 0;
    std::string lastEvent;  // "rewarded earned", "interstitial failed to load", ...
};

class SimulatedAdNetworks : public System {
public:
    // Networks are numbered from 1, each with its own settings and random draws.
    SimulatedAdNetworks(std::vector<AdNetworkSettings> networks, uint64_t seed);

    int networkCount() const { return static_cast<int>(networks_.size()); }
    bool hasNetwork(int network) const { return network >= 1 && network <= networkCount(); }
    const AdNetworkSettings& settings(int network) const;
    void setSettings(int network, const AdNetworkSettings& settings);
    const AdNetworkRecord& record(int network) const;

    // Starts loading an ad; `listener` hears every event of this ad until it is destroyed.
    // An unknown network or an empty unit fails to load.
    AdId load(int network, AdFormat format, std::string unit, AdListener listener);
    bool isLoaded(AdId id) const;
    // True when its load failed, or there is no such ad.
    bool failedToLoad(AdId id) const;
    // Shows a loaded ad (a banner stays up until destroyed); false when it is not loaded.
    bool show(AdId id);
    // Forgets the ad; its listener hears nothing more and its banner goes.
    void destroy(AdId id);

    // The full-screen ad up now, if any, and the two buttons of its screen.
    const AdShow* current() const { return current_ ? &*current_ : nullptr; }
    void closeCurrent();
    void skipCurrent();

    // Null hides nothing: shows still run and end on time, unseen.
    void setScreen(AdScreen* screen);

    void frame(World& world, float) override;
    // Moves the networks' clock on (what frame() does with the frame's unscaled time).
    void advance(double seconds);

private:
    struct Ad {
        AdId id;
        int network;
        AdFormat format;
        std::string unit;
        AdListener listener;
        double readyAt;          // when a load resolves
        enum class State { Loading, Loaded, FailedToLoad, Shown } state = State::Loading;
    };
    struct Network {
        AdNetworkSettings settings;
        AdNetworkRecord record;
        Random random;
    };
    struct Pending {
        AdId id;
        AdEvent event;
        std::string message;
    };
    Ad* find(AdId id);
    const Ad* find(AdId id) const;
    void resolveLoad(Ad& ad);
    void post(const Ad& ad, AdEvent event, std::string message = {});
    void endCurrent();
    void deliver();

    std::vector<Network> networks_;
    std::vector<Ad> ads_;
    std::vector<Pending> pending_;
    std::vector<Pending> delivering_;
    std::optional<AdShow> current_;
    AdScreen* screen_ = nullptr;
    double now_ = 0;
    AdId nextId_ = 1;
};

}  // namespace engine
