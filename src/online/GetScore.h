#pragma once
// The three top-list downloads. Each runs the request loop and hands the parsed
// reply to the owner's list builder, whatever it says (the builder decides what
// a missing or stopped list means for it).
#include <functional>
#include <string>

#include "online/RequestLoop.h"
#include "online/ScoreList.h"
#include "platform/net/HttpClient.h"
#include "platform/time/Routine.h"

using ScoreListBuilder = std::function<void(const ScoreList&)>;

// The "table" every score request names.
inline constexpr const char* kScoreTable = "useQuindle";

engine::FormFields ScoreListFields();                                 // world and multiplayer
engine::FormFields ScoreCountryFields(const std::string& codeCountry);  // "" asks with "Null"
// The fields and "tags" = "1", which has the server name each row's player by its tag (the pages keep friends by it).
engine::FormFields WithTags(engine::FormFields fields);

engine::Routine GetScoreList(engine::HttpClient& client, std::string url, engine::FormFields fields, RequestTiming timing,
                             ScoreValue value, ScoreListBuilder build, std::string what);

// With `tags` the request asks for the rows' tags too.
engine::Routine GetScore(engine::HttpClient& client, std::string linkGet, ScoreListBuilder build,
                         RequestTiming timing = {}, bool tags = false);
engine::Routine GetScoreCountry(engine::HttpClient& client, std::string linkGetCountry, std::string codeCountry,
                                ScoreListBuilder build, ScoreValue value = ScoreValue::AsIs, RequestTiming timing = {},
                                bool tags = false);
engine::Routine GetDataMultiplayer(engine::HttpClient& client, std::string linkGetDataMultiplayer,
                                   ScoreListBuilder build, RequestTiming timing = {}, bool tags = false);
