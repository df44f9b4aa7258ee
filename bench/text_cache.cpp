// Text rasterizer costs: a HUD counter whose value changes every frame, the
// same request asked again (what the renderer does for unchanged texts each
// frame), and a full paragraph laid out and drawn with the caches cold, at its
// size and shrunk to fit a box.
#include <benchmark/benchmark.h>

#include <charconv>

#include "platform/text/FontLibrary.h"
#include "platform/text/FontTextRasterizer.h"

using namespace engine;

namespace {
void defineLists(FontLibrary& fonts) {
    fonts.addSearchDirectory("/usr/share/fonts/truetype/noto");
    fonts.addSearchDirectory("/usr/share/fonts/opentype/noto");
    fonts.defineFontList("A", {"NotoSans-Bold.ttf", "NotoSansArabic-Bold.ttf", "NotoSansCJK-Bold.ttc#0"});
}

TextRequest hudRequest() {
    TextRequest r;
    r.fontList = "A";
    r.pixelSize = 36;
    r.text.reserve(32);
    return r;
}

void BM_HudCounterChangingEveryFrame(benchmark::State& state) {
    FontLibrary fonts;
    defineLists(fonts);
    FontTextRasterizer text(fonts);
    TextRequest r = hudRequest();
    int score = 100000;
    char digits[16];
    for (auto _ : state) {
        auto [end, ec] = std::to_chars(digits, digits + sizeof digits, ++score);
        r.text.assign(digits, end);
        benchmark::DoNotOptimize(text.render(r).rgba.data());
    }
    state.counters["runCacheHitRate"] =
        double(text.runCache().hits()) / double(text.runCache().hits() + text.runCache().misses());
}
BENCHMARK(BM_HudCounterChangingEveryFrame);

void BM_UnchangedTextAskedAgain(benchmark::State& state) {
    FontLibrary fonts;
    defineLists(fonts);
    FontTextRasterizer text(fonts);
    TextRequest r = hudRequest();
    r.text = "Double tap to\nuse <color=lime>HOVERBOARD</color>";
    for (auto _ : state) benchmark::DoNotOptimize(text.render(r).rgba.data());
}
BENCHMARK(BM_UnchangedTextAskedAgain);

void BM_ParagraphColdCaches(benchmark::State& state) {
    FontLibrary fonts;
    defineLists(fonts);
    TextRequest r = hudRequest();
    r.pixelSize = 24;
    r.wrap = true;
    r.maxWidth = 400;
    r.text = "While running, you will see different items on your way. Pick them up, if you collect the "
             "neccessary number, you will be rewarded with the gift as shown above.";
    for (auto _ : state) {
        FontTextRasterizer text(fonts);  // fresh caches; the fonts stay open
        benchmark::DoNotOptimize(text.render(r).rgba.data());
    }
}
BENCHMARK(BM_ParagraphColdCaches);

// The same paragraph in a box too low for it at its size: laid out again at
// each size the search tries, down to the largest that fits.
void BM_ParagraphShrunkToFitColdCaches(benchmark::State& state) {
    FontLibrary fonts;
    defineLists(fonts);
    TextRequest r = hudRequest();
    r.pixelSize = 24;
    r.minPixelSize = 10;
    r.wrap = true;
    r.maxWidth = 400;
    r.maxHeight = 60;
    r.text = "While running, you will see different items on your way. Pick them up, if you collect the "
             "neccessary number, you will be rewarded with the gift as shown above.";
    int size = 0;
    for (auto _ : state) {
        FontTextRasterizer text(fonts);
        benchmark::DoNotOptimize(text.render(r).rgba.data());
        size = text.layout(r).pixelSize;
    }
    state.counters["fittedPixelSize"] = size;
}
BENCHMARK(BM_ParagraphShrunkToFitColdCaches);
}  // namespace

BENCHMARK_MAIN();
