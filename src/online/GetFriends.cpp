/*
 * Turns the friends' tags into form fields and hands the request to GetScoreList, whose routine it
 * returns directly.
 */
#include "online/GetFriends.h"

engine::FormFields FriendsFields(const std::string& idUser, const std::vector<std::string>& tags) {
    engine::FormFields fields{{"table", kScoreTable}};
    if (!idUser.empty() && idUser != "Null") fields.push_back({"idUser", idUser});
    // Numbering starts at 1: tags A and B go out as friend1=A and friend2=B.
    for (size_t i = 0; i < tags.size(); ++i) fields.push_back({"friend" + std::to_string(i + 1), tags[i]});
    return fields;
}

engine::Routine GetFriends(engine::HttpClient& client, std::string linkGetFriends, std::string idUser,
                           std::vector<std::string> tags, ScoreListBuilder build, RequestTiming timing) {
    return GetScoreList(client, std::move(linkGetFriends), FriendsFields(idUser, tags), timing, ScoreValue::AsIs,
                        std::move(build), "friends list");
}
