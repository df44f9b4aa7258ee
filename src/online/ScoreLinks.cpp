/*
 * Appends each request's path to the base address; the values fill ScoreLinks by position, so both
 * orders must match.
 */
#include "online/ScoreLinks.h"

ScoreLinks MakeScoreLinks(const std::string& base) {
    return {base + "PostScoreQuindle.php",          base + "GetScoreQuindle.php", base + "GetScoreCountryQuindle.php",
            base + "GetDataMultiplayerQuindle.php", base + "GetMissions.php",     base + "GetChallenge.php",
            base + "GetRankQuindle.php",            base + "GetFriendsQuindle.php"};
}
