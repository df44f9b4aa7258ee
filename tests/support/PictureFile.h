#pragma once
// Reads a picture the game wrote (a screenshot) back for checks.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/render/Picture.h"

namespace testing_support {

inline std::optional<engine::Picture> loadPicture(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return engine::Picture::decode(bytes);
}

}  // namespace testing_support
