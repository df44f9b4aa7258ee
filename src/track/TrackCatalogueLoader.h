#pragma once
// Loads the track catalogue from a content folder:
//   kinds.json           object kinds (shapes, colliders, behaviour defaults)
//   scenes.json          looks and scenes (code lists), scene index = order
//   rules.json           hero envelope, jump curve and fairness limits
//   tuning.json          speeds, look-ahead and pool sizes
//   segments/<code>.json one segment each
#include <filesystem>
#include <string>
#include <vector>

#include "track/TrackCatalogue.h"

namespace content {

struct CatalogueLoad {
    TrackCatalogue catalogue;
    std::vector<std::string> errors;  // "file:line: message", one per faulty file at most
    bool ok() const { return errors.empty(); }
};

CatalogueLoad LoadTrackCatalogue(const std::filesystem::path& trackFolder);

// The folder of the game's own track content.
std::filesystem::path TrackContentFolder();

}  // namespace content
