// Steady UI and audio frames allocate nothing: a held drag over a scroll view
// and a slider, music looping, and texts asked of the rasterizer each frame.
#include "platform/audio/AudioSystem.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/Synth.h"
#include "platform/core/AllocationCounter.h"
#include "platform/text/FontTextRasterizer.h"
#include "platform/text/NotoFonts.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"

using namespace engine;

namespace {

class UiFrameAllocation : public UiFixture {};

// The same two gestures run twice: the first pass lets buffers and caches grow to their working
// size, and the second pass is counted.
TEST_F(UiFrameAllocation, HeldDragsMusicAndCachedTextsAllocateNothing) {
    // Set before the audio system exists, so OpenAL Soft reads it on opening and needs no sound
    // hardware. The final 0 keeps a value already set in the environment.
    setenv("ALSOFT_DRIVERS", "null", 0);
    world.addSystem<AudioSystem>();
    SceneObject& view = element("View", {0, 100}, {200, 200});
    view.addComponent<RectMask>();
    SceneObject& list = element(view, "List", {}, {200, 600});
    // Row centres go from 250 down to -290 in steps of 60, which leaves gaps of 10 between rows 50
    // high.
    for (int i = 0; i < 10; ++i) element(list, "Row", {0, 250.0f - 60 * float(i)}, {200, 50}).addComponent<Button>();
    auto& scroll = view.addComponent<ScrollRect>();
    scroll.content = list.handle();
    auto& slider = element("Volume", {0, -200}, {200, 30}).addComponent<Slider>();
    float heard = 0;
    // Keeps the last slider value, so the test can tell that the drags really reached the slider.
    slider.onValueChanged.add([&heard](float v) { heard = v; });
    SynthBuffer loop(0.5f, 22050, true);
    loop.add(Tone{}, 0);
    world.createObject("Camera").addComponent<MusicPlayer>().playLoop(loop.toClip("loop"), 1);

    FontLibrary fonts;
    defineNotoLists(fonts);
    FontTextRasterizer text(fonts);
    TextRequest score, label;
    score.text = "12345";
    score.fontList = "A";
    label.text = "Double tap to\nuse <color=lime>HOVERBOARD</color>";
    label.fontList = "B";

    // One press, n frames of movement, one release. The pointer sweeps from 0 to 0.95 of the way
    // in 20 frames and then jumps back to the start, so 120 frames make six sweeps and 300 make
    // fifteen.
    auto frames = [&](int n, Vec2 from, Vec2 to) {
        world.input().pushPointerDown(from);
        for (int i = 0; i < n; ++i) {
            world.input().pushPointerMove(from + (to - from) * (float(i % 20) / 20.0f));
            frame();
            text.render(score);
            text.render(label);
        }
        world.input().pushPointerUp(to);
        frame();
    };
    frames(120, at(0, 100), at(0, 160));  // every container reaches its size
    frames(120, at(-80, -200), at(80, -200));
    uint64_t before = allocationCount();
    frames(300, at(0, 100), at(0, 160));
    frames(300, at(-80, -200), at(80, -200));
    EXPECT_EQ(allocationCount() - before, 0u);
    // Without this, a drag that missed the slider would also allocate nothing and pass.
    EXPECT_GT(heard, 0);
}

}  // namespace
