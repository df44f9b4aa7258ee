// How the UI pass draws: order, clipping, canvases, vertex modifiers and how
// often it asks for text pixels.
#include <gtest/gtest.h>

#include "platform/render/SpriteLibrary.h"
#include "platform/render/TextureGenerator.h"
#include "platform/text/TextRasterizer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "platform/ui/VertexModifier.h"
#include "support/OffscreenRenderer.h"

using namespace engine;

namespace {
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// Counts how often texts are rasterized; draws each as a white block.
class CountingRasterizer : public TextRasterizer {
public:
    // Returns the one shared bitmap, which the next call overwrites. The serial rises with each
    // call and so marks new content. Every byte is 255, an opaque white block: "123" at size 20
    // becomes 30x20.
    const TextBitmap& render(const TextRequest& r) override {
        ++renders;
        lastPixelSize = r.pixelSize;
        bitmap_.width = 10 * static_cast<int>(r.text.size());
        bitmap_.height = r.pixelSize;
        bitmap_.rgba.assign(static_cast<size_t>(bitmap_.width * bitmap_.height) * 4, 255);
        ++bitmap_.serial;
        return bitmap_;
    }
    // Must agree with the size that render produces, and does not count as a render.
    Vec2 measure(const TextRequest& r) override { return {10.0f * static_cast<float>(r.text.size()), static_cast<float>(r.pixelSize)}; }
    int renders = 0;
    int lastPixelSize = 0;

private:
    TextBitmap bitmap_;
};

// Draws a canvas offscreen and reads single pixels back. A test builds its boxes, calls draw, then
// asks at() for colours; at() flips y because the picture's rows start at the top while the canvas
// counts from the bottom.
class UiDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        if (!screen.open(world, 480, 800)) GTEST_SKIP() << "no OpenGL context on this machine";
        // Replaces the real text drawing before the first frame, so results depend on no font and
        // each rasterization is counted.
        screen.renderer->setTextRasterizer(&text);
        canvas = &world.createObject("Canvas");
        canvas->addComponent<Canvas>();
    }
    // An image at (x, y) from the bottom left, in canvas units.
    SceneObject& box(SceneObject& parent, Color c, Rect r) {
        SceneObject& o = world.createObject("Box", &parent);
        auto& rt = o.addComponent<RectTransform>();
        // With both anchors and the pivot at the bottom left, anchoredPosition is the plain offset
        // from the parent's corner and sizeDelta the full size.
        rt.setAnchors({0, 0}, {0, 0});
        rt.pivot = {0, 0};
        rt.anchoredPosition = {r.x, r.y};
        rt.sizeDelta = {r.width, r.height};
        o.addComponent<Image>().color = c;
        return o;
    }
    // Pixel at (x, y) counted from the bottom left, like the canvas.
    Color at(int x, int y) { return picture.pixel(x, picture.height - 1 - y); }
    // Refreshes the picture that at() reads; without a new call the checks would see the previous
    // frame.
    void draw() {
        picture = screen.frame(world);
        EXPECT_EQ(screen.renderer->stats().glErrors, 0);
    }

    World world;
    testing_support::OffscreenRenderer screen;
    CountingRasterizer text;
    SceneObject* canvas = nullptr;
    Picture picture;
};

// The blue child is placed relative to its parent's corner and spans 10 to 30, so the pixel at
// (30, 30) is just past it and shows the parent.
TEST_F(UiDrawing, LaterSiblingsCoverEarlierOnesAndChildrenCoverParents) {
    SceneObject& back = box(*canvas, kRed, {10, 10, 100, 100});
    box(*canvas, kGreen, {60, 60, 100, 100});
    box(back, kBlue, {0, 0, 20, 20});
    draw();
    EXPECT_EQ(at(30, 30), kRed);
    EXPECT_EQ(at(80, 80), kGreen);
    EXPECT_EQ(at(15, 15), kBlue);
}

// The mask spans 100 to 200 both ways. The green content starts at 150 and the blue strip, one
// level deeper, runs from 150 to 550 across; both must end at 200.
TEST_F(UiDrawing, RectMaskClipsItsDescendants) {
    SceneObject& view = box(*canvas, kRed, {100, 100, 100, 100});
    view.addComponent<RectMask>();
    SceneObject& content = box(view, kGreen, {50, 50, 200, 200});
    box(content, kBlue, {0, 0, 400, 10});
    draw();
    EXPECT_EQ(at(170, 170), kGreen);
    EXPECT_EQ(at(250, 250), (Color{0, 0, 0, 1})) << "outside the mask nothing of the content shows";
    EXPECT_EQ(at(180, 155), kBlue);
    EXPECT_EQ(at(260, 155), (Color{0, 0, 0, 1}));
}

