#pragma once
// The score server's addresses: its base address (a setting, ending in "/")
// followed by the fixed path of each request.
#include <string>

struct ScoreLinks {
    std::string linkPost;
    std::string linkGet;
    std::string linkGetCountry;
    std::string linkGetDataMultiplayer;
    std::string linkGetMissions;
    std::string linkGetChallenge;
    std::string linkGetRank;
    std::string linkGetFriends;
};

ScoreLinks MakeScoreLinks(const std::string& scoreServer);
