#include "content/PresentationServices.h"

#include "content/SoundRecipes.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/UiSystem.h"
#include "platform/window/Screen.h"
#include "ui/AllLanguages.h"
#include "ui/LanguageFonts.h"

namespace {
// Defined in language order, so that English list A is the one a text with
// no (or an unknown) list falls back to.
void DefineLanguageFonts(engine::FontLibrary& fonts) {
    FontLists lists = LoadLanguageFonts(std::filesystem::path(QUINDLE_CONTENT_DIR) / "fonts.json");
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        for (char list : {'A', 'B'}) {
            std::string name = FontListName(lang, list);
            std::vector<std::string> files;
            for (const FontFile& f : lists[name]) files.push_back(f.path.string() + "#" + std::to_string(f.face));
            fonts.defineFontList(name, files);
        }
    }
}
}  // namespace

PresentationServices::PresentationServices(engine::World& world, bool headless) {
    world.addSystem<engine::UiSystem>();
    world.addSystem<engine::AudioSystem>(headless ? engine::AudioSystem::Output::None
                                                  : engine::AudioSystem::Output::Device);
    content::BuildSoundClips(clips_);
    DefineLanguageFonts(fonts_);
}

void PresentationServices::AttachScreen(engine::Screen& screen) { screen.renderer().setTextRasterizer(&text_); }
