#pragma once
// The score server's request addresses, each the base address plus a fixed path.
#include <string>

struct ScoreLinks {
    std::string linkPost;
    std::string linkGet;
    std::string linkGetCountry;
    std::string linkGetDataMultiplayer;
    std::string linkGetMissions;
    std::string linkGetChallenge;
};

// `base` ends with "/" (NormalizeScoreServer makes sure of it).
ScoreLinks MakeScoreLinks(const std::string& base);
