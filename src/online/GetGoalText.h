#pragma once
// Transport of the daily missions and challenges: one form field naming the
// list, the reply text handed back as it came ("" on failure). Reading the text
// is the goal controllers' job.
#include <string>

#include "online/RequestLoop.h"
#include "platform/net/HttpClient.h"
#include "platform/time/Routine.h"

engine::FormFields MissionsFields();   // table=MissionsTovik
engine::FormFields ChallengeFields();  // table=ChallengeTovik

engine::Routine GetMissionsText(engine::HttpClient& client, std::string linkGetMissions, std::string& text,
                                RequestTiming timing = {});
engine::Routine GetChallengeText(engine::HttpClient& client, std::string linkGetChallenge, std::string& text,
                                 RequestTiming timing = {});
