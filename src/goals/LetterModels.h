#pragma once
// The challenge pickups: one token per letter the score server may send (the
// Latin letters and digits, the characters a saved goal can hold), an orange
// block with the letter on its four sides, rendered from the game's title font
// into a texture with a dark outline so it reads at speed. Built as templates
// at start-up.
#include <vector>

#include "core/ListChallengeClass.h"
#include "platform/render/Picture.h"

namespace engine {
class TextRasterizer;
class World;
}  // namespace engine

inline constexpr const char* kChallengeLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The face of a token: the letter, white on a dark outline, centred on clear pixels.
engine::Picture LetterFace(const std::string& letter, engine::TextRasterizer& text);
std::vector<ListChallengeClass> BuildLetterTokens(engine::World& world, engine::TextRasterizer& text);
