/*
 * Feeds small catalogues to the track validator and looks for the expected message. Base makes a
 * valid catalogue, each Fault case changes one aspect of a fresh copy, and the single
 * parameterised test validates the result. Since the cases rely on Base being free of faults, the
 * Plain case checks it unchanged.
 */
#include <gtest/gtest.h>

#include <functional>

#include "track/TrackValidator.h"

using namespace content;

namespace {

KindSpec Kind(const char* name, KindRole role, PassRule pass, float length, ShapePart part) {
    KindSpec k;
    k.name = name;
    k.place = {"kinds.json", 1};
    k.role = role;
    k.pass = pass;
    k.length = length;
    k.hasBarrier = role == KindRole::barrier;
    // Set on the local copy, so that every part made here is solid whatever the caller passed.
    part.collider = ColliderKind::solid;
    k.parts.push_back(part);
    return k;
}

PlacedObject At(const char* kind, float x, float z, int line = 5) {
    PlacedObject o;
    o.kind = kind;
    o.x = x;
    o.z = z;
    // The line number comes back in the message, which is how a case such as seg.json:9 shows that
    // the fault is pinned to the right object.
    o.place = {"seg.json", line};
    return o;
}

// A small valid catalogue: two normal scenes of plain segments, one bonus scene.
TrackCatalogue Base() {
    TrackCatalogue c;
    c.kinds["train"] = Kind("train", KindRole::barrier, PassRule::roof, 20, {"Body", ShapeKind::box, {0, 2.5f, 0}, {4, 5, 20}});
    c.kinds["hurdle"] = Kind("hurdle", KindRole::barrier, PassRule::jump, 1, {"Board", ShapeKind::box, {0, 1, 0}, {4, 1, 0.5f}});
    c.kinds["bar"] = Kind("bar", KindRole::barrier, PassRule::roll, 1, {"Bar", ShapeKind::box, {0, 2.5f, 0}, {4, 1.2f, 0.5f}});
    // The slope of 16.7 units at 17.35 degrees covers about 16 units of track and climbs about 5,
    // the height of the train's roof (2.5 + 5 / 2).
    c.kinds["ramp"] = Kind("ramp", KindRole::barrier, PassRule::ramp, 16, {"Slope", ShapeKind::box, {0, 2.3f, 0}, {4, 0.4f, 16.7f}, {-17.35f, 0, 0}});
    c.kinds["wall"] = Kind("wall", KindRole::scenery, PassRule::walk, 20, {"Wall", ShapeKind::box, {0, 2, 0}, {1, 4, 20}});
    c.kinds["wall"].barrier.isWallLeft = true;
    // The fence is scenery and not a barrier, so it still blocks when optional content is hidden;
    // the tutorial case depends on that.
    c.kinds["fence"] = Kind("fence", KindRole::scenery, PassRule::block, 2, {"Fence", ShapeKind::box, {0, 1, 0}, {4, 2, 2}});
    KindSpec coin;
    coin.name = "coin";
    coin.role = KindRole::item;
    coin.y = 1;
    c.kinds["coin"] = coin;
    for (const char* code : {"A", "B", "C", "D", "E", "F", "G"}) {
        SegmentSpec s;
        s.codeTerrain = code;
        s.lengthTerrain = 60;
        s.place = {std::string(code) + ".json", 1};
        c.segments[code] = s;
    }
    // Scene one leaves out G, which the case of an alternative missing from its scene needs. The
    // numbers 3 to 5 are the lines that messages about scenes point to.
    c.scenes.push_back({{"scenes.json", 3}, "one", false, "", {"A", "B", "C", "D", "E", "F"}});
    c.scenes.push_back({{"scenes.json", 4}, "two", false, "", {"F", "E", "D", "C", "B", "A"}});
    c.scenes.push_back({{"scenes.json", 5}, "sky", true, "", {"A", "B", "C", "D", "E", "F", "G"}});
    return c;
}

struct Fault {
    const char* name;
    std::function<void(TrackCatalogue&)> spoil;
    const char* expected;  // empty: no fault
};

class ValidatorTest : public ::testing::TestWithParam<Fault> {};

TEST_P(ValidatorTest, FindsTheFault) {
    TrackCatalogue c = Base();
    GetParam().spoil(c);
    std::vector<std::string> faults = ValidateTrack(c);
    // The faults are joined so that one search covers them. A case with expected text tolerates
    // further messages, while a case with empty text allows none.
    std::string all;
    for (const std::string& f : faults) all += f + "\n";
    if (std::string(GetParam().expected).empty()) {
        EXPECT_TRUE(faults.empty()) << all;
        return;
    }
    EXPECT_NE(all.find(GetParam().expected), std::string::npos) << all;
}

void Add(TrackCatalogue& c, const char* code, std::vector<PlacedObject> objects) {
    // The index operator would create an empty segment for an unknown code, so the code must be
    // one that Base defines.
    for (auto& o : objects) c.segments[code].objects.push_back(o);
}

// Segments are 60 long and centred, so z runs from -30 to 30. Trains at -12 and 12 cover -22 to -2
// and 2 to 22, leaving 4 units to change lane. A hurdle 7 high around y 1 tops out at 1 + 3.5 =
// 4.5; a bar 1.2 high around 1.4 leaves 1.4 - 0.6 = 0.8.
INSTANTIATE_TEST_SUITE_P(
    Track, ValidatorTest,
    ::testing::Values(
        Fault{"Plain", [](TrackCatalogue&) {}, ""},
        Fault{"TrainsAcross", [](TrackCatalogue& c) { Add(c, "B", {At("train", -5, 0), At("train", 0, 0), At("train", 5, 0)}); },
              "B.json:1: with all content shown: no passable way through from lane -1"},
        Fault{"TrainsAcrossWithARamp",
              [](TrackCatalogue& c) {
                  // The ramp covers z -26 to -10 and ends where the middle train begins, so the
                  // way leads up the slope and over the roof.
                  Add(c, "B", {At("ramp", 0, -18), At("train", -5, 0), At("train", 0, 0), At("train", 5, 0)});
              },
              ""},
        Fault{"TooLittleRoomToChangeLane",
              [](TrackCatalogue& c) { Add(c, "B", {At("train", -5, -12), At("train", 0, -12), At("train", 0, 12), At("train", 5, 12)}); },
              "no passable way through from lane -1"},
        Fault{"TrainAtTheEntry", [](TrackCatalogue& c) { Add(c, "C", {At("train", 5, -21)}); }, "C.json:1: with all content shown: every lane must be clear"},
        Fault{"JumpTooHigh", [](TrackCatalogue& c) { c.kinds["hurdle"].parts[0].size.y = 7; }, "hurdle: top at 4.50 is above the jump limit 4.00"},
        Fault{"RollTooLow", [](TrackCatalogue& c) { c.kinds["bar"].parts[0].position.y = 1.4f; }, "bar: clearance 0.80 must lie between"},
        Fault{"PartOffCentre", [](TrackCatalogue& c) { c.kinds["hurdle"].parts[0].position.x = 1; }, "hurdle: part 'Board' is not centred"},
        Fault{"ObstacleBetweenLanes", [](TrackCatalogue& c) { Add(c, "D", {At("hurdle", 2.5f, 0, 9)}); },
              "seg.json:9: obstacle 'hurdle' stands off its lane centre"},
        Fault{"WallTooCloseToALane", [](TrackCatalogue& c) { Add(c, "D", {At("wall", -6, 0, 11)}); }, "seg.json:11: wall part 'Wall' at |x| 6.00"},
        Fault{"CoinInATrain",
              [](TrackCatalogue& c) {
                  // The train fills z -10 to 10 and y 0 to 5, so a coin at z 2 and y 1 is well
                  // inside it.
                  PlacedObject coin = At("coin", 0, 2, 12);
                  coin.y = 1;
                  Add(c, "D", {At("train", 0, 0), coin});
              },
              "seg.json:12: pickup 'coin' at z 2.0 lies inside an obstacle"},
        Fault{"MovingTrainLeavesItsSegment",
              [](TrackCatalogue& c) {
                  // At rest the train covers z -20 to 0 and fits its segment, so only its movement
                  // can cause the fault.
                  PlacedObject t = At("train", 0, -10, 14);
                  t.speedMove = -0.3f;
                  c.tuning.numEditSpeed = 38.5f;
                  Add(c, "D", {t});
              },
              "seg.json:14: moving 'train' would leave its segment"},
        Fault{"UnknownCode", [](TrackCatalogue& c) { c.scenes[1].codes.push_back("Q"); }, "scenes.json:4: scene 'two': code 'Q' names no template"},
        Fault{"AlternativeNotInTheScene", [](TrackCatalogue& c) { c.segments["A"].listTerrainRan = {"G"}; },
              "scene 'one': alternative 'G' of 'A' does not occur"},
        Fault{"AlternativeWithAnotherEntry",
              [](TrackCatalogue& c) {
                  // B does occur in both normal scenes, so the rule about missing alternatives
                  // stays satisfied and only the differing entry is left to report.
                  c.segments["A"].listTerrainRan = {"B"};
                  Add(c, "B", {At("train", 5, -21)});
              },
              "alternative 'B' does not share"},
        Fault{"OneNormalScene", [](TrackCatalogue& c) { c.scenes[1].bonus = true; }, "1 normal scenes"},
        Fault{"TutorialBlockedWithoutContent",
              [](TrackCatalogue& c) { Add(c, "B", {At("fence", -5, 0), At("fence", 0, 0), At("fence", 5, 0)}); },
              "tutorial, with optional content hidden: no passable way"},
        Fault{"TilesInANormalScene", [](TrackCatalogue& c) { c.segments["C"].ground = "tiles"; c.segments["C"].supportMenu = false; },
              "needs solid ground across all lanes"},
        Fault{"ShortScene", [](TrackCatalogue& c) { c.scenes[1].codes.resize(4); }, "scene 'two' needs at least 5 codes"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
