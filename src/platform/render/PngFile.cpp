/*
 * Encodes a picture to PNG in memory first and then writes the finished bytes in one atomic step,
 * so a failed encoding never touches the file.
 */
#include "platform/render/PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

bool writePng(const Picture& picture, const std::filesystem::path& path) {
    // Size and pixels are public fields that can disagree; a buffer too short for the size would
    // be read past its end by the encoder.
    if (picture.empty() || picture.rgba.size() < static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4) {
        logWarn("png '{}': the picture is empty; nothing written", path.string());
        return false;
    }
    std::string bytes;
    // A captureless lambda converts to the C callback the encoder expects, so the target string
    // travels through the context pointer.
    auto append = [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size)); };
    if (!stbi_write_png_to_func(append, &bytes, picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        logWarn("png '{}': encoding failed; nothing written", path.string());
        return false;
    }
    std::string error;
    if (!writeFileAtomically(path, bytes, &error)) {
        logWarn("png '{}' not written: {}", path.string(), error);
        return false;
    }
    return true;
}

}  // namespace engine
