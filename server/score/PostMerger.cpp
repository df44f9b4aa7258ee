/*
 * Gathers posts by table and player until take() hands them over and leaves the merger empty for
 * reuse. The order of add() calls matters, because the later post's name, avatar, country and time
 * win.
 */
#include "PostMerger.h"

#include <algorithm>

namespace scoreserver {

void PostMerger::add(const ScoreTable& table, const PlayerPost& post) {
    // Tables are told apart by address, so a table must be passed as the same object each time and
    // outlive the result of take().
    auto t = std::find_if(tables_.begin(), tables_.end(), [&](const Table& x) { return x.table == &table; });
    if (t == tables_.end()) t = tables_.insert(tables_.end(), Table{&table, {}, {}});
    // Maps the player to an index, which stays right while the vector grows, as a pointer would
    // not.
    auto [it, fresh] = t->byPlayer.try_emplace(post.idHash, t->posts.size());
    if (fresh) {
        t->posts.push_back(post);
        return;
    }
    PlayerPost& m = t->posts[it->second];
    m.name = post.name;
    m.avatar = post.avatar;
    m.country = post.country;
    m.time = post.time;
    // The first key that is not empty stays; later ones are ignored.
    if (m.installKey.empty()) m.installKey = post.installKey;
    m.counter = std::max(m.counter, post.counter);
    m.score = std::max(m.score, post.score);
    m.win = std::min(m.win + post.win, ScoreStore::kMaxTotal);
    m.lose = std::min(m.lose + post.lose, ScoreStore::kMaxTotal);
    m.fail = std::min(m.fail + post.fail, ScoreStore::kMaxTotal);
}

std::vector<TablePosts> PostMerger::take() {
    std::vector<TablePosts> out;
    for (Table& t : tables_) {
        // Sorting makes the indexes in byPlayer wrong, which is harmless only because the tables
        // are cleared below.
        std::sort(t.posts.begin(), t.posts.end(),
                  [](const PlayerPost& a, const PlayerPost& b) { return a.idHash < b.idHash; });
        out.push_back({t.table, std::move(t.posts)});
    }
    tables_.clear();
    return out;
}

}  // namespace scoreserver
