// The run page's swipe and double-tap recognisers, driven by pointer events.
#include "HeroFixture.h"

namespace {
// One drag on a given screen at a given sensitivity, and the swipe it should be taken for.
// Positive y points up the screen.
struct SwipeCase {
    engine::Vec2 screen;
    int sensitivity;
    engine::Vec2 drag;     // screen pixels from the press
    const char* expected;  // "left", "right", "up", "down" or "" for none
};

class SwipeThresholds : public HeroFixture, public ::testing::WithParamInterface<SwipeCase> {
protected:
    // Reads the swipe back from what the hero does, since the recogniser's own result is not
    // looked at. The hero starts in lane 0, so a negative new lane means left.
    std::string Recognised() const {
        if (hero->mesStartMove) return hero->numberLaneNew < 0 ? "left" : "right";
        if (hero->statusHero == StatusHero::jump) return "up";
        if (hero->isDown) return "down";
        return "";
    }
};

TEST_P(SwipeThresholds, ScaleWithScreenAndSensitivity) {
    const SwipeCase& c = GetParam();
    world.input().setScreenSize(c.screen);
    Modules::valueSensitivity = c.sensitivity;
    page->UpdateValueSensitivity();
    engine::Vec2 start = c.screen * 0.5f;
    // The press and the drag go into separate frames, so the page has a start point before the
    // pointer moves.
    world.input().pushPointerDown(start);
    Frames(1);
    world.input().pushPointerMove(start + c.drag);
    Frames(1);
    EXPECT_EQ(Recognised(), c.expected);
}

// The threshold grows with the screen, measured against 480x800: 48 * 1080 / 480 = 108 across and
// 48 * 1920 / 800 = 115.2 up or down. It has to be exceeded and not just reached, so 108 px does
// nothing and 109 px is a swipe.
INSTANTIATE_TEST_SUITE_P(
    Screens, SwipeThresholds,
    ::testing::Values(
        // 1080x1920 at the default sensitivity (thresholds 48): 108 px across, 115.2 px up or down.
        SwipeCase{{1080, 1920}, 60, {-108, 0}, ""}, SwipeCase{{1080, 1920}, 60, {-109, 0}, "left"},
        SwipeCase{{1080, 1920}, 60, {0, 115}, ""}, SwipeCase{{1080, 1920}, 60, {0, 116}, "up"},
        SwipeCase{{1080, 1920}, 60, {0, -116}, "down"},
        // A tie is vertical.
        SwipeCase{{1080, 1920}, 60, {200, 200}, "up"},
        // The reference screen: sensitivity 0 needs 60 px, 100 only 40.
        SwipeCase{{480, 800}, 0, {60, 0}, ""}, SwipeCase{{480, 800}, 0, {61, 0}, "right"},
        SwipeCase{{480, 800}, 100, {41, 0}, "right"}, SwipeCase{{480, 800}, 100, {0, -40}, ""}));

struct SensitivityCase {
    int sensitivity;
    float threshold;
};
class Sensitivity : public HeroFixture, public ::testing::WithParamInterface<SensitivityCase> {};

// The configured threshold is 50, which sensitivity 50 leaves unchanged. Sensitivity 0 shifts it
// by 2 * 50 / 10 = 10 to 60, and 100 shifts it by -10 to 40.
TEST_P(Sensitivity, MovesBothThresholdsFromTheConfiguredOnes) {
    Modules::valueSensitivity = GetParam().sensitivity;
    page->UpdateValueSensitivity();
    EXPECT_FLOAT_EQ(page->minSwipeDistX, GetParam().threshold);
    EXPECT_FLOAT_EQ(page->minSwipeDistY, GetParam().threshold);
}
// The shift 2 * (50 - sensitivity) / 10 goes to the nearest whole pixel: 47 (+0.6)
// and 53 (-0.6) round away from 0, 48 (+0.4) and 52 (-0.4) to 0, which tells
// rounding from truncation, floor and ceiling.
INSTANTIATE_TEST_SUITE_P(Values, Sensitivity,
                         ::testing::Values(SensitivityCase{0, 60}, SensitivityCase{50, 50}, SensitivityCase{60, 48},
                                           SensitivityCase{100, 40}, SensitivityCase{47, 51}, SensitivityCase{48, 50},
                                           SensitivityCase{52, 50}, SensitivityCase{53, 49}, SensitivityCase{58, 48}));

using Gestures = HeroFixture;

// The pointer stays down through all three moves. The first already makes the swipe, so going
// further left must not queue a second lane change, and the long way back to the right must not
// undo the first.
TEST_F(Gestures, OnePressMakesOneSwipe) {
    world.input().pushPointerDown({240, 400});
    Frames(1);
    world.input().pushPointerMove({100, 400});
    Frames(1);
    world.input().pushPointerMove({0, 400});
    Frames(30);
    world.input().pushPointerMove({480, 400});
    Frames(30);
    EXPECT_EQ(hero->numberLaneOld, -1);
    EXPECT_EQ(hero->addMoreMove, 0);
    EXPECT_TRUE(hero->doneMoveLeftRight);
}

TEST_F(Gestures, PauseCancelsAHeldPress) {
    world.input().pushPointerDown({240, 400});
    Frames(1);
    world.time().setTimeScale(0);
    // One frame has to run while time stands still, so that the page sees the pause and drops the
    // press.
    Frames(1);
    world.time().setTimeScale(1);
    // 240 px is far beyond the threshold, so only the cancelled press can explain that the hero
    // keeps its lane.
    world.input().pushPointerMove({0, 400});
    Frames(2);
    EXPECT_TRUE(hero->doneMoveLeftRight);
    EXPECT_EQ(hero->numberLaneNew, 0);
}

// Two taps with a given gap in time and distance, and whether they should call the hoverboard.
struct TapCase {
    double gapSeconds;
    float offset;  // pixels between the two taps on a 1080-wide screen
    bool hoverboard;
};
class DoubleTap : public HeroFixture, public ::testing::WithParamInterface<TapCase> {};

TEST_P(DoubleTap, NeedsTheSecondTapSoonAndNear) {
    world.input().setScreenSize({1080, 1920});
    engine::Vec2 p{540, 960};
    world.input().pushPointerDown(p);
    Frames(1);
    world.input().pushPointerUp(p);
    // One frame has already passed since the first press, so it is taken off here and the two
    // presses are gapSeconds apart.
    world.advance(GetParam().gapSeconds - 1.0 / 60);
    world.input().pushPointerDown(p + engine::Vec2{GetParam().offset, 0});
    Frames(1);
    EXPECT_EQ(Modules::useSkis, GetParam().hoverboard);
    EXPECT_EQ(hero->typeAniRun, GetParam().hoverboard ? TypeAniRun::runSkis : TypeAniRun::runNormal);
}
// Each limit is enclosed by a pair of rows: the time lies between 0.2 and 0.3 s, the distance
// between 22 and 23 px on this screen.
INSTANTIATE_TEST_SUITE_P(Timing, DoubleTap,
                         ::testing::Values(TapCase{0.2, 0, true}, TapCase{0.3, 0, false}, TapCase{0.2, 22, true},
                                           TapCase{0.2, 23, false}));
// The second press calls the hoverboard as soon as it lands, yet it also remains the start of a
// possible swipe, so dragging it 120 px up makes the hero jump as well.
TEST_F(Gestures, ADoubleTapThatSlidesIsAlsoASwipe) {
    engine::Vec2 p{240, 400};
    world.input().pushPointerDown(p);
    Frames(1);
    world.input().pushPointerUp(p);
    Frames(3);
    world.input().pushPointerDown(p);
    Frames(1);
    world.input().pushPointerMove(p + engine::Vec2{0, 120});
    Frames(1);
    EXPECT_TRUE(Modules::useSkis);
    EXPECT_EQ(hero->statusHero, StatusHero::jump);
}

}  // namespace
