/*
 * Checks how anchors, canvas order, masks and transforms become screen rectangles and hit results.
 * The tests build elements through the fixture, run a frame to bring the layout up to date, and
 * then read it by object, in draw order or by screen point. Each change to the scene therefore
 * needs a frame before the next read. Screen rectangles are in pixels from the bottom left, while
 * elements are placed in canvas units around their parent's centre.
 */
#include "platform/ui/UiLayout.h"

#include "platform/ui/RectMask.h"
#include "platform/ui/UiFixture.h"

using namespace engine;

namespace {

// The two rectangles are expected results in screen pixels; the sizes and margins noted beside
// them are canvas units, equal to pixels only at 480x800.
struct AnchorCase {
    Vec2 screen;
    Rect badge;     // top-right badge, 100x50, 10 units in from the corner
    Rect banner;    // stretched along the bottom, 20 units margins, 60 high
};

class AnchorsAtWindowSizes : public UiFixture, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorsAtWindowSizes, ResolveToScreenRects) {
    SceneObject& badge = element("Badge", {}, {100, 50});
    auto& b = *badge.getComponent<RectTransform>();
    // Anchors and pivot all sit at the top right, so the position moves the badge's own corner. At
    // 480x800 that corner lands on (470, 790), and taking off 100x50 gives the origin (370, 740).
    b.setAnchors({1, 1}, {1, 1});
    b.pivot = {1, 1};
    b.anchoredPosition = {-10, -10};
    // On a stretched axis the size is added to the distance between the anchors: 480 - 40 leaves a
    // width of 440. The vertical anchors coincide, so 60 is the plain height.
    SceneObject& banner = element("Banner", {}, {-40, 60});
    auto& s = *banner.getComponent<RectTransform>();
    s.setAnchors({0, 0}, {1, 0});
    s.pivot = {0.5f, 0};
    s.anchoredPosition = {0, 20};

    setScreen(GetParam().screen);
    frame();
    // Half a pixel of slack takes up float rounding, since a scale such as 0.9 has no exact float
    // value.
    auto near = [](const Rect& a, const Rect& e) {
        EXPECT_NEAR(a.x, e.x, 0.5f);
        EXPECT_NEAR(a.y, e.y, 0.5f);
        EXPECT_NEAR(a.width, e.width, 0.5f);
        EXPECT_NEAR(a.height, e.height, 0.5f);
    };
    near(ui.layout().find(badge)->screenRect, GetParam().badge);
    near(ui.layout().find(banner)->screenRect, GetParam().banner);
}

// In all four cases the scale is the smaller of width / 480 and height / 800, so the reference
// area fits and the other axis gains canvas units.
INSTANTIATE_TEST_SUITE_P(
    Screens, AnchorsAtWindowSizes,
    ::testing::Values(
        AnchorCase{{480, 800}, {370, 740, 100, 50}, {20, 20, 440, 60}},
        AnchorCase{{960, 1600}, {740, 1480, 200, 100}, {40, 40, 880, 120}},
        // Wider than the reference: scale 0.9 from the height, the canvas grows to 1422 units wide.
        AnchorCase{{1280, 720}, {1181, 666, 90, 45}, {18, 18, 1244, 54}},
        // Taller: scale 0.75 from the width, the canvas grows to 1600 units high.
        AnchorCase{{360, 1200}, {277.5f, 1155, 75, 37.5f}, {15, 15, 330, 45}}));

class UiDrawOrder : public UiFixture {};

// BackChild is created after Front but comes before it, because a parent's whole subtree is listed
// before its next sibling. All the elements overlap at the centre, so the hit must be the one
// drawn last.
TEST_F(UiDrawOrder, LaterSiblingsAndHigherCanvasesComeLater) {
    SceneObject& back = element("Back", {}, {100, 100});
    SceneObject& front = element("Front", {}, {100, 100});
    SceneObject& child = element(back, "BackChild", {}, {10, 10});
    SceneObject& overlay = world.createObject("Overlay");
    overlay.addComponent<Canvas>().sortOrder = 5;
    SceneObject& top = element(overlay, "Top", {}, {10, 10});
    canvas.getComponent<Canvas>()->sortOrder = 1;
    frame();
    std::vector<const SceneObject*> order;
    for (const UiElement& e : ui.layout().elements()) order.push_back(e.object);
    std::vector<const SceneObject*> expected{&canvas, &back, &child, &front, &overlay, &top};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(ui.layout().hit(at(0, 0))->object, &top);
}

