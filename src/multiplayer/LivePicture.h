#pragma once
// Pictures another player sends, checked before anything shows them: the live
// picture must be a baseline JPEG of exactly the agreed size, an avatar a JPEG
// of at most the avatar size, both under a byte cap. Decoded with the
// limit-checked reader, so a large picture is refused before it is unpacked.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/render/Picture.h"

std::optional<engine::Picture> DecodeLivePicture(std::span<const uint8_t> bytes, size_t maxBytes, std::string* why);
std::optional<engine::Picture> DecodeAvatar(std::span<const uint8_t> bytes, size_t maxBytes, std::string* why);
