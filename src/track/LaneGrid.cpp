/*
 * Cuts a segment into steps of one unit in three lanes and works out where a hero can run. The
 * constructor marks each obstacle's footprint into the cells, which hold separate flags for
 * running on the ground and on a roof. The queries only read those cells: OpenLanes looks for
 * lanes with unbroken ground, while Reachable follows runs, climbs, drops and lane changes from a
 * starting lane to the last step.
 */
#include "track/LaneGrid.h"

#include <algorithm>
#include <cmath>

namespace content {

constexpr float kRangeRunObj = 100.0f;  // where moving obstacles start (Modules::rangeRunObj)

// Obstacle and track close the starting distance together, and the obstacle covers its share of
// it. With speedMove -0.2, a step of 0.02 and numEditSpeed 10, its own speed is 10, so it covers
// half of 100, which is 50. Game speed scales both and cancels out.
float MovingReach(const TrackTuning& tuning, float speedMove, float rangeRunObj) {
    // Per unit of game speed: the obstacle moves |speedMove| per step, the track numEditSpeed per second.
    float own = std::fabs(speedMove) / tuning.physicsStep;
    return own <= 0 ? 0 : rangeRunObj * own / (own + tuning.numEditSpeed);
}

LaneGrid::LaneGrid(const TrackCatalogue& cat, const SegmentSpec& segment, bool withContent)
    : rules_(cat.rules), length_(segment.lengthTerrain) {
    // At least one step, so that the first and last cells exist even for a segment of no length.
    int steps = std::max(1, static_cast<int>(std::ceil(length_)));
    for (auto& lane : cells_) lane.assign(static_cast<size_t>(steps), Cell{});
    for (const PlacedObject& o : segment.objects) {
        const KindSpec& kind = *cat.kind(o.kind);
        if (!withContent && kind.role != KindRole::scenery) continue;
        if (kind.pass == PassRule::walk) continue;
        // Rounds to the nearest lane: with a spacing of 3, x = -2.8 gives lane -1, while x = 5
        // gives 2 and is skipped as beside the track.
        int lane = static_cast<int>(std::lround(o.x / rules_.laneSpacing));
        if (lane < -1 || lane > 1) continue;
        float z0 = o.z - 0.5f * kind.length, z1 = o.z + 0.5f * kind.length;
        float speed = o.speedMove.value_or(kind.speedMove);
        // The meeting point depends on the run, so everything from there to the obstacle's placed
        // position counts as occupied.
        if (speed < 0) z0 -= MovingReach(cat.tuning, speed, kRangeRunObj);
        Mark(lane, z0, z1, kind.pass);
    }
}

// The segment is centred on z = 0, and partly covered cells count as covered. With length 30, a
// footprint from -1.5 to 1.5 marks cells 13 to 16. Parts beyond the segment are clipped.
void LaneGrid::Mark(int lane, float z0, float z1, PassRule rule) {
    auto& cells = cells_[static_cast<size_t>(lane + 1)];
    float origin = -0.5f * length_;
    int a = std::max(0, static_cast<int>(std::floor(z0 - origin)));
    int b = std::min(Steps(), static_cast<int>(std::ceil(z1 - origin)));
    for (int i = a; i < b; ++i) {
        Cell& c = cells[static_cast<size_t>(i)];
        // Objects apply in segment order: no rule gives ground back, but where footprints overlap
        // the last block, roof or ramp decides the roof flag.
        switch (rule) {
            case PassRule::block: c.ground = false; c.roof = false; break;
            case PassRule::roof: c.ground = false; c.roof = true; break;
            case PassRule::ramp: c.roof = true; break;
            default: break;  // jump and roll: runnable with the right move
        }
    }
}

// Positions off the grid count as not runnable, so callers may probe past the edges.
bool LaneGrid::Runnable(int lane, int step, bool high) const {
    if (lane < -1 || lane > 1 || step < 0 || step >= Steps()) return false;
    const Cell& c = cells_[static_cast<size_t>(lane + 1)][static_cast<size_t>(step)];
    return high ? c.roof : c.ground;
}

std::set<int> LaneGrid::OpenLanes(int from, int to) const {
    std::set<int> out;
    for (int lane = -1; lane <= 1; ++lane) {
        bool open = true;
        // The range excludes `to` and is clipped to the segment; an empty range leaves all three
        // lanes open.
        for (int i = std::max(0, from); i < std::min(Steps(), to); ++i) open = open && Runnable(lane, i, false);
        if (open) out.insert(lane);
    }
    return out;
}

std::set<int> LaneGrid::EntryLanes() const { return OpenLanes(0, static_cast<int>(std::ceil(rules_.edgeClear))); }

std::set<int> LaneGrid::ExitLanes() const {
    return OpenLanes(Steps() - static_cast<int>(std::ceil(rules_.edgeClear)), Steps());
}

// Every move leads to a later step, so a single forward pass settles each step before it is read.
// An empty result means that no route gets through.
std::set<int> LaneGrid::Reachable(int startLane) const {
    // state index: lane (0..2) * 2 + high; reach[i][state] for each unit step.
    int n = Steps();
    // At least one step, or a lane change would write into the step being processed.
    int change = std::max(1, static_cast<int>(std::ceil(rules_.laneChangeDistance)));
    std::vector<std::array<bool, 6>> reach(static_cast<size_t>(n), std::array<bool, 6>{});
    if (!Runnable(startLane, 0, false)) return {};
    reach[0][static_cast<size_t>((startLane + 1) * 2)] = true;
    for (int i = 0; i + 1 < n; ++i) {
        for (int s = 0; s < 6; ++s) {
            if (!reach[static_cast<size_t>(i)][static_cast<size_t>(s)]) continue;
            int lane = s / 2 - 1;
            bool high = s % 2 == 1;
            // Run on: only a ramp lifts a hero off the ground; a roof keeps it up; off the end it drops.
            for (bool nextHigh : {true, false}) {
                // Climbing from the ground needs a next cell with both flags, as a ramp over open
                // ground has; a plain roof cell has no ground and stops a low hero.
                if (nextHigh && !(Runnable(lane, i + 1, true) && (high || Runnable(lane, i + 1, false)))) continue;
                if (!nextHigh && !Runnable(lane, i + 1, false)) continue;
                reach[static_cast<size_t>(i + 1)][static_cast<size_t>((lane + 1) * 2 + (nextHigh ? 1 : 0))] = true;
            }
            // Change lane: both lanes clear at the hero's height for the whole move.
            for (int other : {lane - 1, lane + 1}) {
                if (other < -1 || other > 1 || i + change >= n) continue;
                bool clear = true;
                // With a change of 3 steps from step 10, cells 11 to 13 must be clear in both
                // lanes. A high hero may pass over roof or ground, a low one over ground only.
                for (int k = i + 1; k <= i + change && clear; ++k)
                    clear = (Runnable(lane, k, high) || Runnable(lane, k, false)) &&
                            (Runnable(other, k, high) || Runnable(other, k, false));
                if (!clear) continue;
                // Without a roof at the arrival cell the hero lands low, and the check above has
                // already made sure of ground there.
                bool arriveHigh = high && Runnable(other, i + change, true);
                reach[static_cast<size_t>(i + change)][static_cast<size_t>((other + 1) * 2 + (arriveHigh ? 1 : 0))] = true;
            }
        }
    }
    std::set<int> out;
    // Both heights count as the same lane: states 4 and 5 both give lane 1.
    for (int s = 0; s < 6; ++s)
        if (reach[static_cast<size_t>(n - 1)][static_cast<size_t>(s)]) out.insert(s / 2 - 1);
    return out;
}

}  // namespace content
