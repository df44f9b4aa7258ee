#pragma once
// The players this player keeps as friends: added from a row of the top lists
// (the results page's and the rooms dialog's ranking), named by the tags the
// score server gives players, and kept in the saved game ("ListFriends") with the name, picture and score last seen,
// so the friends tab shows them even while the server cannot be reached. The
// player's own tag ("PlayerTag") is kept too, learnt from the server's rank
// reply. At most the tuning's maxFriends, which one friends request can carry.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/ScoreList.h"

struct Friend {
    std::string tag;
    std::string name;
    std::string avatar = "Null";
    std::string score;  // the best score last seen, "" before the server told it
};

class FriendsList {
public:
    // Reads the saved friends; a damaged entry is logged and left out.
    void Load();

    // False (nothing changes) for a malformed tag, the player's own, one already kept, or a full list.
    bool Add(Friend f);
    bool Remove(std::string_view tag);
    bool Has(std::string_view tag) const;
    // Newer names, pictures and scores from a friends reply.
    void Refresh(const std::vector<ScoreRow>& rows);

    const std::vector<Friend>& friends() const { return friends_; }
    std::vector<std::string> tags() const;

    const std::string& ownTag() const { return ownTag_; }
    void SetOwnTag(const std::string& tag);

    // What the friends tab shows before the server answers: the player (its
    // own tag, `ownName`, `ownScore`) and the friends by their last known scores.
    ScoreList LocalList(const std::string& ownName, float ownScore) const;

    static constexpr const char* kSavedList = "ListFriends";
    static constexpr const char* kSavedTag = "PlayerTag";

private:
    void Save() const;

    std::vector<Friend> friends_;
    std::string ownTag_;
};

// The one list the game keeps, loaded from the saved game at first use.
FriendsList& SharedFriends();
