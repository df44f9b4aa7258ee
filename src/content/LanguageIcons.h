#pragma once
// The language pictures of the language list, drawn by code at start-up from
// content/lang/icons.json: colour bands behind a short mark in the language's
// own script. They go into the sprite library as "lang.<short code>" and
// their names into AllLanguages::listIconLang.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Picture.h"

namespace engine {
class TextRasterizer;
class World;
}  // namespace engine

namespace content {

struct LanguageIcon {
    std::string mark;                  // e.g. "日"; may be empty
    std::vector<engine::Color> bands;  // top to bottom; at least one
};

// One entry per language in language order; a language the file lacks or
// describes badly gets a grey picture with its short code (logged).
std::vector<LanguageIcon> LoadLanguageIcons(const std::filesystem::path& file);
// A 96x64 picture: the bands in a rounded frame, the mark on a darker pill.
engine::Picture DrawLanguageIcon(const LanguageIcon& icon, int indexLanguage, engine::TextRasterizer& text);
// Draws every language's picture, adds it to the world's sprite library and
// names it in the language tables.
void PublishLanguageIcons(engine::World& world, engine::TextRasterizer& text);

}  // namespace content
