#pragma once
// Reads a picture the game wrote (a screenshot) back for checks.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/render/Picture.h"

namespace testing_support {

inline std::optional<engine::Picture> loadPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return engine::Picture::decode(bytes);
}

// Copies the screenshots into $QUINDLE_KEEP_SCREENSHOTS, when it is set, so
// that a person can look at them after the run.
inline void keepScreenshots(std::initializer_list<std::filesystem::path> files) {
    const char* keep = std::getenv("QUINDLE_KEEP_SCREENSHOTS");
    if (!keep) return;
    for (const std::filesystem::path& f : files)
        std::filesystem::copy_file(f, std::filesystem::path(keep) / f.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

// How many pixels of the band of rows [top, bottom) (counted from the top) pass `test`.
template <class Test>
int countIn(const engine::Picture& p, int top, int bottom, Test test) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < p.width; ++x) n += test(p.pixel(x, y)) ? 1 : 0;
    return n;
}

}  // namespace testing_support
