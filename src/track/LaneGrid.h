#pragma once
// A segment seen from the hero: for each lane and each unit of length,
// whether it can be run on the ground and whether it can be run on a roof
// (reached up a ramp). Answers which exit lanes a hero can reach from an
// entry lane, changing lanes the way the hero does.
#include <array>
#include <set>
#include <vector>

#include "track/TrackCatalogue.h"

namespace content {

class LaneGrid {
public:
    struct Cell {
        bool ground = true;  // runnable at ground level (jump and roll obstacles included)
        bool roof = false;   // runnable up high (a ramp or a train roof)
    };

    // `withContent` false keeps only what is always there (the tutorial's view).
    LaneGrid(const TrackCatalogue& catalogue, const SegmentSpec& segment, bool withContent);

    // Lanes (-1, 0, 1) open at the ground over the first or last edgeClear units.
    std::set<int> EntryLanes() const;
    std::set<int> ExitLanes() const;
    // Lanes reachable at the exit, starting on the ground in `lane` at the entry.
    std::set<int> Reachable(int lane) const;

private:
    void Mark(int lane, float z0, float z1, PassRule rule);
    std::set<int> OpenLanes(int from, int to) const;
    int Steps() const { return static_cast<int>(cells_[0].size()); }
    bool Runnable(int lane, int step, bool high) const;

    const TrackRules& rules_;
    float length_;
    std::array<std::vector<Cell>, 3> cells_;
};

// Where a moving obstacle will have come to by the time it meets the hero, as
// a distance along its segment: it starts once its front is within
// `rangeRunObj` and closes in at its own speed plus the track's.
float MovingReach(const TrackTuning& tuning, float speedMove, float rangeRunObj);

}  // namespace content
