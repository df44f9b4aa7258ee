/*
 * Keeps the friends in memory and writes the whole list back to the saved game after each change.
 * Load, Add and Refresh apply the same score rule, so the entries written are ones the next Load
 * can read. Tags identify players: duplicates are refused, and the player's own tag is kept out by
 * Add and by SetOwnTag. LocalList builds a ranked list from this state without changing it.
 */
#include "online/FriendsList.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/SaveLoadData.h"
#include "online/OnlineTuning.h"
#include "platform/core/Log.h"

namespace {
// The score as a number for sorting. Empty or unreadable text stays at -1, below a real score of
// 0, and so does a number too large for int64_t, because from_chars then leaves n untouched.
int64_t scoreOf(const std::string& text) {
    int64_t n = -1;
    if (IsDecimalScore(text)) std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

std::optional<Friend> friendFrom(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    Friend f;
    // All four fields must be present as strings, so an entry is taken whole or not at all. An
    // empty score is still valid: it marks a friend whose score is not known yet.
    for (auto [key, field] : {std::pair{"tag", &f.tag}, {"name", &f.name}, {"avatar", &f.avatar}, {"score", &f.score}}) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string()) return std::nullopt;
        *field = it->get<std::string>();
    }
    if (!IsPlayerTag(f.tag) || (!f.score.empty() && !IsDecimalScore(f.score))) return std::nullopt;
    return f;
}
}  // namespace

void FriendsList::Load() {
    friends_.clear();
    ownTag_ = SaveLoadData::LoadData(kSavedTag, false);
    if (!IsPlayerTag(ownTag_)) ownTag_.clear();
    const std::string text = SaveLoadData::LoadData(kSavedList, false);
    if (text.empty()) return;
    // With exceptions turned off, broken JSON yields a discarded value, which is not an array and
    // so takes the warning path below.
    nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (!list.is_array()) {
        engine::logWarn("saved friends ('{}') do not read as a list; starting with none", kSavedList);
        return;
    }
    const size_t cap = static_cast<size_t>(LoadedOnlineTuning().maxFriends);
    for (const nlohmann::json& entry : list) {
        std::optional<Friend> f = friendFrom(entry);
        // The first entry with a tag wins and later repeats are dropped. Once the cap is reached
        // the loop goes on, so each entry left out gets its own warning.
        if (!f || Has(f->tag) || friends_.size() == cap) {
            engine::logWarn("a saved friend is malformed, repeated or past the cap of {}; left out", cap);
            continue;
        }
        friends_.push_back(std::move(*f));
    }
}

void FriendsList::Save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const Friend& f : friends_)
        list.push_back({{"tag", f.tag}, {"name", f.name}, {"avatar", f.avatar}, {"score", f.score}});
    // Names came from other players: whatever they hold is escaped, never read as JSON syntax.
    SaveLoadData::SaveData(kSavedList, list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), false);
}

bool FriendsList::Add(Friend f) {
    if (!IsPlayerTag(f.tag) || f.tag == ownTag_ || Has(f.tag)) return false;
    if (friends_.size() >= static_cast<size_t>(LoadedOnlineTuning().maxFriends)) {
        engine::logInfo("friends list full ({}); raise maxFriends in content/online/tuning.json", friends_.size());
        return false;
    }
    // An unreadable score is blanked rather than refusing the friend; stored as it was, it would
    // make the next Load drop the entry.
    if (!f.score.empty() && !IsDecimalScore(f.score)) f.score.clear();
    friends_.push_back(std::move(f));
    Save();
    return true;
}

bool FriendsList::Remove(std::string_view tag) {
    auto it = std::find_if(friends_.begin(), friends_.end(), [&](const Friend& f) { return f.tag == tag; });
    if (it == friends_.end()) return false;
    friends_.erase(it);
    Save();
    return true;
}

bool FriendsList::Has(std::string_view tag) const {
    return std::any_of(friends_.begin(), friends_.end(), [&](const Friend& f) { return f.tag == tag; });
}

// Updates friends by tag and ignores rows of other players, so a reply can neither add nor remove
// anyone. The list is written at most once, after all rows are applied.
void FriendsList::Refresh(const std::vector<ScoreRow>& rows) {
    bool changed = false;
    for (const ScoreRow& row : rows)
        for (Friend& f : friends_) {
            if (f.tag != row.tag || (f.name == row.name && f.avatar == row.avatar && f.score == row.value)) continue;
            f.name = row.name;
            f.avatar = row.avatar;
            f.score = IsDecimalScore(row.value) ? row.value : "";
            changed = true;
        }
    if (changed) Save();
}

std::vector<std::string> FriendsList::tags() const {
    std::vector<std::string> out;
    for (const Friend& f : friends_) out.push_back(f.tag);
    return out;
}

void FriendsList::SetOwnTag(const std::string& tag) {
    if (!IsPlayerTag(tag) || tag == ownTag_) return;
    ownTag_ = tag;
    SaveLoadData::SaveData(kSavedTag, tag, false);
    // Add could not refuse this tag while the own tag was unknown. Remove saves the list itself
    // when it finds an entry.
    Remove(tag);  // a friend who turns out to be the player
}

ScoreList FriendsList::LocalList(const std::string& ownName, float ownScore) const {
    ScoreList list;
    list.status = ScoreList::Status::Complete;
    // The score is rounded to a whole number, so 1234.6 becomes "1235". The player goes in first,
    // and the stable sort keeps that place ahead of friends with an equal score.
    list.rows.push_back({ownName, "Null", std::to_string(std::llrint(ownScore)), 0, ownTag_});
    for (const Friend& f : friends_) list.rows.push_back({f.name, f.avatar, f.score, 0, f.tag});
    // Best first as the server sends it; a friend not seen yet goes last.
    std::stable_sort(list.rows.begin(), list.rows.end(),
                     [](const ScoreRow& a, const ScoreRow& b) { return scoreOf(a.value) > scoreOf(b.value); });
    // Ranks follow the sorted position from 1, so equal scores still get different ranks.
    for (size_t i = 0; i < list.rows.size(); ++i) list.rows[i].rank = static_cast<int>(i) + 1;
    return list;
}

FriendsList& SharedFriends() {
    // Load runs once, on the first call, so the saved game and the tuning must be ready by then.
    static FriendsList friends = [] {
        FriendsList f;
        f.Load();
        return f;
    }();
    return friends;
}