TEST_F(UiDrawing, CanvasesDrawBySortOrderAndScaleWithTheWindow) {
    box(*canvas, kRed, {0, 0, 240, 400});
    SceneObject& popup = world.createObject("Popup canvas");
    // The popup is created second yet drawn first while its order is lower, so creation order does
    // not decide.
    popup.addComponent<Canvas>().sortOrder = -1;
    box(popup, kGreen, {0, 0, 100, 100});
    draw();
    EXPECT_EQ(at(50, 50), kRed) << "the lower sort order is drawn first";
    popup.getComponent<Canvas>()->sortOrder = 1;
    draw();
    EXPECT_EQ(at(50, 50), kGreen);
    EXPECT_EQ(at(235, 395), kRed);
    EXPECT_EQ(at(245, 405), (Color{0, 0, 0, 1})) << "half the reference size is half the window";
}

TEST_F(UiDrawing, ALargerFrameScalesTheCanvasAndKeepsItsAnchors) {
    box(*canvas, kRed, {0, 0, 240, 400});
    SceneObject& corner = world.createObject("Corner", canvas);
    auto& rt = corner.addComponent<RectTransform>();
    rt.setAnchors({1, 1}, {1, 1});
    rt.pivot = {1, 1};
    rt.sizeDelta = {50, 50};
    corner.addComponent<Image>().color = kGreen;
    // A landscape frame twice as high: scale 2, and the canvas widens to 1000 units.
    screen.renderer->render({2000, 1600});
    // Captures the large frame directly, since draw() would render at the window's size and
    // replace it.
    picture = screen.renderer->capture();
    ASSERT_EQ(picture.width, 2000);
    // At scale 2 the red 240x400 box ends at pixel (480, 800), and the 50 unit corner box covers
    // 1900 to 2000 across.
    EXPECT_EQ(at(470, 790), kRed);
    EXPECT_EQ(at(490, 810), (Color{0, 0, 0, 1}));
    EXPECT_EQ(at(1995, 1595), kGreen) << "anchored to the top right corner";
    EXPECT_EQ(at(1895, 1595), (Color{0, 0, 0, 1}));
}

// Two separate switches: the first box has its whole object turned off, the second only its Image
// component.
TEST_F(UiDrawing, InactiveAndDisabledElementsAreNotDrawn) {
    box(*canvas, kRed, {0, 0, 50, 50}).setActive(false);
    box(*canvas, kGreen, {100, 0, 50, 50}).getComponent<Image>()->setEnabled(false);
    draw();
    EXPECT_EQ(at(25, 25), (Color{0, 0, 0, 1}));
    EXPECT_EQ(at(125, 25), (Color{0, 0, 0, 1}));
}

// Colours the lower half of its element's vertices red and the upper half blue.
class SplitColours : public ComponentOf<SplitColours, VertexModifier> {
public:
    std::string_view typeName() const override { return "SplitColours"; }
    void modifyVertices(std::span<UiVertex> vertices) const override {
        // The box in the test below is 200 units high with its bottom at 0, so 100 separates the
        // bottom vertices from the top ones.
        for (UiVertex& v : vertices) v.color = v.position.y < 100 ? kRed : kBlue;
    }
};

TEST_F(UiDrawing, AVertexModifierRecoloursTheElement) {
    SceneObject& o = box(*canvas, {1, 1, 1, 1}, {0, 0, 100, 200});
    o.addComponent<SplitColours>();
    draw();
    // Colours blend between the vertices, so the samples sit close to the ends: at height 5 of 200
    // red is still about 0.97.
    EXPECT_GT(at(50, 5).r, 0.9f) << "the bottom vertices' colour";
    EXPECT_GT(at(50, 195).b, 0.9f) << "the top vertices' colour";
}

TEST_F(UiDrawing, TextIsRasterizedOnlyWhenItChanges) {
    SceneObject& label = world.createObject("Label", canvas);
    label.addComponent<RectTransform>().fill();
    auto& t = label.addComponent<Text>();
    t.setText("123");
    t.fontSize = 20;
    // Five frames of an unchanged text must share the bitmap made in the first.
    for (int i = 0; i < 5; ++i) draw();
    EXPECT_EQ(text.renders, 1);
    t.setText("124");
    draw();
    EXPECT_EQ(text.renders, 2);
    t.fontSize = 30;
    // fontSize is a plain field, so a text that was already drawn has to be told of the change;
    // setText needs no such call.
    t.touch();
    draw();
    EXPECT_EQ(text.renders, 3);
    EXPECT_EQ(text.lastPixelSize, 30) << "at 480x800 one canvas unit is one pixel";
    // Three letters at size 30 make a 30x30 block, which spans 225 to 255 across and 385 to 415
    // up.
    EXPECT_EQ(at(240, 400), (Color{1, 1, 1, 1})) << "the centred text";
}

