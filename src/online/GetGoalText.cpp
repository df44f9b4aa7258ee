/*
 * Posts a form with a fixed table name and leaves the raw reply in the caller's string, through
 * the shared RequestText routine.
 */
#include "online/GetGoalText.h"

engine::FormFields MissionsFields() { return {{"table", "MissionsTovik"}}; }
engine::FormFields ChallengeFields() { return {{"table", "ChallengeTovik"}}; }

// Hands back RequestText's own routine, which keeps references to `client` and `text`, so both
// must outlive it.
engine::Routine GetMissionsText(engine::HttpClient& client, std::string linkGetMissions, std::string& text,
                                RequestTiming timing) {
    return RequestText(client, std::move(linkGetMissions), MissionsFields(), timing, text, "missions download");
}

engine::Routine GetChallengeText(engine::HttpClient& client, std::string linkGetChallenge, std::string& text,
                                 RequestTiming timing) {
    return RequestText(client, std::move(linkGetChallenge), ChallengeFields(), timing, text, "challenge download");
}
