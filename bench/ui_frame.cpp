// One UI frame (layout of every canvas element, pointer routing of a held
// drag) for a screen of 600 widgets: a scroll list of 200 rows with a label
// and an icon each.
#include <benchmark/benchmark.h>

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

using namespace engine;

namespace {
// Adds the RectTransform at once, so callers can attach widgets to the returned object directly.
SceneObject& box(SceneObject& parent, const char* name, Vec2 at, Vec2 size) {
    SceneObject& o = parent.createChild(name);
    auto& rt = o.addComponent<RectTransform>();
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return o;
}

// Each of the 200 rows makes three boxes (row, label, icon), which gives the 600 widgets.
void BM_UiFrame600Widgets(benchmark::State& state) {
    World world;
    world.addSystem<UiSystem>();
    SceneObject& canvas = world.createObject("Canvas");
    canvas.addComponent<Canvas>();
    SceneObject& view = box(canvas, "View", {}, {440, 700});
    view.addComponent<Image>();
    view.addComponent<RectMask>();
    SceneObject& list = box(view, "List", {}, {440, 200 * 60});
    for (int i = 0; i < 200; ++i) {
        // Rows run from y = 5970 down to -5970 in steps of 60, filling the 12,000-high list evenly
        // about its middle with 4 units between rows.
        SceneObject& row = box(list, "Row", {0, 6000.0f - 30 - 60 * float(i)}, {440, 56});
        row.addComponent<Image>();
        row.addComponent<Button>();
        box(row, "Label", {}, {300, 40}).addComponent<Text>().setText("Row");
        box(row, "Icon", {180, 0}, {40, 40}).addComponent<Image>();
    }
    view.addComponent<ScrollRect>().content = list.handle();
    // One frame runs before the press, so the first layout is done and stays out of the timing.
    world.advanceFrame(1.0 / 60);
    world.input().pushPointerDown({240, 400});
    float y = 400;
    for (auto _ : state) {
        // The pointer climbs 3 units a frame from 400 to 601 and then jumps back, so each timed
        // frame has real movement. It is not released, so the drag stays held.
        y = y > 600 ? 400 : y + 3;
        world.input().pushPointerMove({240, y});
        world.advanceFrame(1.0 / 60);
    }
}
BENCHMARK(BM_UiFrame600Widgets)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
