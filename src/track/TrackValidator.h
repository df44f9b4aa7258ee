#pragma once
// The layout rules that keep a run fair and the hero's contact rules right,
// checked over the whole catalogue. Each fault reads "file:line: message".
#include <string>
#include <vector>

#include "track/TrackCatalogue.h"

namespace content {

std::vector<std::string> ValidateTrack(const TrackCatalogue& catalogue);

}  // namespace content
