#pragma once
// One of the simulated networks seen the way some networks' software works:
// initialised once with a game id, it serves ads by placement name (one ad per
// placement at a time, loaded again by itself once shown) and tells every
// listener about every placement, so a listener keeps to the placements it
// asked for.
#include <string>
#include <vector>

#include "platform/ads/SimulatedAdNetworks.h"

namespace engine {

class PlacementAdNetwork {
public:
    enum class ShowResult { Finished, Skipped, Failed };
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnReady(const std::string& placement) { (void)placement; }
        virtual void OnStart(const std::string& placement) { (void)placement; }
        virtual void OnError(const std::string& message) { (void)message; }
        virtual void OnFinish(const std::string& placement, ShowResult result) = 0;
    };

    PlacementAdNetwork(SimulatedAdNetworks& networks, int network) : networks_(networks), network_(network) {}
    ~PlacementAdNetwork();
    PlacementAdNetwork(const PlacementAdNetwork&) = delete;
    PlacementAdNetwork& operator=(const PlacementAdNetwork&) = delete;

    // Later calls change nothing. Loads fail until it was initialised with a game id.
    void initialize(const std::string& gameId, bool testMode);
    bool initialized() const { return !gameId_.empty(); }
    const std::string& gameId() const { return gameId_; }
    bool testMode() const { return testMode_; }

    bool isReady(const std::string& placement) const;
    // Loads a new ad for the placement unless one is ready; while its ad is on the screen, once that closes.
    void load(const std::string& placement, AdFormat format);
    // Shows the placement's ready ad; a placement that is not ready reports a failed finish.
    void show(const std::string& placement);

    void addListener(Listener* listener);
    void removeListener(Listener* listener);

private:
    struct Placement {
        std::string name;
        AdFormat format;
        AdId ad = 0;
    };
    Placement* find(const std::string& name);
    const Placement* find(const std::string& name) const;
    void heard(const std::string& placement, AdFormat format, AdEvent event, const std::string& message);

    SimulatedAdNetworks& networks_;
    int network_;
    std::string gameId_;
    bool testMode_ = false;
    std::vector<Placement> placements_;
    std::vector<Listener*> listeners_;
};

}  // namespace engine
