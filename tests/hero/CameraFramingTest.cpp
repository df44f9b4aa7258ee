// The camera keeps the whole hero in the picture whatever the hero does: the
// follow lags behind fast climbs and falls and a climb lowers its pitch.
#include <functional>
#include <string>

#include "RunOnTrackFixture.h"
#include "platform/physics/BoxCollider.h"
#include "track/ItemInformation.h"

namespace {

// A gate just touched, whose camera target lies beyond it as the track's gates have it.
engine::Collider& Gate(HeroPickups& hero) {
    // The gate is placed on the hero and its trigger returned, so the test can call onTriggerEnter
    // itself instead of waiting for a physics contact. The world owns the gate, which keeps the
    // returned reference valid after this function ends.
    engine::SceneObject& gate = hero.world().createObject("Gate");
    gate.transform().setPosition(hero.transform().position());
    auto& trigger = gate.addComponent<engine::BoxCollider>();
    trigger.setTrigger(true);
    auto& item = gate.addComponent<ItemInformation>();
    item.typeItem = TypeItems::nextGate;
    item.pointFllow = &gate.createChild("PointFollow");
    item.pointFllow->transform().setLocalPosition({0, 3, 12});
    return trigger;
}

// One move to film: how it is started, how long it is watched, and whether a balloon is expected
// to be seen during it.
struct FramingCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    std::function<void(HeroController&, HeroPickups&)> start;
    float seconds;
    bool balloon = false;
};

class CameraFraming : public RunOnTrack, public ::testing::WithParamInterface<FramingCase> {};

// Starts the move and then checks every frame in which the hero is visible. The hero is taken as a
// flat box 1.2 wide that reaches from 0.1 to 3.0 above its feet, and each corner is converted to
// picture coordinates, where -1 and 1 are the edges. The ASSERTs stop at the first bad frame, so
// the message names the moment the hero leaves the picture.
TEST_P(CameraFraming, TheWholeHeroStaysInThePicture) {
    GetParam().start(*hero, *pickups);
    int checked = 0;
    bool hung = false;
    for (int f = 0; f < static_cast<int>(GetParam().seconds * 60); ++f) {
        Frames(1);
        // Frames hidden by the overlay are not counted either, so they cannot help to meet the
        // minimum at the end.
        if (pickups->hideMeshBonus) continue;  // hidden behind the bonus overlay
        ++checked;
        // A balloon the hero hangs from, up to its envelope's top, stays in the picture with it.
        if (engine::SceneObject* balloon = Modules::Resolve(hero->myHotAirBalloon)) {
            // Remembered over the whole run, because the balloon is let go at the top and may be
            // gone by the last frame.
            hung = true;
            engine::Vec3 p = InPicture(balloon->transform().transformPoint({0, 4.8f, 0}));
            ASSERT_LE(std::fabs(p.y), 1.0f) << "the balloon leaves the picture at " << f << " frames";
        }
        engine::Vec3 feet = Position();
        for (engine::Vec3 corner : {engine::Vec3{-0.6f, 0.1f, 0}, engine::Vec3{0.6f, 0.1f, 0}, engine::Vec3{-0.6f, 3.0f, 0},
                                    engine::Vec3{0.6f, 3.0f, 0}}) {
            engine::Vec3 p = InPicture(feet + corner);
            // Tested before x and y, since a point behind the camera can still project to values
            // between -1 and 1.
            ASSERT_GT(p.z, 0) << "behind the camera at " << f << " frames, hero y " << feet.y;
            ASSERT_LE(std::fabs(p.x), 1.0f) << "off the side at " << f << " frames, hero y " << feet.y;
            ASSERT_LE(std::fabs(p.y), 1.0f) << (p.y > 0 ? "above" : "below") << " the picture at " << f
                                            << " frames, hero y " << feet.y << ", camera y "
                                            << camera->transform().position().y;
        }
    }
    // Guards against a run that passes because nearly all its frames were skipped.
    EXPECT_GT(checked, 30);
    // Works in both directions: the climb fails if no balloon ever appeared, and the other moves
    // fail if one did.
    EXPECT_EQ(hung, GetParam().balloon) << "frames with a balloon to keep in the picture";
}

// The times are in seconds at 60 frames each, long enough to take in the fast part of each move.
// The bonus road gets 25 s, or 1500 frames, because part of it is hidden and skipped.
INSTANTIATE_TEST_SUITE_P(
    EveryMove, CameraFraming,
    ::testing::Values(
        FramingCase{"Trampoline", [](HeroController&, HeroPickups& p) { p.RunFunctionItem(TypeItems::trampoline, 0, false); }, 4},
        FramingCase{"SneakerJump",
                    [](HeroController& h, HeroPickups& p) {
                        // The sneaker is put on before the jump, so that the jump is made with it.
                        p.RunFunctionItem(TypeItems::sneaker, 0, false);
                        h.MoveUp(false);
                    },
                    2},
        FramingCase{"NormalJump", [](HeroController& h, HeroPickups&) { h.MoveUp(false); }, 1.5f},
        FramingCase{"Jetpack", [](HeroController&, HeroPickups& p) { p.RunFunctionItem(TypeItems::jetpack, 0, false); }, 3},
        FramingCase{"Hoverbike", [](HeroController&, HeroPickups& p) { p.RunFunctionItem(TypeItems::hoverbike, 0, false); }, 3},
        FramingCase{"LaneChanges",
                    [](HeroController& h, HeroPickups&) {
                        h.MoveLeft(false);
                        h.MoveLeft(true);
                    },
                    1},
        FramingCase{"GateShot", [](HeroController&, HeroPickups& p) { p.onTriggerEnter(Gate(p)); }, 3},
        FramingCase{"BalloonClimb", [](HeroController&, HeroPickups& p) { p.RunFunctionItem(TypeItems::balloon, 0, false); }, 8, true},
        FramingCase{"BonusRoad", [](HeroController&, HeroPickups& p) { p.RunFunctionItem(TypeItems::roadBonus, 0, false); }, 25}),
    [](const ::testing::TestParamInfo<FramingCase>& info) { return std::string(info.param.name); });

}  // namespace
