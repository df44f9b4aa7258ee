/*
 * Drives the pointer frame by frame and checks which object receives it and in what form. A press
 * goes to the topmost graphic that takes the pointer, then up through its parents to the first one
 * with a handler. That target keeps the pointer until the release, which becomes a click only if
 * it ends on the target without a drag. The later tests cover what rests on this routing: copied
 * buttons, gestures, toggles and the listener list.
 */
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiFixture.h"

using namespace engine;

namespace {

// Records every pointer event it gets, as "down", "held", "up", "click", "drag".
class Recorder : public ComponentOf<Recorder>, public PointerTarget {
public:
    std::string_view typeName() const override { return "Recorder"; }
    // The drag bit is asked for on demand, so one type can stand for a target that wants drags and
    // for one that does not.
    unsigned pointerEvents() const override { return kPress | kClick | (drags ? kDrag : 0u); }
    void onPointerDown(const PointerEvent&) override { log.push_back("down"); }
    void onPointerHeld(const PointerEvent&) override { log.push_back("held"); }
    void onPointerUp(const PointerEvent&) override { log.push_back("up"); }
    void onPointerClick(const PointerEvent&) override { log.push_back("click"); }
    void onBeginDrag(const PointerEvent&) override { log.push_back("drag"); }
    bool drags = false;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

class PointerRouting : public UiFixture {
protected:
    // The listener keeps a reference to the caller's counter, so the counter has to outlive the
    // frames in which the button can be clicked.
    Button& button(std::string name, Vec2 center, int& clicks) {
        SceneObject& o = element(std::move(name), center, {100, 60});
        auto& b = o.addComponent<Button>();
        b.addListener([&clicks] { ++clicks; });
        return b;
    }
};

TEST_F(PointerRouting, PressHeldReleaseClickInOrder) {
    auto& r = element("Target", {}, {100, 100}).addComponent<Recorder>();
    press(at(0, 0));
    frame();
    frame();
    release(at(5, 5));
    // "held" comes once for each frame with the pointer down, the press frame included: one from
    // the press and two from the plain frames. The release frame gives "up" and "click" instead.
    // Moving by 5 pixels on release does not spoil the click.
    EXPECT_EQ(r.log, (Log{"down", "held", "held", "held", "up", "click"}));
}

TEST_F(PointerRouting, NoClickWhenReleasedElsewhereOrDragged) {
    auto& r = element("Target", {}, {100, 100}).addComponent<Recorder>();
    press(at(0, 0));
    release(at(200, 0));
    // The point at 200 is outside the target, which reaches to 50. The pressed target still gets
    // its "up", so it can end its pressed state, but no click.
    EXPECT_EQ(r.log, (Log{"down", "held", "up"}));
    r.log.clear();
    r.drags = true;
    drag(at(0, 0), at(0, 40), 4);  // well past the threshold, still over the target
    release(at(0, 40));
    // Five frames with the pointer down, the press and four moves of 10 pixels, give five "held".
    // The drag starts once, and from then on the release is no click even though it ends over the
    // target.
    EXPECT_EQ(r.log, (Log{"down", "held", "held", "drag", "held", "held", "held", "up"}));
}

// "Below" spans x from -50 to 50 and "Above" from -10 to 90. So 30 lies in both, and -40 in
// "Below" alone.
TEST_F(PointerRouting, TopmostButtonGetsTheClick) {
    int below = 0, above = 0;
    Button& first = button("Below", {0, 0}, below);
    button("Above", {40, 0}, above);  // overlaps the right half of "Below"
    click(at(30, 0));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    click(at(-40, 0));
    EXPECT_EQ(below, 1);
    // Brought after its sibling, the first button is on top where they overlap.
    first.object().setAsLastSibling();
    EXPECT_EQ(first.object().siblingIndex(), 1);
    click(at(30, 0));
    EXPECT_EQ(below, 2);
    EXPECT_EQ(above, 1);
}

TEST_F(PointerRouting, PressFindsTheNearestTargetAbove) {
    auto& r = element("Panel", {}, {300, 300}).addComponent<Recorder>();
    SceneObject& icon = element(r.object(), "Icon", {}, {20, 20});
    click(at(0, 0));  // the icon has no handler: its parent's runs
    EXPECT_EQ(r.log.back(), "click");
    // The hit itself is still the icon; the search for a handler goes up from there and does not
    // change what was hit.
    EXPECT_EQ(ui.layout().hit(at(0, 0))->object, &icon);
}

struct BlockCase {
    const char* name;
    bool raycast;           // the cover takes the pointer
    bool coverIsButton;     // the cover is a button, switched off
    int expectedClicks;     // of the button below
};
// PointerRouting already derives from the gtest Test class. The parameter therefore comes through
// WithParamInterface, as TestWithParam would bring in a second Test base.
class BlockedClicks : public PointerRouting, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockedClicks, CoverDecides) {
    int clicks = 0;
    button("Play", {0, 0}, clicks);
    // As large as the canvas and created after the button, so it lies over it.
    SceneObject& cover = element("Cover", {}, {480, 800}, GetParam().raycast);
    // A switched-off button does not act on the click but still keeps it from the button below.
    if (GetParam().coverIsButton) cover.addComponent<Button>().interactable = false;
    click(at(0, 0));
    EXPECT_EQ(clicks, GetParam().expectedClicks);
}

TEST_F(PointerRouting, TheOpponentsLivePictureBlocksToo) {
    int clicks = 0;
    button("Play", {0, 0}, clicks);
    // Built by hand and not with element(), which would add an Image: the RawImage has to be the
    // only thing here that can block.
    SceneObject& picture = canvas.createChild("LiveView");
    picture.addComponent<RectTransform>().sizeDelta = {200, 200};
    picture.addComponent<RawImage>();
    click(at(0, 0));
    EXPECT_EQ(clicks, 0);
    picture.getComponent<RawImage>()->raycastTarget = false;
    click(at(0, 0));
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Covers, BlockedClicks,
                         ::testing::Values(BlockCase{"DialogBackdrop", true, false, 0},
                                           BlockCase{"SwitchedOffButton", true, true, 0},
                                           BlockCase{"DecorationWithoutRaycast", false, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts the calls of its "Hit" operation.
class HitCounter : public ComponentOf<HitCounter> {
public:
    std::string_view typeName() const override { return "HitCounter"; }
    // Makes the method reachable by name, which is how bind() below refers to it.
    static void RegisterOperations(Operations<HitCounter>& ops) { ops.add("Hit", &HitCounter::Hit); }
    void Hit() { ++hits; }
    int hits = 0;
};

// Copying an entry has to redirect the bindings that point into it, so that the copy calls its own
// counter. A binding to an object outside the copied entry stays on that object.
TEST_F(PointerRouting, ACopiedButtonCallsItsOwnCopyAndKeepsOutsideTargets) {
    SceneObject& outside = world.createObject("Outside");
    auto& outsideHits = outside.addComponent<HitCounter>();
    SceneObject& entry = element("Entry", {0, 100}, {100, 60});
    auto& entryHits = entry.addComponent<HitCounter>();
    auto& b = entry.addComponent<Button>();
    b.bind(entry, "Hit");
    b.bind(outside, "Hit");
    SceneObject& copy = world.instantiate(entry, &canvas);
    // The copy is moved 200 below the template. Both are 60 high, so the click can hit just one of
    // them.
    copy.getComponent<RectTransform>()->anchoredPosition = {0, -100};
    click(at(0, -100));
    EXPECT_EQ(copy.getComponent<HitCounter>()->hits, 1);
    EXPECT_EQ(entryHits.hits, 0) << "the template is not called by its copy";
    EXPECT_EQ(outsideHits.hits, 1);
}

TEST_F(PointerRouting, InactiveOrDestroyedTargetsAreSkipped) {
    int clicks = 0;
    Button& b = button("Play", {0, 0}, clicks);
    press(at(0, 0));
    b.object().setActive(false);  // closed while held down
    release(at(0, 0));
    EXPECT_EQ(clicks, 0);
    // Active again, so the second half starts from a button that works and tests destruction
    // alone.
    b.object().setActive(true);
    press(at(0, 0));
    b.object().destroy();
    release(at(0, 0));
    EXPECT_EQ(clicks, 0);
}

// What the game's gesture code sees in its update, before the UI routes the frame.
class GestureProbe : public ComponentOf<GestureProbe> {
public:
    std::string_view typeName() const override { return "GestureProbe"; }
    void onAttach() override { enableUpdate(); }
    void update(float) override {
        // Notes an answer on press and on release alone, so one click gives two entries.
        if (world().input().pointerPressed() || world().input().pointerReleased())
            seen.push_back(world().system<UiSystem>()->pointerOverUi());
    }
    std::vector<bool> seen;
};

TEST_F(PointerRouting, GesturesSeeWhetherAPressBeganOnTheUi) {
    element("Button", {0, 0}, {100, 100});
    auto& probe = world.createObject("Gestures").addComponent<GestureProbe>();
    frame();
    click(at(0, 0));
    click(at(200, 300));  // empty screen: the game's swipe
    // The first pair is the click on the button, the second the click on empty screen. The answer
    // on release still tells where the press began.
    EXPECT_EQ(probe.seen, (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(ui.pointerOverUi());
}

TEST_F(PointerRouting, ToggleFlipsAndShowsItsMark) {
    SceneObject& o = element("Music", {}, {60, 60});
    SceneObject& mark = element(o, "Check", {}, {40, 40}, false);
    auto& t = o.addComponent<Toggle>();
    t.graphic = mark.handle();
    std::vector<bool> heard;
    t.onValueChanged.add([&heard](bool on) { heard.push_back(on); });
    click(at(0, 0));
    // The toggle starts switched on, so the first click turns it off and hides the mark.
    EXPECT_FALSE(t.isOn());
    EXPECT_FALSE(mark.activeSelf());
    click(at(0, 0));
    EXPECT_TRUE(mark.activeSelf());
    t.setIsOn(true);  // no change, no event
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace

namespace {
TEST(ListenerList, ChangesMadeWhileNotifyingWaitForTheEnd) {
    ListenerList<int> list;
    std::vector<std::string> heard;
    // Notifying 1 logs "a1" and then runs a complete round for 2 from inside the first listener,
    // "a2" and "b2", before "b1" ends the outer round. Both rounds add a "late" listener, and
    // neither is called yet, not even when the inner round finishes.
    list.add([&](int v) {
        heard.push_back("a" + std::to_string(v));
        if (v == 1) list.notify(2);  // a listener that sets the value again
        list.add([&](int w) { heard.push_back("late" + std::to_string(w)); });
    });
    list.add([&](int v) { heard.push_back("b" + std::to_string(v)); });
    list.notify(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
    heard.clear();
    // Clears the list from within a round. The first listener adds another "late" in that same
    // round, and the clear has to cover that one too.
    list.add([&](int) { list.clear(); });
    list.notify(3);
    EXPECT_EQ(heard.front(), "a3");
    heard.clear();
    list.notify(4);  // everything was cleared, including what was added meanwhile
    EXPECT_TRUE(heard.empty());
}
}  // namespace