// A long list in a scroll view shapes only the rows in sight.
TEST_F(UiDrawing, TextsOutsideTheirMaskOrTheScreenAreNotRasterized) {
    SceneObject& view = box(*canvas, kRed, {100, 100, 200, 100});
    view.addComponent<RectMask>();
    SceneObject& row = box(view, kGreen, {0, 300, 200, 40});  // scrolled out above the view
    auto& t = row.addComponent<Text>();
    t.setText("row");
    SceneObject& below = world.createObject("Below", canvas);
    below.addComponent<RectTransform>().anchoredPosition = {0, -900};  // under the screen's bottom edge
    below.addComponent<Text>().setText("gone");
    draw();
    EXPECT_EQ(text.renders, 0);
    // At offset 30 the row covers 130 to 170, inside the mask's 100 to 200. The label below the
    // screen still adds no render.
    row.getComponent<RectTransform>()->anchoredPosition = {0, 30};
    draw();
    EXPECT_EQ(text.renders, 1) << "scrolled into the view, the row is drawn";
    EXPECT_EQ(at(200, 150), (Color{1, 1, 1, 1})) << "the row's centred text";
}

TEST_F(UiDrawing, TransformScalesAndMovesAnElementWithItsChildrenAndTexts) {
    SceneObject& panel = box(*canvas, kRed, {140, 300, 200, 200});  // pivot at its bottom left
    box(panel, kBlue, {100, 100, 100, 100});                          // the panel's top right quarter
    SceneObject& label = world.createObject("Label", &panel);
    label.addComponent<RectTransform>().fill();
    label.addComponent<Text>().setText("ab");  // a 20x24 white block at the panel's centre
    draw();
    EXPECT_EQ(at(240, 400), (Color{1, 1, 1, 1}));
    EXPECT_EQ(at(320, 480), kBlue);
    int renders = text.renders;

    // The panel shrinks about its pivot at (140, 300), and the local position then moves it by
    // (20, -10).
    panel.transform().setLocalScale({0.5f, 0.5f, 1});
    panel.transform().setLocalPosition({20, -10, 0});
    draw();
    // Drawn at (160, 290), 100x100: the quarter is at 210..260, 340..390.
    EXPECT_EQ(at(200, 320), kRed);
    EXPECT_EQ(at(250, 380), kBlue);
    EXPECT_EQ(at(320, 480), (Color{0, 0, 0, 1})) << "nothing stays at the unscaled place";
    // The centre is now (160 + 50, 290 + 50), and the half-size block covers 205 to 215 across,
    // which leaves the pixel at 200 to the panel.
    EXPECT_EQ(at(210, 340), (Color{1, 1, 1, 1})) << "the text block shrinks about the panel's centre";
    EXPECT_EQ(at(200, 340), kRed) << "a 10x12 block, not 20x24";
    EXPECT_EQ(text.renders, renders) << "a scaled text is stretched, not rasterized again";

    panel.transform().setLocalScale({0, 0, 1});
    draw();
    EXPECT_EQ(at(200, 320), (Color{0, 0, 0, 1})) << "at scale 0 nothing is drawn";
}

TEST_F(UiDrawing, AnImageTurnsAboutItsPivotButItsChildrenStayUpright) {
    // A 100x20 bar centred at (240, 400), with a child square at its right end.
    SceneObject& bar = box(*canvas, kRed, {190, 390, 100, 20});
    // box() puts the pivot at the bottom left. Moving it to the centre needs half the size, (50,
    // 10), added to the position, or the bar would shift.
    bar.getComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    bar.getComponent<RectTransform>()->anchoredPosition = {240, 400};
    // Covers 280 to 290 across and 390 to 400 up, before and after the turn.
    box(bar, kBlue, {90, 0, 10, 10});
    bar.transform().setLocalEuler({0, 0, 90});
    draw();
    // Upright, the bar covers 230 to 250 across and 350 to 450 up.
    EXPECT_EQ(at(240, 440), kRed) << "a quarter turn stands the bar upright";
    EXPECT_EQ(at(240, 360), kRed);
    EXPECT_EQ(at(280, 400), (Color{0, 0, 0, 1})) << "nothing is left along the unturned bar";
    EXPECT_EQ(at(285, 395), kBlue) << "the child is not turned with it";

    bar.transform().setLocalEuler({0, 0, 30});
    draw();
    // 30 degrees counter-clockwise: 40 units out to the right the bar has risen by 23.
    EXPECT_EQ(at(275, 420), kRed);
    // The mirrored point below the middle: a bar turned the wrong way would cover it.
    EXPECT_EQ(at(275, 380), (Color{0, 0, 0, 1}));
}

}  // namespace