// Canvases of one sort order keep the scene's order, whenever each was turned
// on; a canvas inside another is part of the outer one; a canvas switched off
// drops out.
TEST_F(UiDrawOrder, CanvasesFollowTheSceneWhateverOrderTheyWereTurnedOnIn) {
    // Created first but switched on last, so an order based on activation would put it after
    // Second.
    SceneObject& first = world.createObject("First");
    first.setActive(false);
    first.addComponent<Canvas>();
    SceneObject& second = world.createObject("Second");
    second.addComponent<Canvas>();
    SceneObject& inner = second.createChild("Inner");
    inner.addComponent<RectTransform>();
    inner.addComponent<Canvas>().sortOrder = -1;  // would come first on its own
    first.setActive(true);  // turned on after the second
    // Runs a frame first, so a canvas just switched on or off is already accounted for, then keeps
    // only the elements that carry a canvas.
    auto canvases = [&] {
        frame();
        std::vector<const SceneObject*> order;
        for (const UiElement& e : ui.layout().elements())
            if (e.object->getComponent<Canvas>()) order.push_back(e.object);
        return order;
    };
    EXPECT_EQ(canvases(), (std::vector<const SceneObject*>{&canvas, &first, &second, &inner}));
    first.getComponent<Canvas>()->setEnabled(false);
    EXPECT_EQ(canvases(), (std::vector<const SceneObject*>{&canvas, &second, &inner}));
}

// The item covers y from 0 to 100 and the mask from -50 to 50, so 25 lies in both and 75 only in
// the item. The miss at 75 also shows that the bare canvas behind takes no hits.
TEST_F(UiDrawOrder, MasksClipHitsAndInactiveObjectsAreLeftOut) {
    SceneObject& viewport = element("Viewport", {}, {100, 100});
    viewport.addComponent<RectMask>();
    SceneObject& inside = element(viewport, "Item", {0, 50}, {100, 100});  // half outside the mask
    SceneObject& hidden = element("Hidden", {200, 0}, {10, 10});
    hidden.setActive(false);
    frame();
    EXPECT_EQ(ui.layout().hit(at(0, 25))->object, &inside);
    EXPECT_EQ(ui.layout().hit(at(0, 75)), nullptr);  // the item is there, but clipped away
    EXPECT_EQ(ui.layout().find(hidden), nullptr);
}

// Halving about the centre (240, 400) and moving by (10, 20) puts the dialog's centre at (250,
// 420), hence the origin (200, 395). The button's offset of 50 shrinks to 25, so its centre is
// (275, 420), which is the point at(35, 20).
TEST_F(UiDrawOrder, TransformsScaleAboutThePivotAndHitsFollowWhatIsDrawn) {
    SceneObject& dialog = element("Dialog", {0, 0}, {200, 100});
    SceneObject& button = element(dialog, "Button", {50, 0}, {40, 40});
    dialog.transform().setLocalScale({0.5f, 0.5f, 1});
    dialog.transform().setLocalPosition({10, 20, 0});
    frame();
    const UiElement& d = *ui.layout().find(dialog);
    EXPECT_EQ(d.screenRect, (Rect{200, 395, 100, 50}));
    EXPECT_EQ(ui.layout().find(button)->screenRect, (Rect{265, 410, 20, 20}));
    EXPECT_EQ(ui.layout().find(button)->zoom, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(d.canvasRect, (Rect{140, 350, 200, 100})) << "anchoring ignores the transform";
    EXPECT_EQ(ui.layout().hit(at(35, 20))->object, &button);
    EXPECT_EQ(ui.layout().hit(at(50, 0))->object, &dialog) << "where the button stood unscaled";
    dialog.transform().setLocalScale({-1, 1, 1});
    frame();
    EXPECT_EQ(ui.layout().find(dialog)->screenRect.width, 0) << "a negative scale counts as 0";
}

}  // namespace
