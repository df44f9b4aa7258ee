/*
 * Plays pointer presses, moves and releases on a slider and on a scroll view, and checks the
 * values and positions that follow. The slider tests collect each reported value in a list. The
 * scroll tests build a masked viewport with a longer list in it and read the list's height offset,
 * which grows as the list moves up. Springing back and gliding happen in the frames after the
 * release, so those tests let time pass with settle before they look again.
 */
#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"

using namespace engine;

namespace {

class SliderDrags : public UiFixture {
protected:
    // 200 units wide, centred: x from -100 to 100.
    Slider& makeSlider() {
        SceneObject& o = element("Sensitivity", {}, {200, 30});
        // Has no size of its own, because the slider shows its value by moving the anchors. The
        // false keeps the fill from taking the pointer.
        SceneObject& fill = element(o, "Fill", {}, {0, 0}, false);
        auto& s = o.addComponent<Slider>();
        s.fillRect = fill.handle();
        s.onValueChanged.add([this](float v) { heard.push_back(v); });
        return s;
    }
    std::vector<float> heard;
};

TEST_F(SliderDrags, PressSetsAndDragFollowsWithinZeroToOne) {
    Slider& s = makeSlider();
    press(at(-50, 0));
    EXPECT_FLOAT_EQ(s.value(), 0.25f);
    for (float x : {0.0f, 60.0f, 300.0f}) moveTo(at(x, 5));
    EXPECT_FLOAT_EQ(s.value(), 1.0f);  // past the end: clamped
    moveTo(at(-300, 0));
    EXPECT_FLOAT_EQ(s.value(), 0.0f);
    release(at(-300, 0));
    // The value is the pointer's share of the width: x = -50 gives (-50 + 100) / 200 = 0.25 and x
    // = 60 gives 0.8. The release at the place of the last move adds no event.
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.5f, 0.8f, 1.0f, 0.0f}));
    auto& fill = *world.find("Fill")->getComponent<RectTransform>();
    EXPECT_EQ(fill.anchorMax.x, 0.0f);
}

TEST_F(SliderDrags, SwitchedOffSliderIgnoresThePointerAndBadValuesAreClamped) {
    Slider& s = makeSlider();
    s.interactable = false;
    press(at(50, 0));
    release(at(50, 0));
    // A press at 50 would have given 0.75. The switch stops the pointer alone: setValue below
    // still works.
    EXPECT_EQ(s.value(), 0.0f);
    // NaN compares false with everything, so a clamp made of plain comparisons could let it
    // through.
    s.setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(s.value(), 0.0f);
    s.setValue(7);
    EXPECT_EQ(s.value(), 1.0f);
}

// A 200x200 viewport over a 200x600 list, whose top starts at the viewport's top.
class ScrollView : public UiFixture {
protected:
    ScrollView() {
        SceneObject& view = element("View", {}, {200, 200});
        view.addComponent<RectMask>();
        SceneObject& list = element(view, "List", {}, {200, 600});
        content = list.getComponent<RectTransform>();
        // With anchor and pivot both at the top centre, a y of 0 puts the list's top on the
        // viewport's top. The bottom is reached at 600 - 200 = 400.
        content->setAnchors({0.5f, 1}, {0.5f, 1});
        content->pivot = {0.5f, 1};
        content->anchoredPosition = {0, 0};
        scroll = &view.addComponent<ScrollRect>();
        scroll->content = list.handle();
        scroll->horizontal = false;
    }
    float y() const { return content->anchoredPosition.y; }
    // Runs whole frames at 60 a second and drops any remainder: 0.05 seconds is 3 frames.
    void settle(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) frame();
    }
    RectTransform* content;
    ScrollRect* scroll;
};

TEST_F(ScrollView, PullingPastTheTopStretchesLessAndSpringsBack) {
    drag(at(0, 0), at(0, -100), 5);  // pulls the list down: nothing above its top
    EXPECT_LT(y(), 0);
    EXPECT_GT(y(), -100);  // resistance: it moved less than the pointer
    float pulled = y();
    release(at(0, -100));
    settle(0.05f);
    EXPECT_GT(y(), pulled);  // on its way back
    settle(1.0f);
    EXPECT_NEAR(y(), 0, 0.5f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 1, 0.01f);
}

// 25 units a frame is 1500 units a second at release. The glide must carry on from that speed, and
// slow to exactly zero instead of creeping on with a tiny rest.
TEST_F(ScrollView, FlingKeepsGoingThenStops) {
    drag(at(0, -50), at(0, 50), 4);  // 25 units a frame upwards
    float atRelease = y();
    EXPECT_NEAR(atRelease, 100, 0.5f);
    release(at(0, 50));
    settle(0.1f);
    EXPECT_GT(y(), atRelease + 20);
    settle(4.0f);
    EXPECT_EQ(scroll->velocity().y, 0.0f);
    EXPECT_LE(y(), 400.5f);  // never left past the bottom once settled
}

// The position is checked while the pointer is still down, so the list must not even stretch for a
// moment and come back.
TEST_F(ScrollView, ClampedNeverPassesTheEdge) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    drag(at(0, 0), at(0, -100), 5);
    EXPECT_EQ(y(), 0);
    release(at(0, -100));
}

TEST_F(ScrollView, ButtonsInsideScrollInsteadOfClicking) {
    int clicks = 0;
    // The list's centre lies 300 below its top, at y = -200, so the row is centred at 50 and
    // covers 20 to 80. The press at 70 therefore lands on the button.
    SceneObject& row = element(*world.find("List"), "Row", {0, 250}, {200, 60});
    row.addComponent<Button>().addListener([&clicks] { ++clicks; });
    drag(at(0, 70), at(0, 120), 5);
    release(at(0, 120));
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(y(), 40);
}

TEST_F(ScrollView, ScrollbarFollowsAndDrivesTheList) {
    SceneObject& barObject = element("Bar", {110, 0}, {10, 200});
    SceneObject& handle = element(barObject, "Handle", {}, {0, 0});
    auto& bar = barObject.addComponent<Scrollbar>();
    bar.handleRect = handle.handle();
    scroll->verticalScrollbar = barObject.handle();
    // The frame lets the scroll view pass its state to the bar: size 200 / 600, value 1 for the
    // top. After the bar is moved, the next frame carries its value the other way.
    frame();
    EXPECT_NEAR(bar.size(), 1.0f / 3, 0.01f);
    EXPECT_NEAR(bar.value(), 1, 0.01f);  // the list shows its top
    bar.setValue(0);                     // the player moved the bar to the bottom
    frame();
    EXPECT_NEAR(y(), 400, 0.5f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0, 0.01f);
}

}  // namespace
