#pragma once
// The hero template's tuning from content/hero/tuning.json, read once. Values
// missing from the file keep the template's own; bad ones are logged and skipped.
#include <filesystem>
#include <memory>

namespace engine {
class ContentFile;
}
class HeroController;

namespace content {

// The run's gravity (y, units/s²) and the controller's tuning fields.
struct HeroTuning {
    float gravity = -40.0f;
    std::shared_ptr<const engine::ContentFile> fields;  // null when the file could not be read
};

const HeroTuning& LoadedHeroTuning();
// Reads `file`; a missing or broken file is logged and gives the built-in values.
HeroTuning ReadHeroTuning(const std::filesystem::path& file);
// Sets every tuning field the file names on `hero`.
void ApplyHeroTuning(const HeroTuning& tuning, HeroController& hero);

}  // namespace content
